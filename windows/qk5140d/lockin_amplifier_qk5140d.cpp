// Construction, set-up, lifecycle and events of the QK5140D window.

#include "lockin_amplifier_qk5140d.h"
#include "lockin_amplifier_qk5140d_form.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "lock_in_window_frame.h"
#include "numeric_monitor_panels.h"
#include "typed_value_entry.h"

#include <QEvent>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// Colour of the drop shadow that attach_button_shadows puts under each diagram button.
const QColor button_shadow_colour(160, 160, 160);

// The zero markers take the colour of their chart's graph.
const QColor graph_colours[qk5140d::channel_count] = {QColor(79, 104, 211), QColor(255, 48, 86)};

} // namespace

lockin_amplifier_qk5140d::lockin_amplifier_qk5140d(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_lockin_amplifier_qk5140d>())
{
    // The sample countdown is started before any set-up, so the first entries the window takes are
    // counted from the initial decimation.
    chart_samples.restart(qk5140d::initial_sample_decimation);
    set_up_frameless_window(*ui, this);
    init_window();
}

lockin_amplifier_qk5140d::~lockin_amplifier_qk5140d()
{
    // The order matters: settings are saved while every widget exists, child signals are cut, and
    // only then is the ui destroyed explicitly.
    save_settings_file();
    disconnect_child_signals(this);
    ui.reset();
}

void lockin_amplifier_qk5140d::init_window()
{
    // Settings are loaded only after the pages, charts, tool bar, record writer and unit tree
    // exist, because the appliers show their values in every view; the charts are toggled and the
    // lamps shown afterwards.
    load_window_style_sheet();
    set_zoom_button_icons();
    init_signal_path_pages();
    init_charts();
    init_tool_bar();
    create_tool_area_handles();
    // Routes the separator's events through eventFilter, which offers them to diagram_window_event
    // first.
    ui->Separate->installEventFilter(this);
    create_record_writer();
    build_numeric_unit_tree();
    load_settings_file();
    toggle_chart(0);
    toggle_chart(1);
    // Both chart range labels start in their non-overload state.
    chart_range_overloadstate_display(false, ui->Chart_Range_Ovld_State_label_A);
    chart_range_overloadstate_display(false, ui->Chart_Range_Ovld_State_label_B);
    show_initial_lamps();
}

void lockin_amplifier_qk5140d::load_window_style_sheet()
{
    const QString path = QStringLiteral(":/Style/Css/LockIn_Style.qss");
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(path));
}

void lockin_amplifier_qk5140d::set_zoom_button_icons()
{
    const QIcon icon(QStringLiteral(":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png"));
    ui->Vertical_Button_A->setIcon(icon);
    ui->Vertical_Button_B->setIcon(icon);
}

void lockin_amplifier_qk5140d::init_signal_path_pages()
{
    ui->Process_tabWidget->installEventFilter(this);
    connect_channel_a_fields();
    connect_channel_b_fields();
    attach_button_shadows(0);
    attach_button_shadows(1);
    attach_popup_shadows(0);
    attach_popup_shadows(1);
    build_unit_menus(0);
    build_unit_menus(1);
    place_popups();
}

void lockin_amplifier_qk5140d::connect_channel_a_fields()
{
    for (QWidget *popup : {ui->Internal_SweeoFrequency_SubWidget, ui->Sineout_Sweep_SubWidget, ui->CH_Out_SubWidget,
                           ui->Demodulator_SubWidget})
        popup->installEventFilter(this);
    connect_value_fields(0);
    // Registering the types by name lets these types travel as signal arguments through
    // connections that need Qt's meta-type system; it happens before connect_own_signals.
    qRegisterMetaType<display_changeparameters_qk5140d_enum>("display_changeparameters_qk5140d_enum");
    qRegisterMetaType<qk5140d_numeric_values>("qk5140d_numeric_values");
    connect_own_signals();
}

void lockin_amplifier_qk5140d::connect_channel_b_fields()
{
    for (QWidget *popup : {ui->Internal_SweeoFrequency_SubWidget_B, ui->Sineout_Sweep_SubWidget_B,
                           ui->CH_Out_SubWidget_B, ui->Demodulator_SubWidget_B})
        popup->installEventFilter(this);
    connect_value_fields(1);
}

// The data entry runs on the GUI thread (the display thread's relay brings it there), so these
// deliver at once, in emission order.
void lockin_amplifier_qk5140d::connect_own_signals()
{
    using w = lockin_amplifier_qk5140d;
    connect(this, &w::Send_Display_Change_State, this, &w::dynamic_flush_display);
    connect(this, &w::Send_Frequencystate_A_Display, this, &w::frequency_state_a_display);
    connect(this, &w::Send_Frequencystate_B_Display, this, &w::frequency_state_b_display);
    connect(this, &w::Send_Input_Overload_A_State, this, &w::input_overload_state_a_display);
    connect(this, &w::Send_Input_Overload_B_State, this, &w::input_overload_state_b_display);
    connect(this, &w::Send_Gain_Overload_A_State, this, &w::gain_overload_state_a_display);
    connect(this, &w::Send_Gain_Overload_B_State, this, &w::gain_overload_state_b_display);
    connect(this, &w::Send_PLL_A_State, this, &w::pll_state_a_display);
    connect(this, &w::Send_PLL_B_State, this, &w::pll_state_b_display);
    connect(this, &w::Send_Chart_Range_Check_Display, this, &w::chart_range_overloadstate_display);
    connect(this, &w::Send_Numericvalue_Flush, this, &w::dynamic_numericvalue_display);
}

// Thirteen diagram buttons a channel, each effect owned by its button.
void lockin_amplifier_qk5140d::attach_button_shadows(int channel)
{
    // Channel B's widgets carry the "_B" suffix; channel A's carry none.
    const QString suffix = channel == 0 ? QString() : QStringLiteral("_B");
    lock_in_windows_auxiliary_tools tools;
    for (const char *name : {"Intput_A", "Intput_B", "Diff_Swtich", "Coupling_Button", "Sensitivity_Button",
                             "Output_Wave_Button", "Channel_Button", "Frequency_Button", "PLL_Button",
                             "Harm_Button", "Phase_Button", "Sineout_Button", "TTL_Button"}) {
        // findChild returns nullptr for a name the form lacks, and such a button is skipped.
        if (auto *button = findChild<QWidget *>(QLatin1String(name) + suffix))
            tools.set_widget_drop_shadow(2.0, 2.0, button_shadow_colour, 12.0, button);
    }
}

void lockin_amplifier_qk5140d::init_charts()
{
    setup_chart(0);
    setup_chart(1);
    create_zero_marker(0);
    create_zero_marker(1);
    init_numeric_monitors();
    ui->Separate->hide();
    ui->Display_Option->hide();
}

// A hidden "OSC" button that the chart's value axis keeps beside its zero tick.
void lockin_amplifier_qk5140d::create_zero_marker(int c)
{
    // Each marker takes the colour of its chart's graph, with index 0 for chart A and 1 for chart
    // B.
    QToolButton *marker = create_chart_zero_marker(QStringLiteral("OSC"), chart_widget(c), graph_colours[c]);
    marker->hide();
    chart[std::size_t(c)].zero_marker = marker;
}

bool lockin_amplifier_qk5140d::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram frame handles the event first; only when it returns false does the base class
    // see it.
    return diagram_window_event(diagram_frame(), watched, event) || QWidget::eventFilter(watched, event);
}

void lockin_amplifier_qk5140d::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The frame is placed first, and then monitor_min_height, which is also handed to
    // place_diagram_window_frame, is applied to the monitor widget.
    place_diagram_window_frame(diagram_frame(), numeric_monitors, monitor_min_height);
    ui->Monitor_Widget->setMinimumHeight(monitor_min_height);
}

void lockin_amplifier_qk5140d::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A queued replot is deferred to the event loop and merged with other pending replots, so both
    // charts draw once at their shown size.
    ui->Chart_A->replot(QCustomPlot::rpQueuedReplot);
    ui->Chart_B->replot(QCustomPlot::rpQueuedReplot);
}
