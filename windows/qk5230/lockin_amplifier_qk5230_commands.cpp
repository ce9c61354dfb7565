// The QK5230 window's commands: each setting goes out with its read-back query, and the query
// is kept until its answer comes, which the same table reads and hands to its row's handler
// (_replies.cpp).

#include "lockin_amplifier_qk5230.h"

#include <iterator>

// Looks up the row for a reply code: the command mnemonic, how many fields its answer carries, the
// kind of each field and the handler that takes them. Because lookup is by position, rows must
// keep the order of reply_code; a row inserted elsewhere would hand every later answer to the
// wrong handler.
const Lockin_amplifier_qk5230::reply_row *Lockin_amplifier_qk5230::find_reply_row(reply_code code)
{
    using k = number_kind;
    // Indexed by code - 1.
    using w = Lockin_amplifier_qk5230;
    // Static, so the table is built once and shared by every call. Each row's count must match the
    // kinds listed, as OEXP's two fields, a single and a signed 32-bit value, show.
    static const reply_row rows[] = {
        {"ISRC", 1, {k::unsigned_32}, &w::apply_input_source_reply},
        {"IGND", 1, {k::unsigned_32}, &w::apply_grounding_reply},
        {"ICPL", 1, {k::unsigned_32}, &w::apply_coupling_reply},
        {"OFSL", 1, {k::unsigned_32}, &w::apply_filter_slope_reply},
        {"OFLT", 1, {k::unsigned_32}, &w::apply_time_constant_reply},
        {"SYNC", 1, {k::unsigned_32}, &w::apply_sync_filter_reply},
        {"SENS", 1, {k::unsigned_32}, &w::apply_sensitivity_reply},
        {"RMOD", 1, {k::unsigned_32}, &w::apply_reserve_reply},
        {"ILIN", 1, {k::unsigned_32}, &w::apply_notch_reply},
        {"PHAS", 1, {k::single}, &w::apply_phase_reply},
        {"FMOD", 1, {k::signed_32}, &w::apply_reference_source_reply},
        {"RSLP", 1, {k::signed_32}, &w::apply_trigger_mode_reply},
        {"FREQ", 1, {k::double_precision}, &w::apply_frequency_reply},
        {"SLVL", 1, {k::single}, &w::apply_sine_amplitude_reply},
        {"FPOP", 1, {k::signed_32}, &w::apply_output_source_reply},
        {"OEXP", 2, {k::single, k::signed_32}, &w::apply_offset_expand_reply},
        {"HARM", 1, {k::unsigned_16}, &w::apply_harmonic_reply},
    };
    return reply_row_of(rows, code);
}

// A field count other than the row's, or a field that does not read as its kind, leaves
// everything as it was.
void Lockin_amplifier_qk5230::apply_reply(const pending_reply &entry, const QString &answer)
{
    // The pending entry carries the channel the setting went out on, so a per-channel answer such
    // as OEXP reaches the same output channel.
    apply_row_answer(*this, find_reply_row(entry.code), answer, entry.channel);
}

void Lockin_amplifier_qk5230::send_setting(reply_code code, const QString &value, int channel)
{
    // A channel of 0 or below sends no argument; channel 2 sends the argument "2".
    const QString argument = channel > 0 ? QString::number(channel) : QString();
    // The pending entry records the code and channel, so the answer can later be matched to this
    // row and channel.
    const QString command =
        pending_row_setting(pending_replies, find_reply_row(code), value, argument, pending_reply{code, channel});
    // An empty command means none was built, and nothing is emitted.
    if (!command.isEmpty())
        emit Send_Instrument_Command(command);
}

void Lockin_amplifier_qk5230::send_list_choice(reply_code code, int index, int item_count, int value_offset)
{
    // A value is sent only when the helper returns one for this index, list size and offset.
    if (const std::optional<QString> value = list_choice_value(index, item_count, value_offset))
        send_setting(code, *value);
}

// Type 0 to 8 maps onto codes 1 to 9; for example type 6 becomes code 7, the SENS row. Any other
// type is dropped.
void Lockin_amplifier_qk5230::send_prime_amplifier_command(const QString &value, int type)
{
    // The types follow the first nine rows of the reply table.
    if (type >= 0 && type <= int(reply_code::notch) - 1)
        send_setting(reply_code(type + 1), value);
}

void Lockin_amplifier_qk5230::send_frequency_command(const QString &value, int type)
{
    // Types 0 to 3 are phase, trigger mode, reference source and frequency, an order unlike the
    // table's; any other type sends nothing.
    static const reply_code codes[] = {reply_code::phase, reply_code::trigger_mode, reply_code::reference_source,
                                       reply_code::frequency};
    if (type >= 0 && type < int(std::size(codes)))
        send_setting(codes[type], value);
}

void Lockin_amplifier_qk5230::send_sineout_command(const QString &value, int type)
{
    // Only the amplitude type has a command; every other type is ignored.
    constexpr int amplitude_type = 2;
    if (type == amplitude_type)
        send_setting(reply_code::sine_amplitude, value);
}

void Lockin_amplifier_qk5230::send_channel_out_command(const QString &value, int channel, int type)
{
    // Channels outside 1 to the output channel count are dropped before any command is built.
    if (channel < 1 || channel > qk5230::list_size::output_channel)
        return;
    // Type 0 sets the output source and type 1 the offset and expand, both with the channel as
    // argument; other types send nothing.
    if (type == 0)
        send_setting(reply_code::output_source, value, channel);
    else if (type == 1)
        send_setting(reply_code::offset_expand, value, channel);
}

void Lockin_amplifier_qk5230::send_demodulator_command(const QString &value, int type)
{
    // Only type 0, the harmonic, sends anything.
    if (type == 0)
        send_setting(reply_code::harmonic, value);
}
