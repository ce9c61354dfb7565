// The table window's automatic search: the Auto button starts and cancels it, each mean value of
// the oscilloscope makes one step on the entry being searched, and the gain and input presets
// follow the entries.

#include "debug_menu.h"

#include "ui_Debug_Menu.h"

#include "bias_search.h"
#include "bias_table_entries.h"
#include "service_window.h"

#include <QLineEdit>
#include <QPushButton>

// Auto sends the entry's gain and input first, so the instrument measures the entry it searches.
// A start on another entry than the program's search state belongs to starts that entry afresh;
// Cancel keeps everything, so Auto again resumes where the search stood.
void Debug_Menu::on_auto_configure_bias_pushButton_clicked()
{
    if (auto_running) {
        auto_running = false;
        ui->auto_configure_bias_pushButton->setText(QStringLiteral("Auto"));
        show_search_offset();
        return;
    }
    auto_running = true;
    ui->auto_configure_bias_pushButton->setText(QStringLiteral("Cancel"));
    if (bias_search().entry != int(auto_entry))
        start_search_entry(auto_entry);
    send_gain_command(bias_gain_of(auto_entry));
    send_input_preset(bias_row_of(auto_entry));
}

// One step per mean value; the step's offset goes out before the gain and preset of the next
// entry.
void Debug_Menu::bias_auto_configure(float oscilloscope_mean_value)
{
    if (!auto_running || !is_searched_bias_entry(auto_entry))
        return;
    if (bias_search_step(oscilloscope_mean_value, auto_entry, edits[auto_entry])) {
        const int finished = auto_entry;
        const bias_entry_move move = next_searched_bias_entry(finished);
        auto_entry = quint8(move.next);
        if (move.new_row) {
            send_gain_command(0);
            send_input_preset((bias_row_of(finished) + 1) % bias_rows);
        } else {
            send_gain_command(bias_gain_of(finished) + 1);
        }
        if (auto_entry == bias_entry_count) {
            auto_entry = 0;
            auto_running = false;
            ui->auto_configure_bias_pushButton->setText(QStringLiteral("Auto"));
        }
        start_search_entry(auto_entry);
    }
}

bool Debug_Menu::bias_search_step(float mean, quint8 entry, QLineEdit *edit)
{
    const bias_step step = next_bias_search_step(bias_search(), mean, read_bias_value(edit->text()));
    if (step.sent) {
        send_bias_command(entry, *step.sent);
        search_offset = step.sent;
        if (step.shown)
            show_bias_entry(edit, *step.sent);
    }
    return step.finished;
}

void Debug_Menu::send_gain_command(int gain)
{
    const QString command = bias_gain_command(gain);
    if (!command.isEmpty())
        emit Send_Instrument_Command(command);
}

void Debug_Menu::send_input_preset(int row)
{
    const QString command = bias_input_preset(row);
    if (!command.isEmpty())
        emit Send_Instrument_Command(command);
}

void Debug_Menu::start_search_entry(int entry)
{
    const quint8 before = read_bias_value(edits[std::size_t(entry)]->text()).value_or(bias_table[entry]);
    start_bias_entry(bias_search(), entry, before);
    search_offset.reset();
}

// The searched entry's edit shows what the instrument holds for it: a probe is sent unshown.
void Debug_Menu::show_search_offset()
{
    if (search_offset && auto_entry < bias_entry_count)
        show_bias_entry(edits[auto_entry], *search_offset);
}
