#ifndef DISPLAY_WINDOW_SINKS_H
#define DISPLAY_WINDOW_SINKS_H

// What the display thread hands to the windows. A window implements the interface of its role
// (with Q_INTERFACES) and is registered with the display thread by the main window; its
// operations then run on the GUI thread, queued, with their own copies of the data. Ring
// entries are handed over as slot numbers of the data store's main ring: the window reads the
// slot's values (value_blocks()) and its model's status snapshot from the store on the GUI
// thread, where the decoders write them.

#include <QObject>
#include <QVector>

#include <array>

// Which window an entry is for. One window a role; the lock-in panel is the connected model's.
enum class display_window_role {
    lock_in_panel,       // the model window of any lock-in model or the chopper
    oscilloscope,        // Oscilloscope (QK6140 to QK6151, PXIe lock-ins)
    frequency_analyser,  // FrequencyAnalyser (the same models)
    scope,               // scope (QK6160)
    fft,                 // fft (QK6160)
    pid_control,         // PID_Control_Window (PC-side PID)
    instrument_pid,      // new_pid_control_window (PID inside the instrument)
    sweeper              // sweeper_window
};
constexpr int display_window_role_count = 8;

// One QK6160 converter block: arrays A to D of 65536 samples, and its 16 trailer values.
struct scope_channel_buffers
{
    std::array<QVector<double>, 4> channels;
};
using scope_source_scale_row = std::array<double, 16>;

class lock_in_data_sink
{
public:
    virtual ~lock_in_data_sink() = default;
    // The ring slots handed out in one display pass, oldest first.
    virtual void update_display_from_packet(const QVector<int> &ring_entries) = 0;
    // The PXIe window's variant on the TCP link, up to 100 entries a pass.
    virtual void update_display_from_packet_batch(const QVector<int> &ring_entries)
    {
        update_display_from_packet(ring_entries);
    }
};

class oscilloscope_data_sink
{
public:
    virtual ~oscilloscope_data_sink() = default;
    // One sample block; the three are called in this order for every block.
    virtual void display_waveform_data(const QVector<double> &samples) = 0;
    virtual void update_measurement_monitors(const QVector<double> &samples) = 0;
    virtual void finish_single_acquisition() = 0;
    // Every second display pass, whether or not a block came.
    virtual void check_range_overload() = 0;
};

class spectrum_data_sink
{
public:
    virtual ~spectrum_data_sink() = default;
    virtual void display_spectrum_data(const QVector<double> &samples) = 0;
    // Every second display pass, whether or not a block came.
    virtual void check_range_overload() = 0;
};

class scope_data_sink
{
public:
    virtual ~scope_data_sink() = default;
    virtual void display_waveform_data(const scope_channel_buffers &channels, const scope_source_scale_row &scales) = 0;
};

class fft_data_sink
{
public:
    virtual ~fft_data_sink() = default;
    virtual void display_spectrum_data(const scope_channel_buffers &channels) = 0;
};

class pid_data_sink
{
public:
    virtual ~pid_data_sink() = default;
    // One PID step from the newest ring entry; older pending entries are skipped.
    virtual void run_pid_step_from_packet(int slot) = 0;
};

class instrument_pid_data_sink
{
public:
    virtual ~instrument_pid_data_sink() = default;
    // The instrument PID state of the newest ring entry (with the QK6160 status snapshot).
    virtual void update_display_from_packet(int slot) = 0;
};

class sweeper_data_sink
{
public:
    virtual ~sweeper_data_sink() = default;
    // QK6160 only: the OR of both input overload flags, every display pass.
    virtual void poll_output_levels(quint8 input_overload) = 0;
    // The connected model's input overload flag (0 or 1), every display pass.
    virtual void update_input_state(quint8 input_overload) = 0;
    virtual void check_chart_ranges() = 0;
    // A new sweep reading: the oldest ring entry that came since the last pass.
    virtual void sweep_data_arrival_step(int slot) = 0;
};

Q_DECLARE_INTERFACE(lock_in_data_sink, "kelvara.console.lock_in_data_sink/1.0")
Q_DECLARE_INTERFACE(oscilloscope_data_sink, "kelvara.console.oscilloscope_data_sink/1.0")
Q_DECLARE_INTERFACE(spectrum_data_sink, "kelvara.console.spectrum_data_sink/1.0")
Q_DECLARE_INTERFACE(scope_data_sink, "kelvara.console.scope_data_sink/1.0")
Q_DECLARE_INTERFACE(fft_data_sink, "kelvara.console.fft_data_sink/1.0")
Q_DECLARE_INTERFACE(pid_data_sink, "kelvara.console.pid_data_sink/1.0")
Q_DECLARE_INTERFACE(instrument_pid_data_sink, "kelvara.console.instrument_pid_data_sink/1.0")
Q_DECLARE_INTERFACE(sweeper_data_sink, "kelvara.console.sweeper_data_sink/1.0")

#endif
