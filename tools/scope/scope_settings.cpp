// The scope window's settings: trigger, channel sources, rate and length go to the instrument
// as ":SCOP:" settings with their read-back queries; the fields take only the answers to this
// window's own queries and the spectrum window's rate and length.

#include "scope.h"

#include "ui_scope.h"

#include "lock_in_command_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_data_packet_manager.h"
#include "number_reading.h"
#include "qk6160_scope_tables.h"

#include <QComboBox>
#include <QLineEdit>

using namespace qk6160_scope;

QString scope::configure_command() const
{
    // The slope goes out as the combobox's current text, not as trigger_slope; every other part
    // comes from the held fields, which change only when an answer is accepted.
    return configuration_line({trigger_source, ui->slope_value_tab_combobox->currentText(), trigger_level,
                               trigger_hysteresis, trigger_position,
                               {channels[0].source, channels[1].source, channels[2].source, channels[3].source},
                               sampling.rate_index, sampling.length_index});
}

// The int argument is ignored; every caller gets the same whole-configuration line.
QString scope::configuration_command(int) const
{
    return configure_command();
}

void scope::send_setting(setting_kind kind, const QString &value)
{
    // An empty result means the value was refused, and then nothing is recorded or sent.
    const QString command = setting_with_read_back(kind, value);
    if (command.isEmpty())
        return;
    // The pending entry is recorded before the command is emitted. config_status_update_set_slot
    // can only act on a reply whose mnemonic and empty argument match an entry held here.
    pending_replies.add(query_mnemonic(kind), QString(), kind);
    emit scope_command_signal_send(command);
}

// Return clears the focus and the focus leaving finishes once more: only that second call sends.
// Text that is no number is refused and the edit shows the held value again.
void scope::send_typed_setting(setting_kind kind, QLineEdit *edit, double held)
{
    // This is built fresh on each call; the held value passed in is the one to restore on refused
    // text.
    lock_in_component_tools tools;
    if (tools.clear_widget_focus(edit))
        return;
    const std::optional<double> value = read_number(edit->text(), number_kind::double_precision);
    if (!value) {
        tools.set_line_edit_number_text(held, edit);
        return;
    }
    // The held field is not changed here; it changes only once the read-back answer reaches
    // apply_answer.
    send_setting(kind, general_value_text(*value));
}

void scope::on_source_value_tab_combobox_currentIndexChanged(int index)
{
    // The combobox index goes out as the source number; trigger_source follows only on the
    // read-back.
    send_setting(setting_kind::trigger_source, QString::number(index));
}

void scope::on_slope_value_tab_combobox_currentIndexChanged(QString arg1)
{
    // The slope goes out as its item text, which slope_answer later matches against slope_texts.
    send_setting(setting_kind::trigger_slope, arg1);
}

void scope::on_level_value_tab_edit_editingFinished()
{
    send_typed_setting(setting_kind::trigger_level, ui->level_value_tab_edit, trigger_level);
}

void scope::on_hystersis_value_tab_edit_editingFinished()
{
    send_typed_setting(setting_kind::trigger_hysteresis, ui->hystersis_value_tab_edit, trigger_hysteresis);
}

void scope::on_position_value_tab_edit_editingFinished()
{
    send_typed_setting(setting_kind::trigger_position, ui->position_value_tab_edit, trigger_position);
}

void scope::on_channel_1_tab_combobox_currentIndexChanged(int index)
{
    send_setting(setting_kind::channel_1_source, QString::number(index));
}

void scope::on_channel_2_tab_combobox_currentIndexChanged(int index)
{
    send_setting(setting_kind::channel_2_source, QString::number(index));
}

void scope::on_channel_3_tab_combobox_currentIndexChanged(int index)
{
    send_setting(setting_kind::channel_3_source, QString::number(index));
}

void scope::on_channel_4_tab_combobox_currentIndexChanged(int index)
{
    send_setting(setting_kind::channel_4_source, QString::number(index));
}

void scope::on_sample_rate_value_combobox_currentIndexChanged(int index)
{
    send_setting(setting_kind::sample_rate, QString::number(index));
}

void scope::on_sample_length_value_combobox_currentIndexChanged(int index)
{
    send_setting(setting_kind::sample_length, QString::number(index));
}

void scope::config_status_update_set_slot(QString command_line, QString reply)
{
    // Queries sent by other windows find no pending entry and are skipped.
    for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
        const std::optional<setting_kind> kind = pending_replies.take(query.mnemonic, query.argument);
        if (!kind)
            continue;
        // An answered query updates the field when the answer fits; an unanswered one makes the
        // control show the held value again, undoing the user's change on screen.
        if (query.answered)
            apply_answer(*kind, query.answer);
        else
            show_setting(*kind);
    }
}

// An answer that does not fit its setting leaves the setting as it was, and its control shows it.
void scope::apply_answer(setting_kind kind, const QString &answer)
{
    switch (kind) {
    case setting_kind::trigger_source:
        // Indices are checked against the count: with trigger_source_count 18, an answer of "17"
        // is taken and "18" is refused.
        if (const auto index = read_index_answer(answer, trigger_source_count))
            trigger_source = *index;
        break;
    case setting_kind::trigger_slope:
        if (const auto index = slope_answer(answer))
            trigger_slope = *index;
        break;
    case setting_kind::trigger_level:
        if (const auto value = number_answer(answer))
            trigger_level = *value;
        break;
    case setting_kind::trigger_hysteresis:
        if (const auto value = number_answer(answer))
            trigger_hysteresis = *value;
        break;
    case setting_kind::trigger_position:
        if (const auto value = number_answer(answer))
            trigger_position = *value;
        break;
    case setting_kind::channel_1_source:
    case setting_kind::channel_2_source:
    case setting_kind::channel_3_source:
    case setting_kind::channel_4_source:
        if (const auto index = read_index_answer(answer, channel_source_count))
            channels[int(kind) - int(setting_kind::channel_1_source)].source = *index;
        break;
    case setting_kind::sample_rate:
        if (const auto index = read_index_answer(answer, qk6160_scope_rate_count)) {
            apply_sample_rate_index(*index);
            // On success the apply function shows the setting itself and informs the spectrum
            // window, so this returns before the shared show_setting call below.
            return;
        }
        break;
    case setting_kind::sample_length:
        if (const auto index = read_index_answer(answer, qk6160_scope_length_count)) {
            apply_sample_length_index(*index);
            return;
        }
        break;
    }
    // This runs for both accepted and refused answers, so the control always ends up matching the
    // held field.
    show_setting(kind);
}

void scope::show_setting(setting_kind kind)
{
    lock_in_component_tools tools;
    switch (kind) {
    case setting_kind::trigger_source:
        tools.set_combobox_index_blocked(trigger_source, ui->source_value_tab_combobox);
        break;
    case setting_kind::trigger_slope:
        tools.set_combobox_index_blocked(trigger_slope, ui->slope_value_tab_combobox);
        break;
    case setting_kind::trigger_level:
        tools.set_line_edit_number_text(trigger_level, ui->level_value_tab_edit);
        break;
    case setting_kind::trigger_hysteresis:
        tools.set_line_edit_number_text(trigger_hysteresis, ui->hystersis_value_tab_edit);
        break;
    case setting_kind::trigger_position:
        tools.set_line_edit_number_text(trigger_position, ui->position_value_tab_edit);
        break;
    case setting_kind::channel_1_source:
    case setting_kind::channel_2_source:
    case setting_kind::channel_3_source:
    case setting_kind::channel_4_source: {
        // The same offset as in apply_answer picks both the held source and its combobox; boxes
        // must stay in channel order.
        const int channel = int(kind) - int(setting_kind::channel_1_source);
        QComboBox *boxes[] = {ui->channel_1_tab_combobox, ui->channel_2_tab_combobox, ui->channel_3_tab_combobox,
                              ui->channel_4_tab_combobox};
        tools.set_combobox_index_blocked(channels[channel].source, boxes[channel]);
        break;
    }
    case setting_kind::sample_rate:
        tools.set_combobox_index_blocked(sampling.rate_index, ui->sample_rate_value_combobox);
        break;
    case setting_kind::sample_length:
        tools.set_combobox_index_blocked(sampling.length_index, ui->sample_length_value_combobox);
        break;
    }
}

// The rate and length answers go on to the spectrum window, which keeps the same acquisition.
// An answer that changes the setting drops the blocks recorded before it (the spectrum window,
// told of it, drops nothing more).
void scope::apply_sample_rate_index(quint16 index)
{
    // A true result means the index changed, so earlier blocks are dropped, sized to the current
    // length.
    if (sampling.take_rate_index(index))
        reset_program_data_store(sampling.length);
    // The control is refreshed and the list is emitted even when the index is unchanged.
    show_setting(setting_kind::sample_rate);
    emit scope_configure_sync_fft_signal_send(sampling.configure_list());
}

void scope::apply_sample_length_index(quint16 index)
{
    if (sampling.take_length_index(index))
        reset_program_data_store(sampling.length);
    show_setting(setting_kind::sample_length);
    emit scope_configure_sync_fft_signal_send(sampling.configure_list());
}

void scope::scope_configure_sync_flush_slot(QList<quint32> configure_list)
{
    // A list that takes nothing leaves both controls as they are. Nothing is emitted back from
    // here, so no new list is sent to the spectrum window.
    if (!sampling.take_configure_list(configure_list))
        return;
    show_setting(setting_kind::sample_rate);
    show_setting(setting_kind::sample_length);
}
