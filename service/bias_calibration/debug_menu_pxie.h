#ifndef DEBUG_MENU_PXIE_H
#define DEBUG_MENU_PXIE_H

// The single offset of the PXIe lock-ins: a finished edit goes to the instrument with its read-back
// query ("BIAS<value>;BIAS?"), and the edit shows what the instrument answers to this window's own
// queries. GUI thread only.

#include "command_reply_matching.h"

#include <QString>
#include <QWidget>
#include <QtGlobal>

class Ui_debug_menu_pxie;

class debug_menu_pxie : public QWidget
{
    Q_OBJECT

public:
    // A parent keeps the window top-level and ends it with the parent.
    explicit debug_menu_pxie(QWidget *parent);
    ~debug_menu_pxie() override;

    // Emits "BIAS<value>;BIAS?" and waits for the query's answer.
    void send_bias_command(quint8 value);
    // The edit shows `value`; sends nothing.
    void show_bias_value(quint8 value);

signals:
    void Send_Instrument_Command(QString command);

public slots:
    void on_offset_lineEdit_editingFinished();
    // A command line as the communication thread wrote it and what the instrument answered: the
    // answer to this window's "BIAS?" is shown when it is an offset 0..255.
    void flush_bias_display(QString command_line, QString reply);

private:
    void setup_window();

    Ui_debug_menu_pxie *ui;
    // This window's "BIAS?" queries not yet seen in a reported line.
    pending_queries<bool> bias_queries;
};

#endif
