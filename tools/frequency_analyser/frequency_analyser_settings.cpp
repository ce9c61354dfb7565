// The frequency analyser's sampling settings: rate and length (sent to the instrument), the
// window function and the run button (the computation's own).

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

QString FrequencyAnalyser::sample_configure_command() const
{
    return QString();
}

QString FrequencyAnalyser::configuration_command(int) const
{
    return sample_configure_command();
}

void FrequencyAnalyser::on_Sample_Rate_Value_60M_currentIndexChanged(int)
{
}

void FrequencyAnalyser::on_Sample_Rate_Value_pxie_currentIndexChanged(int)
{
}

void FrequencyAnalyser::on_Sample_Length_Value_Combox_60m_currentIndexChanged(int)
{
}

void FrequencyAnalyser::on_Sample_Length_Value_Combox_pxie_currentIndexChanged(int)
{
}

void FrequencyAnalyser::on_FFT_Window_Value_currentIndexChanged(int)
{
}

void FrequencyAnalyser::on_Run_Button_clicked()
{
}

void FrequencyAnalyser::set_sampling_rate(double, int)
{
}

void FrequencyAnalyser::set_sample_length(int)
{
}

void FrequencyAnalyser::send_length_command()
{
}

void FrequencyAnalyser::send_interval_command()
{
}

void FrequencyAnalyser::show_run_icon()
{
}
