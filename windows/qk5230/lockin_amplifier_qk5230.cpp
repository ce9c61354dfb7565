// Construction, set-up, lifecycle and events of the QK5230 window.

#include "lockin_amplifier_qk5230.h"
#include "lockin_amplifier_qk5230_form.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_window_frame.h"
#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "panel_value_texts.h"
#include "save_file.h"
#include "single_channel_window.h"
#include "typed_value_entry.h"

#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

namespace {

const QColor button_shadow_colour(160, 160, 160);
const QColor popup_shadow_colour(140, 140, 140);
// Position and size of the channel-output pop-up inside the window.
const QRect channel_popup_place(845, 10, 200, 125);

// Each row goes to the file as it comes.
const data_record_format record_format{&SaveFile::write_qk5230_record_header, 1, QStringLiteral(".csv")};

} // namespace

Lockin_amplifier_qk5230::Lockin_amplifier_qk5230(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_Lockin_amplifier_qk5230>())
{
    // The frameless frame is set up before initialize_window, which works on the form's widgets.
    set_up_frameless_window(*ui, this);
    initialize_window();
}

Lockin_amplifier_qk5230::~Lockin_amplifier_qk5230()
{
    // The shared close step must run before ui.reset, since it works on the form's widgets.
    single_channel_window::close(*this);
    ui.reset();
}

void Lockin_amplifier_qk5230::initialize_window()
{
    load_window_style_sheet();
    ui->Vertical_Button->setIcon(QIcon(vertical_zoom_icon_path(true)));
    connect_panel_signals();
    apply_button_shadows();
    initialize_channel_popup();
    create_unit_menus();
    initialize_displays();
    // The first settings page is shown before the tool panel is created over the toolbar and
    // separator widgets.
    show_first_lock_in_page(page_row());
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget);
    // Filtering the separator's events lets eventFilter route the drag handle to the diagram
    // frame.
    ui->Separate->installEventFilter(this);
    create_save_file();
    build_numeric_unit_tree();
    // Settings are loaded only after the menus, displays, monitors' unit tree and record file
    // exist, because showing the loaded records reaches those widgets.
    load_settings_file();
    toggle_wave_display();
    // The status lamps and placeholder texts are set last, so no set-up step leaves them showing a
    // state.
    chart_range_overload_state_display(false);
    show_no_reading_yet();
}

// The form's frequency and lock texts are a design placeholder, not a reading.
void Lockin_amplifier_qk5230::show_no_reading_yet()
{
    // Passing true ("ok") keeps both overload lamps dark until the first reading.
    input_overload_state_display(true);
    gain_overload_state_display(true);
    ::show_no_reading_yet({ui->Frequency_State_label, ui->PLL_State_label});
}

void Lockin_amplifier_qk5230::load_window_style_sheet()
{
    const QString path = QStringLiteral(":/Style/Css/LockIn_Style.qss");
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(path));
}

void Lockin_amplifier_qk5230::connect_panel_signals()
{
    // With the diagram and the pop-up filtered, their events reach eventFilter and the diagram
    // frame handling.
    for (QWidget *watched : {ui->Process_widget, ui->CH_Out_SubWidget})
        watched->installEventFilter(this);
    connect_value_entries();

    single_channel_window::connect_status_displays(*this);
}

// Each effect belongs to its button.
void Lockin_amplifier_qk5230::apply_button_shadows()
{
    lock_in_windows_auxiliary_tools tools;
    const std::initializer_list<QWidget *> buttons{
        ui->Intput_A,           ui->Intput_B,       ui->Diff_Swtich,      ui->Coupling_Button, ui->Sensitivity_Button,
        ui->Output_Wave_Button, ui->Channel_Button, ui->Frequency_Button, ui->PLL_Button,      ui->Harm_Button,
        ui->Phase_Button,       ui->Sineout_Button, ui->TTL_Button};
    for (QWidget *button : buttons)
        tools.set_widget_drop_shadow(2.0, 2.0, button_shadow_colour, 12, button);
}

void Lockin_amplifier_qk5230::initialize_channel_popup()
{
    popups = diagram_popups({ui->CH_Out_SubWidget});
    // Hides the pop-up and keeps the shadow effect it is given.
    channel_popup_shadow = popups.hide_with_shadows(popup_shadow_colour);
    popups.place(channel_out_popup, channel_popup_place);
}

void Lockin_amplifier_qk5230::initialize_displays()
{
    single_channel_window::initialize_displays(*this);
}

void Lockin_amplifier_qk5230::create_zero_marker_button()
{
    zero_marker_button = create_hidden_zero_marker(ui->Chart);
}

void Lockin_amplifier_qk5230::create_save_file()
{
    // Ties the record button, the path field and the save file together; save_file is filled in by
    // the call.
    recording = create_record_file(record_format, this, ui->SaveFile_Button, ui->Save_Path_textEdit, save_file);
}

bool Lockin_amplifier_qk5230::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram frame takes the event first; anything it does not consume goes on to QWidget.
    return diagram_window_event(diagram_frame(), watched, event) || QWidget::eventFilter(watched, event);
}

void Lockin_amplifier_qk5230::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resizes first, then lays the diagram frame out again, keeping the monitors at least
    // monitor_min_height high.
    place_diagram_window_frame(diagram_frame(), numeric_monitors, monitor_min_height);
}

void Lockin_amplifier_qk5230::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The replot is queued so the chart redraws once the window is visible.
    lock_in_chart_tools().replot_chart_queued(ui->Chart);
}
