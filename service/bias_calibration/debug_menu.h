#ifndef DEBUG_MENU_H
#define DEBUG_MENU_H

// The bias calibration table window of the 60M lock-ins: the 70 offset bytes of the data store's
// table in 70 edits on ten pages, one page per input configuration and one edit per gain. A
// finished edit goes to the instrument at once as "BIAS<entry>,<value>"; the edits go back into
// the table when the window closes. GUI thread only.

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <array>
#include <optional>

class QCloseEvent;
class QLineEdit;
class Ui_Debug_Menu;

class Debug_Menu : public QWidget
{
    Q_OBJECT

public:
    // `bias_table` is the data store's table of 70 bytes, which outlives the window. A parent
    // keeps the window top-level and ends it with the parent.
    Debug_Menu(QWidget *parent, quint8 *bias_table);
    ~Debug_Menu() override;

    // Emits "BIAS<entry>,<value>".
    void send_bias_command(int entry, quint8 value);
    // Emit "GAIN0" .. "GAIN5" for gain columns 0 to 5, and a row's input configuration; any
    // other column or row sends nothing.
    void send_gain_command(int gain);
    void send_input_preset(int row);
    // Every edit shows its byte of `table`; what the edits show becomes their last good value.
    void show_bias_table(const quint8 *table);
    // Every edit's value into its byte of `table`.
    void store_bias_table(quint8 *table) const;

    QLineEdit *entry_edit(int entry) const;
    bool search_running() const { return auto_running; }
    quint8 search_entry() const { return auto_entry; }

signals:
    void Send_Instrument_Command(QString command);

public slots:
    void on_x0_4_50AC_lineEdit_editingFinished();
    void on_x2_50AC_lineEdit_editingFinished();
    void on_x8_50AC_lineEdit_editingFinished();
    void on_x40_50AC_lineEdit_editingFinished();
    void on_x200_50AC_lineEdit_editingFinished();
    void on_x600_50AC_lineEdit_editingFinished();
    void on_x1000_50AC_lineEdit_editingFinished();
    void on_x0_4_10MAC_lineEdit_editingFinished();
    void on_x2_10MAC_lineEdit_editingFinished();
    void on_x8_10MAC_lineEdit_editingFinished();
    void on_x40_10MAC_lineEdit_editingFinished();
    void on_x200_10MAC_lineEdit_editingFinished();
    void on_x600_10MAC_lineEdit_editingFinished();
    void on_x1000_10MAC_lineEdit_editingFinished();
    void on_x0_4_50DC_lineEdit_editingFinished();
    void on_x2_50DC_lineEdit_editingFinished();
    void on_x8_50DC_lineEdit_editingFinished();
    void on_x40_50DC_lineEdit_editingFinished();
    void on_x200_50DC_lineEdit_editingFinished();
    void on_x600_50DC_lineEdit_editingFinished();
    void on_x1000_50DC_lineEdit_editingFinished();
    void on_x0_4_10MDC_lineEdit_editingFinished();
    void on_x2_10MDC_lineEdit_editingFinished();
    void on_x8_10MDC_lineEdit_editingFinished();
    void on_x40_10MDC_lineEdit_editingFinished();
    void on_x200_10MDC_lineEdit_editingFinished();
    void on_x600_10MDC_lineEdit_editingFinished();
    void on_x1000_10MDC_lineEdit_editingFinished();
    void on_x0_4_AC_10M_A_lineEdit_editingFinished();
    void on_x2_AC_10M_A_lineEdit_editingFinished();
    void on_x8_AC_10M_A_lineEdit_editingFinished();
    void on_x40_AC_10M_A_lineEdit_editingFinished();
    void on_x200_AC_10M_A_lineEdit_editingFinished();
    void on_x600_AC_10M_A_lineEdit_editingFinished();
    void on_x1000_AC_10M_A_lineEdit_editingFinished();
    void on_x0_4_AC_10M_AB_lineEdit_editingFinished();
    void on_x2_AC_10M_AB_lineEdit_editingFinished();
    void on_x8_AC_10M_AB_lineEdit_editingFinished();
    void on_x40_AC_10M_AB_lineEdit_editingFinished();
    void on_x200_AC_10M_AB_lineEdit_editingFinished();
    void on_x600_AC_10M_AB_lineEdit_editingFinished();
    void on_x1000_AC_10M_AB_lineEdit_editingFinished();
    void on_x0_4_DC_50R_A_lineEdit_editingFinished();
    void on_x2_DC_50R_A__lineEdit_editingFinished();
    void on_x8_DC_50R_A__lineEdit_editingFinished();
    void on_x40_DC_50R_A_lineEdit_editingFinished();
    void on_x200_DC_50R_A__lineEdit_editingFinished();
    void on_x600_DC_50R_A__lineEdit_editingFinished();
    void on_x1000_DC_50R_A__lineEdit_editingFinished();
    void on_x0_4_DC_50R_AB_lineEdit_editingFinished();
    void on_x2_DC_50R_AB_lineEdit_editingFinished();
    void on_x40_DC_50R_AB_lineEdit_editingFinished();
    void on_x8_DC_50R_AB_lineEdit_editingFinished();
    void on_x200_DC_50R_AB_lineEdit_editingFinished();
    void on_x600_DC_50R_AB_lineEdit_editingFinished();
    void on_x1000_DC_50R_AB__lineEdit_editingFinished();
    void on_x0_4_DC_10M_A_lineEdit_editingFinished();
    void on_x2_DC_10M_A_lineEdit_editingFinished();
    void on_x8_DC_10M_A_lineEdit_editingFinished();
    void on_x40_DC_10M_A_lineEdit_editingFinished();
    void on_x200_DC_10M_A_lineEdit_editingFinished();
    void on_x600_DC_10M_A_lineEdit_editingFinished();
    void on_x1000_DC_10M_A_lineEdit_editingFinished();
    void on_x0_4_DC_10M_AB_lineEdit_editingFinished();
    void on_x2_DC_10M_AB_lineEdit_editingFinished();
    void on_x8_DC_10M_AB_lineEdit_editingFinished();
    void on_x40_DC_10M_AB_lineEdit_editingFinished();
    void on_x200_DC_10M_AB_lineEdit_editingFinished();
    void on_x600_DC_10M_AB_lineEdit_editingFinished();
    void on_x1000_DC_10M_AB_lineEdit_editingFinished();
    // The automatic search: one step per mean value of the oscilloscope, and its start and stop.
    void bias_auto_configure(float oscilloscope_mean_value);
    void on_auto_configure_bias_pushButton_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setup_window(quint8 *table);
    // The end of an edit's entry (Return, or leaving it), whichever edit's slot ran.
    void finish_entry(int entry);
    // One search step on `entry`, applied: its offset sent and, when the step shows it, shown in
    // `edit`. True on the step that finishes the entry.
    bool bias_search_step(float mean, quint8 entry, QLineEdit *edit);
    // The program's search state starts `entry` afresh.
    void start_search_entry(int entry);
    void show_search_offset();

    Ui_Debug_Menu *ui;
    quint8 *bias_table;
    bool auto_running = false;
    quint8 auto_entry = 0;
    // The offset the search last sent to `auto_entry`, if any.
    std::optional<quint8> search_offset;
    std::array<QLineEdit *, 70> edits{};
};

#endif
