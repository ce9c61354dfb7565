#pragma once

#include "link_step_exchange.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// Raised by a poll step at its fifth consecutive time-out and caught by the same step,
// which then reports the link lost.
struct lock_in_except
{
    int code = 0;
};

// The lock-in models' set-up and poll steps (work modes 3 to 20) of the communication
// thread. A set-up step writes the configuration lines its window handed over with the
// work mode, a pause after each; a poll step asks for the newest data, collects the answer
// (a binary frame, several frames, a text reply or the hub's chunk streams), emits a copy
// of it for the data store's decoder and paces itself. Lives on the communication thread
// and reaches the instrument only through the connection dialog's link facade.
class lock_in_transfer_processer : public QObject, public link_step_exchange
{
    Q_OBJECT

public:
    // Binary answers are collected here; a read never goes past it.
    static constexpr int frame_buffer_size = 545312;

    static constexpr int qk6151_serial_frame_size = 8192;
    static constexpr int qk6151_tcp_frame_size = 16384;
    static constexpr int pxie_tcp_frame_size = 32768;
    static constexpr int qk5140d_frame_size = 12288;
    static constexpr int qk6160_frame_size = 20000;
    static constexpr int qk6120_frame_size = 32768;
    static constexpr int bias_table_entries = 70;

    explicit lock_in_transfer_processer(worker_sleeper &sleeper);
    ~lock_in_transfer_processer() override;

    // Set-up steps: lines are the window's configuration lines, without "\r".
    void setup_qk6151(const QStringList &lines);
    void setup_pxie(const QStringList &lines);
    void setup_hub(const QStringList &lines);
    void setup_qk5140(const QStringList &lines);
    void setup_qk5140d(const QStringList &lines);
    void setup_qk5230(const QStringList &lines);
    void setup_qk7210(const QStringList &lines);
    void setup_qk6160();
    void setup_qk6120(const QStringList &lines);

    // Poll steps; the model's step picks the variant of the link in use.
    void poll_qk6151();
    void poll_qk6151_serial();
    void poll_qk6151_tcp();
    void poll_pxie();
    void poll_pxie_serial();
    void poll_pxie_tcp();
    // commands: the pending command text that rides along with the data query.
    void poll_hub(const QString &commands);
    void poll_qk5140();
    void poll_qk5140d();
    void poll_qk5230();
    void poll_qk7210();
    void poll_qk6160();
    void poll_qk6160_frames();
    void poll_qk6120();
    void poll_qk6120_serial();
    void poll_qk6120_tcp();

signals:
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
    // Both QK6120 poll steps, serial and TCP.
    void Send_Qk6120_Usb_Data_Buffer_Signal(QByteArray frame);
    void Send_Bias_Initial_Signal(QString bias_text);

private:
    // The poll steps, each with its own count of consecutive time-outs.
    enum poll_step : int {
        step_qk6151_serial,
        step_qk6151_tcp,
        step_pxie_serial,
        step_pxie_tcp,
        step_hub,
        step_qk5140,
        step_qk5140d,
        step_qk5230,
        step_qk7210,
        step_qk6160,
        step_qk6120_serial,
        step_qk6120_tcp,
        poll_step_count
    };

    using frame_signal = void (lock_in_transfer_processer::*)(QByteArray);
    using text_signal = void (lock_in_transfer_processer::*)(QString);

    struct frame_step
    {
        poll_step step;
        int frame_size;
        int read_interval_ms;
        int step_ms;
        frame_signal signal;
    };

    struct text_step
    {
        poll_step step;
        QString query;
        int replies;
        int least_fields;
        text_signal signal;
    };

    void poll_fixed_frame(const frame_step &step, int dropping_reads, bool read_while_data_comes);
    void poll_frames_on_demand(const frame_step &step);
    void poll_text(const text_step &step);
    collection collect_fixed_frame(const frame_step &step, bool read_while_data_comes);
    collection collect_frames_on_demand(int frame_size);
    collection collect_text(int replies);
    collection collect_hub_chunks();
    collection collect_qk6160_frame();
    int read_into_frame_buffer(int received);
    void timed_out(poll_step step, int step_ms, int wait_below_limit_ms = 0);

    void drain_received();
    QString read_bias_table();
    QString take_reply_line(QString &pending, const link_timing &timing);
    void handshake_identification(const link_timing &timing);

    std::vector<char> frame_buffer;
    int received_bytes = 0;   // of the last frames-on-demand collection
    QString reply_text;
    QByteArray reply_bytes;
};
