#pragma once

#include "sim_test_wave.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

class simulated_instrument;
struct sim_command_item;

// Answers a simulated instrument's function data queries as its model does:
//   QK6140, QK6150, QK6151,  "SPLL?": the sample count of the next block;
//   PXIe, QK5361/71/91       "RADC?": one sample block (sample_block) with the next tag byte,
//                            counting from 1 and passing over 0; a test wave, when one is
//                            chosen, in place of the tagged ramp. "SPLL<n>" sets the count,
//                            "INTV<k>" the wave's sample spacing (k + 1 base samples)
//   QK6160                   "SCOP:DATA?": one converter packet (adc_packet_builder), trailer
//                            value 0 numbering the packets from 1
//   PXIe, QK5361/71/91       "*PID?<channel>,16": the PID reading of that channel
//   QK5140, QK6140..QK6151,  "SNAP?<parameters>": one value per parameter
//   PXIe, QK5361/71/91
//   QK5140D, QK6160          "SNAPD?<channel>,<parameters>": likewise for that channel
//   QK6160                   "INOVD?<channel>": the input overload; the QK6160 answers its
//                            sweep reading in one line, so "SNAPD?" and "INOVD?1" answers end
//                            in ";" and only "INOVD?2" ends the line
// The other queries of a sweep reading ("RALL?", "RSTU?", "INOV?", "OVLD?") are the model's
// data queries or stored values. Values are formatted with function_reply_text.
// The service lives on the instrument's thread; the switches and the counter may be used from
// any thread.
class sim_function_service : public QObject
{
    Q_OBJECT

public:
    static constexpr int default_sample_count = 4096;
    static constexpr double scale_factor_1 = 0.5;
    static constexpr double scale_factor_2 = 4.0;

    enum class fault {
        none,
        oversized_count,  // "SPLL?" reports one sample more than a block of the model may hold
        short_replies,    // blocks and packets lack their last byte, snapshot answers their last value
        repeated_tag,     // every sample block carries the tag of the one before
    };

    // Installs the handlers of the instrument's model; a model without function data gets none.
    explicit sim_function_service(simulated_instrument &instrument, QObject *parent = nullptr);
    ~sim_function_service() override;

    // The samples of every block, 1 to the model's most (values outside are clamped).
    void set_sample_count(int count);
    int sample_count_setting() const;
    // Base samples between two samples of a test wave's block, 1 .. 2^18 (values outside are
    // held there).
    void set_sample_spacing(int spacing);
    int sample_spacing() const;
    // Written into every later block; a wave that is not active brings the tagged ramp back.
    void set_test_wave(const sim_test_wave &wave);
    // "SPLL?" answers this text (and "\r") in place of the count; empty: the count.
    void set_count_reply(const QByteArray &text);
    void set_fault(fault mode);
    static bool fault_from_name(const QString &name, fault *mode);
    static QStringList fault_names();

    // Sample blocks and converter packets sent so far.
    int blocks_served() const;

    // The model's console type (connect_instrument_type) of a model name; 0 for none.
    static int instrument_type_of(const QString &model_name);
    // Most samples of one block: 65536 two-byte words, or 32768 four-byte words for the PXIe
    // lock-ins; 0 for a model without sample blocks.
    static int max_sample_count(int instrument_type);
    // What "RADC?" sends for a block with that count and tag.
    static QByteArray sample_block_for(int instrument_type, int sample_count, quint8 tag);
    // Sample code i of a block: the block's number (tag) in code 0, then a ramp.
    static QVector<quint32> sample_codes(int instrument_type, int sample_count, quint8 tag);
    // What "SCOP:DATA?" sends as packet number (from 1).
    static QByteArray scope_packet(int number);
    // The value of snapshot parameter p of channel c (channel 0 for the single-channel "SNAP?").
    static double snapshot_value(int channel, int parameter);
    static double pid_reading(int channel);
    static int input_overload(int channel);

private:
    void install_sample_blocks(simulated_instrument &instrument, int instrument_type);
    void install_scope(simulated_instrument &instrument);
    void install_snapshots(simulated_instrument &instrument, int instrument_type);
    // The settings of a line the instrument took: "SPLL<n>" and "INTV<k>".
    void take_sample_settings(const QString &line);

    QByteArray count_answer(int instrument_type) const;
    QByteArray block_answer(int instrument_type);
    QByteArray snapshot_answer(int channel, const QStringList &parameters, const QByteArray &end) const;
    quint8 next_tag();

    std::atomic<int> sample_count{default_sample_count};
    std::atomic<int> spacing{1};
    mutable QMutex wave_mutex;
    sim_test_wave wave;
    std::atomic<fault> fault_mode{fault::none};
    std::atomic<int> served{0};
    mutable QMutex count_reply_mutex;
    QByteArray count_reply;
    quint8 tag = 0;
    int scope_packets = 0;
};
