// The sweeper window's range entry: the swept parameter, start, stop and step with their unit
// menus, the percentage step, the step type and the step time.

#include "sweeper_window.h"

#include "ui_sweeper_window.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "number_reading.h"
#include "instrument_types.h"
#include "sweeper_name_tables.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

// Maps a range field to its line edit. Every value other than start or stop falls through to the
// step edit, so a widget is always returned.
QLineEdit *sweeper_window::range_edit(range_field field) const
{
    switch (field) {
    case start_field:
        return ui->sweeper_start_value_edit;
    case stop_field:
        return ui->sweeper_stop_value_edit;
    case step_field:
        break;
    }
    return ui->sweeper_step_value_edit;
}

// The same mapping for the unit buttons, with the step button as the fallback.
QPushButton *sweeper_window::range_unit_button(range_field field) const
{
    switch (field) {
    case start_field:
        return ui->sweeper_start_unit_button;
    case stop_field:
        return ui->sweeper_stop_unit_button;
    case step_field:
        break;
    }
    return ui->sweeper_step_unit_button;
}

// Every range array is indexed by sweep_kind, so each swept kind keeps its own start, stop and
// step. This returns the mantissa and unit stored for the field under the kind now swept.
sweeper::unit_value sweeper_window::stored_range_value(range_field field) const
{
    const int k = sweep_kind;
    switch (field) {
    case start_field:
        return {range.start_value[k], range.start_unit[k]};
    case stop_field:
        return {range.stop_value[k], range.stop_unit[k]};
    case step_field:
        break;
    }
    return {range.step_value[k], range.step_unit[k]};
}

// A start is also the value in force until the sweep moves it.
void sweeper_window::store_range_value(range_field field, const sweeper::unit_value &value)
{
    // Each field keeps its mantissa, its unit and its absolute() form. For the start, that
    // absolute value goes into current_value rather than a start_absolute array.
    const int k = sweep_kind;
    switch (field) {
    case start_field:
        range.start_value[k] = value.mantissa;
        range.start_unit[k] = value.unit;
        range.current_value[k] = value.absolute();
        break;
    case stop_field:
        range.stop_value[k] = value.mantissa;
        range.stop_unit[k] = value.unit;
        range.stop_absolute[k] = value.absolute();
        break;
    case step_field:
        range.step_value[k] = value.mantissa;
        range.step_unit[k] = value.unit;
        range.step_absolute[k] = value.absolute();
        break;
    }
}

// Frequencies are held to the model's range, voltages to the limits of the kind's channel.
sweeper::unit_value sweeper_window::normalized_range_value(double mantissa, double unit) const
{
    // Any kind that is not a voltage kind is treated as a frequency and limited by the instrument
    // type alone.
    if (!sweeper::is_voltage_kind(sweep_kind))
        return sweeper::normalize_frequency(mantissa, unit, instrument_type);
    // The channel derived from the kind selects which pair of output level limits bounds the
    // voltage.
    const int channel = sweeper::channel_of_kind(sweep_kind);
    return sweeper::normalize_voltage(mantissa, unit, output_level_min[channel], output_level_max[channel]);
}

void sweeper_window::show_range_field(range_field field)
{
    // A voltage kind shows voltage texts, and its unit text also depends on the instrument type.
    // Every other kind shows frequency texts.
    const sweeper::unit_value value = stored_range_value(field);
    if (sweeper::is_voltage_kind(sweep_kind)) {
        range_edit(field)->setText(sweeper::voltage_number_text(value.mantissa));
        range_unit_button(field)->setText(sweeper::voltage_unit_text_of(value.unit, instrument_type));
    } else {
        range_edit(field)->setText(sweeper::frequency_number_text(value.mantissa));
        range_unit_button(field)->setText(sweeper::frequency_unit_text_of(value.unit));
    }
}

// Text that is no finite number changes nothing: the field shows its value again.
void sweeper_window::enter_range_value(range_field field)
{
    QLineEdit *edit = range_edit(field);
    // When clear_widget_focus reports true, the handler stops here: nothing is read, stored or
    // redisplayed.
    if (lock_in_component_tools().clear_widget_focus(edit))
        return;
    // A readable number is normalized with the unit the field already has. Typing 5 into a start
    // shown in kHz is normalized as 5 kHz, then stored under the current kind.
    if (const std::optional<double> number = read_number(edit->text(), number_kind::double_precision))
        store_range_value(field, normalized_range_value(*number, stored_range_value(field).unit));
    // Runs in both cases. It shows the normalized value after a good entry, or restores the old
    // value after unreadable text.
    show_range_field(field);
}

void sweeper_window::on_sweeper_start_value_edit_editingFinished()
{
    enter_range_value(start_field);
}

void sweeper_window::on_sweeper_stop_value_edit_editingFinished()
{
    enter_range_value(stop_field);
}

void sweeper_window::on_sweeper_step_value_edit_editingFinished()
{
    enter_range_value(step_field);
}

void sweeper_window::on_sweeper_step_percent_value_edit_editingFinished()
{
    // The percentage is typed in percent but stored as a fraction. After limited_percent bounds
    // 12.5, it is stored as 0.125, and the edit shows 100 times that fraction again. Unreadable
    // text therefore just restores the old percentage.
    QLineEdit *edit = ui->sweeper_step_percent_value_edit;
    if (lock_in_component_tools().clear_widget_focus(edit))
        return;
    if (const std::optional<double> number = read_number(edit->text(), number_kind::double_precision))
        range.step_percent[sweep_kind] = sweeper::limited_percent(*number) / 100;
    edit->setText(sweeper::percent_number_text(100 * range.step_percent[sweep_kind]));
}

void sweeper_window::on_sweeper_step_time_value_edit_editingFinished()
{
    QLineEdit *edit = ui->sweeper_step_time_value_edit;
    if (lock_in_component_tools().clear_widget_focus(edit))
        return;
    // The typed number keeps the current step-time unit. Unreadable text only redisplays the
    // stored step time, without publishing anything.
    if (const std::optional<double> number = read_number(edit->text(), number_kind::double_precision))
        set_step_time(sweeper::normalize_time(*number, step_time.unit, true));
    else
        show_step_time();
}

// The field whose menu sent the item keeps its number and takes the item's unit.
void sweeper_window::sweeper_frequency_menu_configure_handle(QAction *active)
{
    // sender() tells which frequency menu fired. Its position in frequency_menus is taken as the
    // range_field, so the array must hold the start, stop and step menus in that order.
    const auto menu = std::find(frequency_menus.begin(), frequency_menus.end(), sender());
    // Ignores a null action, a sender that is not one of these menus, or a voltage kind. A
    // frequency unit can therefore never be written into a voltage range.
    if (!active || menu == frequency_menus.end() || sweeper::is_voltage_kind(sweep_kind))
        return;
    const auto field = range_field(menu - frequency_menus.begin());
    store_range_value(field, sweeper::normalize_frequency(stored_range_value(field).mantissa,
                                                          sweeper::frequency_unit_of(active->text()),
                                                          instrument_type));
    show_range_field(field);
}

void sweeper_window::sweeper_voltage_menu_configure_handle(QAction *active)
{
    // Mirrors the frequency handler. The new unit goes through normalized_range_value, so the
    // channel's output limits still apply.
    const auto menu = std::find(voltage_menus.begin(), voltage_menus.end(), sender());
    if (!active || menu == voltage_menus.end() || !sweeper::is_voltage_kind(sweep_kind))
        return;
    const auto field = range_field(menu - voltage_menus.begin());
    store_range_value(field, normalized_range_value(stored_range_value(field).mantissa,
                                                    sweeper::voltage_unit_of(active->text())));
    show_range_field(field);
}

void sweeper_window::sweeper_time_menu_configure_handle(QAction *active)
{
    // Only the step-time menu is accepted. The stored mantissa is kept and takes the chosen unit.
    if (!active || sender() != step_time_menu)
        return;
    set_step_time(sweeper::normalize_time(step_time.mantissa, sweeper::time_unit_of(active->text()), true));
}

// A step time set during a sweep reaches the link's wait at once.
void sweeper_window::set_step_time(const sweeper::unit_value &value)
{
    step_time = value;
    // dwell_ms is recomputed on every change, so it never lags step_time. publish_dwell runs last
    // so it sends the new figure.
    dwell_ms = sweeper::dwell_milliseconds(step_time);
    show_step_time();
    publish_dwell();
}

void sweeper_window::show_step_time()
{
    sweeper_step_time_display(step_time.mantissa, step_time.unit);
}

void sweeper_window::sweeper_step_time_display(double intput_value, double intput_unit)
{
    ui->sweeper_step_time_value_edit->setText(sweeper::time_number_text(intput_value));
    ui->sweeper_step_time_unit_button->setText(sweeper::time_unit_text_of(intput_unit));
}

// Both steps stay stored; the step type picks which one the sweep takes.
void sweeper_window::on_sweeper_step_type_combox_currentIndexChanged(int index)
{
    // The combo index is kept as percent_step. Index 1 is the percentage step, as
    // show_step_type_widgets also assumes.
    percent_step = index;
    show_step_type_widgets(index);
}

void sweeper_window::show_step_type_widgets(int step_type)
{
    // Only index 1 counts as a percentage. Any other index, including -1 from an empty combo,
    // shows the absolute step edit and its unit button.
    const bool percent = step_type == 1;
    ui->sweeper_step_percent_value_edit->setVisible(percent);
    ui->sweeper_step_percent_unit_button->setVisible(percent);
    ui->sweeper_step_value_edit->setVisible(!percent);
    ui->sweeper_step_unit_button->setVisible(!percent);
}

// A name of no kind keeps the kind swept; either way the displays follow the kind.
void sweeper_window::on_sweeper_parameters_combox_currentIndexChanged(QString arg1)
{
    // The refresh runs even when the name maps to no kind, so the displays are rebuilt for the
    // kept kind.
    if (const std::optional<int> kind = sweeper::sweep_kind_of(arg1))
        sweep_kind = *kind;
    refresh_parameter_kind();
}

void sweeper_window::attach_unit_menus(bool voltage)
{
    // The loop indexes the three-menu array by field, so start_field through step_field must run 0
    // to 2. The step-time menu is attached whatever the kind.
    const std::array<QMenu *, 3> &menus = voltage ? voltage_menus : frequency_menus;
    for (int field = start_field; field <= step_field; ++field)
        range_unit_button(range_field(field))->setMenu(menus[field]);
    ui->sweeper_step_time_unit_button->setMenu(step_time_menu);
}

void sweeper_window::set_chart_key_unit(const QString &unit)
{
    // Both charts get the same key-axis unit and a queued replot.
    lock_in_chart_tools chart_tools;
    for (QCustomPlot *chart : {static_cast<QCustomPlot *>(ui->sweeper_chart), static_cast<QCustomPlot *>(ui->sweeper_chart_2)}) {
        set_tick_label_unit(chart->xAxis, unit);
        chart_tools.replot_chart_queued(chart);
    }
}

// The display classes, unit menus, key-axis unit and shown range of the kind now swept.
void sweeper_window::refresh_parameter_kind()
{
    // The class list depends on both instrument type and kind. Both charts' class combos receive
    // the same list.
    const QStringList *classes = sweeper::display_class_list_of(instrument_type, sweep_kind);
    sweeper::fill_combo_silently(ui->sweeper_chart_display_class, classes);
    sweeper::fill_combo_silently(ui->sweeper_chart_2_display_class, classes);
    const bool voltage = sweeper::is_voltage_kind(sweep_kind);
    attach_unit_menus(voltage);
    set_chart_key_unit(voltage ? QStringLiteral("V") : QStringLiteral("Hz"));
    for (int field = start_field; field <= step_field; ++field)
        show_range_field(range_field(field));
    ui->sweeper_step_percent_value_edit->setText(sweeper::percent_number_text(100 * range.step_percent[sweep_kind]));
    // Called after both combos are refilled, so it picks from the new lists.
    take_first_display_classes();
    // Filter settings are shown only for these two instrument types, for the channel sweep_channel
    // returns.
    if (instrument_type == instrument_qk5140d || instrument_type == instrument_qk6160)
        show_filter_settings(sweep_channel());
}
