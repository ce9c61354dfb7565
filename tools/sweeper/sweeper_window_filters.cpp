// The sweeper window's filter settings: the manual controls, the answers to the window's own
// queries and the settings the model window pushes.

#include "sweeper_window.h"

#include "ui_sweeper_window.h"

#include "instrument_types.h"
#include "lock_in_component_tools.h"
#include "lock_in_parameter_codes.h"
#include "number_reading.h"
#include "sweeper_commands.h"

#include <QAction>
#include <QSignalBlocker>

#include <cmath>

namespace {

// PXIe models and the QK6160 take a time constant as a number of seconds; every other model takes
// an index into its list of time constants.
bool seconds_time_constant(int instrument_type)
{
    return is_pxie_lock_in(instrument_type) || instrument_type == instrument_qk6160;
}

} // namespace

sweeper::sweep_channel sweeper_window::sweep_channel() const
{
    return sweeper::channel_of_kind(sweep_kind);
}

// The expected reply is registered only when setting_with_query produced text, so the queue holds
// an entry only for a query that is actually sent.
QString sweeper_window::filter_setting_command(sweeper::filter_kind kind, sweeper::sweep_channel channel, const QString &value)
{
    const sweeper::query_name query = sweeper::filter_query(kind, channel, instrument_type);
    const QString command = setting_with_query(query.mnemonic, value, query.argument);
    if (!command.isEmpty())
        expected_replies.add(query.mnemonic, query.argument, sweeper::filter_reply_kind(kind, channel));
    return command;
}

// Models without a sync query get empty text and no entry; otherwise the query reads
// "mnemonic?argument" and its answer is tagged for the current sweep channel.
QString sweeper_window::sync_query_text()
{
    const std::optional<sweeper::query_name> query = sweeper::sync_query(sweep_channel(), instrument_type);
    if (!query)
        return {};
    expected_replies.add(query->mnemonic, query->argument,
                         sweep_channel() == sweeper::channel_a ? sweeper::reply_sync_a : sweeper::reply_sync_b);
    return query->mnemonic + QLatin1Char('?') + query->argument;
}

void sweeper_window::set_manual_widgets_enabled(bool enabled)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->high_freuqncy_filter_combox, ui->low_freuqncy_filter_combox, ui->pxie_time_constant_unit,
             ui->pxie_time_constant_value, ui->high_freuqncy_time_constant_combox,
             ui->low_freuqncy_time_constant_combox, ui->sweeper_step_time_value_edit,
             ui->sweeper_step_time_unit_button})
        widget->setEnabled(enabled);
}

// "Auto" sets the slope to 24 dB/oct and chooses the time constant afresh at the next step.
void sweeper_window::on_bw_mode_combox_currentIndexChanged(int index)
{
    bandwidth_mode = index;
    // Clearing the remembered choice makes the next automatic_bandwidth call see a change and send
    // the time constant again.
    if (index == 0) {
        last_automatic_time_constant.clear();
        send_command(filter_setting_command(sweeper::filter_kind::slope, sweep_channel(), QStringLiteral("3")));
    }
    // Only index 1 (manual) lets the user set the filter and the step time by hand.
    set_manual_widgets_enabled(index == 1);
}

void sweeper_window::on_high_freuqncy_time_constant_combox_currentIndexChanged(int index)
{
    // An index of -1 means the combo has no current entry, and nothing is sent for it.
    if (index < 0)
        return;
    // This combo always addresses channel A, whatever the sweep kind.
    send_command(filter_setting_command(sweeper::filter_kind::time_constant, sweeper::channel_a, QString::number(index)));
}

// The QK5140 numbers its time constants from 1 on channel A.
void sweeper_window::on_low_freuqncy_time_constant_combox_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const sweeper::sweep_channel channel = sweep_channel();
    // For example, index 0 on a QK5140 sends "1" on channel A but "0" on channel B;
    // apply_filter_reply subtracts the 1 again when reading a QK5140 answer.
    const int value = channel == sweeper::channel_a && instrument_type == instrument_qk5140 ? index + 1 : index;
    send_command(filter_setting_command(sweeper::filter_kind::time_constant, channel, QString::number(value)));
}

void sweeper_window::on_high_freuqncy_filter_combox_currentIndexChanged(int index)
{
    if (index >= 0)
        send_command(filter_setting_command(sweeper::filter_kind::slope, sweep_channel(), QString::number(index)));
}

void sweeper_window::on_low_freuqncy_filter_combox_currentIndexChanged(int index)
{
    // Both slope combos send the same command and show the same stored slope_index.
    on_high_freuqncy_filter_combox_currentIndexChanged(index);
}

void sweeper_window::on_Sync_Combox_Tab_currentIndexChanged(int index)
{
    // The sync setting is sent without a query, so no answer is expected for it.
    if (index >= 0)
        send_command(sweeper::sync_command(sweep_channel(), QString::number(index), instrument_type));
}

void sweeper_window::send_time_constant_seconds(const sweeper::unit_value &time_constant)
{
    // The value goes out as an absolute number of seconds, whatever unit it was entered in.
    send_command(filter_setting_command(sweeper::filter_kind::time_constant, sweep_channel(),
                                sweeper::step_value_text(time_constant.absolute())));
}

// A typed time constant is taken in the unit shown; text that is no number shows the stored one.
void sweeper_window::on_pxie_time_constant_value_editingFinished()
{
    QLineEdit *edit = ui->pxie_time_constant_value;
    if (lock_in_component_tools().clear_widget_focus(edit))
        return;
    // Only the stored unit is used here: the typed number replaces the mantissa.
    const filter_setting &stored = filter_settings[sweep_channel()];
    if (const std::optional<double> number = read_number(edit->text(), number_kind::double_precision))
        send_time_constant_seconds(sweeper::normalize_time(*number, stored.time_constant.unit, false));
    else
        show_filter_settings(sweep_channel());
}

void sweeper_window::sweeper_time_constant_menu_configure_handle(QAction *active)
{
    if (!active)
        return;
    const filter_setting &stored = filter_settings[sweep_channel()];
    // The stored mantissa is kept and read in the chosen unit, so a change of unit changes the
    // time constant that is sent.
    send_time_constant_seconds(
        sweeper::normalize_time(stored.time_constant.mantissa, sweeper::time_unit_of(active->text()), false));
}

// Each query of the line takes the window's oldest entry for it; answers to other windows'
// queries, to queries kept for no answer ("FREQ?", "ENAB?") and lost answers set nothing. A query
// that drew no answer is dropped and the controls show the stored settings again.
void sweeper_window::sweeper_flush_configure_display_handle(QString command_line, QString reply)
{
    for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
        const std::optional<int> entry = expected_replies.take(query.mnemonic, query.argument);
        if (!entry)
            continue;
        if (query.answered)
            apply_reply(*entry, query.answer);
        else
            show_filter_settings(sweep_channel());
    }
}

// An answer that is no number of its kind changes nothing; a filter answer goes on to the model
// window even when refused here (a slope of 9). A refused filter answer leaves the controls
// showing the stored settings.
void sweeper_window::apply_reply(int reply, const QString &answer)
{
    const sweeper::sweep_channel channel = sweeper::channel_of_reply(reply);
    // Replies with a filter code are time constant, slope or sync answers; any other reply is an
    // output-level limit.
    if (const std::optional<quint8> code = sweeper::filter_code_of_reply(reply)) {
        if (!apply_filter_reply(reply, channel, *code, answer))
            show_filter_settings(sweep_channel());
        return;
    }
    const std::optional<double> level = read_number(answer, number_kind::double_precision);
    if (!level)
        return;
    // Any reply that is neither a filter reply nor a minimum goes into the maximum for its
    // channel.
    if (reply == sweeper::reply_level_min_a || reply == sweeper::reply_level_min_b)
        output_level_min[channel] = *level;
    else
        output_level_max[channel] = *level;
}

bool sweeper_window::apply_filter_reply(int reply, sweeper::sweep_channel channel, quint8 code, const QString &answer)
{
    // This relies on the reply numbering: time constants first, then slopes up to reply_slope_b,
    // then sync.
    if (reply <= sweeper::reply_time_constant_b) {
        const bool seconds = seconds_time_constant(instrument_type);
        // Seconds models answer with a single-precision value; list models answer with an index,
        // read as a double and checked by store_time_constant.
        const std::optional<double> value =
            read_number(answer, seconds ? number_kind::single : number_kind::double_precision);
        if (!value)
            return false;
        // For example, a QK5140 answer of "5" is stored and shown as index 4.
        const double taken = instrument_type == instrument_qk5140 ? *value - 1 : *value;
        const bool stored = store_time_constant(channel, taken);
        emit Send_Lockin_Parameters_Update_Display(taken, code);
        return stored;
    }
    // Slope and sync answers must be unsigned 32-bit integers; for sync, any nonzero value means
    // on.
    const std::optional<double> value = read_number(answer, number_kind::unsigned_32);
    if (!value)
        return false;
    bool stored = true;
    if (reply <= sweeper::reply_slope_b)
        stored = store_slope(channel, *value);
    else
        store_sync(channel, *value != 0);
    emit Send_Lockin_Parameters_Update_Display(*value, code);
    return stored;
}

// Filter settings the model window took: odd codes are channel A's, even codes channel B's.
void sweeper_window::function_callback_data_display_update(double set_value, uchar data_type)
{
    if (data_type < parameter_time_constant || data_type > parameter_sync_filter_2)
        return;
    // The offset from parameter_time_constant modulo 2 picks the channel, so the two codes of each
    // pair map to the two channels.
    const auto channel = sweeper::sweep_channel((data_type - parameter_time_constant) % 2);
    // On seconds models the pushed value is stored as seconds; on list models it must pass
    // pushed_list_index first.
    if (data_type <= parameter_time_constant_2) {
        if (seconds_time_constant(instrument_type))
            store_time_constant(channel, set_value);
        else if (const std::optional<quint32> index = pushed_list_index(set_value))
            store_time_constant(channel, *index);
        return;
    }
    const std::optional<quint32> index = pushed_list_index(set_value);
    if (!index)
        return;
    // Codes past the slope pair are the sync codes.
    if (data_type <= parameter_filter_slope_2)
        store_slope(channel, *index);
    else
        store_sync(channel, *index != 0);
}

bool sweeper_window::store_time_constant(sweeper::sweep_channel channel, double value)
{
    filter_setting &setting = filter_settings[channel];
    if (seconds_time_constant(instrument_type)) {
        // A NaN, infinite, zero or negative time constant is refused, and the setting stays as it
        // was.
        if (!std::isfinite(value) || value <= 0)
            return false;
        // The value is taken as seconds (unit 1) and normalized into mantissa and unit;
        // time_constant_index is left as it was.
        setting.time_constant = sweeper::normalize_time(value, 1, false);
    } else {
        // The comparison also refuses NaN; a fraction is cut down to an index by int(), so 3.7
        // looks up entry 3.
        if (!(value >= 0 && value < 256))
            return false;
        const int index = int(value);
        const std::optional<sweeper::unit_value> entry = sweeper::time_constant_by_index(index, instrument_type);
        if (!entry)
            return false;
        setting.time_constant = *entry;
        setting.time_constant_index = index;
    }
    // A setting for the other channel is stored without touching the controls; it is shown when
    // that channel becomes the sweep channel.
    if (channel == sweep_channel())
        show_filter_settings(channel);
    return true;
}

bool sweeper_window::store_slope(sweeper::sweep_channel channel, double value)
{
    // Only slopes 0 to 7 are kept; NaN fails the comparison and is refused as well.
    if (!(value >= 0 && value <= 7))
        return false;
    filter_settings[channel].slope_index = int(value);
    if (channel == sweep_channel())
        show_filter_settings(channel);
    return true;
}

void sweeper_window::store_sync(sweeper::sweep_channel channel, bool on)
{
    filter_settings[channel].sync_filter = on;
    if (channel == sweep_channel())
        show_filter_settings(channel);
}

void sweeper_window::show_filter_settings(sweeper::sweep_channel channel)
{
    const filter_setting &setting = filter_settings[channel];
    // The time constant's text fields are refreshed on every model, even where the edit is not the
    // control in use.
    ui->pxie_time_constant_value->setText(sweeper::time_number_text(setting.time_constant.mantissa));
    ui->pxie_time_constant_unit->setText(sweeper::time_unit_text_of(setting.time_constant.unit));
    // One past the list leaves the combo without a current entry; further indexes are ignored.
    const auto set_silently = [](QComboBox *combo, int index) {
        if (index < 0 || index > combo->count())
            return;
        // Blocking signals keeps this refresh from reaching the currentIndexChanged handlers,
        // which would send the setting back to the instrument.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index < combo->count() ? index : -1);
    };
    // 60M models show the time constant in the high-frequency combo, other list models in the
    // low-frequency combo; seconds models use only the edit and unit above.
    if (is_60m_lock_in(instrument_type))
        set_silently(ui->high_freuqncy_time_constant_combox, setting.time_constant_index);
    else if (!seconds_time_constant(instrument_type))
        set_silently(ui->low_freuqncy_time_constant_combox, setting.time_constant_index);
    set_silently(ui->high_freuqncy_filter_combox, setting.slope_index);
    set_silently(ui->low_freuqncy_filter_combox, setting.slope_index);
    // The sync combo shows 1 for on and 0 for off.
    set_silently(ui->Sync_Combox_Tab, setting.sync_filter ? 1 : 0);
}
