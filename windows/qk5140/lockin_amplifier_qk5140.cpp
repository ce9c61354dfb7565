// Construction, set-up, lifecycle and events of the QK5140 window.

#include "lockin_amplifier_qk5140.h"
#include "lockin_amplifier_qk5140_form.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_window_frame.h"
#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "panel_geometry.h"
#include "panel_value_texts.h"
#include "save_file.h"
#include "single_channel_window.h"
#include "typed_value_entry.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

const QColor button_shadow_colour(160, 160, 160);
const QColor popup_shadow_colour(140, 140, 140);

// Each row goes to the file as it comes.
const data_record_format record_format{&SaveFile::write_qk5140_record_header, 1, QStringLiteral(".csv")};

} // namespace

// ui exists before set_up_frameless_window uses it; initialize_window builds everything else.
lockin_amplifier_QK5140::lockin_amplifier_QK5140(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_lockin_amplifier_QK5140>())
{
    set_up_frameless_window(*ui, this);
    initialize_window();
}

lockin_amplifier_QK5140::~lockin_amplifier_QK5140()
{
    // close is given the window while ui still holds every widget pointer. ui is released only
    // afterwards, so close must come first.
    single_channel_window::close(*this);
    ui.reset();
}

void lockin_amplifier_QK5140::initialize_window()
{
    load_window_style_sheet();
    set_vertical_zoom_icon();
    initialize_panels();
    initialize_displays();
    initialize_tool_bar();
    // Right after a collapse the expand handle sits 36 pixels higher than after a later resize.
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget, 66);
    // The separator's events reach eventFilter, where the diagram frame handles them.
    ui->Separate->installEventFilter(this);
    create_save_file();
    build_numeric_unit_tree();
    load_settings_file();
    toggle_wave_display();
    chart_range_overload_state_display(false);
    input_overload_state_display(false);
    gain_overload_state_display(false);
    pll_state_display(false);
    // The form's frequency and lock texts are a design placeholder, not a reading: until the first
    // reading both read "--", and the lamp claims no lock (it keeps the form's look until then).
    show_no_reading_yet({ui->Frequency_State_label, ui->PLL_State_label});
}

void lockin_amplifier_QK5140::load_window_style_sheet()
{
    const QString path = QStringLiteral(":/Style/Css/LockIn_Style.qss");
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(path));
}

void lockin_amplifier_QK5140::set_vertical_zoom_icon()
{
    ui->Vertical_Button->setIcon(QIcon(QStringLiteral(":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png")));
}

void lockin_amplifier_QK5140::initialize_panels()
{
    connect_panel_signals();
    apply_button_shadows();
    initialize_popups();
    create_unit_menus();
    place_popups();
}

void lockin_amplifier_QK5140::connect_panel_signals()
{
    // These panels' events also pass through eventFilter, which offers them to the diagram frame
    // first.
    for (QWidget *watched : {ui->Process_widget, ui->Internal_SweeoFrequency_SubWidget, ui->Sineout_Sweep_SubWidget,
                             ui->CH_Out_SubWidget, ui->Demodulator_SubWidget})
        watched->installEventFilter(this);

    using entry_slot = void (lockin_amplifier_QK5140::*)();
    // Every line edit of a group calls the same slot when its entry is finished; each diagram
    // field and its tab twin sit in the same group.
    const auto connect_entries = [this](std::initializer_list<QLineEdit *> edits, entry_slot slot) {
        connect_finished_entries(this, edits, slot);
    };
    connect_entries({ui->Phase_Value, ui->Phase_Value_Tab, ui->Internal_Frequency_Value_Edit,
                     ui->Internal_Frequency_Value_Tab, ui->StartFrequency_Value_SubWidget,
                     ui->StartFrequency_Value_Tab, ui->StopFrequency_Value_SubWidget, ui->StopFrequency_Value_Tab,
                     ui->StepFrequency_Value_SubWidget, ui->StepFrequency_Value_Tab, ui->StepPercent_Value_SubWidget,
                     ui->StepPercent_Value_Tab, ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab},
                    &lockin_amplifier_QK5140::confime_inputfrequency_value);
    connect_entries({ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, ui->StartSineout_Value_SubWidget,
                     ui->StartSineout_Value_Tab, ui->StopSineout_Value_SubWidget, ui->StopSineout_Value_Tab,
                     ui->StepSineout_Value_SubWidget, ui->StepSineout_Value_Tab, ui->StepPercentV_Value_SubWidget,
                     ui->StepPercentV_Value_Tab, ui->StepTimeSineout_Value_SubWidget,
                     ui->StepTimeSineout_Value_Tab},
                    &lockin_amplifier_QK5140::confime_inputsineout_value);
    connect_entries({ui->Offset_Value_SubWidget, ui->Offset_Value_Tab, ui->Expand_Value_SubWidget,
                     ui->Expand_Value_Tab},
                    &lockin_amplifier_QK5140::confime_inputchannel_value);
    connect_entries({ui->Harmonic1_Value_SubWidget, ui->Harmonic1_Value_Tab, ui->Harmonic2_Value_SubWidget,
                     ui->Harmonic2_Value_Tab, ui->C1_Value_SubWidget, ui->C2_Value_SubWidget, ui->C1_Value_Tab,
                     ui->C2_Value_Tab},
                    &lockin_amplifier_QK5140::confime_inputdemodulator_value);

    single_channel_window::connect_status_displays(*this);
}

// Each effect belongs to its button.
void lockin_amplifier_QK5140::apply_button_shadows()
{
    lock_in_windows_auxiliary_tools tools;
    const std::initializer_list<QWidget *> buttons{
        ui->Intput_A,      ui->Intput_B,    ui->Diff_Swtich,  ui->Coupling_Button, ui->Sensitivity_Button,
        ui->Output_Wave_Button, ui->Channel_Button, ui->Frequency_Button, ui->PLL_Button, ui->Harm_Button,
        ui->Phase_Button,  ui->Sineout_Button, ui->TTL_Button};
    for (QWidget *button : buttons)
        tools.set_widget_drop_shadow(2.0, 2.0, button_shadow_colour, 12, button);
}

void lockin_amplifier_QK5140::initialize_popups()
{
    // The widgets are listed in popup_id order, so place() and the show slots find each pop-up by
    // its id.
    popups = diagram_popups({ui->Internal_SweeoFrequency_SubWidget, ui->Sineout_Sweep_SubWidget, ui->CH_Out_SubWidget,
                             ui->Demodulator_SubWidget});
    popup_shadow = popups.hide_with_shadows(popup_shadow_colour);
}

void lockin_amplifier_QK5140::place_popups()
{
    // Each id gets a fixed rectangle: the two sweep pop-ups open at the left (x 0) and right (x
    // 845) edges, and the channel output pop-up sits above the sine-out sweep pop-up.
    popups.place(demodulator_popup, {580, 220, 210, 64});
    popups.place(frequency_sweep_popup, {0, 180, 200, 185});
    popups.place(sineout_sweep_popup, {845, 180, 200, 185});
    popups.place(channel_out_popup, {845, 10, 200, 185});
}

void lockin_amplifier_QK5140::initialize_displays()
{
    single_channel_window::initialize_displays(*this);
}

void lockin_amplifier_QK5140::create_zero_marker_button()
{
    zero_marker_button = create_hidden_zero_marker(ui->Chart);
}

void lockin_amplifier_QK5140::create_save_file()
{
    // Builds the record button's controller over the save button and the path field; record_format
    // supplies the header writer and the ".csv" suffix.
    recording = create_record_file(record_format, this, ui->SaveFile_Button, ui->Save_Path_textEdit, save_file);
}

bool lockin_amplifier_QK5140::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram frame has first claim on each filtered event; only the events it declines go on
    // to QWidget's default filter.
    return diagram_window_event(diagram_frame(), watched, event) || QWidget::eventFilter(watched, event);
}

void lockin_amplifier_QK5140::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // After the base handler, the diagram frame is laid out again for the new size, together with
    // the numeric monitors and their minimum height.
    place_diagram_window_frame(diagram_frame(), numeric_monitors, numeric_widget_min_height);
}

void lockin_amplifier_QK5140::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The replot is queued rather than run at once, so it happens after the show event has
    // returned.
    lock_in_chart_tools().replot_chart_queued(ui->Chart);
}
