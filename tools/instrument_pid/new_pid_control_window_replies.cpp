// The instrument PID window's reported values: the answers to its own "*PID?" queries, the
// QK6160's changes from the display step, and the displays that store and show each of them on
// both pages without sending anything.

#include "new_pid_control_window.h"
#include "new_pid_control_window_view.h"

#include "ui_new_pid_control_window.h"

#include "instrument_pid_lists.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "number_reading.h"
#include "panel_style_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <type_traits>

using namespace instrument_pid;

namespace {

// Only queries carrying this mnemonic are handled by pid_callback_display_process; each other
// query in the reply line is skipped without touching the readback queue.
constexpr char pid_mnemonic[] = "*PID";
// Lower limit of the value axis for a frequency input or output on any type but the QK6160; with
// the upper limit below, the axis spans 0.000001 to 1000000 Hz.
constexpr double frequency_axis_low = 0.000001;
constexpr double frequency_axis_high = 1000000.0;

// The item named `name` in both lists, their signals blocked; a name no item carries leaves them.
void choose_named_items(const QString &name, QComboBox *channel_list, QComboBox *page_list)
{
    // An empty name, as for a source code the type's list does not name, leaves both lists on
    // their current items.
    if (name.isEmpty())
        return;
    for (QComboBox *list : {channel_list, page_list}) {
        // findText gives -1 when no item carries the name, so that list keeps its index while the
        // other list may still change.
        const int index = list->findText(name);
        if (index >= 0)
            set_combobox_index_silently(index, list);
    }
}

void set_value_axis(QCustomPlot *chart, double low, double high, const QString &unit)
{
    // The range is set before the tick labels take the unit, so both change on the same chart in
    // one call.
    chart->yAxis->setRange(low, high);
    set_tick_label_unit(chart->yAxis, unit);
}

} // namespace

// Channel 1's widgets carry the channel-0 name with "_2" appended.
new_pid_control_window::channel_view new_pid_control_window::view_of(int channel) const
{
    // Channel 0 uses the plain widget names and channel 1 the same names with "_2" added, e.g.
    // "p_value" becomes "p_value_2".
    const QString suffix = channel == 0 ? QString() : QStringLiteral("_2");
    // The lambda takes the pointer by reference and derives the widget class from it, so each
    // findChild call searches for exactly the type of the field it fills.
    const auto find = [this, &suffix](auto *&widget, const char *name) {
        widget = findChild<std::remove_reference_t<decltype(*widget)> *>(QLatin1String(name) + suffix);
    };
    // Each parameter has two line edits, one on the channel page and one on the tab page, filled
    // as index 0 and index 1.
    const auto pair = [&find](std::array<QLineEdit *, 2> &fields, const char *name, const char *tab_name) {
        find(fields[0], name);
        find(fields[1], tab_name);
    };
    // Value-initialised so that any widget findChild does not find stays a null pointer.
    channel_view v{};
    find(v.switch_button, "pid_output_switch_button");
    find(v.switch_line, "pid_out_switch_Line");
    find(v.switch_page_button, "pid_output_switch_button_tab");
    find(v.input, "pid_input_source_combox");
    find(v.input_tab, "pid_input_source_combox_tab");
    find(v.output, "output_source_combox");
    find(v.output_tab, "output_source_combox_tab");
    find(v.rate, "pid_sample_interval_value_combox");
    find(v.rate_tab, "pid_sample_interval_value_combox_tab");
    find(v.input_value, "input_value");
    find(v.output_value, "output_value");
    pair(v.fields[key_p], "p_value", "p_value_tab");
    pair(v.fields[key_i], "i_value", "i_value_tab");
    pair(v.fields[key_d], "d_value", "d_value_tab");
    pair(v.fields[key_filter], "pid_filter_value", "pid_filter_value_tab");
    pair(v.fields[key_output_up_limit], "up_limit_range_value", "up_limit_range_value_tab");
    pair(v.fields[key_output_down_limit], "down_limit_range_value", "down_limit_range_value_tab");
    pair(v.fields[key_set_point], "set_point_value", "set_point_value_tab");
    pair(v.fields[key_center], "pid_center_value", "pid_center_value_tab");
    pair(v.fields[key_integral_up_limit], "pid_up_limit_integral_value", "pid_up_limit_integral_value_tab");
    pair(v.fields[key_integral_down_limit], "pid_down_limit_integral_value", "pid_down_limit_integral_value_tab");
    // The charts come straight from the form rather than by name search, because their names do
    // not follow the "_2" rule.
    v.input_chart = channel == 0 ? ui->chart_pid_channel_1_input : ui->chart_pid_channel_2_input;
    v.output_chart = channel == 0 ? ui->chart_pid_channel_1_output : ui->chart_pid_channel_2_output;
    return v;
}

// Each "*PID" query of the line takes this window's entry for it: an answered one goes to its
// parameter's display, one left without an answer is dropped; another window's query finds none.
void new_pid_control_window::pid_callback_display_process(QString command_line, QString reply)
{
    // pair_queries_with_answers lines up the queries in the sent command line with the parts of
    // the reply, including queries that got no answer.
    for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
        if (query.mnemonic != QLatin1String(pid_mnemonic))
            continue;
        // take removes this window's entry whether or not the query was answered, so an unanswered
        // query is dropped here rather than left waiting; no entry means another window sent it.
        const std::optional<int> readback = pid_readback_queue.take(query.mnemonic, query.argument);
        if (readback && query.answered)
            show_reported_value(*readback, query.answer);
    }
}

// The readback number packs both key and channel: two numbers per key, channel 0 first.
void new_pid_control_window::show_reported_value(int readback, const QString &text)
{
    // Numbers outside 1 to 2*key_count are ignored. For example, readback 5 gives key (5-1)/2 = 2
    // on channel 0, and readback 6 gives key 2 on channel 1.
    if (readback >= 1 && readback <= 2 * key_count)
        component_display((readback - 1) / 2, text, uchar((readback - 1) % 2));
}

void new_pid_control_window::component_display(int key, const QString &text, uchar channel)
{
    // The switch, the two sources and the rate each have their own display; any other key is shown
    // only if number_field maps it to a real member of the record, otherwise nothing happens.
    switch (key) {
    case key_enable: enable_component_display(text, channel); break;
    case key_input: input_source_component_display(text, channel); break;
    case key_output: output_source_component_display(text, channel); break;
    case key_rate: sample_interval_component_display(text, channel); break;
    default:
        // number_field gives a pointer to a member; a null result means the key names no real
        // field, and the text is dropped.
        if (number_field(key))
            number_component_display(text, channel, key);
        break;
    }
}

// The QK6160's changes: sources, switch and rate as whole numbers, the reals with nine decimals.
void new_pid_control_window::pid_component_display_slot(QVariantList value_list,
                                                        pid_component_update_type update_type, uchar channel)
{
    const int type = int(update_type);
    // Update types 4 to 7 carry no key, and types outside 0 to 17 or channels above 1 are refused
    // before any list entry is read.
    if (value_list.isEmpty() || channel > 1 || (type >= 4 && type <= 7) || type < 0 || type > 17)
        return;
    // The switch, rate and sources become whole-number text, e.g. 3u gives "3"; the reals keep
    // nine decimals, e.g. 0.5 gives "0.500000000", so the number displays read them as they read a
    // query answer.
    const QString text = type <= 3 ? QString::number(value_list.first().toUInt())
                                   : QString::number(value_list.first().toDouble(), 'f', 9);
    // Update types 0 to 3 are the switch, rate, input and output; 8 to 17 the keys 5 to 14.
    static constexpr int first_keys[] = {key_enable, key_rate, key_input, key_output};
    // This reverses the display step's update_type_of: type 8 gives key 5, type 17 gives key 14,
    // and types 0 to 3 come from the table.
    const int key = type <= 3 ? first_keys[type] : type - 3;
    component_display(key, text, channel);
}

void new_pid_control_window::enable_component_display(const QString &text, uchar channel)
{
    // Text that does not read as an unsigned 32-bit number leaves the record and the widgets
    // untouched.
    const std::optional<double> value = read_number(text, number_kind::unsigned_32);
    if (!value)
        return;
    pid_channel_record &record = channel_records[channel];
    // Only the low byte decides the state; for example, 0x100 gives off and 0x101 gives on.
    record.enable = (quint32(*value) & 0xFFu) != 0 ? 1 : 0;
    // Clearing the pending flag marks the switch as no longer waiting for a report.
    record.report_pending[key_enable] = false;
    const channel_view v = view_of(channel);
    // The connector line, the switch button and the page button are restyled together so that both
    // pages show the same state.
    output_switch_state_display(record.enable != 0, v.switch_line, v.switch_button, v.switch_page_button);
}

void new_pid_control_window::output_switch_state_display(bool on, QLabel *connector, QToolButton *switch_button,
                                                         QPushButton *page_button)
{
    // The page button names the action it will take: "DISABLE" while the loop is on and "ENABLE"
    // while it is off.
    page_button->setText(on ? QStringLiteral("DISABLE") : QStringLiteral("ENABLE"));
    switch_button->setStyleSheet(switch_button_style(panel_switch::instrument_pid, on));
    connector->setStyleSheet(switch_line_style(panel_switch::instrument_pid, on));
}

void new_pid_control_window::input_source_component_display(const QString &text, uchar channel)
{
    const std::optional<double> value = read_number(text, number_kind::unsigned_32);
    if (!value)
        return;
    pid_channel_record &record = channel_records[channel];
    // The unsigned reading is reinterpreted as signed for the record's input index.
    record.input_source = qint32(quint32(*value));
    record.report_pending[key_input] = false;
    const channel_view v = view_of(channel);
    // The order matters. The lists and the axis follow the new source first. Then the stored set
    // point is shown again in the new input's unit, and a disabled loop's value label shows zero
    // in that unit.
    choose_named_items(input_source_name(record.input_source, instrument_type), v.input, v.input_tab);
    input_chart_axis_display(record.input_source, instrument_type, v.input_chart);
    set_point_text_display(record.set_point, record, v.fields[key_set_point][0], v.fields[key_set_point][1]);
    if (record.enable == 0)
        input_value_display(0.0, record.input_source, channel);
}

// A code beyond the type's list has no name: the lists stay, the rest shows volts.
void new_pid_control_window::output_source_component_display(const QString &text, uchar channel)
{
    const std::optional<double> value = read_number(text, number_kind::unsigned_32);
    if (!value)
        return;
    pid_channel_record &record = channel_records[channel];
    // Only the low 16 bits are kept; for example, 0x10002 is stored as 2.
    record.output_source = quint16(quint32(*value) & 0xFFFFu);
    record.report_pending[key_output] = false;
    const channel_view v = view_of(channel);
    choose_named_items(output_source_name(record.output_source, instrument_type), v.output, v.output_tab);
    output_chart_axis_display(record.output_source, instrument_type, v.output_chart);
    // Both stored output limits are formatted again for the new output source, so their unit
    // matches it.
    set_text_pair(output_value_text(record.output_up_limit, record.output_source, instrument_type),
                  v.fields[key_output_up_limit][0], v.fields[key_output_up_limit][1]);
    set_text_pair(output_value_text(record.output_down_limit, record.output_source, instrument_type),
                  v.fields[key_output_down_limit][0], v.fields[key_output_down_limit][1]);
    if (record.enable == 0)
        output_value_display(0.0, record.output_source, channel);
}

// A rate index the lists do not hold is not taken.
void new_pid_control_window::sample_interval_component_display(const QString &text, uchar channel)
{
    const std::optional<double> value = read_number(text, number_kind::unsigned_32);
    // The view is looked up before the check because the channel page's rate list gives the valid
    // range.
    const channel_view v = view_of(channel);
    // The index must be below the number of items in the channel page's rate list. On the QK6160
    // that list holds its own shorter list, so a larger index is refused here.
    if (!value || *value >= v.rate->count())
        return;
    pid_channel_record &record = channel_records[channel];
    // The index has already been checked against the list size, so narrowing it to a byte keeps
    // the value for any list of up to 256 items.
    record.sample_interval = quint8(*value);
    record.report_pending[key_rate] = false;
    // Both rate boxes move with their signals blocked, so no change slot runs and nothing is sent.
    set_combo_pair_silently(record.sample_interval, v.rate, v.rate_tab);
}

void new_pid_control_window::number_component_display(const QString &text, uchar channel, int key)
{
    // Number fields read as doubles; an unreadable text still leaves the key pending.
    const std::optional<double> value = read_number(text, number_kind::double_precision);
    if (!value)
        return;
    pid_channel_record &record = channel_records[channel];
    record.report_pending[std::size_t(key)] = false;
    const channel_view v = view_of(channel);
    // The set point is not stored through number_field; set_point_text_display stores it and
    // formats it by the input source.
    if (key == key_set_point) {
        set_point_text_display(*value, record, v.fields[key][0], v.fields[key][1]);
        return;
    }
    // The member pointer from number_field writes the value into the matching field of the
    // channel's record.
    record.*number_field(key) = *value;
    // entry_kind chooses the engineering format from the key, the record and the instrument type,
    // and both pages get the same text.
    set_text_pair(format_engineering_value(*value, entry_kind(key, record, instrument_type)), v.fields[key][0],
                  v.fields[key][1]);
}

// The set point in the unit of the loop's input; empty for an input without one.
void new_pid_control_window::set_point_text_display(double value, pid_channel_record &record,
                                                    QLineEdit *channel_field, QLineEdit *page_field)
{
    // The value is stored even when input_value_text gives empty text for an input without a unit.
    set_text_pair(input_value_text(value, record.input_source), channel_field, page_field);
    record.set_point = value;
}

// Once per sample and loop: the label without the search of the whole view.
void new_pid_control_window::input_value_display(double value, int input_index, uchar channel)
{
    (channel == 0 ? ui->input_value : ui->input_value_2)->setText(input_value_text(value, input_index));
}

void new_pid_control_window::output_value_display(double value, quint16 output_code, uchar channel)
{
    (channel == 0 ? ui->output_value : ui->output_value_2)
        ->setText(output_value_text(value, output_code, instrument_type));
}

// Inputs without a display kind leave the axis; the QK6160 keeps its frequency range.
void new_pid_control_window::input_chart_axis_display(int input_index, int type, QCustomPlot *chart)
{
    // An input without a display kind leaves the axis range and unit as they were, but the chart
    // is still replotted.
    const std::optional<int> kind = input_display_kind(input_index);
    if (kind == phase_kind)
        set_value_axis(chart, -200.0, 200.0, QStringLiteral("°"));
    else if (kind == frequency_kind && is_qk6160(type))
        set_tick_label_unit(chart->yAxis, QStringLiteral("Hz"));
    else if (kind == frequency_kind)
        set_value_axis(chart, frequency_axis_low, frequency_axis_high, QStringLiteral("Hz"));
    else if (kind && input_index >= 35)
        set_value_axis(chart, -10.0, 10.0, QStringLiteral("V"));
    else if (kind)
        set_value_axis(chart, -1.0, 1.0, QStringLiteral("V"));
    // The replot is queued rather than done at once.
    lock_in_chart_tools().replot_chart_queued(chart);
}

void new_pid_control_window::output_chart_axis_display(quint16 output_code, int type, QCustomPlot *chart)
{
    // Any output kind other than frequency or phase falls through to the ±1 V axis.
    const int kind = range_value_kind(output_code, type);
    if (kind == frequency_kind && is_qk6160(type))
        set_tick_label_unit(chart->yAxis, QStringLiteral("Hz"));
    else if (kind == frequency_kind)
        set_value_axis(chart, frequency_axis_low, frequency_axis_high, QStringLiteral("Hz"));
    else if (kind == phase_kind)
        set_value_axis(chart, -180.0, 180.0, QStringLiteral("°"));
    else
        set_value_axis(chart, -1.0, 1.0, QStringLiteral("V"));
    // As with the input chart, the axis change takes effect through a queued replot.
    lock_in_chart_tools().replot_chart_queued(chart);
}
