// Construction, set-up, lifecycle and events of the PXIe window.

#include "lockin_amplifier_pxie.h"
#include "lockin_amplifier_pxie_form.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_chart_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "panel_geometry.h"
#include "typed_value_entry.h"

#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

// channel_count is clamped to 1 through pxie_hub_channel_count; multi_channel is true for any
// argument above 1, so it matches the clamped count.
Lockin_Amplifier_PXIE::Lockin_Amplifier_PXIE(QWidget *parent, int channel_count, double minimum_frequency,
                                             double maximum_frequency, bool ethernet_link)
    : QWidget(parent)
    , ui(std::make_unique<Ui_Lockin_Amplifier_PXIE>())
    , channel_count(std::clamp(channel_count, 1, pxie_hub_channel_count))
    , multi_channel(channel_count > 1)
    , minimum_frequency(minimum_frequency)
    , maximum_frequency(maximum_frequency)
    , ethernet_link(ethernet_link)
{
    // Registered so that the signals carrying these types can be queued.
    qRegisterMetaType<pxie_harmonic_states>("pxie_harmonic_states");
    qRegisterMetaType<QVector<qreal>>("QVector<qreal>");
    set_up_frameless_window(*ui, this);
    // Runs after ui exists, because every set-up step reaches the form through it.
    initialize_window();
}

Lockin_Amplifier_PXIE::~Lockin_Amplifier_PXIE()
{
    // The recording is flushed first, then the settings are saved while the widgets still exist,
    // and the child signals are cut before the form is freed.
    record_control->flush_on_close();
    save_settings_file();
    disconnect_child_signals(this);
    ui.reset();
}

void Lockin_Amplifier_PXIE::initialize_window()
{
    load_window_style_sheet();

    set_vertical_zoom_icon();
    connect_own_signals();
    connect_auto_phase_buttons();
    connect_value_entries();
    apply_button_shadows();
    initialize_popups();
    // The unit menus have to exist before load_settings_file, which runs after them.
    create_unit_menus();
    create_demodulator_unit_menus();
    place_popups();
    restrict_single_channel();

    // Loaded before the chart and the monitors are built.
    load_settings_file();

    setup_chart();
    create_zero_marker_button();
    fill_chart_class_list();
    create_numeric_monitor_list();
    // The wave display switch shows them again.
    ui->Separate->hide();
    ui->Display_Option->hide();

    initialize_tool_bar();
    create_tool_panel_buttons();
    // Separate's events go through eventFilter like the panels' do.
    ui->Separate->installEventFilter(this);
    create_record_file();
    build_numeric_unit_tree();

    initialize_channel_options();
    // Starts or stops the chart, the numeric refresh and recording.
    toggle_wave_display();
    // All three lamps start in their off state.
    chart_range_overload_state_display(false);
    overload_state_display(false);
    pll_state_display(false);
    // The form's frequency and lock texts are a design placeholder, not a reading: until the first
    // reading both read "--" (the lamp keeps its look until then).
    show_no_reading_yet({ui->Frequency_State_label, ui->PLL_State_label});
}

void Lockin_Amplifier_PXIE::load_window_style_sheet()
{
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(QStringLiteral(":/Style/Css/LockIn_Style.qss")));
}

void Lockin_Amplifier_PXIE::set_vertical_zoom_icon()
{
    ui->Vertical_Button->setIcon(QIcon(QStringLiteral(":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png")));
}

void Lockin_Amplifier_PXIE::connect_own_signals()
{
    // These panels' events go first to the diagram window handling in eventFilter.
    for (QWidget *watched : {ui->Process_widget, ui->Phase_SubWidget, ui->CH_Out_SubWidget, ui->Demodulator_SubWidget})
        watched->installEventFilter(this);

    // The data entry's lamps reach their displays through the window's own signals.
    using w = Lockin_Amplifier_PXIE;
    connect(this, &w::close_sync_display_send, this, &w::dynamic_close_sync_process_display);
    connect(this, &w::harmonic_state_display_send, this, &w::harmonic_state_vaule_display);
    connect(this, &w::frequency_state_display_send, this, &w::frequency_state_display);
    connect(this, &w::pll_state_display_send, this, &w::pll_state_display);
    connect(this, &w::overload_state_display_send, this, &w::overload_state_display);
    connect(this, &w::chart_range_check_display_send, this, &w::chart_range_overload_state_display);
}

void Lockin_Amplifier_PXIE::setup_chart()
{
    chart_graph = set_up_lock_in_strip_chart(ui->Chart);
    // A press on the chart is forwarded as a press at the window's centre.
    connect(ui->Chart, &QCustomPlot::mousePress, this, &Lockin_Amplifier_PXIE::chart_mouse_press_handle);
}

void Lockin_Amplifier_PXIE::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

bool Lockin_Amplifier_PXIE::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram handling gets the event first; only if it declines does the base filter see it.
    return diagram_window_event(diagram_frame(), watched, event) || QWidget::eventFilter(watched, event);
}

void Lockin_Amplifier_PXIE::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base resize runs first, then the diagram frame is placed again and the monitors are laid
    // out.
    place_diagram_window_frame(diagram_frame());
    relayout_monitors();
}

void Lockin_Amplifier_PXIE::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A queued replot, so the chart is drawn once the window is shown.
    ui->Chart->replot(QCustomPlot::rpQueuedReplot);
}
