#ifndef MEASUREMENT_WINDOW_H
#define MEASUREMENT_WINDOW_H

#include <QDialog>
#include <QMetaType>
#include <QModelIndex>
#include <QString>

#include <memory>

class QStandardItemModel;
class Ui_Measurement_Window;

// The kinds of waveform measurement a monitor shows; Mode_None: nothing was picked.
enum measurement_mode_enum : qint32 {
    Mode_Frequency = 0,
    Mode_Period = 1,
    Mode_Pulse_Width = 2,
    Mode_Mean = 3,
    Mode_Rms = 4,
    Mode_Peak = 5,
    Mode_Peak_Peak = 6,
    Mode_Max = 7,
    Mode_Min = 8,
    Mode_None = 9,
};
Q_DECLARE_METATYPE(measurement_mode_enum)

// The kind of a tree item's text ("Frequency" 0 … "Max" 7, "Min" 8; exact and case-sensitive);
// Mode_None for any other text, the group rows included.
measurement_mode_enum measurement_mode_of_text(const QString &text);

// The application-modal chooser of a new measurement monitor: a collapsed "Time"/"Voltage" tree
// of the nine kinds. A double-click on a kind emits it once and closes the dialog, which deletes
// itself; Escape and the close button emit nothing. GUI thread.
class Measurement_Window : public QDialog
{
    Q_OBJECT

public:
    explicit Measurement_Window(QWidget *parent);
    ~Measurement_Window() override;

signals:
    void Send_Measurement_Mode(measurement_mode_enum Measurement_Mode);

private slots:
    void on_treeView_doubleClicked(const QModelIndex &index);
    void on_treeView_clicked(const QModelIndex &index);

private:
    void fill_tree();

    std::unique_ptr<Ui_Measurement_Window> ui;
    QStandardItemModel *item_model = nullptr;
    measurement_mode_enum measurement_mode = Mode_Frequency;

    friend class tst_measurement_window;
};

#endif
