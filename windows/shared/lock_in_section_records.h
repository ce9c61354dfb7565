#ifndef LOCK_IN_SECTION_RECORDS_H
#define LOCK_IN_SECTION_RECORDS_H

// The five parameter records of a single-channel text-protocol window (QK5140, QK5230), referred
// to in the order of its settings file's sections and of its configuration lines: input, reference,
// sine output, channel outputs, demodulator.
template <typename Prime, typename Frequency, typename Sineout, typename ChannelOut, typename Demodulator>
struct lock_in_section_records
{
    Prime &prime_amplifier;
    Frequency &frequency;
    Sineout &sineout;
    ChannelOut &channel_out;
    Demodulator &demodulator;
};

#endif
