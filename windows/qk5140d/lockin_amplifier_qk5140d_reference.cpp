// The QK5140D window's reference panel of both channels: the source, trigger, sweep type and run
// mode choices (each sending its one item), the phase and trigger buttons, and the setters that
// show a confirmed reference setting in every view without sending. Channel B's views carry
// "_B"; its slots send with channel 2.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "unit_format.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Sender type codes of the reference items the choices send.
enum reference_item : unsigned
{
    // These codes are the sender's type codes for the reference items. Each choice slot below
    // passes one of them unchanged as the item argument of send_reference_command, together with
    // the channel and the value text.
    trigger_item = 1,
    source_item = 2,
    sweep_type_item = 4,
    run_mode_item = 10,
};

// Formats a combo index as plain decimal text; for example, index 2 becomes "2", which is the
// value text of the reference command.
QString number(qint64 value)
{
    return QString::number(value);
}

// Indices of the reference source combos. Channel B's list reaches channel_a_source (3), while
// channel A's list stops at sweep_source (2), so the range checks below depend on the channel.
constexpr int external_source = 0;
constexpr int internal_source = 1;
constexpr int sweep_source = 2;
constexpr int channel_a_source = 3;

} // namespace

// ---- Choices --------------------------------------------------------------------------------------

void lockin_amplifier_qk5140d::on_ReferenceSource_Combox_currentIndexChanged(int index)
{
    // Channel A's slot passes 0 as the channel. The index is sent as it is and nothing is stored
    // here; the parameters and the other view change only when apply_reference_source is called
    // with the confirmed value.
    send_reference_command(0, number(index), source_item);
}

void lockin_amplifier_qk5140d::on_ReferenceSource_Combox_B_currentIndexChanged(int index)
{
    send_reference_command(1, number(index), source_item);
}

// The tool page's combo forwards to the diagram combo's slot, so both views send the same item for
// the same channel.
void lockin_amplifier_qk5140d::on_ReferenceSource_Combox_Tab_currentIndexChanged(int index)
{
    on_ReferenceSource_Combox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_ReferenceSource_Combox_Tab_B_currentIndexChanged(int index)
{
    on_ReferenceSource_Combox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_TriggerMode_Combox_currentIndexChanged(int index)
{
    send_reference_command(0, number(index), trigger_item);
}

void lockin_amplifier_qk5140d::on_TriggerMode_Combox_B_currentIndexChanged(int index)
{
    send_reference_command(1, number(index), trigger_item);
}

void lockin_amplifier_qk5140d::on_TriggerMode_Combox_Tab_currentIndexChanged(int index)
{
    on_TriggerMode_Combox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_TriggerMode_Combox_Tab_B_currentIndexChanged(int index)
{
    on_TriggerMode_Combox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int index)
{
    send_reference_command(0, number(index), sweep_type_item);
}

void lockin_amplifier_qk5140d::on_Sweep_Type_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_reference_command(1, number(index), sweep_type_item);
}

void lockin_amplifier_qk5140d::on_Sweep_Type_Combox_Tab_currentIndexChanged(int index)
{
    on_Sweep_Type_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sweep_Type_Combox_Tab_B_currentIndexChanged(int index)
{
    on_Sweep_Type_Combox_SubWidget_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int index)
{
    send_reference_command(0, number(index), run_mode_item);
}

void lockin_amplifier_qk5140d::on_SweepRunMode_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_reference_command(1, number(index), run_mode_item);
}

void lockin_amplifier_qk5140d::on_SweepRunMode_Combox_Tab_currentIndexChanged(int index)
{
    on_SweepRunMode_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_SweepRunMode_Combox_Tab_B_currentIndexChanged(int index)
{
    on_SweepRunMode_Combox_SubWidget_B_currentIndexChanged(index);
}

// ---- Buttons ----------------------------------------------------------------------------------------

void lockin_amplifier_qk5140d::on_TriggerMode_Button_clicked()
{
    // The button only opens the combo's list; a choice made there reaches the instrument through
    // the combo's index-changed slot.
    ui->TriggerMode_Combox->showPopup();
}

void lockin_amplifier_qk5140d::on_TriggerMode_Button_B_clicked()
{
    ui->TriggerMode_Combox_B->showPopup();
}

void lockin_amplifier_qk5140d::on_Phase_Button_clicked()
{
    // Selects the whole phase text and gives the field focus, so typing replaces the shown value
    // at once.
    lock_in_component_tools().select_line_edit_text_and_focus(ui->Phase_Value);
}

void lockin_amplifier_qk5140d::on_Phase_Button_B_clicked()
{
    lock_in_component_tools().select_line_edit_text_and_focus(ui->Phase_Value_B);
}

// ---- Setters of confirmed values ------------------------------------------------------------------

// The reference diagram of a source: the oscillator or the external input with its trigger and
// phase lock, and the tool page's group of the source. Any other source changes nothing.
void lockin_amplifier_qk5140d::reference_source_display(int channel, int source)
{
    const bool b = channel == 1;
    // For example, channel 1 accepts sources 0 to 3 and channel 0 accepts 0 to 2. Source 3 on
    // channel 0 returns here, before any icon or view has changed.
    if (source < external_source || source > (b ? channel_a_source : sweep_source))
        return;
    // The names are written in channel A's form, and channel_view returns the widget of that name
    // for the given channel.
    const auto view = [this, channel](const char *name) { return channel_view<QWidget>(name, channel); };
    const char *const external_views[] = {"PLL_Label", "PLL_Button", "REFIN_Label", "Frequency_State_label",
                                          "PLL_State_label", "Slope_Oscillatorlabel", "TriggerMode_Button",
                                          "TriggerMode_Combox", "External_Frequency_widget_Tab"};
    const char *const internal_views[] = {"Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit",
                                          "Internal_Frequency_widget_Tab"};
    // The external icon is used only for source 0. Internal, sweep and, on channel B, channel A
    // all show the oscillator icon.
    channel_view<QToolButton>("Frequency_Button", channel)
        ->setIcon(QIcon(source == external_source ? QStringLiteral(":/LockIn/Icon/LockIn/Extern.png")
                                                  : QStringLiteral(":/LockIn/Icon/LockIn/Oscillator.png")));
    // The label is moved only for the external source; every other source hides it in the loop
    // below, so its position then does not matter.
    if (source == external_source)
        view("PLL_Label")->move(445, 252);
    for (const char *name : external_views)
        view(name)->setVisible(source == external_source);
    for (const char *name : internal_views)
        view(name)->setVisible(source == internal_source);
    // For example, source 2 shows only the sweep group and hides the external and internal groups.
    // Local_Oscillatorlabel shows for sources 1, 2 and 3.
    view("Sweep_Frequency_widget_Tab")->setVisible(source == sweep_source);
    view("Local_Oscillatorlabel")->setVisible(source != external_source);
    // These two views are shown for every accepted source, so a change of source never leaves them
    // hidden.
    view("Not_Self_Road")->show();
    view("Internal_External_widget")->show();
}

// A source the channel does not have (channel A's "3") is not taken.
void lockin_amplifier_qk5140d::apply_reference_source(int channel, int source)
{
    // This is the same range as in reference_source_display. It is checked first, so a rejected
    // source changes neither the combos, the diagram nor the stored parameters.
    if (source < external_source || source > (channel == 1 ? channel_a_source : sweep_source))
        return;
    // The combos are set silently so that their index-changed slots do not fire and send the
    // confirmed value straight back to the instrument.
    set_combo_pair_silently(source, channel_view<QComboBox>("ReferenceSource_Combox", channel),
                            channel_view<QComboBox>("ReferenceSource_Combox_Tab", channel));
    reference_source_display(channel, source);
    // The source is stored after the views. open_frequency_target reads it to decide whether the
    // frequency button focuses the internal frequency field or opens the sweep pop-up.
    parameters.reference[std::size_t(channel)].source = source;
}

void lockin_amplifier_qk5140d::apply_trigger_mode(int channel, int value)
{
    // The value is stored without a range check and is also used directly as both combos' index.
    parameters.reference[std::size_t(channel)].trigger_mode = value;
    set_combo_pair_silently(value, channel_view<QComboBox>("TriggerMode_Combox", channel),
                            channel_view<QComboBox>("TriggerMode_Combox_Tab", channel));
}

void lockin_amplifier_qk5140d::apply_sweep_run_mode(int channel, int value)
{
    parameters.reference[std::size_t(channel)].sweep_run_mode = value;
    set_combo_pair_silently(value, channel_view<QComboBox>("SweepRunMode_Combox_SubWidget", channel),
                            channel_view<QComboBox>("SweepRunMode_Combox_Tab", channel));
}

// Linear shows the step frequency, Log the step percent, in the pop-up and on the tool page.
void lockin_amplifier_qk5140d::sweep_type_display(int channel, int type)
{
    set_combo_pair_silently(type, channel_view<QComboBox>("Sweep_Type_Combox_SubWidget", channel),
                            channel_view<QComboBox>("Sweep_Type_Combox_Tab", channel));
    // Both combos take any type, but only 0 (linear) and 1 (log) switch the step rows. Any other
    // value leaves the rows as they were.
    if (type != 0 && type != 1)
        return;
    for (const char *name : {"StepPercent_Label_SubWidget", "StepPercent_Unit_SubWidget", "StepPercent_Value_SubWidget",
                             "StepPercent_Label_Tab", "StepPercent_Unit_Tab", "StepPercent_Value_Tab"})
        channel_view<QWidget>(name, channel)->setVisible(type == 1);
    for (const char *name : {"StepFrequency_Label_SubWidget", "StepFrequency_Unit_SubWidget",
                             "StepFrequency_Value_SubWidget", "StepFrequency_Label", "StepFrequency_Unit_Tab",
                             "StepFrequency_Value_Tab"})
        channel_view<QWidget>(name, channel)->setVisible(type == 0);
}

void lockin_amplifier_qk5140d::apply_sweep_type(int channel, int type)
{
    // The type is narrowed to qint16 for storage; the display gets the int as it was passed.
    parameters.reference[std::size_t(channel)].sweep_type = qint16(type);
    sweep_type_display(channel, type);
}

// The fields show the phase within -180 .. 180; the block keeps the reported value.
void lockin_amplifier_qk5140d::apply_phase(int channel, float degrees)
{
    // The block keeps the unfolded degrees, and both the diagram field and the tool page field
    // receive the same readback text.
    parameters.reference[std::size_t(channel)].phase = degrees;
    set_text_pair(phase_readback_text(degrees), channel_view<QLineEdit>("Phase_Value", channel),
                  channel_view<QLineEdit>("Phase_Value_Tab", channel));
}

void lockin_amplifier_qk5140d::apply_step_percent(int channel, double percent)
{
    // The percent is stored in full precision; percent_field_text decides the digits that both
    // fields show.
    parameters.reference[std::size_t(channel)].sweep_step_percent = percent;
    set_text_pair(percent_field_text(percent), channel_view<QLineEdit>("StepPercent_Value_SubWidget", channel),
                  channel_view<QLineEdit>("StepPercent_Value_Tab", channel));
}

void lockin_amplifier_qk5140d::apply_step_time(int channel, int time)
{
    // Follows the same order as the other setters: store first, then write the same text to the
    // pop-up field and the tool page field, without sending anything.
    parameters.reference[std::size_t(channel)].sweep_step_time = time;
    set_text_pair(step_time_field_text(time), channel_view<QLineEdit>("StepTime_Value_SubWidget", channel),
                  channel_view<QLineEdit>("StepTime_Value_Tab", channel));
}
