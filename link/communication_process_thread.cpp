#include "communication_process_thread.h"

#include "auxiliary_transfer_processer.h"
#include "command_transfer_processer.h"
#include "device_connect_window.h"
#include "instruments_link_tranfser_processer.h"
#include "lock_in_transfer_processer.h"
#include "timing_profile.h"
#include "worker_sleeper.h"

#include <QMutexLocker>

#include <utility>

namespace {

bool is_data_mode(int mode)
{
    return mode >= Communication_Process_Thread::mode_qk6151_setup
        && mode <= Communication_Process_Thread::mode_sweeper_poll;
}

// Entry modes run a set-up step once and go on to the loop mode that follows them.
bool is_entry_mode(int mode)
{
    return is_data_mode(mode) && mode % 2 == 1;
}

} // namespace

Communication_Process_Thread::Communication_Process_Thread(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<connect_instrument_type>("connect_instrument_type");
    qRegisterMetaType<control_interface_serialnum>("control_interface_serialnum");
}

Communication_Process_Thread::~Communication_Process_Thread()
{
    stop();
    wait();
}

void Communication_Process_Thread::stop()
{
    stop_requested = true;
    QMutexLocker lock(&sleeper_mutex);
    if (sleeper)
        sleeper->interrupt();
}

void Communication_Process_Thread::set_firmware_transfer_client(firmware_transfer_client *client)
{
    firmware_client = client;
}

int Communication_Process_Thread::current_work_mode() const
{
    return work_mode;
}

int Communication_Process_Thread::current_resume_mode() const
{
    return resume_mode;
}

void Communication_Process_Thread::attach_sleeper(worker_sleeper *waits)
{
    QMutexLocker lock(&sleeper_mutex);
    sleeper = waits;
    if (sleeper && stop_requested)
        sleeper->interrupt();
}

void Communication_Process_Thread::sleep_ms(int ms)
{
    sleeper->sleep_ms(ms);
}

void Communication_Process_Thread::run()
{
    worker_sleeper waits;
    attach_sleeper(&waits);
    link_device().create_communication();
    link_processor = std::make_unique<instruments_link_tranfser_processer>(waits);
    link_processor->set_firmware_transfer_client(firmware_client);
    lock_in_processor = std::make_unique<lock_in_transfer_processer>(waits);
    relay_lock_in_signals();
    auxiliary_processor = std::make_unique<auxiliary_transfer_processer>(waits, sweeper_dwell);
    relay_auxiliary_signals();
    command_processor = std::make_unique<command_transfer_processer>(waits);

    sleep_ms(timing_profile::active().link.thread_start_wait_ms);
    while (!stop_requested)
        run_work_mode_step();

    command_processor.reset();
    auxiliary_processor.reset();
    lock_in_processor.reset();
    link_processor.reset();
    link_device().destroy_communication();
    attach_sleeper(nullptr);
}

// One pass. The mode is read once; a slot may change it meanwhile, and the pass's own
// switches (entry modes, 1, 2, 31, 32) are made at its start.
void Communication_Process_Thread::run_work_mode_step()
{
    const int mode = work_mode;
    switch (mode) {
    case mode_scan:
        scan_pass();
        break;
    case mode_connect:
        connect_pass();
        break;
    case mode_disconnect:
        disconnect_pass();
        break;
    case mode_command:
        command_pass();
        break;
    case mode_firmware:
        firmware_pass();
        break;
    default:
        data_pass(mode);
        break;
    }
}

void Communication_Process_Thread::scan_pass()
{
    resume_mode = mode_scan;
    const serial_scan_result found =
        link_processor->scan_serial_ports([this] { return work_mode == mode_scan && !stop_requested; });
    if (found.probed) {
        QList<int> types;
        for (const QString &type : found.model_types)
            types.append(int(type.toUInt(nullptr, 10)));
        emit Send_Flush_Connecting_Instrument_List(found.port_names, types, found.serial_numbers);
    }
    sleep_ms(timing_profile::active().link.scan_pause_ms);
}

void Communication_Process_Thread::connect_pass()
{
    connect_running = true;
    work_mode = mode_scan;
    // Back to scanning, not to connecting again, should a command come before the next scan.
    resume_mode = mode_scan;
    QString target;
    {
        QMutexLocker lock(&command_text_mutex);
        target = connect_target;
    }
    link_loss_reported = false;
    link_processor->connect_instrument(target);
    connect_running = false;
}

// Commands still waiting were meant for the link that closes: they go with it, and a command
// that comes during the pass does not resume the closed link's polling.
void Communication_Process_Thread::disconnect_pass()
{
    resume_mode = mode_scan;
    work_mode = mode_scan;
    {
        QMutexLocker lock(&command_text_mutex);
        pending_command_text.clear();
        sent_command_text.clear();
    }
    link_processor->disconnect_instrument();
}

// A mode without a step (one whose processor is not there, or an unknown value) waits
// instead of spinning, and so does every mode once the link has ended from the other side.
void Communication_Process_Thread::data_pass(int mode)
{
    if (link_gone()) {
        sleep_ms(timing_profile::active().link.idle_pass_wait_ms);
        return;
    }
    bool stepped;
    if (is_entry_mode(mode)) {
        work_mode = mode + 1;
        resume_mode = mode + 1;
        stepped = run_setup_step(mode);
        stepped = run_poll_step(mode + 1) || stepped;
        // Commands that came before or during the set-up go now.
        int expected = mode + 1;
        if (commands_waiting())
            work_mode.compare_exchange_strong(expected, int(mode_command));
    } else {
        stepped = is_data_mode(mode) && run_poll_step(mode);
    }
    if (!stepped)
        sleep_ms(timing_profile::active().link.idle_pass_wait_ms);
    link_gone();
}

// A peer that closes or resets the connection, or a serial port that fails, ends the link at
// once: the steps stop at their next read and the loss is reported once per connection through
// the panel of the link in use, without waiting for a run of unanswered polls.
bool Communication_Process_Thread::link_gone()
{
    if (!link_device().link_lost())
        return false;
    if (!link_loss_reported) {
        link_loss_reported = true;
        link_device().report_link_lost(link_loss::peer_gone);
    }
    return true;
}

bool Communication_Process_Thread::run_setup_step(int entry_mode)
{
    lock_in_transfer_processer &lock_in = *lock_in_processor;
    switch (entry_mode) {
    case mode_qk6151_setup:
        lock_in.setup_qk6151(take_setup_lines(entry_mode));
        return true;
    case mode_pxie_setup:
        lock_in.setup_pxie(take_setup_lines(entry_mode));
        return true;
    case mode_hub_setup:
        lock_in.setup_hub(take_setup_lines(entry_mode));
        return true;
    case mode_qk5140_setup:
        lock_in.setup_qk5140(take_setup_lines(entry_mode));
        return true;
    case mode_qk5140d_setup:
        lock_in.setup_qk5140d(take_setup_lines(entry_mode));
        return true;
    case mode_qk5230_setup:
        lock_in.setup_qk5230(take_setup_lines(entry_mode));
        return true;
    case mode_qk7210_setup:
        lock_in.setup_qk7210(take_setup_lines(entry_mode));
        return true;
    case mode_qk6160_setup:
        lock_in.setup_qk6160();
        return true;
    case mode_qk6120_setup:
        lock_in.setup_qk6120(take_setup_lines(entry_mode));
        return true;
    default:
        return run_function_setup_step(entry_mode);
    }
}

bool Communication_Process_Thread::run_poll_step(int loop_mode)
{
    lock_in_transfer_processer &lock_in = *lock_in_processor;
    switch (loop_mode) {
    case mode_qk6151_poll:
        lock_in.poll_qk6151();
        return true;
    case mode_pxie_poll:
        lock_in.poll_pxie();
        return true;
    case mode_hub_poll:
        lock_in.poll_hub(take_hub_commands());
        return true;
    case mode_qk5140_poll:
        lock_in.poll_qk5140();
        return true;
    case mode_qk5140d_poll:
        lock_in.poll_qk5140d();
        return true;
    case mode_qk5230_poll:
        lock_in.poll_qk5230();
        return true;
    case mode_qk7210_poll:
        lock_in.poll_qk7210();
        return true;
    case mode_qk6160_poll:
        lock_in.poll_qk6160();
        return true;
    case mode_qk6120_poll:
        lock_in.poll_qk6120();
        return true;
    default:
        return run_function_poll_step(loop_mode);
    }
}

// Direct: the thread object's signals are emitted on the worker, so connections to objects
// of the GUI thread are queued once.
void Communication_Process_Thread::relay_lock_in_signals()
{
    using processor = lock_in_transfer_processer;
    using thread = Communication_Process_Thread;
    const auto relay = [this, source = lock_in_processor.get()](auto from, auto to) {
        connect(source, from, this, to, Qt::DirectConnection);
    };
    relay(&processor::Send_QK6151_Usb_Data_Buffer_Signal, &thread::Send_QK6151_Usb_Data_Buffer_Signal);
    relay(&processor::Send_QK6151_Ethernet_Data_Buffer_Signal, &thread::Send_QK6151_Ethernet_Data_Buffer_Signal);
    relay(&processor::Send_Pxie_Usb_Data_Buffer_Signal, &thread::Send_Pxie_Usb_Data_Buffer_Signal);
    relay(&processor::Send_Pxie_Ethernet_Data_Buffer_Signal, &thread::Send_Pxie_Ethernet_Data_Buffer_Signal);
    relay(&processor::Send_Pxie_Chunk_Data_Buffer_Signal, &thread::Send_Pxie_Chunk_Data_Buffer_Signal);
    relay(&processor::Send_QK5140_Usb_Data_Buffer_Signal, &thread::Send_QK5140_Usb_Data_Buffer_Signal);
    relay(&processor::Send_QK5140D_Usb_Data_Buffer_Signal, &thread::Send_QK5140D_Usb_Data_Buffer_Signal);
    relay(&processor::Send_QK7210_Usb_Data_Buffer_Signal, &thread::Send_QK7210_Usb_Data_Buffer_Signal);
    relay(&processor::Send_QK5230_Usb_Data_Buffer_Signal, &thread::Send_QK5230_Usb_Data_Buffer_Signal);
    relay(&processor::Send_Qk6160_Usb_Data_Buffer_Signal, &thread::Send_Qk6160_Usb_Data_Buffer_Signal);
    relay(&processor::Send_Qk6120_Usb_Data_Buffer_Signal, &thread::Send_Qk6120_Usb_Data_Buffer_Signal);
    relay(&processor::Send_Bias_Initial_Signal, &thread::Send_Bias_Initial_Signal);
}

void Communication_Process_Thread::command_pass()
{
    const int resume = resume_mode;
    // A set-up still to run took its lines when its function was chosen, before this command came:
    // it goes first, so that it never undoes the command, and the command follows it.
    if (is_entry_mode(resume) && resume != mode_sweeper_setup) {
        data_pass(resume);
        return;
    }
    // The sweeper does not repeat its set-up after a command.
    work_mode = resume == mode_sweeper_setup ? int(mode_sweeper_poll) : resume;
    const QString line = take_pending_commands();
    const QString reply = command_processor->transfer_command(line);
    if (!reply.isEmpty())
        emit Send_Callback_Configure_Parameters(reply);
    if (!line.isEmpty())
        emit Send_Command_Line_Reply(line, reply);
    link_gone();
}

// A request that came while the transfer ran (a disconnect above all, which a failure's
// own link-loss report may already have brought) stands.
void Communication_Process_Thread::firmware_pass()
{
    const int outcome = link_processor->transfer_firmware();
    int next = resume_mode;
    if (outcome != 1 && outcome != 2) {
        resume_mode = mode_firmware_failed;
        next = mode_firmware_failed;
    }
    int expected = mode_firmware;
    work_mode.compare_exchange_strong(expected, next);
}

// The pending text leaves whole and is emptied at once, so a command that comes while
// this pass runs is sent by the next pass, and nothing is sent twice.
QString Communication_Process_Thread::take_pending_commands()
{
    QMutexLocker lock(&command_text_mutex);
    drop_sent_commands();
    return std::exchange(pending_command_text, QString());
}

// Commands wait in the pending text for a command pass (the hub's go with its polls instead).
bool Communication_Process_Thread::commands_waiting()
{
    if (link_device().instrument_type() == instrument_qk5360)
        return false;
    QMutexLocker lock(&command_text_mutex);
    return !pending_command_text.isEmpty();
}

// The hub's poll sends the pending commands along; the next command drops them from the
// front of the pending text.
QString Communication_Process_Thread::take_hub_commands()
{
    QMutexLocker lock(&command_text_mutex);
    sent_command_text = pending_command_text;
    return sent_command_text;
}

// The lines taken for this entry mode when the mode was switched; none when the mode came
// another way.
QStringList Communication_Process_Thread::take_setup_lines(int entry_mode)
{
    QMutexLocker lock(&command_text_mutex);
    if (setup_lines_mode != entry_mode)
        return QStringList();
    setup_lines_mode = -1;
    return std::exchange(setup_lines, QStringList());
}

void Communication_Process_Thread::drop_sent_commands()
{
    if (sent_command_text.isEmpty())
        return;
    pending_command_text.remove(0, sent_command_text.size());
    sent_command_text.clear();
}

void Communication_Process_Thread::device_connect_handle_activate(QString target)
{
    if (work_mode == mode_connect || connect_running)
        return;
    {
        QMutexLocker lock(&command_text_mutex);
        connect_target = target;
    }
    link_released = false;
    work_mode = mode_connect;
}

void Communication_Process_Thread::device_disconnect_handle_activate()
{
    link_released = true;
    work_mode = mode_disconnect;
}

// The text is queued before the mode switches, so the command pass always finds it. After a
// disconnect request a command is dropped: it must not take the place of the disconnect pass,
// nor wait for the next link (a window that closes because the link ended may still send one).
void Communication_Process_Thread::device_command_get_handle_activate(QString command)
{
    if (link_released)
        return;
    {
        QMutexLocker lock(&command_text_mutex);
        drop_sent_commands();
        if (pending_command_text.isEmpty())
            pending_command_text = command;
        else
            pending_command_text += QLatin1Char(';') + command;
    }
    if (link_device().instrument_type() != instrument_qk5360)
        work_mode = mode_command;
}

void Communication_Process_Thread::device_transfer_type_handle_activate(control_interface_serialnum function)
{
    const std::optional<int> mode = function_work_mode(function, link_device().instrument_type(), work_mode);
    if (!mode)
        return;
    // The set-up's lines go with the mode, so the worker never has to ask the window.
    const lock_in_setup_window window = setup_window_of(*mode);
    if (window != lock_in_setup_window::none) {
        const QStringList lines = configuration_lines(*mode, setup_sources[size_t(window)]);
        QMutexLocker lock(&command_text_mutex);
        setup_lines = lines;
        setup_lines_mode = *mode;
    }
    hand_over_function_setup_lines(*mode);
    work_mode = *mode;
    resume_mode = *mode;
}

void Communication_Process_Thread::set_setup_source(lock_in_setup_window window, lock_in_setup_source *source)
{
    if (window > lock_in_setup_window::none && window < lock_in_setup_window::count)
        setup_sources[size_t(window)] = source;
}

void Communication_Process_Thread::device_update_program_handle_activate()
{
    work_mode = mode_firmware;
}

std::optional<int> Communication_Process_Thread::function_work_mode(int function, int instrument_type,
                                                                    int current_mode)
{
    // The panels of functions 1, 2, 3, 4 and 6 run their set-up only when coming from
    // scanning or connecting.
    const bool from_link_steps = current_mode <= mode_connect;
    const auto panel = [from_link_steps](work_mode_value setup, work_mode_value poll) {
        return std::optional<int>(from_link_steps ? setup : poll);
    };
    switch (function) {
    case function_qk6151_panel:
        return panel(mode_qk6151_setup, mode_qk6151_poll);
    case function_pxie_panel:
        if (instrument_type == instrument_qk5360)
            return panel(mode_hub_setup, mode_hub_poll);
        return panel(mode_pxie_setup, mode_pxie_poll);
    case function_qk5140_panel:
        return panel(mode_qk5140_setup, mode_qk5140_poll);
    case function_qk5140d_panel:
        return panel(mode_qk5140d_setup, mode_qk5140d_poll);
    case function_qk7210_panel:
        return mode_qk7210_setup;
    case function_qk5230_panel:
        return panel(mode_qk5230_setup, mode_qk5230_poll);
    case function_qk6160_panel:
        return mode_qk6160_setup;
    case function_qk6120_panel:
        return mode_qk6120_setup;
    case function_oscilloscope:
        return instrument_type == instrument_qk6160 ? mode_scope_setup : mode_oscilloscope_setup;
    case function_spectrum:
        return instrument_type == instrument_qk6160 ? mode_scope_setup : mode_spectrum_setup;
    case function_pid:
        // The PC-side PID keeps (or takes up) the model's own poll loop; the PXIe
        // lock-ins configure the PID inside the instrument.
        if (is_60m_lock_in(instrument_type))
            return mode_qk6151_poll;
        if (is_pxie_lock_in(instrument_type))
            return mode_pid_setup;
        switch (instrument_type) {
        case instrument_qk5230:
            return mode_qk5230_poll;
        case instrument_qk5140:
            return mode_qk5140_poll;
        case instrument_qk5140d:
            return mode_qk5140d_poll;
        case instrument_qk6160:
            return mode_qk6160_poll;
        default:
            return current_mode;
        }
    case function_sweeper:
        return mode_sweeper_setup;
    default:
        return std::nullopt;
    }
}
