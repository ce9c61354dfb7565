// The QK5140D window's sine-out panel of both channels: the type and run-mode choices (each
// sending its one item), and the setters that show a confirmed sine-out setting in every view
// without sending. The diagram's "Fix"/"Sweep" and the pop-up's "Linear"/"Log" make one type:
// 0 fix, 1 linear sweep, 2 logarithmic sweep.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "unit_format.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Sender type codes of the sine-out items the choices send.
enum sineout_item : unsigned
{
    type_item = 1,
    run_mode_item = 8,
};

constexpr int fixed_type = 0;
constexpr int linear_type = 1;
constexpr int log_type = 2;

} // namespace

// ---- Choices --------------------------------------------------------------------------------------

// "Fix" is type 0; "Sweep" the pop-up's sweep kind.
void lockin_amplifier_qk5140d::send_sineout_mode(int channel, int index)
{
    const int type =
        index == 0 ? fixed_type : index + channel_view<QComboBox>("SweepVoltage_Type_Combox_SubWidget", channel)->currentIndex();
    send_sineout_command(short(channel), QString::number(type), type_item);
}

void lockin_amplifier_qk5140d::on_SineoutMode_Combox_currentIndexChanged(int index)
{
    send_sineout_mode(0, index);
}

void lockin_amplifier_qk5140d::on_SineoutMode_Combox_B_currentIndexChanged(int index)
{
    send_sineout_mode(1, index);
}

void lockin_amplifier_qk5140d::on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index)
{
    send_sineout_command(0, QString::number(index), type_item);
}

void lockin_amplifier_qk5140d::on_SweepSineout_Type_Combox_Tab_B_currentIndexChanged(int index)
{
    send_sineout_command(1, QString::number(index), type_item);
}

// The pop-up's choice always means a sweep, also while the diagram shows "Fix".
void lockin_amplifier_qk5140d::on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int index)
{
    send_sineout_command(0, QString::number(index + 1), type_item);
}

void lockin_amplifier_qk5140d::on_SweepVoltage_Type_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_sineout_command(1, QString::number(index + 1), type_item);
}

void lockin_amplifier_qk5140d::on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int index)
{
    send_sineout_command(0, QString::number(index), run_mode_item);
}

void lockin_amplifier_qk5140d::on_SweepSineoutRunMode_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_sineout_command(1, QString::number(index), run_mode_item);
}

void lockin_amplifier_qk5140d::on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int index)
{
    on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_SweepSineoutRunMode_Combox_Tab_B_currentIndexChanged(int index)
{
    on_SweepSineoutRunMode_Combox_SubWidget_B_currentIndexChanged(index);
}

// ---- Setters ----------------------------------------------------------------------------------------

// Type 0 shows the fixed amplitude and leaves both step groups as they are; a sweep shows the
// step group of its kind. The pop-up itself is left as it is. Another type changes nothing.
void lockin_amplifier_qk5140d::sineout_type_widgets_display(int channel, int type)
{
    const auto view = [this, channel](const char *name) { return channel_view<QWidget>(name, channel); };
    QComboBox *mode_box = channel_view<QComboBox>("SineoutMode_Combox", channel);
    if (type == fixed_type) {
        view("SweepSineout_widget_Tab")->hide();
        for (const char *name : {"FixSineout_widget_Tab", "FixSineout_Value_Edit", "FixSineout_Unit_Edit"})
            view(name)->show();
        set_combobox_index_silently(0, mode_box);
        return;
    }
    if (type != linear_type && type != log_type)
        return;
    const bool linear = type == linear_type;
    for (const char *name : {"FixSineout_widget_Tab", "FixSineout_Value_Edit", "FixSineout_Unit_Edit"})
        view(name)->hide();
    for (const char *name : {"StepSineout_widget_Tab", "StepSineout_widget_SubWidget"})
        view(name)->setVisible(linear);
    for (const char *name : {"StepPercentV_widget_Tab", "StepPercentV_widget_SubWidget"})
        view(name)->setVisible(!linear);
    view("SweepSineout_widget_Tab")->show();
    set_combobox_index_silently(1, mode_box);
    set_combobox_index_silently(type - 1, channel_view<QComboBox>("SweepVoltage_Type_Combox_SubWidget", channel));
}

void lockin_amplifier_qk5140d::apply_sineout_type(int channel, int type)
{
    parameters.sineout[std::size_t(channel)].mode = type;
    sineout_type_widgets_display(channel, type);
    set_combobox_index_silently(type, channel_view<QComboBox>("SweepSineout_Type_Combox_Tab", channel));
}

// A pushed amplitude means a fixed sine output; nothing is sent.
void lockin_amplifier_qk5140d::switch_sineout_to_fix(int channel)
{
    apply_sineout_type(channel, fixed_type);
}

void lockin_amplifier_qk5140d::apply_sineout_run_mode(int channel, int mode)
{
    parameters.sineout[std::size_t(channel)].sweep_run_mode = mode;
    set_combo_pair_silently(mode, channel_view<QComboBox>("SweepSineoutRunMode_Combox_SubWidget", channel),
                            channel_view<QComboBox>("SweepSineoutRunMode_Combox_Tab", channel));
}

// The fields show the percent within 0 .. 100 and the step time within 1 .. 100000; the block
// keeps the reported values.
void lockin_amplifier_qk5140d::apply_sineout_step_percent(int channel, double percent)
{
    parameters.sineout[std::size_t(channel)].sweep_step_percent = float(percent);
    set_text_pair(percent_field_text(percent), channel_view<QLineEdit>("StepPercentV_Value_SubWidget", channel),
                  channel_view<QLineEdit>("StepPercentV_Value_Tab", channel));
}

void lockin_amplifier_qk5140d::apply_sineout_step_time(int channel, int time)
{
    parameters.sineout[std::size_t(channel)].sweep_step_time = time;
    set_text_pair(step_time_field_text(time), channel_view<QLineEdit>("StepTimeSineout_Value_SubWidget", channel),
                  channel_view<QLineEdit>("StepTimeSineout_Value_Tab", channel));
}
