// The instrument PID window's display step: the sample interval's pacing, each loop's live values
// on its labels and charts, the QK6160's reported settings, the record line, and the overload
// checks of every call.

#include "new_pid_control_window.h"

#include "ui_new_pid_control_window.h"

#include "instrument_pid_lists.h"
#include "lock_in_data_packet_manager.h"
#include "status_report_filter.h"

#include <QVariant>

using namespace instrument_pid;

namespace {

// The update type a reported key travels under: 0 to 3 the switch, rate, input and output, 8 to
// 17 the keys 5 to 14.
pid_component_update_type update_type_of(int key)
{
    switch (key) {
    case key_enable: return update_enable;
    case key_rate: return update_rate;
    case key_input: return update_input;
    case key_output: return update_output;
    default: return pid_component_update_type(key + 3);
    }
}

// One count per loop and reported setting.
int detector_key(int channel, int key)
{
    return channel * key_count + key;
}

} // namespace

void new_pid_control_window::update_display_from_packet(int slot)
{
    if (sample_pacing.keep_reading())
        take_sample(slot);
    check_chart_ranges();
}

// Loop 0's labels and charts, loop 1's, the QK6160's reported settings, then the record line.
void new_pid_control_window::take_sample(int slot)
{
    std::optional<qk6160_status_record> status;
    if (is_qk6160(instrument_type) && lock_in_data_packet_manager_instance)
        status = lock_in_data_packet_manager_instance->qk6160_status_snapshot();
    std::array<loop_values, 2> values{};
    std::array<bool, 2> sampled{};
    for (int channel = 0; channel < 2; ++channel) {
        const pid_channel_record &record = channel_records[std::size_t(channel)];
        if (record.enable == 0)
            continue;
        const loop_values loop = loop_values_of(channel, slot, status ? &*status : nullptr);
        values[std::size_t(channel)] = loop;
        sampled[std::size_t(channel)] = true;
        input_value_display(loop.input, record.input_source, uchar(channel));
        output_value_display(loop.output, record.output_source, uchar(channel));
        append_chart_point(channel, loop);
    }
    if (status)
        apply_instrument_status(*status);
    record_sample(values, sampled);
}

instrument_pid::loop_values new_pid_control_window::loop_values_of(int channel, int slot,
                                                                   const qk6160_status_record *status) const
{
    if (is_qk6160(instrument_type))
        return status ? qk6160_loop_values(*status, channel) : loop_values{};
    const double *blocks =
        lock_in_data_packet_manager_instance ? lock_in_data_packet_manager_instance->value_blocks() : nullptr;
    return pxie_loop_values(blocks, slot, channel, channel_records[std::size_t(channel)].input_source);
}

// While recording, the line of the loops sampled and still on.
void new_pid_control_window::record_sample(const std::array<loop_values, 2> &values,
                                           const std::array<bool, 2> &sampled)
{
    const std::array<bool, 2> loops = recorded_loops(sampled, channel_records[0], channel_records[1]);
    record_pid_line(values[0].input, values[0].output, values[1].input, values[1].output, loops[0], loops[1]);
}

status_report_filter &new_pid_control_window::report_filter()
{
    static status_report_filter filter(agreeing_report::clears_count);
    return filter;
}

void new_pid_control_window::reset_report_counts()
{
    report_filter().reset();
}

// A real that is no finite number and an item of no list are never taken, nor counted, also for a
// field that waits for its report. The field takes the report before its display runs; the
// display stores it again and shows it on both pages.
void new_pid_control_window::apply_instrument_status(const qk6160_status_record &status)
{
    status_report_filter &filter = report_filter();
    for (int channel = 0; channel < 2; ++channel) {
        pid_channel_record &record = channel_records[std::size_t(channel)];
        for (const reported_setting &report : reported_settings(status, channel)) {
            const int key = detector_key(channel, report.key);
            bool admitted = true;
            if (number_field(report.key))
                admitted = status_report_filter::admits_real(report.value);
            else if (const int items = reported_list_items(report.key, instrument_type))
                admitted = filter.admits_item(key, report.value, quint32(items));
            if (!admitted
                || !filter.count_marked(key, report_differs(record, report),
                                        &record.report_pending[std::size_t(report.key)]))
                continue;
            take_report(record, report);
            const QVariant value = number_field(report.key) ? QVariant(report.value) : QVariant(int(report.value));
            emit send_compent_display_signal({value}, update_type_of(report.key), uchar(channel));
        }
    }
}
