// The QK6160 window object: its construction in a fixed order, the event filter of the tool
// bar handles, the divider and the channel-output pop-up, resizing and showing.

#include "lock_in_qk6160_window.h"
#include "lock_in_qk6160_window_form.h"

#include "ui_lock_in_qk6160_window.h"

#include "lock_in_panel_navigation.h"
#include "save_file.h"
#include "typed_value_entry.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

// Where the channel-output pop-up opens and how large it is.
constexpr QPoint channel_output_popup_position{840, 70};
constexpr QSize channel_output_popup_size{200, 190};

const QColor shadow_colour{160, 160, 160};
constexpr qreal shadow_offset = 2;
constexpr qreal shadow_blur = 12;

} // namespace

lock_in_qk6160_window::lock_in_qk6160_window(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui_lock_in_qk6160_window>()),
      cursor_position([] { return QCursor::pos(); })
{
    set_up_ui(*ui, this);
    setStyleSheet(read_style_sheet_file(QStringLiteral(":/Style/Css/LockIn_Style.qss")));
    apply_drop_shadows();
    initialize_channel_output_popup();
    create_unit_menus();
    create_default_numeric_monitors();
    build_numeric_unit_tree();
    set_up_charts();
    create_tool_bar_handles();
    create_record_file_control();
    // The layout state starts expanded, not dragging, at the default share.
    connect_own_signals();
    // The remembered values, the unwrapping choice and the sine output start at their defaults.
    show_initial_indicators();
    connect_demodulator_buttons();
    select_demodulator(0);
    show_channel_output(0);
    mark_demodulator(0);
}

// The monitor panels, the menus and the form's widgets go with the window; its own records go
// with their members.
lock_in_qk6160_window::~lock_in_qk6160_window()
{
    disconnect_child_signals(this);
}

void lock_in_qk6160_window::set_cursor_position_source(cursor_position_source source)
{
    cursor_position = std::move(source);
}

void lock_in_qk6160_window::apply_drop_shadows()
{
    const QList<QWidget *> widgets{
        ui->intput_plus_a,           ui->intput_minus_a,         ui->different_swtich_button_a,
        ui->impedance_button_a,      ui->coupling_button_a,      ui->gain_button_a,
        ui->time_constant_button_a,  ui->sync_button_a,          ui->filter_button_a,
        ui->output_wave_button_a,    ui->ch_out_sub_widget_a,    ui->phase_button_a,
        ui->harm_button_a,           ui->frequency_button_a,     ui->slope_mode_button_a,
        ui->reference_range_button_a, ui->pll_button_a,          ui->sineout_switch_button_a,
        ui->add_sineout_round_a,     ui->add_sineout_button_a,   ui->sineout_button_a};
    for (QWidget *widget : widgets)
        set_widget_drop_shadow(shadow_offset, shadow_offset, shadow_colour, shadow_blur, widget);
}

void lock_in_qk6160_window::initialize_channel_output_popup()
{
    ui->ch_out_sub_widget_a->setFixedSize(channel_output_popup_size);
    ui->ch_out_sub_widget_a->move(channel_output_popup_position);
    ui->ch_out_sub_widget_a->hide();
}

void lock_in_qk6160_window::create_tool_bar_handles()
{
    create_demodulator_tool_bar(panel_layout.tool_bar, this, ui->tool_bar_menu, ui->tool_bar_gap_widget,
                                ui->tool_bar_content_widget);
    show_tool_page(0);
}

void lock_in_qk6160_window::connect_own_signals()
{
    installEventFilter(this);
    ui->separate->installEventFilter(this);
    qRegisterMetaType<QList<qreal>>("QList<qreal>");
    qRegisterMetaType<QList<QVariant>>("QList<QVariant>");
    qRegisterMetaType<lock_in_component_update_type>("lock_in_component_update_type");
    connect(this, &lock_in_qk6160_window::sned_monitor_numeric_display_signal, this,
            &lock_in_qk6160_window::lock_in_qk6160_numeric_display_slot);
    connect(this, &lock_in_qk6160_window::sned_adc_range_display_signal, this,
            &lock_in_qk6160_window::lock_in_qk6160_adc_range_display_slot);
    connect(this, &lock_in_qk6160_window::send_compent_display_signal, this,
            &lock_in_qk6160_window::lock_in_qk6160_component_display_slot);
    connect(this, &lock_in_qk6160_window::send_chart_range_overload_signal, this,
            &lock_in_qk6160_window::lock_in_qk6160_chart_range_overload_display_slot);
    // The value fields' slots connect by their names; leaving a field finishes its entry.
    finish_entries_on_leaving(this, {ui->time_constant_value_a, ui->time_constant_value_tab_a, ui->phase_value_a,
                                     ui->phase_value_tab_a, ui->internal_frequency_value_a,
                                     ui->internal_frequency_value_tab_a, ui->harm_value_a, ui->harmonic_value_tab_a,
                                     ui->add_sineout_value_a, ui->add_sineout_value_tab_a, ui->fix_sineout_value_a,
                                     ui->fix_sineout_value_tab_a, ui->auxout_value_sub_widget_a,
                                     ui->auxout_value_tab_a, ui->offset_value_sub_widget_a, ui->offset_value_tab_a,
                                     ui->expand_value_sub_widget_a, ui->expand_value_tab_a});
}

// Emitted on the GUI thread, so the slots run at once: both overload lamps without overload, both
// chart lamps as the empty charts are, the AUX panels of output source 0. The frequency label
// reads "--" until the first status pass; the PLL lamp and the converter range bar show no state,
// since no frame byte is known to carry them.
void lock_in_qk6160_window::show_initial_indicators()
{
    emit send_compent_display_signal({0}, update_input_overload, 0);
    emit send_compent_display_signal({0}, update_gain_overload, 0);
    show_no_reading_yet({ui->frequency_state_label_a, ui->pll_state_label_a}, {ui->range_offset_process_a});
    emit send_chart_range_overload_signal(chart_trace_a.out_of_range(), ui->chart_range_overload_state_label_a);
    emit send_chart_range_overload_signal(chart_trace_b.out_of_range(), ui->chart_range_overload_state_label_b);
    show_channel_output_source_panels(0);
}

bool lock_in_qk6160_window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->separate) {
        if (panel_layout.divider.handle_event(event, ui->lock_in_process_widget_tab, this,
                                              default_panel_drag_limits, panel_layout.divider_ratio))
            return true;
    } else if (panel_layout.tool_bar.is_handle(watched)) {
        if (panel_layout.tool_bar.handle_event(event))
            return true;
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (!ui->ch_out_sub_widget_a->isHidden() && cursor_outside(ui->ch_out_sub_widget_a))
            ui->ch_out_sub_widget_a->hide();
    }
    return QWidget::eventFilter(watched, event);
}

// The base handlers are not called.
void lock_in_qk6160_window::resizeEvent(QResizeEvent *)
{
    panel_layout.tool_bar.place();
    set_widget_minimum_height(panel_layout.divider_ratio, ui->lock_in_process_widget_tab, this);
    lay_out_numeric_monitors();
}

void lock_in_qk6160_window::showEvent(QShowEvent *)
{
    replot_chart_queued(ui->chart_a);
    replot_chart_queued(ui->chart_b);
}
