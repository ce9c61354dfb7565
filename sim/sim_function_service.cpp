/*
 * Simulates the instrument's measurement functions. From the model type, which comes from the
 * model name, the constructor registers query handlers on the simulated_instrument for sample
 * blocks (SPLL?, RADC?), QK6160 scope packets (SCOP:DATA?), snapshots, PID readings and input
 * overload. It also subscribes to line_received to track the sample count, sample spacing and
 * scope rate index that the handlers read. Data is either a fixed pattern or a test wave quantized
 * the way the console decodes it, and on 60M lock-ins a bias plant replaces the test wave. Setters
 * share the test wave, plant and per-array waves under sine_mutex and the count override under
 * count_reply_mutex. For a paced plant, SPLL? must come before RADC?, because the count answer
 * claims a released block that the next block answer consumes.
 */
#include "sim_function_service.h"

#include "function_frames.h"
#include "instrument_types.h"
#include "qk6160_scope_tables.h"
#include "sim_bias_plant.h"
#include "sim_command.h"
#include "simulated_instrument.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

const QByteArray line_end("\r");
const QByteArray joined_answer_end(";");

struct model_type
{
    const char *name;
    connect_instrument_type type;
};

// Names must match exactly, case included; "PXIe" and "QK5361" both map to instrument_pxie.
constexpr model_type model_types[] = {
    {"QK5230", instrument_qk5230}, {"QK5140", instrument_qk5140}, {"QK5140D", instrument_qk5140d},
    {"QK7210", instrument_qk7210}, {"QK6140", instrument_qk6140}, {"QK6150", instrument_qk6150},
    {"QK6151", instrument_qk6151}, {"PXIe", instrument_pxie},     {"QK5361", instrument_pxie},
    {"QK5371", instrument_qk5371}, {"QK5391", instrument_qk5391}, {"QK5360", instrument_qk5360},
    {"QK6160", instrument_qk6160}, {"QK6120", instrument_qk6120}, {"QK6121", instrument_qk6121},
    {"QK6130", instrument_qk6130}, {"QK6131", instrument_qk6131},
};

// fault_from_name casts the table index to fault, so these entries must stay in the enum's order.
const char *const fault_name_table[] = {"none", "oversized-count", "short-replies", "repeated-tag"};

bool has_sample_blocks(int type)
{
    return sample_word_bytes(type) > 0;
}

// "SNAP?" of the single-channel models, "SNAPD?" of the two-channel ones.
bool answers_snap(int type)
{
    return type == instrument_qk5140 || has_sample_blocks(type);
}

bool answers_snapd(int type)
{
    return type == instrument_qk5140d || type == instrument_qk6160;
}

} // namespace

sim_function_service::sim_function_service(simulated_instrument &instrument, QObject *parent)
    : QObject(parent)
    , instrument(instrument)
    , type(instrument_type_of(instrument.model().name))
{
    // The settings listeners are connected only for the models whose handlers read those settings.
    if (has_sample_blocks(type)) {
        install_sample_blocks(instrument, type);
        connect(&instrument, &simulated_instrument::line_received, this,
                &sim_function_service::take_sampling_settings);
    }
    if (type == instrument_qk6160) {
        install_scope(instrument);
        connect(&instrument, &simulated_instrument::line_received, this, &sim_function_service::take_scope_settings);
    }
    install_snapshots(instrument, type);
}

sim_function_service::~sim_function_service() = default;

void sim_function_service::set_sample_count(int count)
{
    sample_count = count;
}

void sim_function_service::set_test_sine(std::optional<test_sine> chosen)
{
    QMutexLocker lock(&sine_mutex);
    sine = chosen;
}

void sim_function_service::set_bias_plant(std::optional<bias_plant> chosen)
{
    QMutexLocker lock(&sine_mutex);
    // A new plant starts with no released blocks, so a paced plant holds every block until
    // release_plant_blocks is called.
    plant = chosen;
    released_plant_blocks = 0;
}

void sim_function_service::release_plant_blocks(int count)
{
    QMutexLocker lock(&sine_mutex);
    // Non-positive counts are ignored; released blocks accumulate, and each is claimed by one
    // count announcement.
    if (count > 0)
        released_plant_blocks += count;
}

bool sim_function_service::plant_paced() const
{
    QMutexLocker lock(&sine_mutex);
    return plant && plant->paced && is_60m_lock_in(type);
}

void sim_function_service::set_scope_wave(int array, std::optional<test_sine> wave)
{
    // Out-of-range array indices are ignored without an error.
    if (array < 0 || array >= adc_packet_builder::arrays)
        return;
    QMutexLocker lock(&sine_mutex);
    waves_of_arrays[std::size_t(array)] = wave;
}

// Parses "amplitude,frequency[,offset]". With two parts offset_ok starts true and the offset is 0,
// so "0.5,1000" gives amplitude 0.5, frequency 1000 and offset 0.
bool sim_function_service::test_sine_from_text(const QString &text, test_sine *chosen, bool square)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool amplitude_ok = false;
    bool frequency_ok = false;
    bool offset_ok = parts.size() == 2;
    const test_sine parsed{parts.value(0).toDouble(&amplitude_ok), parts.value(1).toDouble(&frequency_ok),
                           parts.size() == 3 ? parts[2].toDouble(&offset_ok) : 0.0, square};
    // The negated comparisons also reject NaN; on failure *chosen is left untouched.
    if (parts.size() < 2 || parts.size() > 3 || !amplitude_ok || !frequency_ok || !offset_ok
        || !(parsed.amplitude >= 0) || !(parsed.frequency >= 0) || !std::isfinite(parsed.offset))
        return false;
    *chosen = parsed;
    return true;
}

void sim_function_service::take_sampling_settings(const QString &line)
{
    for (const sim_command_item &item : parse_command_line(line)) {
        bool number = false;
        const int value = item.value.toInt(&number);
        // Queries and non-integer values are skipped; SPLL is stored as sent and clamped only
        // where a block is built.
        if (item.query || !number)
            continue;
        // INTV n keeps every (n+1)-th sample, so n = 3 divides the base rate by 4; the upper bound
        // keeps n + 1 from overflowing.
        if (item.mnemonic == QLatin1String("SPLL"))
            sample_count = value;
        else if (item.mnemonic == QLatin1String("INTV") && value >= 0 && value < 1 << 30)
            sample_spacing = value + 1;
    }
}

void sim_function_service::take_scope_settings(const QString &line)
{
    for (const sim_command_item &item : parse_command_line(line)) {
        QString mnemonic = item.mnemonic;
        // Both "SCOP:RATE" and ":SCOP:RATE" are accepted.
        if (mnemonic.startsWith(QLatin1Char(':')))
            mnemonic.remove(0, 1);
        bool number = false;
        const int value = item.value.toInt(&number);
        // Only an index for which qk6160_scope_sample_rate gives a rate is kept, which
        // next_scope_packet relies on when it dereferences that rate.
        if (!item.query && number && mnemonic == QLatin1String("SCOP:RATE") && qk6160_scope_sample_rate(value))
            scope_rate_index = value;
    }
}

void sim_function_service::set_count_reply(const QByteArray &text)
{
    QMutexLocker lock(&count_reply_mutex);
    // A non-empty text replaces every computed SPLL? answer; an empty one restores them.
    count_reply = text;
}

void sim_function_service::set_fault(fault mode)
{
    fault_mode = mode;
}

bool sim_function_service::fault_from_name(const QString &name, fault *mode)
{
    for (int i = 0; i < int(std::size(fault_name_table)); ++i) {
        if (name == QLatin1String(fault_name_table[i])) {
            *mode = fault(i);
            return true;
        }
    }
    return false;
}

QStringList sim_function_service::fault_names()
{
    QStringList names;
    for (const char *name : fault_name_table)
        names.append(QLatin1String(name));
    return names;
}

int sim_function_service::blocks_served() const
{
    return served;
}

int sim_function_service::instrument_type_of(const QString &model_name)
{
    for (const model_type &row : model_types) {
        if (model_name == QLatin1String(row.name))
            return row.type;
    }
    return instrument_none;
}

int sim_function_service::max_sample_count(int instrument_type)
{
    const int width = sample_word_bytes(instrument_type);
    // Blocks hold at most 131072 bytes of samples, so 4-byte words allow 32768 samples; models
    // without sample words get 0.
    return width > 0 ? 131072 / width : 0;
}

QVector<quint32> sim_function_service::sample_codes(int instrument_type, int sample_count, quint8 tag)
{
    // The first code carries the tag and the rest are i·37 masked to the word width; for example,
    // i = 1000 on 14-bit words gives 37000 & 0x3FFF = 4232.
    const quint32 mask = sample_word_bytes(instrument_type) == 4 ? 0xFFFFFFu : 0x3FFFu;
    QVector<quint32> codes(qMax(0, sample_count));
    for (int i = 0; i < codes.size(); ++i)
        codes[i] = i == 0 ? tag : (quint32(i) * 37u) & mask;
    return codes;
}

double sim_function_service::base_sample_rate(int instrument_type)
{
    // PXIe lock-ins sample at 4 MHz and other models at 250 MHz, before the INTV division.
    return is_pxie_lock_in(instrument_type) ? 4e6 : 250e6;
}

namespace {

// The console turns a code into volts (14-bit codes in steps of 0.875 / 2^13, 24-bit codes in
// steps of 3 / (2^23 - 1), a negative value as the ones' complement of its magnitude) and
// divides them by both scale factors.
struct code_format
{
    // step is volts per code, mask the code width and largest the largest magnitude; full scale is
    // largest·step, which is 3 V for 24-bit codes and just under 0.875 V for 14-bit codes.
    double step;
    quint32 mask;
    double largest;
};

code_format code_format_of(int instrument_type)
{
    if (sample_word_bytes(instrument_type) == 4)
        return {3.0 / 8388607.0, 0xFFFFFFu, 8388607.0};
    return {0.875 / 8192.0, 0x3FFFu, 8191.0};
}

// The square wave's phase is (i f mod rate) / rate, exact for whole numbers, so its edges fall on
// the same samples in every period.
double test_signal_volts(const sim_function_service::test_sine &signal, int i, double rate)
{
    // For example, f = 1000 at rate 4000 gives phases 0, 0.25, 0.5 and 0.75, so the samples are +,
    // +, −, − amplitude.
    if (signal.square) {
        const double phase = std::fmod(double(i) * signal.frequency, rate) / rate;
        return signal.offset + (phase < 0.5 ? signal.amplitude : -signal.amplitude);
    }
    return signal.offset + signal.amplitude * std::cos(2.0 * M_PI * signal.frequency * i / rate);
}

} // namespace

double sim_function_service::test_scale_factor_2(int instrument_type, const test_sine &sine)
{
    const code_format format = code_format_of(instrument_type);
    const double peak = std::fabs(sine.offset) + std::fabs(sine.amplitude);
    double factor = scale_factor_2;
    // Halves scale_factor_2 until the scaled peak |offset|+|amplitude| fits full scale; it stops
    // at 1/1024, and sine_codes clamps whatever still does not fit.
    while (factor > 1.0 / 1024 && peak * scale_factor_1 * factor > format.largest * format.step)
        factor /= 2;
    return factor;
}

QVector<quint32> sim_function_service::sine_codes(int instrument_type, int sample_count, const test_sine &sine,
                                                  double rate)
{
    const code_format format = code_format_of(instrument_type);
    const double scale = scale_factor_1 * test_scale_factor_2(instrument_type, sine);
    QVector<quint32> codes(qMax(0, sample_count));
    for (int i = 0; i < codes.size(); ++i) {
        const double volts = test_signal_volts(sine, i, rate);
        // The magnitude is counted in whole steps and clamped to the largest code. A negative
        // value becomes the ones' complement of that magnitude, so −1 step on 14-bit words gives
        // 0x3FFE, and non-finite volts give code 0.
        const double steps = std::round(std::fabs(volts) * scale / format.step);
        const quint32 code = std::isfinite(volts) ? quint32(std::min(steps, format.largest)) : 0;
        codes[i] = volts < 0 ? ~code & format.mask : code;
    }
    return codes;
}

QByteArray sim_function_service::sample_block_for(int instrument_type, int sample_count, quint8 tag)
{
    return sample_block(instrument_type, sample_codes(instrument_type, sample_count, tag), scale_factor_1,
                        scale_factor_2, tag);
}

QByteArray sim_function_service::scope_packet(int number)
{
    adc_packet_builder packet;
    // Only one sample in 1024 is set, and its value marks the array and position; for example,
    // array 2 at index 3072 holds 2003.
    for (int array = 0; array < adc_packet_builder::arrays; ++array) {
        for (int index = 0; index < adc_packet_builder::array_samples; index += 1024)
            packet.set_sample(array, index, qint16(array * 1000 + index / 1024));
    }
    // Trailer 0 carries the packet number.
    packet.set_trailer(0, number);
    return packet.packet();
}

// The console keeps a raw sample as raw / 65536 and multiplies it by its source's factor.
double sim_function_service::scope_scale_factor(const test_sine &wave)
{
    const double peak = std::fabs(wave.offset) + std::fabs(wave.amplitude);
    double step = 1.0;
    // Searches powers of two downward from 1 for the step at which the peak fits within 32767
    // steps but not within 32767 half steps. A peak of 1 stops at step 2^-14, giving factor 4 and
    // a raw peak of 16384; a zero peak stops at the 1e-12 floor.
    while (step > 1e-12 && peak / (step / 2) <= 32767.0)
        step /= 2;
    return step * 65536;
}

QByteArray sim_function_service::scope_packet(const scope_waves &waves, double rate)
{
    adc_packet_builder packet;
    for (int array = 0; array < adc_packet_builder::arrays; ++array) {
        const std::optional<test_sine> &wave = waves[std::size_t(array)];
        // Arrays without a wave get the marker pattern and factor 1.
        if (!wave) {
            for (int index = 0; index < adc_packet_builder::array_samples; index += 1024)
                packet.set_sample(array, index, qint16(array * 1000 + index / 1024));
            packet.set_trailer(array, 1.0);
            continue;
        }
        const double factor = scope_scale_factor(*wave);
        const double step = factor / 65536;
        for (int index = 0; index < adc_packet_builder::array_samples; ++index) {
            const double raw = std::round(test_signal_volts(*wave, index, rate) / step);
            // Raw values are clamped to ±32767, and non-finite ones become 0.
            packet.set_sample(array, index, qint16(std::isfinite(raw) ? std::clamp(raw, -32767.0, 32767.0) : 0.0));
        }
        packet.set_trailer(array, factor);
    }
    return packet.packet();
}

namespace {

bool same_wave(const std::optional<sim_function_service::test_sine> &a,
               const std::optional<sim_function_service::test_sine> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->amplitude == b->amplitude && a->frequency == b->frequency && a->offset == b->offset
           && a->square == b->square;
}

} // namespace

// Sampling the waves is the costly part: the same waves at the same rate give the same packet.
QByteArray sim_function_service::next_scope_packet()
{
    ++scope_packets;
    scope_waves waves;
    {
        QMutexLocker lock(&sine_mutex);
        waves = waves_of_arrays;
        // Array 0 falls back to the plain test sine when no wave was set for it.
        if (!waves[0])
            waves[0] = sine;
    }
    // With no waves at all, a freshly numbered marker packet is built on every call.
    if (std::none_of(waves.begin(), waves.end(), [](const auto &wave) { return bool(wave); }))
        return scope_packet(scope_packets);
    const int rate_index = scope_rate_index;
    // The cached packet is reused only when the rate index and every array's wave match the ones
    // it was built from.
    const bool same = wave_packet_rate_index == rate_index
                      && std::equal(waves.begin(), waves.end(), wave_packet_waves.begin(), same_wave);
    if (!same) {
        wave_packet = scope_packet(waves, *qk6160_scope_sample_rate(rate_index));
        wave_packet_waves = waves;
        wave_packet_rate_index = rate_index;
    }
    return wave_packet;
}

double sim_function_service::snapshot_value(int channel, int parameter)
{
    // For example, channel 2 and parameter 3 give 1.004.
    return 0.001 * (parameter + 1) + 0.5 * channel;
}

sim_function_service::sweep_reading sim_function_service::sweep_response(double frequency)
{
    constexpr double amplitude = 0.01;
    constexpr double quality = 5;
    // A resonance with quality 5. At the resonance frequency the detuning is 0, giving x = 0.01, y
    // = 0, r = 0.01 and θ = 0; a detuning of 1 gives x = 0.005, y = −0.005 and θ = −45°.
    const double detuning = quality * (frequency / resonance_frequency - resonance_frequency / frequency);
    const double denominator = 1 + detuning * detuning;
    const double x = amplitude / denominator;
    const double y = -amplitude * detuning / denominator;
    return {x, y, std::hypot(x, y), std::atan2(y, x) * 180 / M_PI};
}

std::optional<double> sim_function_service::swept_snapshot_value(int instrument_type, int parameter, double frequency)
{
    // Parameters of X, Y, R, θ and the measured frequency; -1 where the model has none.
    std::array<int, 5> parameters{0, 1, -1, -1, 4};
    // Each model overrides the default layout; for example, on the QK5140 parameter 5 answers the
    // frequency.
    if (instrument_type == instrument_qk5140)
        parameters = {1, 2, -1, -1, 5};
    else if (instrument_type == instrument_qk6160)
        parameters = {0, 1, 2, 3, 4};
    else if (is_pxie_lock_in(instrument_type))
        parameters = {0, 1, -1, -1, 34};
    // Without a positive frequency, or for an unmapped parameter, nullopt makes snapshot_answer
    // fall back to snapshot_value.
    if (!(frequency > 0))
        return std::nullopt;
    const sweep_reading reading = sweep_response(frequency);
    const std::array<double, 5> values{reading.x, reading.y, reading.r, reading.theta, frequency};
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i] == parameter)
            return values[i];
    }
    return std::nullopt;
}

double sim_function_service::pid_reading(int channel)
{
    return 0.25 + channel;
}

int sim_function_service::input_overload(int channel)
{
    return channel == 1 ? 0 : 257;  // the QK6160 keeps the low byte
}

// ---- Handlers ------------------------------------------------------------------------------

void sim_function_service::install_sample_blocks(simulated_instrument &instrument, int instrument_type)
{
    // SPLL? reports the sample count and RADC? serves the block; with a paced plant they must
    // alternate in that order.
    instrument.set_query_handler(QStringLiteral("SPLL"), [this, instrument_type](const sim_command_item &, sim_link) {
        return count_answer(instrument_type);
    });
    instrument.set_query_handler(QStringLiteral("RADC"), [this, instrument_type](const sim_command_item &, sim_link) {
        return block_answer(instrument_type);
    });
}

void sim_function_service::install_scope(simulated_instrument &instrument)
{
    instrument.set_query_handler(QStringLiteral("SCOP:DATA"), [this](const sim_command_item &, sim_link) {
        // served counts scope packets as well as sample blocks; the short_replies fault drops the
        // packet's last byte.
        ++served;
        QByteArray packet = next_scope_packet();
        if (fault_mode == fault::short_replies)
            packet.chop(1);
        return packet;
    });
}

void sim_function_service::install_snapshots(simulated_instrument &instrument, int instrument_type)
{
    // On the QK6160, SNAPD answers end with ";" rather than "\r", so they join the answers that
    // follow instead of ending the line.
    const QByteArray snapd_end = instrument_type == instrument_qk6160 ? joined_answer_end : line_end;
    if (answers_snap(instrument_type)) {
        instrument.set_query_handler(QStringLiteral("SNAP"), [this](const sim_command_item &query, sim_link) {
            return snapshot_answer(0, query.selector.split(QLatin1Char(',')), line_end);
        });
    }
    if (answers_snapd(instrument_type)) {
        instrument.set_query_handler(QStringLiteral("SNAPD"), [this, snapd_end](const sim_command_item &query, sim_link) {
            QStringList parameters = query.selector.split(QLatin1Char(','));
            // The first selector field is the channel and the rest are parameter indices; SNAP
            // always uses channel 0.
            const int channel = parameters.takeFirst().toInt();
            return snapshot_answer(channel, parameters, snapd_end);
        });
    }
    if (is_pxie_lock_in(instrument_type)) {
        // "*PID?<c>,16" reads the loop; any other field answers what "*PID<c>,<f>,<v>" stored.
        instrument.set_query_handler(QStringLiteral("*PID"), [&instrument](const sim_command_item &query, sim_link) {
            const int channel = query.selector.section(QLatin1Char(','), 0, 0).toInt();
            if (query.selector.section(QLatin1Char(','), 1) == QLatin1String("16"))
                return function_reply_text({pid_reading(channel)}).toUtf8() + line_end;
            // A field that was never stored answers 0.
            const QString stored = instrument.stored_value(query.mnemonic + QLatin1Char('#') + query.selector);
            return (stored.isEmpty() ? QStringLiteral("0") : stored).toUtf8() + line_end;
        });
    }
    if (instrument_type == instrument_qk6160) {
        instrument.set_query_handler(QStringLiteral("INOVD"), [](const sim_command_item &query, sim_link) {
            const int channel = query.selector.toInt();
            // Channel 2 ends the line and the other channels end with ";", so a channel 1 answer
            // followed by a channel 2 answer forms one line.
            return QByteArray::number(input_overload(channel)) + (channel == 2 ? line_end : joined_answer_end);
        });
    }
}

QByteArray sim_function_service::count_answer(int instrument_type)
{
    {
        QMutexLocker lock(&count_reply_mutex);
        // An override from set_count_reply takes precedence over faults and pacing.
        if (!count_reply.isEmpty())
            return count_reply + line_end;
    }
    const int most = max_sample_count(instrument_type);
    // The oversized_count fault announces one sample more than the limit.
    if (fault_mode == fault::oversized_count)
        return QByteArray::number(most + 1) + line_end;
    return QByteArray::number(announced_sample_count(instrument_type)) + line_end;
}

int sim_function_service::announced_sample_count(int instrument_type)
{
    const int count = std::clamp(int(sample_count), 1, max_sample_count(instrument_type));
    if (!plant_paced())
        return count;
    // Claims one released plant block per announcement. While the claim stands, repeated SPLL?
    // queries announce the full count without using another block, until block_answer clears the
    // claim.
    if (!plant_block_announced) {
        QMutexLocker lock(&sine_mutex);
        plant_block_announced = released_plant_blocks > 0;
        if (plant_block_announced)
            --released_plant_blocks;
    }
    // Without a claimed block, paced_short_block_samples is announced instead of the full count.
    return plant_block_announced ? count : paced_short_block_samples;
}

QByteArray sim_function_service::block_answer(int instrument_type)
{
    ++served;
    // std::exchange clears the claim, so each announced block serves one RADC?; a block without a
    // claim is held and uses the short count.
    const bool held = plant_paced() && !std::exchange(plant_block_announced, false);
    const int count =
        held ? paced_short_block_samples : std::clamp(int(sample_count), 1, max_sample_count(instrument_type));
    // Held blocks and the repeated_tag fault reuse the last tag; before any tag has been issued
    // (tag 0), a new one is drawn.
    const quint8 block_tag = (fault_mode == fault::repeated_tag || held) && tag != 0 ? tag : next_tag();
    std::optional<test_sine> chosen;
    {
        QMutexLocker lock(&sine_mutex);
        chosen = sine;
        if (plant && is_60m_lock_in(instrument_type)) {
            // The noise is a uniform draw in [−1, 1) scaled by plant->noise; the plant's level
            // plus this noise becomes a DC offset with zero amplitude.
            const double noise = plant->noise * (2 * plant_noise.generateDouble() - 1);
            chosen = test_sine{0, 1000, sim_bias_plant::level(instrument) + noise};
        }
    }
    // For example, a spacing of 4 on a 250 MHz model gives 62.5 MHz, which sets the test wave's
    // period in samples.
    const double rate = base_sample_rate(instrument_type) / sample_spacing;
    QByteArray block = chosen ? sample_block(instrument_type, sine_codes(instrument_type, count, *chosen, rate),
                                             scale_factor_1, test_scale_factor_2(instrument_type, *chosen), block_tag)
                              : sample_block_for(instrument_type, count, block_tag);
    // The short_replies fault drops the block's final byte.
    if (fault_mode == fault::short_replies)
        block.chop(1);
    return block;
}

QByteArray sim_function_service::snapshot_answer(int channel, const QStringList &parameters,
                                                 const QByteArray &end) const
{
    const std::optional<double> frequency = set_frequency(channel);
    QVector<double> values;
    for (const QString &parameter : parameters) {
        bool number = false;
        const int index = parameter.toInt(&number);
        std::optional<double> swept;
        // Non-numeric parameters answer 0.0.
        if (number && frequency)
            swept = swept_snapshot_value(type, index, *frequency);
        values.append(swept ? *swept : number ? snapshot_value(channel, index) : 0.0);
    }
    // The short_replies fault drops the last value.
    if (fault_mode == fault::short_replies && !values.isEmpty())
        values.removeLast();
    return function_reply_text(values).toUtf8() + end;
}

std::optional<double> sim_function_service::set_frequency(int channel) const
{
    QString text = instrument.stored_value(QStringLiteral("FREQD#%1").arg(channel));
    // Channels 0 and 1 fall back to the single-channel FREQ setting.
    if (text.isEmpty() && channel <= 1)
        text = instrument.stored_value(QStringLiteral("FREQ"));
    bool number = false;
    const double frequency = text.toDouble(&number);
    // Absent, non-numeric, non-finite or non-positive text gives no frequency.
    if (!number || !std::isfinite(frequency) || frequency <= 0)
        return std::nullopt;
    return frequency;
}

quint8 sim_function_service::next_tag()
{
    // Tags cycle through 1 to 255 and never return to 0, so a tag of 0 means no block has been
    // tagged yet.
    tag = tag == 255 ? 1 : tag + 1;
    return tag;
}
