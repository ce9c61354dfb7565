// The QK6160 spectrum window's rate and length: a choice goes to the instrument as a ":SCOP:"
// setting with its read-back query; the window takes only the answers to its own queries and the
// scope window's rate and length, and tells the scope window what it took.

#include "fft.h"

#include "ui_fft.h"

#include "lock_in_component_tools.h"
#include "lock_in_data_packet_manager.h"
#include "number_reading.h"
#include "qk6160_scope_tables.h"

#include <QComboBox>

// The fields keep their values until the answer comes.
void fft::send_setting(acquisition_setting setting, int index)
{
    const int type = setting == acquisition_setting::sample_rate ? qk6160_scope_rate_command
                                                                 : qk6160_scope_length_command;
    const QString command = qk6160_scope_setting_with_read_back(type, QString::number(index));
    if (command.isEmpty())
        return;
    pending_replies.add(qk6160_scope_query_mnemonic(type), QString(), setting);
    emit scope_command_signal_send(command);
}

void fft::on_sample_rate_value_combobox_currentIndexChanged(int index)
{
    send_setting(acquisition_setting::sample_rate, index);
}

void fft::on_sample_length_value_combobox_currentIndexChanged(int index)
{
    send_setting(acquisition_setting::sample_length, index);
}

void fft::config_status_update_set_slot(QString command_line, QString reply)
{
    for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
        const std::optional<acquisition_setting> setting = pending_replies.take(query.mnemonic, query.argument);
        if (!setting)
            continue;
        if (query.answered)
            apply_answer(*setting, query.answer);
        else
            show_setting(*setting);
    }
}

// An answer that is no index of its table leaves the setting as it was, and its list shows it.
void fft::apply_answer(acquisition_setting setting, const QString &answer)
{
    if (setting == acquisition_setting::sample_rate) {
        if (const auto index = read_index_answer(answer, qk6160_scope_rate_count))
            return set_sample_rate_index(*index);
    } else if (const auto index = read_index_answer(answer, qk6160_scope_length_count)) {
        return set_sample_length_index(*index);
    }
    show_setting(setting);
}

void fft::show_setting(acquisition_setting setting)
{
    lock_in_component_tools tools;
    if (setting == acquisition_setting::sample_rate)
        tools.set_combobox_index_blocked(sampling.rate_index, ui->sample_rate_value_combobox);
    else
        tools.set_combobox_index_blocked(sampling.length_index, ui->sample_length_value_combobox);
}

// The scope window keeps the same acquisition: it is told the pair the window now holds. An
// answer that changes the setting drops the blocks recorded before it (the scope window, told of
// it, drops nothing more).
void fft::set_sample_rate_index(quint16 index)
{
    if (sampling.take_rate_index(index))
        reset_program_data_store(sampling.length);
    show_setting(acquisition_setting::sample_rate);
    emit scope_configure_sync_osci_signal_send(sampling.configure_list());
}

void fft::set_sample_length_index(quint16 index)
{
    if (sampling.take_length_index(index))
        reset_program_data_store(sampling.length);
    show_setting(acquisition_setting::sample_length);
    emit scope_configure_sync_osci_signal_send(sampling.configure_list());
}

// Nothing is sent or emitted, so the exchange between the two windows ends here.
void fft::scope_configure_sync_flush_slot(QList<quint32> configure_list)
{
    if (!sampling.take_configure_list(configure_list))
        return;
    show_setting(acquisition_setting::sample_rate);
    show_setting(acquisition_setting::sample_length);
}
