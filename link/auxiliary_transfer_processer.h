#pragma once

#include "link_step_exchange.h"

#include "instrument_types.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class sweeper_dwell_state;

// Raised by a function poll step at its tenth consecutive time-out and caught by the same
// step, which then reports the link lost.
struct auxiliary_except
{
    int code = 0;
};

// The function windows' set-up and poll steps (work modes 21 to 30) of the communication
// thread: oscilloscope and spectrum sample blocks, the QK6160's scope blocks, the
// instrument PID readings and the sweep readings. A set-up step writes the configuration
// lines its window handed over with the work mode, a pause after each; a poll step asks
// for the data, collects it, emits a copy for the data store's decoder and paces itself.
// Lives on the communication thread and reaches the instrument only through the connection
// dialog's link facade.
//
// The sweeper's dwell passes sleep without serving events and are not counted as ticks.
class auxiliary_transfer_processer : public QObject, public link_step_exchange
{
    Q_OBJECT

public:
    // Sample blocks are collected here: 65536 two-byte or 32768 four-byte samples and the
    // 17-byte trailer (two scale factors and the tag byte).
    static constexpr int frame_buffer_size = 131089;
    static constexpr int sample_block_trailer_bytes = 17;
    static constexpr int scope_block_size = 525312;
    static constexpr int pid_replies = 5;
    static constexpr int pid_least_fields = 23;

    // sweeper: what the sweeper window publishes; it outlives the processor.
    auxiliary_transfer_processer(worker_sleeper &sleeper, const sweeper_dwell_state &sweeper);
    ~auxiliary_transfer_processer() override;

    // Bytes of one sample word of a model's blocks (4 for the PXIe lock-ins, else 2) and the
    // most samples a block of that model may hold.
    static int sample_word_bytes(int instrument_type);
    static int max_sample_count(int instrument_type);

    // Set-up steps: lines are the window's configuration lines, without "\r".
    void setup_oscilloscope(const QStringList &lines);
    void setup_spectrum(const QStringList &lines);
    void setup_scope(const QStringList &lines);
    void setup_pid(const QStringList &lines);
    void setup_sweeper();

    // Poll steps; the PID and sweeper steps pick the variant of the link in use.
    void poll_oscilloscope();
    void poll_spectrum();
    void poll_scope();
    void poll_pid();
    void poll_pid_tcp();
    void poll_pid_serial();
    // commands_waiting: whether commands wait for the link's command pass (none when empty).
    void poll_sweeper(const std::function<bool()> &commands_waiting = {});
    void poll_sweeper_tcp();
    void poll_sweeper_serial();

signals:
    // One sample block (its last byte is the block's tag), its sample count and the model.
    void Send_Oscilloscope_Data_Buffer_Signal(QByteArray block, int sample_count, uchar instrument_num);
    void Send_Fft_Data_Buffer_Signal(QByteArray block, int sample_count, uchar instrument_num);
    // One QK6160 scope block of scope_block_size bytes.
    void adc_scope_data_buffer_signal_send(QByteArray block);
    // The reply lines joined with ",".
    void Send_Pid_Data_Buffer_Signal(QString reply, connect_instrument_type instrument);
    void Send_Sweeper_Data_Buffer_Signal(QString reply, connect_instrument_type instrument);

private:
    // The poll steps that count consecutive time-outs.
    enum poll_step : int { step_pid_tcp, step_pid_serial, step_spectrum, step_oscilloscope, step_scope, poll_step_count };

    using block_signal = void (auxiliary_transfer_processer::*)(QByteArray, int, uchar);

    struct sweep_query
    {
        QString text;       // none: nothing is written
        int line_ends;      // "\r" that end the reading
        int least_bytes;    // or, when above 0, the bytes that end it
        int least_fields;
    };
    static sweep_query sweep_query_of(int instrument_type, bool tcp);

    void poll_sample_block(poll_step step, block_signal signal);
    collection read_sample_count(int instrument_type, int &sample_count);
    collection collect_sample_block(int block_size);
    collection collect_scope_block();
    void poll_pid_variant(poll_step step, bool serial);
    bool sweep_step_pending(const std::function<bool()> &commands_waiting);
    void take_sweep_reading(const sweep_query &query, int tries, bool serial);
    collection collect_reading(int line_ends, int least_bytes, int read_interval_ms);
    int reply_field_count(bool serial);
    void timed_out(poll_step step, int step_ms, int wait_below_limit_ms);

    const sweeper_dwell_state &sweeper;
    std::vector<char> frame_buffer;
    QString reply_text;
    QByteArray reply_bytes;
    // The sweeper's dwell wait: its target (the step's dwell less the reading's share) and
    // the time waited towards it; restarted whenever the target changes.
    qint64 dwell_target = 0;
    qint64 dwell_waited = 0;
    // After a reading, the wait for the window's setting of the next step: the window's count
    // of step settings when the reading went out, and the time waited.
    bool step_awaited = false;
    unsigned settings_at_reading = 0;
    qint64 step_waited = 0;
};
