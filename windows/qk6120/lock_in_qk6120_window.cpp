// The QK6120 window object: its construction in a fixed order, the event filter of the tool bar
// handles, the divider and the two pop-ups, resizing and showing.

#include "lock_in_qk6120_window.h"
#include "lock_in_qk6120_window_form.h"

#include "ui_lock_in_qk6120_window.h"

#include "save_file.h"

#include <QEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

// Where the pop-ups open and how large they are.
const QRect channel_output_popup_place{840, 70, 200, 160};
const QRect demodulator_popup_place{560, 140, 230, 225};

const QColor shadow_colour{160, 160, 160};
constexpr qreal shadow_offset = 2;
constexpr qreal shadow_blur = 12;

} // namespace

lock_in_qk6120_window::lock_in_qk6120_window(QWidget *parent, int group_count, int instrument_type)
    : QWidget(parent), ui(std::make_unique<Ui_lock_in_qk6120_window>()), group_count(group_count),
      two_groups(group_count > 1), instrument_type(instrument_type), popups({})
{
    set_up_ui(*ui, this);
    popups = diagram_popups({ui->demodulator_sub_widget_a, ui->ch_out_sub_widget_a});
    setStyleSheet(read_style_sheet_file(QStringLiteral(":/Style/Css/LockIn_Style.qss")));
    apply_drop_shadows();
    initialize_popups();
    create_unit_menus();
    create_default_numeric_monitors();
    build_numeric_unit_tree();
    set_up_charts();
    fill_wave_class_lists();
    create_tool_bar_handles();
    create_record_file_control();
    // The layout state starts expanded, not dragging, at the default share.
    connect_own_signals();
    // The settings records start with a fresh panel's values.
    show_initial_display();
    connect_view_buttons();
}

// The monitor panels, the menus and the form's widgets go with the window; its records go with
// their members. Nothing is saved; rows still pending reach their record file as the record
// control goes.
lock_in_qk6120_window::~lock_in_qk6120_window() = default;

void lock_in_qk6120_window::set_cursor_outside_test(diagram_popups::cursor_outside_test test)
{
    popups.set_cursor_outside_test(std::move(test));
}

void lock_in_qk6120_window::apply_drop_shadows()
{
    const QList<QWidget *> widgets{
        ui->intput_plus_a,          ui->intput_minus_a,       ui->grounding_button_a,
        ui->input_source_different_button_a, ui->coupling_button_a, ui->gain_button_a,
        ui->time_constant_button_a, ui->sync_button_a,        ui->filter_button_a,
        ui->output_wave_button_a,   ui->ch_out_sub_widget_a,  ui->demodulator_sub_widget_a,
        ui->phase_button_a,         ui->harm_button_a,        ui->frequency_button_a,
        ui->slope_mode_button_a,    ui->pll_button_a,         ui->sineout_switch_button_a,
        ui->sineout_button_a};
    for (QWidget *widget : widgets)
        set_widget_drop_shadow(shadow_offset, shadow_offset, shadow_colour, shadow_blur, widget);
}

void lock_in_qk6120_window::initialize_popups()
{
    popups.place(channel_output_popup, channel_output_popup_place);
    popups.place(demodulator_popup, demodulator_popup_place);
    ui->ch_out_sub_widget_a->hide();
    ui->demodulator_sub_widget_a->hide();
}

void lock_in_qk6120_window::create_tool_bar_handles()
{
    create_demodulator_tool_bar(panel_layout.tool_bar, this, ui->tool_bar_menu, ui->tool_bar_gap_widget,
                                ui->tool_bar_content_widget);
    show_tool_page(0);
}

void lock_in_qk6120_window::connect_own_signals()
{
    installEventFilter(this);
    ui->separate->installEventFilter(this);
    qRegisterMetaType<QList<double>>("QList<double>");
    qRegisterMetaType<QList<QVariant>>("QList<QVariant>");
    qRegisterMetaType<lock_in_component_update_type>("lock_in_component_update_type");
    connect(this, &lock_in_qk6120_window::sned_monitor_numeric_display_signal, this,
            &lock_in_qk6120_window::lock_in_qk6120_numeric_display_slot);
    connect(this, &lock_in_qk6120_window::send_compent_display_signal, this,
            &lock_in_qk6120_window::lock_in_qk6120_component_display_slot);
    connect(this, &lock_in_qk6120_window::send_chart_range_overload_signal, this,
            &lock_in_qk6120_window::lock_in_qk6120_chart_range_overload_display_slot);
}

// Emitted on the GUI thread, so the slot runs at once: record A's settings, each demodulator's
// own in turn, the outputs of group A and channel output 1; then chart A's lamp as the empty
// chart is and the DC OUT panels of output source 0. The frequency label and the lock lamp show
// no state until the first status pass (the lamp keeps the form's look until then).
void lock_in_qk6120_window::show_initial_display()
{
    const qk6120::group_settings &a = record_a();
    const auto show = [this](lock_in_component_update_type code, const QVariant &value) {
        emit send_compent_display_signal({value}, code);
    };
    show(update_input_source, uint(a.input_source));
    show(update_grounding, uint(a.grounding));
    show(update_coupling, uint(a.coupling));
    show(update_input_range, uint(a.input_range));
    show(update_time_constant, double(a.time_constant));
    show(update_sync_filter, uint(a.sync));
    show(update_filter_slope, uint(a.filter_slope));
    show(update_reference_source, uint(a.reference_source));
    show(update_phase, double(a.phase));
    show(update_reference_slope, uint(a.reference_slope));
    show(update_internal_frequency, a.reference_frequency);
    for (std::size_t d = 0; d < qk6120::demodulator_count; ++d) {
        const qk6120::equation_settings &equation = a.equation[d];
        show(update_demodulator_mode, uint(a.demodulator_mode[d]));
        show(update_harmonic, uint(a.harmonic[d]));
        show(update_demodulator_frequency, a.demodulator_frequency[d]);
        show(update_equation_value_a, equation.value_a);
        show(update_equation_oscillator, uint(equation.oscillator));
        show(update_equation_value_b, equation.value_b);
        show(update_equation_frequency_source, uint(equation.frequency_source));
        show(update_equation_frequency_f2, equation.frequency_f2);
    }
    show(update_sine_switch, uint(a.sine_switch));
    show(update_ttl_switch, uint(a.ttl_switch));
    show(update_sine_amplitude, a.sine_amplitude);
    show(update_sine_offset_qk6120, a.sine_offset);
    show(update_input_overload, uint(a.input_overload));
    show(update_gain_overload, uint(a.gain_overload));
    show_no_reading_yet({ui->frequency_state_label_a, ui->pll_state_label_a});
    show_channel_output_values(0);
    emit send_chart_range_overload_signal(chart_trace_a.out_of_range(), ui->chart_range_overload_state_label_a);
    show_channel_output_source_panels(0);
}

bool lock_in_qk6120_window::eventFilter(QObject *watched, QEvent *event)
{
    return diagram_window_event(diagram_frame(), watched, event) || QWidget::eventFilter(watched, event);
}

// The base handlers are not called.
void lock_in_qk6120_window::resizeEvent(QResizeEvent *)
{
    place_diagram_window_frame(diagram_frame());
    lay_out_numeric_monitors();
}

// Chart B is replotted also while it is hidden.
void lock_in_qk6120_window::showEvent(QShowEvent *)
{
    replot_chart_queued(ui->chart_a);
    replot_chart_queued(ui->chart_b);
}
