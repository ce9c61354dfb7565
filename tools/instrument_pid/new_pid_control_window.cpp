// Construction, lifecycle and events of the instrument PID window.

#include "new_pid_control_window.h"
#include "new_pid_control_window_form.h"

#include "ui_new_pid_control_window.h"

#include "lock_in_chart_tools.h"
#include "save_file.h"
#include "typed_value_entry.h"

#include <QColor>
#include <QEvent>
#include <QMetaType>

namespace {

// 0.1 s per display step, a day at most.
constexpr sample_interval_limits pid_sample_limits{0.1, 86400.0f};

} // namespace

new_pid_control_window::new_pid_control_window(QWidget *parent, int instrument_type)
    : QWidget(parent)
    , ui(std::make_unique<Ui_new_pid_control_window>())
    , instrument_type(instrument_type)
    , sample_setting(parse_sample_interval(QString(), pid_sample_limits))
{
    set_up_frameless_window(*ui, this);
    setup_window();
}

new_pid_control_window::~new_pid_control_window()
{
    save_pid_settings();
    record_control->flush_on_close();
    // Hiding the dying window takes the focus from its fields, whose finished entry would
    // otherwise reach a slot of a half-destroyed window.
    disconnect_child_signals(this);
    ui.reset();
}

void new_pid_control_window::setup_window()
{
    connect_window_signals();
    apply_window_style();
    fill_source_combos(0);
    fill_source_combos(1);
    setup_pid_charts();
    setup_tool_buttons();
    watch_separators();
    finish_all_entries_on_leaving();
    create_record_file();
    load_pid_settings();
    check_chart_ranges();
}

// The display step's signals cross from the display thread: their argument types are
// registered, and they come back queued to the window's own slots.
void new_pid_control_window::connect_window_signals()
{
    qRegisterMetaType<pid_component_update_type>("pid_component_update_type");
    qRegisterMetaType<QVariantList>("QList<QVariant>");
    connect(this, &new_pid_control_window::Send_Chart_Range_Check_Display, this,
            &new_pid_control_window::chart_range_overload_state_display);
    connect(this, &new_pid_control_window::send_compent_display_signal, this,
            &new_pid_control_window::pid_component_display_slot);
}

void new_pid_control_window::apply_window_style()
{
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(QStringLiteral(":/Style/Css/LockIn_Style.qss")));
    add_symbol_shadows(0);
    add_symbol_shadows(1);
}

// The seven shadowed buttons of a channel page; each effect is owned by its button.
void new_pid_control_window::add_symbol_shadows(int channel)
{
    const std::array<QWidget *, 7> first{ui->input_sigma_button,     ui->pid_integral_limit_button,
                                         ui->pid_filter_button,      ui->pid_sigma_button,
                                         ui->pid_range_limit_button, ui->center_sigma_button,
                                         ui->pid_output_switch_button};
    const std::array<QWidget *, 7> second{ui->input_sigma_button_2,     ui->pid_integral_limit_button_2,
                                          ui->pid_filter_button_2,      ui->pid_sigma_button_2,
                                          ui->pid_range_limit_button_2, ui->center_sigma_button_2,
                                          ui->pid_output_switch_button_2};
    lock_in_windows_auxiliary_tools tools;
    for (QWidget *button : channel == 0 ? first : second)
        tools.set_widget_drop_shadow(2.0, 2.0, QColor(160, 160, 160), 12, button);
}

void new_pid_control_window::on_sample_rate_value_editingFinished()
{
    take_sample_interval_entry(ui->sample_rate_value, pid_sample_limits, sample_setting, sample_pacing);
}

bool new_pid_control_window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->pid_separate_channel_1) {
        if (drag_diagram_separator(event, ui->pid_process_widget, 0))
            return true;
    } else if (watched == ui->pid_separate_channel_2) {
        if (drag_diagram_separator(event, ui->pid_process_widget_2, 1))
            return true;
    } else if (tool_panel.is_handle(watched)) {
        tool_panel.handle_event(event);
    }
    return QWidget::eventFilter(watched, event);
}

// The visible tool panel handle follows the window; each diagram keeps its share of the height.
void new_pid_control_window::resizeEvent(QResizeEvent *)
{
    tool_panel.place();
    apply_diagram_heights();
}

void new_pid_control_window::showEvent(QShowEvent *)
{
    lock_in_chart_tools().replot_chart_queued(ui->chart_pid_channel_1_input);
}
