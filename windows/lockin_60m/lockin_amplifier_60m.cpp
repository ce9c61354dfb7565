// Construction, set-up, lifecycle and events of the 60M window.

#include "lockin_amplifier_60m.h"
#include "lockin_amplifier_60m_form.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "lock_in_window_frame.h"
#include "numeric_monitor_panels.h"
#include "panel_geometry.h"
#include "typed_value_entry.h"

#include <QEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// Light grey for the drop shadows under the diagram buttons. The pop-up panels get a darker grey.
const QColor button_shadow_colour(160, 160, 160);
const QColor popup_shadow_colour(140, 140, 140);

} // namespace

Lockin_Amplifier_60M::Lockin_Amplifier_60M(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_Lockin_Amplifier_60M>())
{
    // Starts the count of records to the next chart sample from the interval the member
    // initialiser set. This runs before any of the window's set-up.
    chart_samples.restart(sample_setting.decimation);
    set_up_frameless_window(*ui, this);
    initialize_window();
}

Lockin_Amplifier_60M::~Lockin_Amplifier_60M()
{
    // The settings are saved before the generated form is released, so their texts are built while
    // every widget still exists. Child signals are disconnected before ui.reset so no slot runs
    // during teardown.
    save_settings_file();
    disconnect_child_signals(this);
    ui.reset();
}

// The order matters. The settings file is read only after the panels, unit menus, record file and
// numeric monitors exist, because applying each group text shows its record in both views. The
// chart display and the lamps are set up last, from the loaded records.
void Lockin_Amplifier_60M::initialize_window()
{
    load_window_style_sheet();
    ui->Vertical_Button->setIcon(QIcon(QStringLiteral(":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png")));
    initialize_panels();
    initialize_displays();
    initialize_tool_bar();
    create_tool_panel_buttons();
    // The separator between the diagram and the displays sends its events through eventFilter as
    // well.
    ui->Separate->installEventFilter(this);
    create_save_file();
    build_numeric_unit_tree();
    load_settings_file();
    toggle_chart_display();
    show_initial_lamps();
}

void Lockin_Amplifier_60M::load_window_style_sheet()
{
    const QString path = QStringLiteral(":/Style/Css/LockIn_Style.qss");
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(path));
}

void Lockin_Amplifier_60M::initialize_panels()
{
    show_start_up_layouts();
    install_panel_event_filters();
    connect_value_entries();
    // These types are registered by name so that signals carrying them can be queued. This must
    // happen before such a signal is emitted.
    qRegisterMetaType<display_changeparameters_60m_enum>("display_changeparameters_60m_enum");
    qRegisterMetaType<lockin_60m_numeric_values>("lockin_60m_numeric_values");
    connect_own_signals();
    apply_button_shadows();
    initialize_popups();
    create_unit_menus();
    place_popups();
}

void Lockin_Amplifier_60M::install_panel_event_filters()
{
    // The diagram and the four pop-up panels pass their events to eventFilter.
    for (QWidget *watched : {ui->Process_widget, ui->Internal_SweeoFrequency_SubWidget, ui->Sineout_Sweep_SubWidget,
                             ui->CH_Out_SubWidget, ui->Demodulator_SubWidget})
        watched->installEventFilter(this);
}

void Lockin_Amplifier_60M::connect_own_signals()
{
    using w = Lockin_Amplifier_60M;
    // Each of the window's own signals is routed to its display slot.
    // Send_Sweeper_Parameters_Update_Display is not connected here.
    connect(this, &w::Send_Display_Change_State, this, &w::dynamic_flush_display);
    connect(this, &w::Send_Frequencystate_Display, this, &w::frequency_state_display);
    connect(this, &w::Send_Input_Overload_State, this, &w::input_overload_state_display);
    connect(this, &w::Send_Gain_Overload_State, this, &w::gain_overload_state_display);
    connect(this, &w::Send_PLL_State, this, &w::pll_state_display);
    connect(this, &w::Send_Chart_Range_Check_Display, this, &w::chart_range_overloadstate_display);
    connect(this, &w::Send_Numericvalue_Flush, this, &w::dynamic_numericvalue_display);
}

// Each effect belongs to its button.
void Lockin_Amplifier_60M::apply_button_shadows()
{
    // Every listed button gets a shadow offset by 2 by 2 with a blur radius of 12.
    lock_in_windows_auxiliary_tools tools;
    for (QWidget *button : {ui->Intput_A, ui->Intput_B, ui->Ground_Float_Swtich, ui->Diff_Swtich,
                            ui->Impedance_Button, ui->Coupling_Button, ui->Gain_Button, ui->Sensitivity_Button,
                            ui->Output_Wave_Button, ui->Channel_Button, ui->Frequency_Button, ui->PLL_Button,
                            ui->Harm_Button, ui->Phase_Button, ui->Sineout_Switch_Button, ui->Sineout_Button,
                            ui->TTL_Button})
        tools.set_widget_drop_shadow(2.0, 2.0, button_shadow_colour, 12.0, button);
}

void Lockin_Amplifier_60M::initialize_popups()
{
    // The widgets must be listed in popup_id order: frequency sweep, sine-out sweep, channel out,
    // demodulator. place_popups and the navigation index them by that enum.
    popups = diagram_popups({ui->Internal_SweeoFrequency_SubWidget, ui->Sineout_Sweep_SubWidget, ui->CH_Out_SubWidget,
                             ui->Demodulator_SubWidget});
    // All four pop-ups start hidden, with their shadows already attached.
    popups.hide_with_shadows(popup_shadow_colour);
}

// Places within the diagram (the pop-ups' parent), each beside the block that opens it.
void Lockin_Amplifier_60M::place_popups()
{
    // Each rectangle is x, y, width and height in diagram coordinates. The frequency sweep pop-up,
    // for example, sits at 10,170 and measures 200 by 185.
    popups.place(demodulator_popup, {530, 170, 225, 160});
    popups.place(frequency_sweep_popup, {10, 170, 200, 185});
    popups.place(sineout_sweep_popup, {840, 170, 200, 185});
    popups.place(channel_out_popup, {840, 10, 200, 155});
}

void Lockin_Amplifier_60M::initialize_displays()
{
    setup_chart();
    create_chart_marker_button();
    create_numeric_monitors();
}

// A hidden "OSC" button that the chart's value axis keeps beside its zero tick.
void Lockin_Amplifier_60M::create_chart_marker_button()
{
    // The marker is a child of the chart, so the chart's lifetime governs it.
    chart_marker_button = create_chart_zero_marker(QStringLiteral("OSC"), ui->Chart);
    chart_marker_button->hide();
}

bool Lockin_Amplifier_60M::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram frame gets the first chance at each event. If it returns false, the event goes
    // on to QWidget's default filter.
    return diagram_window_event(diagram_frame(), watched, event) || QWidget::eventFilter(watched, event);
}

void Lockin_Amplifier_60M::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base class resizes first, then the diagram, separator and monitors are placed for the
    // new size. The monitor widget's minimum height then follows numeric_area_height.
    place_diagram_window_frame(diagram_frame(), numeric_monitors, numeric_area_height);
    ui->Monitor_Widget->setMinimumHeight(numeric_area_height);
}

void Lockin_Amplifier_60M::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The replot is queued, so the chart is drawn from the event loop once the window is visible
    // rather than inside the show event.
    ui->Chart->replot(QCustomPlot::rpQueuedReplot);
}
