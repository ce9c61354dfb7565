// Construction, assembly, lifecycle and events of the PC-side PID window.

#include "pid_control_window.h"
#include "pid_control_window_form.h"

#include "ui_PID_Control_Window.h"

#include "lock_in_data_packet_manager.h"
#include "pid_control_settings.h"
#include "save_file.h"
#include "settings_file.h"
#include "typed_value_entry.h"

#include <QEvent>
#include <QFileInfo>
#include <QResizeEvent>

namespace {

// The grey used for every button's drop shadow.
const QColor shadow_colour(160, 160, 160);

} // namespace

PID_Control_Window::PID_Control_Window(QWidget *parent, int instrument_type)
    : QWidget(parent)
    , ui(std::make_unique<Ui_PID_Control_Window>())
    , instrument_type(instrument_type)
{
    // ui and instrument_type are set in the initializer list, before ui_init, so every init step
    // can use both.
    set_up_frameless_window(*ui, this);
    ui_init();
}

PID_Control_Window::~PID_Control_Window()
{
    // Settings are saved while both channel records still hold their values. Child signals are
    // disconnected before the record file is flushed and the form is released, so no connected
    // slot runs during the teardown.
    pid_settings_save();
    disconnect_child_signals(this);
    record_file->flush_on_close();
    ui.reset();
}

const pid_control::pid_channel_record &PID_Control_Window::channel_record(int channel) const
{
    // Channel 1 means the second record; 0 and any other value give the first.
    return channel == 1 ? channel_record_2 : channel_record_1;
}

double PID_Control_Window::read_input_value(int slot, int input)
{
    // Without a packet manager, a null store is passed on, and the rules function then reads 0.0.
    const double *blocks = lock_in_data_packet_manager_instance ? lock_in_data_packet_manager_instance->value_blocks()
                                                                : nullptr;
    return pid_control::read_input_value(blocks, slot, input);
}

void PID_Control_Window::ui_init()
{
    // check_chart_ranges runs last, after pid_settings_load has restored both channels, and the
    // combos are filled before that restore.
    internal_connections_init();
    style_init();
    add_shadows();
    fill_channel_1_source_combos();
    fill_channel_2_source_combos();
    charts_init();
    tool_bar_init();
    tool_area_handles_init();
    drag_bar_filters_install();
    record_writer_create();
    pid_settings_load();
    check_chart_ranges();
}

void PID_Control_Window::internal_connections_init()
{
    // With Qt's automatic connection, an emission from another thread is queued to the window's
    // thread.
    connect(this, &PID_Control_Window::Send_Chart_Range_Check_Display, this,
            &PID_Control_Window::chart_range_overload_state_display);
    connect(this, &PID_Control_Window::Send_PID_Error_Display, this, &PID_Control_Window::pid_error_display);
}

void PID_Control_Window::style_init()
{
    lock_in_windows_auxiliary_tools tools;
    // The style sheet is read from the application's resources.
    setStyleSheet(tools.read_style_sheet_file(QStringLiteral(":/Style/Css/LockIn_Style.qss")));
}

// Each effect belongs to its button.
void PID_Control_Window::add_shadows()
{
    lock_in_windows_auxiliary_tools tools;
    // Ten buttons in all, five per channel in the same order.
    for (QWidget *button :
         {static_cast<QWidget *>(ui->Input_Sigma_Button), static_cast<QWidget *>(ui->PID_Sigma_Button),
          static_cast<QWidget *>(ui->Limit_Button), static_cast<QWidget *>(ui->Offset_Sigma_Button),
          static_cast<QWidget *>(ui->pid_switch_button_channel_1_output),
          static_cast<QWidget *>(ui->Input_Sigma_Button_2), static_cast<QWidget *>(ui->PID_Sigma_Button_2),
          static_cast<QWidget *>(ui->Limit_Button_2), static_cast<QWidget *>(ui->Offset_Sigma_Button_2),
          static_cast<QWidget *>(ui->pid_switch_button_channel_2_output)})
        tools.set_widget_drop_shadow(2, 2, shadow_colour, 12, button);
}


void PID_Control_Window::drag_bar_filters_install()
{
    // Lets eventFilter see the events of the two separator bars that resize the channel panels.
    ui->pid_separate_channel_1->installEventFilter(this);
    ui->pid_separate_channel_2->installEventFilter(this);
}

// Each line is written as it comes, a file chosen again appended to.
void PID_Control_Window::record_writer_create()
{
    static const data_record_format format{&SaveFile::write_pid_record_header, 1, QStringLiteral(".csv")};
    // The writer is parented to the window, so Qt deletes it with the window; record_file only
    // holds the pointer and is flushed in the destructor.
    record_writer = new SaveFile(this);
    record_file = std::make_unique<record_file_control>(format, record_writer, this, ui->SaveFile_Button,
                                                        ui->Save_Path_textEdit);
}

// Without a file, or with a key missing or empty, both channels take the defaults.
void PID_Control_Window::pid_settings_load()
{
    const QString name = pid_control::pid_settings_file_name(instrument_type);
    const QString path = name.isEmpty() ? QString() : SettingsFile::settings_file_path(name);
    // A type without a file name, or a path that is not a file, restores from an empty text.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        pid_settings_restore(QString());
        return;
    }
    QStringList texts;
    {
        // Scoped so the file object is destroyed before the restore runs.
        SettingsFile file(path);
        texts = file.read_pid_parameters();
    }
    // Only the first text is used, and an empty list gives an empty text through value(0).
    pid_settings_restore(texts.value(0));
}

void PID_Control_Window::pid_settings_save()
{
    const QString name = pid_control::pid_settings_file_name(instrument_type);
    // Models without a file name save nothing.
    if (name.isEmpty())
        return;
    SettingsFile file(SettingsFile::settings_file_path(name));
    file.write_pid_parameters({pid_settings_text()});
}

QString PID_Control_Window::pid_settings_text() const
{
    return pid_control::pid_settings_text(channel_record_1, channel_record_2);
}



bool PID_Control_Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->pid_separate_channel_1 || watched == ui->pid_separate_channel_2) {
        // The separator decides the channel and thus which panel and which height ratio the drag
        // works on.
        const int channel = watched == ui->pid_separate_channel_1 ? 0 : 1;
        QWidget *panel = channel == 0 ? ui->Process_widget : ui->Process_widget_2;
        if (split_drag.handle_event(event, panel, this, lock_in_diagram_drag_limits_dragged_ratio,
                                    panel_height_ratio[channel]))
            return true;
    } else if (tool_panel.is_handle(watched)) {
        // A consumed event returns true; everything else falls through to the base filter.
        if (tool_panel.handle_event(event))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PID_Control_Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tool_panel.place();
    // Each panel's minimum height is recomputed from its ratio; when no height is given, the panel
    // keeps its current minimum.
    if (const auto height = panel_minimum_height(panel_height_ratio[0], this->height()))
        ui->Process_widget->setMinimumHeight(*height);
    if (const auto height = panel_minimum_height(panel_height_ratio[1], this->height()))
        ui->Process_widget_2->setMinimumHeight(*height);
}
