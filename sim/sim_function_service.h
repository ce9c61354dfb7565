#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <atomic>
#include <optional>

class simulated_instrument;
struct sim_command_item;

// Answers a simulated instrument's function data queries as its model does:
//   QK6140, QK6150, QK6151,  "SPLL?": the sample count of the next block ("SPLL<n>" sets it);
//   PXIe, QK5361/71/91       "RADC?": one sample block (sample_block) with the next tag byte,
//                            counting from 1 and passing over 0: a ramp, or a test sine
//                            sampled at the base rate over the "INTV<k>" spacing k + 1
//   QK6160                   "SCOP:DATA?": one converter packet (adc_packet_builder), trailer
//                            value 0 numbering the packets from 1; or, with a wave chosen for
//                            a converter array, the waves sampled at the ":SCOP:RATE" set and
//                            trailer values 0..3 the arrays' scale factors
//   PXIe, QK5361/71/91       "*PID?<channel>,16": the PID reading of that channel; "*PID?<c>,<f>"
//                            of another field answers what "*PID<c>,<f>,<v>" stored ("0" before)
//   QK5140, QK6140..QK6151,  "SNAP?<parameters>": one value per parameter
//   PXIe, QK5361/71/91
//   QK5140D, QK6160          "SNAPD?<channel>,<parameters>": likewise for that channel
//   QK6160                   "INOVD?<channel>": the input overload; the QK6160 answers its
//                            sweep reading in one line, so "SNAPD?" and "INOVD?1" answers end
//                            in ";" and only "INOVD?2" ends the line
// Once a reference frequency is set ("FREQ<f>", or "FREQD<c>,<f>" for channel c), the snapshot
// parameters of the first demodulator's X, Y (and on the QK6160 R and θ) follow the sweep
// response at that frequency, and the measured-frequency parameter answers it; before that, and
// for every other parameter, the values are fixed (snapshot_value).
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

    // A test signal in the sample blocks: amplitude and offset in volts (as the console's store
    // holds the samples), frequency in hertz. A sine offset + amplitude x cos(2 pi f t), or with
    // `square` a square wave of the same phase: offset + amplitude for the first half of each
    // period, offset - amplitude for the second.
    struct test_sine
    {
        double amplitude;
        double frequency;
        double offset = 0;
        bool square = false;
    };

    // Installs the handlers of the instrument's model; a model without function data gets none.
    explicit sim_function_service(simulated_instrument &instrument, QObject *parent = nullptr);
    ~sim_function_service() override;

    // The samples of every block, 1 to the model's most (values outside are clamped). An "SPLL<n>"
    // setting the instrument takes sets it too.
    void set_sample_count(int count);
    // Blocks carry this sine from now on in place of the ramp; none: the ramp again.
    void set_test_sine(std::optional<test_sine> sine);
    // The wave of QK6160 converter array 0..3 (A..D) from now on; none: array A takes the test
    // sine, the others their fixed pattern. While any array has a wave, the packets carry the
    // waves sampled at the rate of the stored ":SCOP:RATE" index, and trailer values 0..3 are the
    // arrays' scale factors (scope_scale_factor; 1 for an array without a wave).
    void set_scope_wave(int array, std::optional<test_sine> wave);
    // The input offset plant of the QK6140 to QK6151 (sim_bias_plant): while on, every block is
    // level that the plant gives for the instrument's settings, plus noise drawn evenly from
    // -noise..noise volts once a block, in place of the ramp or the test signal. Off by default.
    // A paced plant gives its level only to the blocks release_plant_blocks lets through, one to
    // each "SPLL?" that finds one released (until a "RADC?" serves it, so a count answer that
    // went astray loses none). Every other block is held back: it holds
    // paced_short_block_samples samples, too few for the console's measurements, which leave out
    // six at each end, and carries the tag of the block before, so the console takes it for that
    // one and drops it. A test so lets a measurement come only once the instrument has taken what
    // the one before made the console send, and however late the console takes its blocks, no
    // held-back one pushes a released one out of its ring.
    struct bias_plant
    {
        double noise = 0;
        bool paced = false;
    };
    static constexpr int paced_short_block_samples = 12;
    // A new plant starts with no block released.
    void set_bias_plant(std::optional<bias_plant> plant);
    void release_plant_blocks(int count);
    // "AMPLITUDE,FREQUENCY[,OFFSET]", such as "0.25,7812500" or "0.5,1250000,0.5", with `square`
    // the signal's form; false for anything else.
    static bool test_sine_from_text(const QString &text, test_sine *sine, bool square = false);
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
    // The samples of a test signal at `rate` samples per second, as the model's codes that the
    // console turns back, with the scale factors of test_scale_factor_2, into its volts at
    // t = i / rate (to the converter's step).
    static QVector<quint32> sine_codes(int instrument_type, int sample_count, const test_sine &sine, double rate);
    // Scale factor 2 of a test signal's blocks: 4 (with scale factor 1 that doubles the volts
    // before they become codes), halved until the signal's peak fits the codes.
    static double test_scale_factor_2(int instrument_type, const test_sine &sine);
    // The undecimated sample rate: 250 MHz for the QK6140 to QK6151, 4 MHz for the PXIe lock-ins.
    static double base_sample_rate(int instrument_type);
    // What "SCOP:DATA?" sends as packet number (from 1).
    static QByteArray scope_packet(int number);
    // A packet of the arrays' waves at `rate` samples per second (arrays without one keep the
    // fixed pattern).
    using scope_waves = std::array<std::optional<test_sine>, 4>;
    static QByteArray scope_packet(const scope_waves &waves, double rate);
    // The trailer factor of a wave's array: the console keeps a raw sample as raw / 65536 and
    // multiplies it by this; the raw step in volts is halved from 1 while the wave's peak still
    // fits the 16-bit samples.
    static double scope_scale_factor(const test_sine &wave);
    // The value of snapshot parameter p of channel c (channel 0 for the single-channel "SNAP?").
    static double snapshot_value(int channel, int parameter);
    // The sweep response: a resonance at resonance_frequency, X and Y in volts, R and θ (degrees)
    // from them.
    static constexpr double resonance_frequency = 5000;
    struct sweep_reading
    {
        double x, y, r, theta;
    };
    static sweep_reading sweep_response(double frequency);
    // The value parameter p answers at reference frequency f on the model, if it follows the
    // sweep (X, Y, R, θ of the first demodulator, the measured frequency); nothing otherwise.
    static std::optional<double> swept_snapshot_value(int instrument_type, int parameter, double frequency);
    static double pid_reading(int channel);
    static int input_overload(int channel);

private:
    void install_sample_blocks(simulated_instrument &instrument, int instrument_type);
    void install_scope(simulated_instrument &instrument);
    void install_snapshots(simulated_instrument &instrument, int instrument_type);

    // "SPLL<n>" and "INTV<k>" settings of a line the instrument took.
    void take_sampling_settings(const QString &line);
    // The ":SCOP:RATE" index of a line the QK6160 took.
    void take_scope_settings(const QString &line);
    QByteArray next_scope_packet();
    QByteArray count_answer(int instrument_type);
    QByteArray block_answer(int instrument_type);
    // The samples of the block a "SPLL?" announces now.
    int announced_sample_count(int instrument_type);
    bool plant_paced() const;
    QByteArray snapshot_answer(int channel, const QStringList &parameters, const QByteArray &end) const;
    // The reference frequency set for a snapshot channel (0: the single-channel "SNAP?"), if any.
    std::optional<double> set_frequency(int channel) const;
    quint8 next_tag();

    std::atomic<int> sample_count{default_sample_count};
    std::atomic<int> sample_spacing{1};
    mutable QMutex sine_mutex;
    std::optional<test_sine> sine;
    std::optional<bias_plant> plant;
    int released_plant_blocks = 0;
    // A "SPLL?" announced a released block of the paced plant, which no "RADC?" served yet
    // (the instrument's thread only).
    bool plant_block_announced = false;
    QRandomGenerator plant_noise{20261213};
    scope_waves waves_of_arrays;
    std::atomic<int> scope_rate_index{0};
    // The last packet of waves, served again while the waves and the rate stay as they were.
    QByteArray wave_packet;
    scope_waves wave_packet_waves;
    int wave_packet_rate_index = -1;
    std::atomic<fault> fault_mode{fault::none};
    std::atomic<int> served{0};
    mutable QMutex count_reply_mutex;
    QByteArray count_reply;
    quint8 tag = 0;
    int scope_packets = 0;
    simulated_instrument &instrument;
    const int type;
};
