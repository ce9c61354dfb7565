// The Oscilloscope window's trigger and sampling page: the edge and level stay in the window and
// steer its trigger search; the length and rate go to the instrument at once, and again as the
// set-up line each time the oscilloscope function is entered.

#include "oscilloscope.h"

#include "ui_Oscilloscope.h"

#include "function_sampling.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_component_tools.h"
#include "number_reading.h"
#include "panel_style_texts.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr qint8 level_unit_menu_width = 30;
constexpr qint8 no_separator = 0;

} // namespace

void Oscilloscope::create_level_unit_menu()
{
    level_unit_menu = lock_in_windows_auxiliary_tools().create_push_button_drop_menu(
        {QStringLiteral(" V"), QStringLiteral(" mV")}, level_unit_menu_width, no_separator,
        unit_menu_style(unit_menu_grey(), 20), ui->Level_Unit_Tab, this);
    connect(level_unit_menu, &QMenu::triggered, this, &Oscilloscope::sampleconfigure_unit_menu_display);
}

QString Oscilloscope::sample_configure_command() const
{
    return oscilloscope::sample_configure_command(sample_length, sample_interval);
}

QString Oscilloscope::configuration_command(int) const
{
    return sample_configure_command();
}

oscilloscope::trigger_settings Oscilloscope::trigger_settings() const
{
    return {sample_length, trigger_edge, trigger_level, level_unit};
}

void Oscilloscope::on_Edge_Value_Tab_currentIndexChanged(int index)
{
    trigger_edge = index;
}

// Return only takes the focus away; the focus loss finishes the entry again and applies it.
void Oscilloscope::on_Level_Value_Tab_editingFinished()
{
    if (lock_in_component_tools().clear_widget_focus(ui->Level_Value_Tab))
        return;
    apply_trigger_level();
}

// The unit re-reads the number typed: 500 with " mV" is 500 mV, with " V" 10 V.
void Oscilloscope::sampleconfigure_unit_menu_display(QAction *action)
{
    if (sender() != level_unit_menu || !action)
        return;
    if (action->text() == QLatin1String(" V"))
        level_unit = 1.0f;
    else if (action->text() == QLatin1String(" mV"))
        level_unit = 0.001f;
    apply_trigger_level();
}

// Text that does not read as a number is 0; the level is never sent.
void Oscilloscope::apply_trigger_level()
{
    const float typed = float(read_number(ui->Level_Value_Tab->text(), number_kind::single).value_or(0.0));
    const oscilloscope::trigger_level level = oscilloscope::normalise_trigger_level(typed, level_unit);
    trigger_level = level.level;
    level_unit = level.unit;
    ui->Level_Unit_Tab->setText(level.unit_text);
    ui->Level_Value_Tab->setText(oscilloscope::trigger_level_text(trigger_level));
}

// A typed length that is not a whole number is refused: nothing goes out and the edit shows the
// length in use again. A number is held to 4096 .. the family's longest listed length.
void Oscilloscope::on_Sample_Length_Value_editingFinished()
{
    if (lock_in_component_tools().clear_widget_focus(ui->Sample_Length_Value))
        return;
    const QString typed = ui->Sample_Length_Value->text();
    if (const std::optional<int> length = oscilloscope::typed_sample_length(typed, longest_typed_length))
        set_sample_length(*length);
    ui->Sample_Length_Value->setText(QString::number(sample_length));
}

void Oscilloscope::on_Sample_Length_Value_ComboBox_60m_currentIndexChanged(int index)
{
    set_sample_length(lockin_60m_sample_length(index));
}

void Oscilloscope::on_Sample_Length_Value_ComboBox_pxie_currentIndexChanged(int index)
{
    set_sample_length(pxie_sample_length(index));
}

// Blocks of the old length, waiting in the store or on their way here, are dropped: they would be
// drawn untriggered on the new length's axis.
void Oscilloscope::set_sample_length(int length)
{
    take_sampling_setting(sample_length, length);
    emit Send_Instrument_Command(oscilloscope::sample_length_command(sample_length));
}

void Oscilloscope::on_Sample_Rate_Value_60M_currentIndexChanged(int index)
{
    set_sample_interval(sample_interval_of_rate(index));
}

void Oscilloscope::on_Sample_Rate_Value_pxie_currentIndexChanged(int index)
{
    set_sample_interval(sample_interval_of_rate(index));
}

// Blocks sampled at the old rate, waiting in the store or on their way here, are dropped: they
// would be drawn and measured with the new spacing.
void Oscilloscope::set_sample_interval(int interval)
{
    take_sampling_setting(sample_interval, interval);
    emit Send_Instrument_Command(sample_interval_command(sample_interval));
}
