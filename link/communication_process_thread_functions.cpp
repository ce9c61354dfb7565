// The communication thread's function steps (work modes 21 to 30): their dispatch, the
// configuration lines handed over with the mode, and the relay of the function data.

#include "auxiliary_transfer_processer.h"
#include "communication_process_thread.h"

#include <QMutexLocker>

bool Communication_Process_Thread::run_function_setup_step(int entry_mode)
{
    auxiliary_transfer_processer &functions = *auxiliary_processor;
    switch (entry_mode) {
    case mode_oscilloscope_setup:
        functions.setup_oscilloscope(take_setup_lines(entry_mode));
        return true;
    case mode_spectrum_setup:
        functions.setup_spectrum(take_setup_lines(entry_mode));
        return true;
    case mode_scope_setup:
        functions.setup_scope(take_setup_lines(entry_mode));
        return true;
    case mode_pid_setup:
        functions.setup_pid(take_setup_lines(entry_mode));
        return true;
    case mode_sweeper_setup:
        functions.setup_sweeper();
        return true;
    default:
        return false;
    }
}

bool Communication_Process_Thread::run_function_poll_step(int loop_mode)
{
    auxiliary_transfer_processer &functions = *auxiliary_processor;
    switch (loop_mode) {
    case mode_oscilloscope_poll:
        functions.poll_oscilloscope();
        return true;
    case mode_spectrum_poll:
        functions.poll_spectrum();
        return true;
    case mode_scope_poll:
        functions.poll_scope();
        return true;
    case mode_pid_poll:
        functions.poll_pid();
        return true;
    case mode_sweeper_poll:
        functions.poll_sweeper([this] { return commands_waiting(); });
        return true;
    default:
        return false;
    }
}

// Direct, as the lock-in signals: connections to objects of the GUI thread are queued once.
void Communication_Process_Thread::relay_auxiliary_signals()
{
    using processor = auxiliary_transfer_processer;
    using thread = Communication_Process_Thread;
    const auto relay = [this, source = auxiliary_processor.get()](auto from, auto to) {
        connect(source, from, this, to, Qt::DirectConnection);
    };
    relay(&processor::Send_Oscilloscope_Data_Buffer_Signal, &thread::Send_Oscilloscope_Data_Buffer_Signal);
    relay(&processor::Send_Fft_Data_Buffer_Signal, &thread::Send_Fft_Data_Buffer_Signal);
    relay(&processor::adc_scope_data_buffer_signal_send, &thread::adc_scope_data_buffer_signal_send);
    relay(&processor::Send_Pid_Data_Buffer_Signal, &thread::Send_Pid_Data_Buffer_Signal);
    relay(&processor::Send_Sweeper_Data_Buffer_Signal, &thread::Send_Sweeper_Data_Buffer_Signal);
}

// GUI thread, with the switch to a function set-up mode: the window's lines go with the
// mode, so the worker never has to ask the window.
void Communication_Process_Thread::hand_over_function_setup_lines(int entry_mode)
{
    const function_setup_window window = function_setup_window_of(entry_mode);
    if (window == function_setup_window::none)
        return;
    const QStringList lines = function_configuration_lines(entry_mode, function_setup_sources[size_t(window)]);
    QMutexLocker lock(&command_text_mutex);
    setup_lines = lines;
    setup_lines_mode = entry_mode;
}

void Communication_Process_Thread::set_function_setup_source(function_setup_window window,
                                                             function_setup_source *source)
{
    if (window > function_setup_window::none && window < function_setup_window::count)
        function_setup_sources[size_t(window)] = source;
}

sweeper_dwell_state &Communication_Process_Thread::sweeper_state()
{
    return sweeper_dwell;
}
