// Construction, lifecycle and frame of the chopper window: the tool pages, the collapsible tool
// bar and the bar that drags the top panel's height.

#include "chopper_qk7210.h"
#include "chopper_qk7210_form.h"

#include "ui_Chopper_QK7210.h"

#include "lock_in_chart_tools.h"
#include "lock_in_panel_navigation.h"
#include "lock_in_window_frame.h"
#include "qk7210_frame.h"
#include "save_file.h"
#include "typed_value_entry.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTabBar>

#include <limits>

namespace {

// Rows go to the file 100 at a time; the save dialog offers ".csv".
const data_record_format record_format{&SaveFile::write_chopper_record_header, qk7210::record_block_rows,
                                       QStringLiteral(".csv"), QString()};

} // namespace

Chopper_QK7210::Chopper_QK7210(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_Chopper_QK7210>())
{
    set_up_frameless_window(*ui, this);
    initialize_window();
}

Chopper_QK7210::~Chopper_QK7210()
{
    save_settings_file();
    // Rows whose write failed go to their own file now.
    recording->flush_on_close();
    disconnect_child_signals(this);
    ui.reset();
}

void Chopper_QK7210::initialize_window()
{
    load_style_sheet();
    initialize_unit_menu();
    initialize_chart_area();
    initialize_tool_bar_buttons();
    // The filter hands every event on, a handle's press too.
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget, tool_bar_expand_offset, tool_bar_expand_right_gap,
                      tool_panel_handles::handle_press::passed_on);
    ui->Separate->installEventFilter(this);
    connect_frequency_display();
    create_save_file();
    load_settings_file();
}

void Chopper_QK7210::load_style_sheet()
{
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(QStringLiteral(":/Style/Css/LockIn_Style.qss")));
}

void Chopper_QK7210::initialize_chart_area()
{
    initialize_chart();
    ui->Vertical_Button->setIcon(QIcon(QStringLiteral(":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png")));
    create_zero_marker_button();
}

void Chopper_QK7210::initialize_tool_bar_buttons()
{
    ui->ToolWidget->tabBar()->hide();
    show_tool_page(qk7210::configure_page);
}

// The data entry runs on the GUI thread, so the signal reaches the display directly. The form's
// digits are a placeholder, not a reading: until the first one they read "--".
void Chopper_QK7210::connect_frequency_display()
{
    ui->Frequency_progressBar->setValue(0);
    connect(this, &Chopper_QK7210::Send_ChangeFrequency_ProcessBar, this, &Chopper_QK7210::frequency_state_display);
    frequency_state_display(std::numeric_limits<double>::quiet_NaN());
}

void Chopper_QK7210::create_save_file()
{
    recording = create_record_file(record_format, this, ui->SaveFile_Button, ui->Save_Path_textEdit, save_file);
}

void Chopper_QK7210::show_tool_page(int page)
{
    apply_page_button_looks(qk7210::page_buttons(), {ui->Configure_Button, ui->Sample_Button}, {}, page,
                            lock_in_bold_page_palette);
    ui->ToolWidget->setCurrentIndex(page);
}

void Chopper_QK7210::on_Configure_Button_clicked()
{
    show_tool_page(qk7210::configure_page);
}

void Chopper_QK7210::on_Sample_Button_clicked()
{
    show_tool_page(qk7210::sample_page);
}

// The drag bar and the tool bar handles: no pop-ups lie over the top panel.
diagram_window_frame Chopper_QK7210::window_frame()
{
    return {this, ui->Separate, ui->Process_widget, &split_drag, &process_height_ratio, &tool_panel, nullptr,
            qk7210::drag_limits};
}

// The drag bar's events drag the top panel's height; a handle's press toggles the tool bar and
// its hover lights the bar's edge.
bool Chopper_QK7210::eventFilter(QObject *watched, QEvent *event)
{
    return diagram_window_event(window_frame(), watched, event) || QWidget::eventFilter(watched, event);
}

// The visible handle follows the window's middle or the bar's; the top panel keeps its share.
void Chopper_QK7210::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place_diagram_window_frame(window_frame());
}

void Chopper_QK7210::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lock_in_chart_tools().replot_chart_queued(ui->Chart);
}
