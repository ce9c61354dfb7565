// Layouts of the 60M window's panels: which widgets show for the reference source, the sweep type,
// the sine output type, the output channel's source and the demodulator's mode, and the two output
// channel lists. Nothing here sends a command.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_command_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "lockin_60m_panel_rules.h"

#include <array>

using namespace lockin_60m;

namespace {

// What a layout does with a widget for one mode.
enum visibility : char { shown, hidden, untouched };

// A group of widgets and what each mode does with them. by_mode has four entries, so it covers
// modes 0 to 3.
struct widget_row
{
    std::initializer_list<QWidget *> widgets;
    std::array<visibility, 4> by_mode;
};

// by_mode is indexed without a check, so callers keep mode within 0..3.
// show_reference_source_layout returns before this for any other source.
void apply_rows(std::initializer_list<widget_row> rows, int mode)
{
    for (const widget_row &row : rows) {
        const visibility wanted = row.by_mode[std::size_t(mode)];
        // An untouched row keeps what the previous layout left. For source 3, the trigger widgets
        // and internal frequency fields stay as they were.
        if (wanted == untouched)
            continue;
        for (QWidget *widget : row.widgets)
            widget->setVisible(wanted == shown);
    }
}

void set_visible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

// Sources 0 and 3 bound the accepted range; 1 internal and 2 sweep lie between them.
constexpr int reference_external = 0;
constexpr int reference_self = 3;
// Demodulator modes. show_demodulator changes no block visibility for a mode outside 0..2.
constexpr int harmonic_mode = 0;
constexpr int arbitrary_frequency_mode = 1;
constexpr int equation_mode = 2;

} // namespace

// 0 external, 1 internal, 2 sweep, 3 self; any other source changes nothing.
void Lockin_Amplifier_60M::show_reference_source_layout(int source)
{
    if (source < reference_external || source > reference_self)
        return;
    // The PLL label is moved only for the two sources whose row shows it, external and self. For
    // the other sources it stays where it last was, but hidden.
    if (source == reference_external)
        ui->PLL_Label->move(445, 252);
    else if (source == reference_self)
        ui->PLL_Label->move(460, 252);
    // Example: source 2 (sweep) shows Not_Self_Road, Internal_External_widget,
    // Local_Oscillatorlabel and the sweep frequency tab, and hides every other listed widget.
    apply_rows({{{ui->PLL_Label, ui->PLL_Button, ui->Frequency_State_label, ui->PLL_State_label},
                 {shown, hidden, hidden, shown}},
                {{ui->REFIN_Label}, {shown, hidden, hidden, hidden}},
                {{ui->Self_Road, ui->Self_Point}, {hidden, hidden, hidden, shown}},
                {{ui->Not_Self_Road, ui->Internal_External_widget}, {shown, shown, shown, hidden}},
                {{ui->Local_Oscillatorlabel}, {hidden, shown, shown, hidden}},
                {{ui->Slope_Oscillatorlabel, ui->TriggerMode_Button, ui->TriggerMode_Combox},
                 {shown, hidden, hidden, untouched}},
                {{ui->External_Frequency_widget_Tab}, {shown, hidden, hidden, hidden}},
                {{ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Unit_Edit},
                 {hidden, shown, hidden, untouched}},
                {{ui->Internal_Frequency_widget_Tab}, {hidden, shown, hidden, hidden}},
                {{ui->Sweep_Frequency_widget_Tab}, {hidden, hidden, shown, hidden}}},
               source);
    // Self keeps whatever icon was last set. External gets the Extern icon, and internal and sweep
    // get the oscillator icon.
    if (source != reference_self)
        ui->Frequency_Button->setIcon(QIcon(source == reference_external
                                                ? QStringLiteral(":/LockIn/Icon/LockIn/Extern.png")
                                                : QStringLiteral(":/LockIn/Icon/LockIn/Oscillator.png")));
}

// 0 linear: the step frequency; 1 log: the step percent; other types only set the lists.
void Lockin_Amplifier_60M::show_sweep_type(int type)
{
    // Both lists follow every type, even one with no layout of its own.
    set_combo_pair_silently(qint16(type), ui->Sweep_Type_Combox_Tab, ui->Sweep_Type_Combox_SubWidget);
    if (type != 0 && type != 1)
        return;
    // Percent fields show only for log (1), frequency fields only for linear (0).
    set_visible({ui->StepPercent_Label_SubWidget, ui->StepPercent_Unit_SubWidget, ui->StepPercent_Value_SubWidget,
                 ui->StepPercent_Label_Tab, ui->StepPercent_Unit_Tab, ui->StepPercent_Value_Tab},
                type == 1);
    set_visible({ui->StepFrequency_Label_SubWidget, ui->StepFrequency_Unit_SubWidget,
                 ui->StepFrequency_Value_SubWidget, ui->StepFrequency_Label, ui->StepFrequency_Unit_Tab,
                 ui->StepFrequency_Value_Tab},
                type == 0);
}

void Lockin_Amplifier_60M::apply_sweep_type(int type)
{
    // The type is stored before the panels are shown, narrowed to qint16.
    reference_parameters.sweep_type = qint16(type);
    show_sweep_type(type);
}

// 1 fixed, 2 linear sweep, 3 log sweep; off and other types leave the layout as it is.
void Lockin_Amplifier_60M::show_sineout_type_layout(int type)
{
    if (type < sineout_fixed || type > sineout_log_sweep)
        return;
    const std::initializer_list<QWidget *> fixed_widgets{ui->FixSineout_widget_Tab, ui->FixSineout_Unit_Edit,
                                                         ui->FixSineout_Value_Edit};
    // Fixed shows the fixed fields, hides the sweep panel and sets the mode list to 0. The step
    // widgets inside the sweep blocks are left as they were.
    if (type == sineout_fixed) {
        ui->SweepSineout_widget_Tab->hide();
        set_visible(fixed_widgets, true);
        set_combobox_index_silently(0, ui->SineoutMode_Combox);
        return;
    }
    const bool linear = type == sineout_linear_sweep;
    set_visible(fixed_widgets, false);
    set_visible({ui->StepSineout_widget_Tab, ui->StepSineout_widget_SubWidget}, linear);
    set_visible({ui->StepPercentV_widget_Tab, ui->StepPercentV_widget_SubWidget}, !linear);
    ui->SweepSineout_widget_Tab->show();
    set_combobox_index_silently(1, ui->SineoutMode_Combox);
    // Example: type 3 (log) sets the voltage list to 1, and that list's handler sends 1 + 2 = 3,
    // the same type.
    set_combobox_index_silently(linear ? 0 : 1, ui->SweepVoltage_Type_Combox_SubWidget);
}

// The block of the chosen output channel: its AUX voltage (source 0) or its offset and expand.
void Lockin_Amplifier_60M::show_output_channel()
{
    const lockin_60m_channel_out_parameters &p = channel_out_parameters;
    // An output_channel outside the valid channels leaves every panel as it is.
    if (!is_output_channel(p.output_channel))
        return;
    const auto c = std::size_t(p.output_channel);
    const qint32 source = p.output_source[c];
    set_combo_pair_silently(source, ui->Output_Source_Combox_SubWidget, ui->Output_Source_Combox_Tab);
    const bool auxout = source == 0;
    set_visible({ui->AUXOUT_Subwidget, ui->AUXOUT_widget_Tab}, auxout);
    set_visible({ui->Offset_Expand_Subwidget, ui->Offset_Expand_Widget_Tab}, !auxout);
    if (auxout) {
        // The AUX voltage gets three decimals. The unit reads V only when the stored factor is
        // exactly 1.0f, and any other factor, 0.001f for example, reads mV.
        set_text_pair(fixed_value_text(double(p.auxout[c]), 3), ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab);
        const QString unit = p.auxout_unit[c] == 1.0f ? QStringLiteral("V") : QStringLiteral("mV");
        ui->AUXOUT_Unit_SubWidget->setText(unit);
        ui->AUXOUT_Unit_Tab->setText(unit);
    } else {
        // The offset gets two decimals, and the expand is written as a plain number.
        ui->Offset_Value_SubWidget->setText(fixed_value_text(double(p.offset[c]), 2));
        ui->Expand_Value_SubWidget->setText(QString::number(p.expand[c]));
        ui->Offset_Value_Tab->setText(fixed_value_text(double(p.offset[c]), 2));
        ui->Expand_Value_Tab->setText(QString::number(p.expand[c]));
    }
}

void Lockin_Amplifier_60M::choose_output_channel(int index, QComboBox *twin)
{
    // Invalid indices are ignored. A valid one is stored before show_output_channel, which reads
    // the channel from the record.
    if (!is_output_channel(index))
        return;
    channel_out_parameters.output_channel = qint16(index);
    set_combobox_index_silently(index, twin);
    show_output_channel();
}

void Lockin_Amplifier_60M::on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    choose_output_channel(index, ui->Output_Channel_Combox_Tab);
}

void Lockin_Amplifier_60M::on_Output_Channel_Combox_Tab_currentIndexChanged(int index)
{
    choose_output_channel(index, ui->Output_Channel_Combox_SubWidget);
}

void Lockin_Amplifier_60M::show_output_source(int source)
{
    set_combo_pair_silently(source, ui->Output_Source_Combox_SubWidget, ui->Output_Source_Combox_Tab);
    // show_output_channel reads the source back from channel_out_parameters, so the record must
    // already hold it, as apply_output_source ensures.
    show_output_channel();
}

void Lockin_Amplifier_60M::apply_output_source(int source, int channel)
{
    if (!is_output_channel(channel))
        return;
    channel_out_parameters.output_source[std::size_t(channel)] = source;
    // A source for another channel is only stored. It appears when that channel is next chosen.
    if (channel == channel_out_parameters.output_channel)
        show_output_source(source);
}

// A unit the frequency fields do not know leaves their unit texts as they are.
void Lockin_Amplifier_60M::show_demodulator_frequency(double number, double factor, const frequency_fields &fields)
{
    // The value gets four decimals. frequency_unit_text returns no text for an unknown factor, and
    // then both unit labels keep their old text.
    set_text_pair(fixed_value_text(number, 4), fields.value, fields.tab_value);
    if (const std::optional<QString> unit = frequency_unit_text(factor)) {
        fields.unit->setText(*unit);
        fields.tab_unit->setText(*unit);
    }
}

// The block of the chosen demodulator: its harmonic, arbitrary frequency or equation.
void Lockin_Amplifier_60M::show_demodulator()
{
    const lockin_60m_demodulator_parameters &p = demodulator_parameters;
    const int demodulator = qint16(p.demodulator_channel);
    if (!is_demodulator(demodulator))
        return;
    const auto d = std::size_t(demodulator);
    const qint32 mode = p.demodulator_mode[d];
    set_combo_pair_silently(mode, ui->Demodulator_Mode_Combox_SubWidget, ui->Demodulator_Mode_Combox_Tab);
    // The mode lists follow any mode, but a mode outside 0..2 leaves the blocks and their values
    // as they were.
    if (mode < harmonic_mode || mode > equation_mode)
        return;
    set_visible({ui->Harmonic_SubWidget, ui->Harmonic_widget_Tab}, mode == harmonic_mode);
    set_visible({ui->Arbitrary_Frequency_SubWidget, ui->Arbitrary_Frequency_widget_Tab},
                mode == arbitrary_frequency_mode);
    set_visible({ui->Equation_widget_SubWidget, ui->Equation_widget_Tab}, mode == equation_mode);
    if (mode == harmonic_mode) {
        // The harmonic is written as a plain number in both the panel and the tab.
        set_text_pair(QString::number(p.harmonic[d]), ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab);
    } else if (mode == arbitrary_frequency_mode) {
        show_demodulator_frequency(p.arbitrary_frequency[d], p.arbitrary_frequency_unit[d],
                                   {ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab,
                                    ui->Arbitrary_Frequency_Unit_SubWidget, ui->Arbitrary_Frequency_Unit_Tab});
    } else {
        // A and B are plain numbers; F1 and F2 carry their own unit factors.
        set_text_pair(QString::number(p.equation_a[d]), ui->Equation_A_Value_SubWidget, ui->Equation_A_Value_Tab);
        set_text_pair(QString::number(p.equation_b[d]), ui->Equation_B_Value_SubWidget, ui->Equation_B_Value_Tab);
        show_demodulator_frequency(p.equation_f1[d], p.equation_f1_unit[d],
                                   {ui->Equation_F1_Value_SubWidget, ui->Equation_F1_Value_Tab,
                                    ui->Equation_F1_Unit_SubWidget, ui->Equation_F1_Unit_Tab});
        show_demodulator_frequency(p.equation_f2[d], p.equation_f2_unit[d],
                                   {ui->Equation_F2_Value_SubWidget, ui->Equation_F2_Value_Tab,
                                    ui->Equation_F2_Unit_SubWidget, ui->Equation_F2_Unit_Tab});
    }
}

void Lockin_Amplifier_60M::show_demodulator_mode(int mode)
{
    // show_demodulator re-reads the mode from the record, so apply_demodulator_mode stores it
    // first.
    set_combo_pair_silently(mode, ui->Demodulator_Mode_Combox_SubWidget, ui->Demodulator_Mode_Combox_Tab);
    show_demodulator();
}

void Lockin_Amplifier_60M::apply_demodulator_mode(int mode, int demodulator)
{
    if (!is_demodulator(demodulator))
        return;
    demodulator_parameters.demodulator_mode[std::size_t(demodulator)] = mode;
    // A mode for another demodulator is only stored. It shows when that demodulator is chosen.
    if (demodulator == demodulator_parameters.demodulator_channel)
        show_demodulator_mode(mode);
}

// The start-up shows the defaults' reference and sine output panels.
void Lockin_Amplifier_60M::show_start_up_layouts()
{
    // Only the reference and sine output layouts are set here. The sweep type, output channel and
    // demodulator blocks keep the form's look until they are first shown.
    show_reference_source_layout(reference_parameters.reference_source);
    show_sineout_type_layout(sineout_parameters.sineout_type);
}
