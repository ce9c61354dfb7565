// The frequency analyser's sampling settings: rate and length (sent to the instrument), the
// window function and the run button (the computation's own).

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include "lock_in_data_packet_manager.h"

using namespace frequency_analyser;

QString FrequencyAnalyser::sample_configure_command() const
{
    return sampling_command(sample_length, sample_interval);
}

QString FrequencyAnalyser::configuration_command(int) const
{
    return sample_configure_command();
}

void FrequencyAnalyser::on_Sample_Rate_Value_60M_currentIndexChanged(int index)
{
    set_sampling_rate(lockin_60m_base_rate, index);
}

void FrequencyAnalyser::on_Sample_Rate_Value_pxie_currentIndexChanged(int index)
{
    set_sampling_rate(pxie_base_rate, index);
}

// The frequency axis keeps its range; the next spectrum is drawn at the new rate. Blocks sampled
// at the old rate, waiting in the store or on their way here, are dropped: their frequencies
// would be drawn wrong.
void FrequencyAnalyser::set_sampling_rate(double base_rate, int index)
{
    const sampling_rate chosen = sampling_rate_of_index(base_rate, index);
    take_sampling_setting(sample_interval, chosen.interval);
    sample_rate = chosen.rate;
    send_interval_command();
}

void FrequencyAnalyser::on_Sample_Length_Value_Combox_60m_currentIndexChanged(int index)
{
    set_sample_length(lockin_60m_sample_length(index));
}

void FrequencyAnalyser::on_Sample_Length_Value_Combox_pxie_currentIndexChanged(int index)
{
    set_sample_length(pxie_sample_length(index));
}

// Blocks of the old length, waiting in the store or on their way here, are dropped (and one that
// still came would be skipped by the spectrum).
void FrequencyAnalyser::set_sample_length(int length)
{
    take_sampling_setting(sample_length, length);
    load_window_tables();
    send_length_command();
}

// The next block uses the new window; nothing goes to the instrument.
void FrequencyAnalyser::on_FFT_Window_Value_currentIndexChanged(int index)
{
    fft_window_index = index;
}

// Stopping only stops drawing: the instrument goes on delivering blocks.
void FrequencyAnalyser::on_Run_Button_clicked()
{
    run_state = run_state == run_state_stopped ? run_state_running : run_state_stopped;
    show_run_icon();
}

void FrequencyAnalyser::send_length_command()
{
    emit Send_Instrument_Command(sample_count_command(sample_length));
}

void FrequencyAnalyser::send_interval_command()
{
    emit Send_Instrument_Command(sample_interval_command(sample_interval));
}

void FrequencyAnalyser::show_run_icon()
{
    const QString path = run_icon_path(run_state);
    if (!path.isEmpty())
        ui->Run_Button->setIcon(QIcon(path));
}
