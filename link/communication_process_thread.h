#pragma once

#include "function_setup_source.h"
#include "instrument_types.h"
#include "lock_in_setup_source.h"
#include "sweeper_dwell_state.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class auxiliary_transfer_processer;
class command_transfer_processer;
class firmware_transfer_client;
class instruments_link_tranfser_processer;
class lock_in_transfer_processer;
class worker_sleeper;

// The thread that owns all traffic with the instrument. Its run() makes the transport and
// the processors on this thread and then runs pass after pass of the work-mode machine:
// scan, connect, disconnect, a model's or function's set-up and poll steps, the command
// pass, the firmware transfer. Every wait is a short local event loop (worker_sleeper);
// only then are port data, queued calls and timers served.
//
// The thread object lives on the GUI thread: its slots run there and only set the fields
// the passes read (the two modes are atomics; the connect target and the command texts
// are guarded by command_text_mutex). device_connect_window_instance must be set before
// the thread object is created.
class Communication_Process_Thread : public QThread
{
    Q_OBJECT

public:
    enum work_mode_value : int {
        mode_scan = 0,
        mode_connect = 1,
        mode_disconnect = 2,
        mode_qk6151_setup = 3,
        mode_qk6151_poll = 4,
        mode_pxie_setup = 5,
        mode_pxie_poll = 6,
        mode_hub_setup = 7,
        mode_hub_poll = 8,
        mode_qk5140_setup = 9,
        mode_qk5140_poll = 10,
        mode_qk5140d_setup = 11,
        mode_qk5140d_poll = 12,
        mode_qk5230_setup = 13,
        mode_qk5230_poll = 14,
        mode_qk7210_setup = 15,
        mode_qk7210_poll = 16,
        mode_qk6160_setup = 17,
        mode_qk6160_poll = 18,
        mode_qk6120_setup = 19,
        mode_qk6120_poll = 20,
        mode_oscilloscope_setup = 21,
        mode_oscilloscope_poll = 22,
        mode_spectrum_setup = 23,
        mode_spectrum_poll = 24,
        mode_scope_setup = 25,
        mode_scope_poll = 26,
        mode_pid_setup = 27,
        mode_pid_poll = 28,
        mode_sweeper_setup = 29,
        mode_sweeper_poll = 30,
        mode_command = 31,
        mode_firmware = 32,
        // After a failed transfer: passes do nothing until the disconnect request of its
        // link-loss report comes, so the transfer is not run again.
        mode_firmware_failed = 33,
    };

    explicit Communication_Process_Thread(QObject *parent = nullptr);
    // Stops the thread and joins it.
    ~Communication_Process_Thread() override;

    // Any thread. Asks the thread to end: the pass under way runs out without waiting and
    // no further pass starts, also when asked during the wait before the first pass. The
    // owner then joins with wait().
    void stop();

    // The upgrade dialog's side of the firmware transfer (mode 32); set before start().
    void set_firmware_transfer_client(firmware_transfer_client *client);

    int current_work_mode() const;
    int current_resume_mode() const;

    // The work mode that choosing a function leads to, from the current mode and the
    // connected model; nothing for a choice that changes nothing.
    static std::optional<int> function_work_mode(int function, int instrument_type, int current_mode);

    // GUI thread. The window whose configuration lines a lock-in set-up step downloads: the
    // main window registers each model window when it creates it and removes it (nullptr)
    // before deleting it. The lines are taken when the work mode switches to the set-up.
    void set_setup_source(lock_in_setup_window window, lock_in_setup_source *source);
    // GUI thread. The same for the function windows whose lines the function set-up steps
    // write (oscilloscope, spectrum analyser, QK6160 scope, instrument PID).
    void set_function_setup_source(function_setup_window window, function_setup_source *source);
    // What the sweeper window publishes for the sweeper's poll step (GUI thread writes).
    sweeper_dwell_state &sweeper_state();

public slots:
    void device_connect_handle_activate(QString target);
    void device_disconnect_handle_activate();
    void device_command_get_handle_activate(QString command);
    void device_transfer_type_handle_activate(control_interface_serialnum function);
    void device_update_program_handle_activate();

signals:
    // The replies of a command pass, when there are any.
    void Send_Callback_Configure_Parameters(QString reply);
    // After every command pass that wrote a line: the line as written (without its "\r")
    // and the replies it drew (possibly empty), so that a window can pair the replies
    // with the queries it sent itself.
    void Send_Command_Line_Reply(QString command_line, QString reply);
    void Send_Flush_Connecting_Instrument_List(QStringList device_name_list, QList<int> instrument_type_list,
                                               QStringList instrument_serial_number_list);

    // The lock-in poll and set-up steps' data, emitted on this thread's worker: connect them
    // (automatic or queued) to the data store's decoder slots. Each carries its own copy.
    void Send_QK6151_Usb_Data_Buffer_Signal(QByteArray frame);
    void Send_QK6151_Ethernet_Data_Buffer_Signal(QByteArray frames);
    void Send_Pxie_Usb_Data_Buffer_Signal(QString reply);
    void Send_Pxie_Ethernet_Data_Buffer_Signal(QByteArray frames);
    void Send_Pxie_Chunk_Data_Buffer_Signal(QByteArray chunks);
    void Send_QK5140_Usb_Data_Buffer_Signal(QString reply);
    void Send_QK5140D_Usb_Data_Buffer_Signal(QByteArray frame);
    void Send_QK7210_Usb_Data_Buffer_Signal(QString reply);
    void Send_QK5230_Usb_Data_Buffer_Signal(QString reply);
    void Send_Qk6160_Usb_Data_Buffer_Signal(QByteArray frame);
    void Send_Qk6120_Usb_Data_Buffer_Signal(QByteArray frame);
    void Send_Bias_Initial_Signal(QString bias_text);

    // The function poll steps' data, likewise: a sample block (its last byte the tag) with its
    // sample count and the model, a QK6160 scope block, the PID and sweep readings.
    void Send_Oscilloscope_Data_Buffer_Signal(QByteArray block, int sample_count, uchar instrument_num);
    void Send_Fft_Data_Buffer_Signal(QByteArray block, int sample_count, uchar instrument_num);
    void adc_scope_data_buffer_signal_send(QByteArray block);
    void Send_Pid_Data_Buffer_Signal(QString reply, connect_instrument_type instrument);
    void Send_Sweeper_Data_Buffer_Signal(QString reply, connect_instrument_type instrument);

protected:
    void run() override;

private:
    void run_work_mode_step();
    void scan_pass();
    void connect_pass();
    void disconnect_pass();
    void data_pass(int mode);
    bool run_setup_step(int entry_mode);
    bool run_poll_step(int loop_mode);
    void command_pass();
    bool commands_waiting();
    void firmware_pass();
    void sleep_ms(int ms);
    bool link_gone();

    QString take_pending_commands();
    QString take_hub_commands();
    QStringList take_setup_lines(int entry_mode);
    void relay_lock_in_signals();
    void drop_sent_commands();
    void attach_sleeper(worker_sleeper *waits);

    // The function steps (communication_process_thread_functions.cpp).
    bool run_function_setup_step(int entry_mode);
    bool run_function_poll_step(int loop_mode);
    void relay_auxiliary_signals();
    void hand_over_function_setup_lines(int entry_mode);

    std::atomic<int> work_mode{mode_scan};
    std::atomic<int> resume_mode{mode_scan};
    std::atomic<bool> stop_requested{false};
    // Set while the connect step runs; with work mode 1 it refuses a second connect request.
    std::atomic<bool> connect_running{false};
    // Worker only: the link that ended from the other side has been reported.
    bool link_loss_reported = false;
    // GUI thread only: a disconnect was asked for and no connect since; commands are dropped.
    bool link_released = false;

    std::unique_ptr<instruments_link_tranfser_processer> link_processor;
    firmware_transfer_client *firmware_client = nullptr;
    std::unique_ptr<command_transfer_processer> command_processor;
    std::unique_ptr<lock_in_transfer_processer> lock_in_processor;
    // Read by the function processor, so it goes after it.
    sweeper_dwell_state sweeper_dwell;
    std::unique_ptr<auxiliary_transfer_processer> auxiliary_processor;

    QMutex command_text_mutex;
    QString connect_target;
    QString pending_command_text;
    // The pending text a hub poll has sent along; dropped from the pending text when the
    // next command comes.
    QString sent_command_text;
    // The configuration lines the GUI thread took for a set-up step, with its entry mode.
    QStringList setup_lines;
    int setup_lines_mode = -1;

    // GUI thread only.
    std::array<lock_in_setup_source *, size_t(lock_in_setup_window::count)> setup_sources{};
    std::array<function_setup_source *, size_t(function_setup_window::count)> function_setup_sources{};

    QMutex sleeper_mutex;
    worker_sleeper *sleeper = nullptr;
};
