// The table window's construction, its table and its close.

#include "debug_menu.h"
#include "debug_menu_form.h"

#include "ui_Debug_Menu.h"

#include "bias_table_entries.h"
#include "service_window.h"
#include "typed_value_entry.h"

#include <QCloseEvent>
#include <QLineEdit>

Debug_Menu::Debug_Menu(QWidget *parent, quint8 *bias_table)
    : QWidget(parent)
    , ui(new Ui_Debug_Menu)
    , bias_table(bias_table)
{
    set_up_ui(*ui, this);
    for (int entry = 0; entry < bias_entry_count; ++entry) {
        QLineEdit *edit = findChild<QLineEdit *>(QLatin1String(bias_entry_edit_name(entry)));
        Q_ASSERT(edit);
        edits[std::size_t(entry)] = edit;
        finish_entries_on_leaving(this, {edit});
    }
    setup_window(bias_table);
}

Debug_Menu::~Debug_Menu()
{
    disconnect_child_signals(this);
    delete ui;
}

void Debug_Menu::setup_window(quint8 *table)
{
    setup_service_window(this);
    show_bias_table(table);
}

QLineEdit *Debug_Menu::entry_edit(int entry) const
{
    return entry >= 0 && entry < bias_entry_count ? edits[std::size_t(entry)] : nullptr;
}

void Debug_Menu::send_bias_command(int entry, quint8 value)
{
    emit Send_Instrument_Command(bias_entry_command(entry, value));
}

void Debug_Menu::show_bias_table(const quint8 *table)
{
    for (int entry = 0; entry < bias_entry_count; ++entry)
        show_bias_entry(edits[std::size_t(entry)], table[entry]);
}

// Every edit holds a value it showed, sent, or the search set: a refused entry returned to it.
void Debug_Menu::store_bias_table(quint8 *table) const
{
    for (int entry = 0; entry < bias_entry_count; ++entry) {
        if (const std::optional<quint8> value = read_bias_value(edits[std::size_t(entry)]->text()))
            table[entry] = *value;
    }
}

// Closing sends nothing (the link may be ending): an entry still being typed goes back to its last
// good value, a running search's entry shows the offset it last sent and the search takes no more
// steps, so the table gets what the instrument got.
void Debug_Menu::closeEvent(QCloseEvent *event)
{
    if (auto_running)
        show_search_offset();
    auto_running = false;
    if (auto *typing = qobject_cast<QLineEdit *>(focusWidget()))
        restore_shown_text(typing);
    store_bias_table(bias_table);
    event->accept();
}

void Debug_Menu::finish_entry(int entry)
{
    QLineEdit *edit = edits[std::size_t(entry)];
    if (auto_running) {
        if (finished_entry_edit(edit))
            restore_shown_text(edit);
        return;
    }
    if (const std::optional<quint8> value = take_bias_entry(edit))
        send_bias_command(entry, *value);
}
