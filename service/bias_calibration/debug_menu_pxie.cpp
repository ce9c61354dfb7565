/*
 * Runs the PXIe offset window: a finished edit is read and sent with a read-back query that is
 * registered in bias_queries, and reported command lines are matched against those registrations
 * so only this window's answers reach the edit.
 */
#include "debug_menu_pxie.h"
#include "debug_menu_pxie_form.h"

#include "ui_debug_menu_pxie.h"

#include "bias_table_entries.h"
#include "service_window.h"
#include "typed_value_entry.h"

#include <QStringList>

namespace {
const QString bias_mnemonic = QStringLiteral("BIAS");
}

debug_menu_pxie::debug_menu_pxie(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_debug_menu_pxie)
{
    set_up_ui(*ui, this);
    finish_entries_on_leaving(this, {ui->offset_lineEdit});
    setup_window();
}

debug_menu_pxie::~debug_menu_pxie()
{
    disconnect_child_signals(this);
    delete ui;
}

void debug_menu_pxie::setup_window()
{
    setup_service_window(this);
}

void debug_menu_pxie::send_bias_command(quint8 value)
{
    // The query is registered before the command is emitted, so the reported line can find it
    // pending.
    bias_queries.add(bias_mnemonic, QString(), true);
    emit Send_Instrument_Command(single_bias_command(value));
}

void debug_menu_pxie::show_bias_value(quint8 value)
{
    show_bias_entry(ui->offset_lineEdit, value);
}

void debug_menu_pxie::on_offset_lineEdit_editingFinished()
{
    if (const std::optional<quint8> value = take_bias_entry(ui->offset_lineEdit))
        send_bias_command(*value);
}

// A query left unanswered is dropped: nothing is asked again.
void debug_menu_pxie::flush_bias_display(QString command_line, QString reply)
{
    for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
        if (!bias_queries.take(query.mnemonic, query.argument) || !query.answered)
            continue;
        // Only the answer's first comma-separated field is read; a field that is no offset 0..255
        // leaves the edit unchanged.
        if (const std::optional<quint8> value = read_bias_value(query.answer.split(QLatin1Char(',')).first()))
            show_bias_value(*value);
    }
}
