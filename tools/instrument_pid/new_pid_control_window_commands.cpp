// The instrument PID window's settings: the field, list and switch handlers of both loops, the
// two command dialects and the whole-channel configuration text.

#include "new_pid_control_window.h"

#include "ui_new_pid_control_window.h"

#include "instrument_pid_lists.h"
#include "lock_in_command_tools.h"
#include "lock_in_component_tools.h"
#include "typed_value_entry.h"

using namespace instrument_pid;

namespace {

// The mnemonic of the PXIe dialect. Every field command and its read-back entry use it; the
// QK6160's keyword dialect does not.
constexpr char pid_mnemonic[] = "*PID";
// Values go out in fixed notation with 15 decimals.
constexpr int sent_decimals = 15;

} // namespace

// The toolkit reports a focus loss only after a change; every field sends whenever it is left.
void new_pid_control_window::finish_all_entries_on_leaving()
{
    // Covers all forty fields of both loops, on the channel page and the tab page alike. A field
    // left out of this list would send nothing when it is left unchanged.
    finish_entries_on_leaving(this, {
        ui->set_point_value, ui->p_value, ui->i_value, ui->d_value,
        ui->pid_filter_value, ui->up_limit_range_value, ui->down_limit_range_value, ui->pid_center_value,
        ui->pid_up_limit_integral_value, ui->pid_down_limit_integral_value, ui->set_point_value_tab, ui->p_value_tab,
        ui->i_value_tab, ui->d_value_tab, ui->pid_filter_value_tab, ui->up_limit_range_value_tab,
        ui->down_limit_range_value_tab, ui->pid_center_value_tab, ui->pid_up_limit_integral_value_tab, ui->pid_down_limit_integral_value_tab,
        ui->set_point_value_2, ui->p_value_2, ui->i_value_2, ui->d_value_2,
        ui->pid_filter_value_2, ui->up_limit_range_value_2, ui->down_limit_range_value_2, ui->pid_center_value_2,
        ui->pid_up_limit_integral_value_2, ui->pid_down_limit_integral_value_2, ui->set_point_value_tab_2, ui->p_value_tab_2,
        ui->i_value_tab_2, ui->d_value_tab_2, ui->pid_filter_value_tab_2, ui->up_limit_range_value_tab_2,
        ui->down_limit_range_value_tab_2, ui->pid_center_value_tab_2, ui->pid_up_limit_integral_value_tab_2, ui->pid_down_limit_integral_value_tab_2});
}

// Return only takes the focus away. The entry is read in the kind the loop's record gives (never
// the lists'); a refused text shows the record's value again. An accepted one goes out at once,
// and the field waits for the instrument's report of it.
void new_pid_control_window::take_field_entry(QLineEdit *field, int channel, int key)
{
    // When the field still held the focus (a Return press), this call takes the focus away. The
    // entry is then handled once, on the focus loss that follows.
    if (lock_in_component_tools().clear_widget_focus(field))
        return;
    // Taken by reference, so the pending flag set below lands in the window's own record for this
    // channel.
    pid_channel_record &record = channel_records[std::size_t(channel)];
    // The kind depends on the key, this loop's record and the instrument type. The same kind is
    // used to parse the text and, on refusal, to show the old value.
    const int kind = entry_kind(key, record, instrument_type);
    const std::optional<double> value = parse_engineering_value(field->text(), kind);
    if (!value) {
        // Reads the key's member of the record through a member pointer. For example, the text
        // "abc" fails to parse, so the field shows the stored value instead; no command is sent
        // and no report is awaited.
        field->setText(format_engineering_value(record.*number_field(key), kind));
        return;
    }
    // The value goes out in fixed notation, so 0.5 is sent as 0.500000000000000. The record is not
    // changed here; only the instrument's report stores the value.
    send_pid_command(fixed_value_text(*value, sent_decimals), channel, key);
    // Only keys whose edit awaits a report set the loop's flag. The reply display clears it when
    // the report arrives.
    if (edit_awaits_report(key))
        record.report_pending[std::size_t(key)] = true;
}

// The QK6160 takes the name itself, the PXIe lock-ins its input index or output code.
void new_pid_control_window::send_input_source(const QString &name, int channel)
{
    // For a PXIe lock-in, the name is turned into its input index and sent as an integer.
    send_pid_command(is_qk6160(instrument_type) ? name : integer_value_text(input_source_index(name)), channel,
                     key_input);
}

void new_pid_control_window::send_output_source(const QString &name, int channel)
{
    // Works the same way as the input, with the output code in place of the index.
    send_pid_command(is_qk6160(instrument_type) ? name : integer_value_text(output_source_code(name)), channel,
                     key_output);
}

// The switch asks for the opposite of the state the instrument last reported.
void new_pid_control_window::send_output_switch(int channel)
{
    // Any enable value other than 0 counts as on, so it asks for 0. The record keeps its value
    // until the instrument reports the new state.
    send_pid_command(channel_records[std::size_t(channel)].enable == 0 ? QStringLiteral("1") : QStringLiteral("0"),
                     channel, key_enable);
}

void new_pid_control_window::send_pid_command(const QString &value, int channel, int key)
{
    // The dialect follows instrument_type, which is fixed at construction. The QK6160 gets keyword
    // commands; types 8 to 10 get the field form with a query.
    if (is_qk6160(instrument_type))
        send_pid_keyword_command(value, channel, key);
    else
        send_pid_field_command(value, channel, key);
}

void new_pid_control_window::send_pid_keyword_command(const QString &value, int channel, int key)
{
    // The keyword dialect keeps no read-back id, because type 12 settings come back through the
    // QK6160 status instead. When no command is built, nothing is sent.
    const QString command = keyword_command(channel, key, value);
    if (!command.isEmpty())
        emit Send_Instrument_Command(command);
}

// The setting with its query; the query's read-back id is kept before the line goes out.
void new_pid_control_window::send_pid_field_command(const QString &value, int channel, int key)
{
    // Keys outside 0 to key_count - 1 send nothing, and this is checked before any argument or
    // read-back id is derived from them.
    if (key < 0 || key >= key_count)
        return;
    // The argument names the channel and key; the same text goes into both the command and the
    // queue entry.
    const QString argument = field_argument(channel, key);
    const QString command = setting_with_query(QLatin1String(pid_mnemonic), value, argument);
    // With no command there is no queued id, so the queue only ever holds ids of lines that were
    // emitted.
    if (command.isEmpty())
        return;
    // The entry pairs the mnemonic and argument with this channel's and key's read-back id. This
    // lets pid_callback_display_process, given the command line an answer belongs to, tell which
    // value it is.
    pid_readback_queue.add(QLatin1String(pid_mnemonic), argument, readback_id(channel, key));
    emit Send_Instrument_Command(command);
}

QString new_pid_control_window::build_pid_configuration_command(uchar channel) const
{
    // channel is unsigned, so only values of 2 and above need refusing. The QK6160 gets an empty
    // text whatever the channel.
    if (is_qk6160(instrument_type) || channel >= channel_records.size())
        return QString();
    // Reads only the stored record, so values that were typed but refused, or not yet reported,
    // are not in it.
    return instrument_pid::configuration_command(channel, channel_records[channel]);
}

QString new_pid_control_window::configuration_command(int channel) const
{
    // Checked before the cast to uchar, because 256 would otherwise become 0 and return channel
    // 0's text.
    if (channel < 0 || channel > 1)
        return QString();
    return build_pid_configuration_command(uchar(channel));
}

void new_pid_control_window::on_set_point_value_editingFinished()
{
    // A loop's channel page field and its tab page field go to the same record and key, so an
    // entry on either page sends the same command.
    take_field_entry(ui->set_point_value, 0, key_set_point);
}

void new_pid_control_window::on_p_value_editingFinished()
{
    take_field_entry(ui->p_value, 0, key_p);
}

void new_pid_control_window::on_i_value_editingFinished()
{
    take_field_entry(ui->i_value, 0, key_i);
}

void new_pid_control_window::on_d_value_editingFinished()
{
    take_field_entry(ui->d_value, 0, key_d);
}

void new_pid_control_window::on_pid_filter_value_editingFinished()
{
    take_field_entry(ui->pid_filter_value, 0, key_filter);
}

void new_pid_control_window::on_up_limit_range_value_editingFinished()
{
    take_field_entry(ui->up_limit_range_value, 0, key_output_up_limit);
}

void new_pid_control_window::on_down_limit_range_value_editingFinished()
{
    take_field_entry(ui->down_limit_range_value, 0, key_output_down_limit);
}

void new_pid_control_window::on_pid_center_value_editingFinished()
{
    take_field_entry(ui->pid_center_value, 0, key_center);
}

void new_pid_control_window::on_pid_up_limit_integral_value_editingFinished()
{
    take_field_entry(ui->pid_up_limit_integral_value, 0, key_integral_up_limit);
}

void new_pid_control_window::on_pid_down_limit_integral_value_editingFinished()
{
    take_field_entry(ui->pid_down_limit_integral_value, 0, key_integral_down_limit);
}

void new_pid_control_window::on_pid_input_source_combox_currentIndexChanged(const QString &text)
{
    // A new list choice sends at once; this handler works from the item's text, not its index.
    send_input_source(text, 0);
}

void new_pid_control_window::on_output_source_combox_currentIndexChanged(const QString &text)
{
    send_output_source(text, 0);
}

void new_pid_control_window::on_pid_sample_interval_value_combox_currentIndexChanged(int index)
{
    // The list position itself is the rate value sent, with no lookup; the combo's text is not
    // used.
    send_pid_command(integer_value_text(index), 0, key_rate);
}

void new_pid_control_window::on_pid_output_switch_button_clicked()
{
    send_output_switch(0);
}

void new_pid_control_window::on_set_point_value_tab_editingFinished()
{
    take_field_entry(ui->set_point_value_tab, 0, key_set_point);
}

void new_pid_control_window::on_p_value_tab_editingFinished()
{
    take_field_entry(ui->p_value_tab, 0, key_p);
}

void new_pid_control_window::on_i_value_tab_editingFinished()
{
    take_field_entry(ui->i_value_tab, 0, key_i);
}

void new_pid_control_window::on_d_value_tab_editingFinished()
{
    take_field_entry(ui->d_value_tab, 0, key_d);
}

void new_pid_control_window::on_pid_filter_value_tab_editingFinished()
{
    take_field_entry(ui->pid_filter_value_tab, 0, key_filter);
}

void new_pid_control_window::on_up_limit_range_value_tab_editingFinished()
{
    take_field_entry(ui->up_limit_range_value_tab, 0, key_output_up_limit);
}

void new_pid_control_window::on_down_limit_range_value_tab_editingFinished()
{
    take_field_entry(ui->down_limit_range_value_tab, 0, key_output_down_limit);
}

void new_pid_control_window::on_pid_center_value_tab_editingFinished()
{
    take_field_entry(ui->pid_center_value_tab, 0, key_center);
}

void new_pid_control_window::on_pid_up_limit_integral_value_tab_editingFinished()
{
    take_field_entry(ui->pid_up_limit_integral_value_tab, 0, key_integral_up_limit);
}

void new_pid_control_window::on_pid_down_limit_integral_value_tab_editingFinished()
{
    take_field_entry(ui->pid_down_limit_integral_value_tab, 0, key_integral_down_limit);
}

void new_pid_control_window::on_pid_input_source_combox_tab_currentIndexChanged(const QString &text)
{
    // The tab page's lists send for channel 0, just as the channel page's lists do.
    send_input_source(text, 0);
}

void new_pid_control_window::on_output_source_combox_tab_currentIndexChanged(const QString &text)
{
    send_output_source(text, 0);
}

void new_pid_control_window::on_pid_sample_interval_value_combox_tab_currentIndexChanged(int index)
{
    send_pid_command(integer_value_text(index), 0, key_rate);
}

void new_pid_control_window::on_pid_output_switch_button_tab_clicked()
{
    send_output_switch(0);
}

void new_pid_control_window::on_set_point_value_2_editingFinished()
{
    // Second loop: channel 1 in commands and records, "PID 2" on screen.
    take_field_entry(ui->set_point_value_2, 1, key_set_point);
}

void new_pid_control_window::on_p_value_2_editingFinished()
{
    take_field_entry(ui->p_value_2, 1, key_p);
}

void new_pid_control_window::on_i_value_2_editingFinished()
{
    take_field_entry(ui->i_value_2, 1, key_i);
}

void new_pid_control_window::on_d_value_2_editingFinished()
{
    take_field_entry(ui->d_value_2, 1, key_d);
}

void new_pid_control_window::on_pid_filter_value_2_editingFinished()
{
    take_field_entry(ui->pid_filter_value_2, 1, key_filter);
}

void new_pid_control_window::on_up_limit_range_value_2_editingFinished()
{
    take_field_entry(ui->up_limit_range_value_2, 1, key_output_up_limit);
}

void new_pid_control_window::on_down_limit_range_value_2_editingFinished()
{
    take_field_entry(ui->down_limit_range_value_2, 1, key_output_down_limit);
}

void new_pid_control_window::on_pid_center_value_2_editingFinished()
{
    take_field_entry(ui->pid_center_value_2, 1, key_center);
}

void new_pid_control_window::on_pid_up_limit_integral_value_2_editingFinished()
{
    take_field_entry(ui->pid_up_limit_integral_value_2, 1, key_integral_up_limit);
}

void new_pid_control_window::on_pid_down_limit_integral_value_2_editingFinished()
{
    take_field_entry(ui->pid_down_limit_integral_value_2, 1, key_integral_down_limit);
}

void new_pid_control_window::on_pid_input_source_combox_2_currentIndexChanged(const QString &text)
{
    send_input_source(text, 1);
}

void new_pid_control_window::on_output_source_combox_2_currentIndexChanged(const QString &text)
{
    send_output_source(text, 1);
}

void new_pid_control_window::on_pid_sample_interval_value_combox_2_currentIndexChanged(int index)
{
    // Follows the same rate index rule as channel 0: the index goes out as an integer, here for
    // channel 1.
    send_pid_command(integer_value_text(index), 1, key_rate);
}

void new_pid_control_window::on_pid_output_switch_button_2_clicked()
{
    // Asks for the opposite of channel 1's last reported state.
    send_output_switch(1);
}

void new_pid_control_window::on_set_point_value_tab_2_editingFinished()
{
    take_field_entry(ui->set_point_value_tab_2, 1, key_set_point);
}

void new_pid_control_window::on_p_value_tab_2_editingFinished()
{
    take_field_entry(ui->p_value_tab_2, 1, key_p);
}

void new_pid_control_window::on_i_value_tab_2_editingFinished()
{
    take_field_entry(ui->i_value_tab_2, 1, key_i);
}

void new_pid_control_window::on_d_value_tab_2_editingFinished()
{
    take_field_entry(ui->d_value_tab_2, 1, key_d);
}

void new_pid_control_window::on_pid_filter_value_tab_2_editingFinished()
{
    take_field_entry(ui->pid_filter_value_tab_2, 1, key_filter);
}

void new_pid_control_window::on_up_limit_range_value_tab_2_editingFinished()
{
    take_field_entry(ui->up_limit_range_value_tab_2, 1, key_output_up_limit);
}

void new_pid_control_window::on_down_limit_range_value_tab_2_editingFinished()
{
    take_field_entry(ui->down_limit_range_value_tab_2, 1, key_output_down_limit);
}

void new_pid_control_window::on_pid_center_value_tab_2_editingFinished()
{
    take_field_entry(ui->pid_center_value_tab_2, 1, key_center);
}

void new_pid_control_window::on_pid_up_limit_integral_value_tab_2_editingFinished()
{
    take_field_entry(ui->pid_up_limit_integral_value_tab_2, 1, key_integral_up_limit);
}

void new_pid_control_window::on_pid_down_limit_integral_value_tab_2_editingFinished()
{
    take_field_entry(ui->pid_down_limit_integral_value_tab_2, 1, key_integral_down_limit);
}

void new_pid_control_window::on_pid_input_source_combox_tab_2_currentIndexChanged(const QString &text)
{
    send_input_source(text, 1);
}

void new_pid_control_window::on_output_source_combox_tab_2_currentIndexChanged(const QString &text)
{
    send_output_source(text, 1);
}

void new_pid_control_window::on_pid_sample_interval_value_combox_tab_2_currentIndexChanged(int index)
{
    send_pid_command(integer_value_text(index), 1, key_rate);
}

void new_pid_control_window::on_pid_output_switch_button_tab_2_clicked()
{
    // Both switch buttons of the second loop toggle from the same record, so pressing both before
    // a report arrives sends the same request twice.
    send_output_switch(1);
}
