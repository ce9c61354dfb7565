// Construction, set-up, lifecycle and events of the sweeper window.

#include "sweeper_window.h"
#include "sweeper_window_form.h"

#include "ui_sweeper_window.h"

#include "lock_in_component_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "panel_style_texts.h"
#include "sweeper_name_tables.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QResizeEvent>

sweeper_window::sweeper_window(QWidget *parent, int instrument_type, quint8 flag)
    : QWidget(parent)
    , ui(std::make_unique<Ui_sweeper_window>())
    , instrument_type(instrument_type)
    , flag(flag)
    , range(sweeper::initial_sweep_range(instrument_type))
{
    set_up_frameless_window(*ui, this);
    load_window_style_sheet();
    setup_range_menus();
    setup_filter_panels();
    connect_internal_signals();
    chart_states[0].chart = ui->sweeper_chart;
    chart_states[0].overload_label = ui->sweeper_chart_tips_text;
    chart_states[0].value_label = ui->sweeper_chart_1_intput_value;
    chart_states[0].zoom_buttons = {ui->sweeper_chart_vertical_button, ui->sweeper_chart_horizontal_button,
                                    ui->sweeper_chart_auto_button};
    chart_states[1].chart = ui->sweeper_chart_2;
    chart_states[1].overload_label = ui->sweeper_chart_2_tips_text;
    chart_states[1].value_label = ui->sweeper_chart_2_intput_value;
    chart_states[1].zoom_buttons = {ui->sweeper_chart_2_vertical_button, ui->sweeper_chart_2_horizontal_button,
                                    ui->sweeper_chart_2_auto_button};
    setup_chart(chart_states[0], QColor(79, 104, 211), QColor(108, 135, 253));
    setup_chart(chart_states[1], QColor(255, 48, 86), QColor(255, 182, 195));
    apply_dual_chart();
    // The form's value and input state are placeholders, not readings: the values read "--" and
    // neither state label shows until the first reading.
    show_no_reading_yet({ui->sweeper_chart_1_intput_value, ui->sweeper_chart_2_intput_value},
                        {ui->sweeper_chart_1_intput_overload_label, ui->sweeper_chart_2_intput_overload_label,
                         ui->sweeper_chart_1_intput_none_label, ui->sweeper_chart_2_intput_none_label});
    setup_tool_bar();
    apply_initial_settings();
    setup_history();
}

sweeper_window::~sweeper_window()
{
    // Hiding the dying window takes the focus from its line edits, whose editingFinished would
    // otherwise reach a slot of a half-destroyed window.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    for (QMenu *menu : frequency_menus)
        delete menu;
    for (QMenu *menu : voltage_menus)
        delete menu;
    delete step_time_menu;
    delete time_constant_menu;
    ui.reset();
}

void sweeper_window::load_window_style_sheet()
{
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(
        QStringLiteral(":/Style/Css/sweeper_style.qss")));
}

// Three frequency and three voltage menus for start, stop and step, the step-time menu, and the
// parameter list of the model (filled silently: the first choice of the operator runs the slot).
void sweeper_window::setup_range_menus()
{
    lock_in_windows_auxiliary_tools tools;
    const auto build = [this, &tools](const QStringList &items, QPushButton *button) {
        return tools.create_push_button_drop_menu(items, 50, no_menu_separator, sweeper::sweeper_menu_style_sheet,
                                                  button, this);
    };
    for (int field = start_field; field <= step_field; ++field) {
        frequency_menus[field] = build(sweeper::frequency_menu_items(), range_unit_button(range_field(field)));
        voltage_menus[field] = build(sweeper::voltage_menu_items(instrument_type), nullptr);
    }
    step_time_menu = build(sweeper::step_time_menu_items(), ui->sweeper_step_time_unit_button);
    sweeper::fill_combo_silently(ui->sweeper_parameters_combox, sweeper::parameter_list_of(instrument_type));
    for (QMenu *menu : frequency_menus)
        connect(menu, &QMenu::triggered, this, &sweeper_window::sweeper_frequency_menu_configure_handle);
    for (QMenu *menu : voltage_menus)
        connect(menu, &QMenu::triggered, this, &sweeper_window::sweeper_voltage_menu_configure_handle);
    connect(step_time_menu, &QMenu::triggered, this, &sweeper_window::sweeper_time_menu_configure_handle);
    connect(this, &sweeper_window::Send_Flush_Run_Mode_Display, this,
            &sweeper_window::sweeper_run_mode_display_current_changed);
    connect(this, &sweeper_window::Send_Flush_Step_Time_Display, this, &sweeper_window::sweeper_step_time_display);
}

// Each model shows the filter rows it has; the PXIe models and the QK6160 type their time
// constant, with a unit menu.
void sweeper_window::setup_filter_panels()
{
    const sweeper::filter_panels panels = sweeper::filter_panels_of(instrument_type);
    ui->pxie_time_constant_widget->setVisible(panels.seconds_entry);
    ui->high_freuqncy_time_constant_widget->setVisible(panels.high_time_constant);
    ui->high_freuqncy_filter_widget->setVisible(panels.high_filter);
    ui->low_freuqncy_time_constant_widget->setVisible(panels.low_frequency);
    ui->low_freuqncy_filter_widget->setVisible(panels.low_frequency);
    ui->bw_model_abel->setVisible(panels.bandwidth_mode);
    ui->bw_mode_combox->setVisible(panels.bandwidth_mode);
    if (panels.time_constant_menu) {
        time_constant_menu = lock_in_windows_auxiliary_tools().create_push_button_drop_menu(
            sweeper::time_constant_menu_items(), 50, no_menu_separator, sweeper::sweeper_menu_style_sheet,
            ui->pxie_time_constant_unit, this);
        connect(time_constant_menu, &QMenu::triggered, this,
                &sweeper_window::sweeper_time_constant_menu_configure_handle);
    }
    dwell_ms = sweeper::dwell_milliseconds(step_time);
}

// The sweep starts stopped on the first parameter, in fixed steps every 2 s, with both
// channels' output limits at 1 uV .. 10 V.
void sweeper_window::apply_initial_settings()
{
    output_level_min.fill(sweeper::default_output_level_min);
    output_level_max.fill(sweeper::default_output_level_max);
    range = sweeper::initial_sweep_range(instrument_type);
    filter_settings.fill(filter_setting{});
    bandwidth_mode = 1;
    run_mode = 0;
    percent_step = 0;
    sweep_kind = 0;
    step_time = sweeper::initial_step_time;
    dwell_ms = sweeper::dwell_milliseconds(step_time);
    show_step_time();
    show_step_type_widgets(percent_step);
    refresh_parameter_kind();
}

void sweeper_window::set_sweeper_dwell_state(sweeper_dwell_state *state)
{
    dwell_state = state;
    publish_dwell();
}

void sweeper_window::publish_dwell()
{
    if (!dwell_state)
        return;
    const bool running = run_mode != 0;
    dwell_state->set_sweep_running(running);
    dwell_state->set_step_dwell_milliseconds(running ? int(dwell_ms) : sweeper_dwell_state::idle_dwell_ms);
}

// The tool column's handles toggle the column and light its edge; the press then goes on to the
// handle as usual.
bool sweeper_window::eventFilter(QObject *watched, QEvent *event)
{
    if (tool_panel.is_handle(watched))
        tool_panel.handle_event(event);
    return QWidget::eventFilter(watched, event);
}

void sweeper_window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tool_panel.place();
}
