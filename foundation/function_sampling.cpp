/*
 * Maps instrument types to sampling families, turns list indices into sample lengths and
 * decimations, and builds the text of the sampling commands; every function is pure.
 */
#include "function_sampling.h"

#include "instrument_types.h"

namespace {

constexpr int shortest_listed_length = 4096;

} // namespace

sampling_family sampling_family_of(int instrument_type)
{
    if (is_60m_lock_in(instrument_type))
        return sampling_family::lockin_60m;
    if (is_pxie_lock_in(instrument_type))
        return sampling_family::pxie;
    return sampling_family::none;
}

int lockin_60m_sample_length(int index)
{
    constexpr int lengths[] = {32768, 16384, 8192, shortest_listed_length};
    // An index outside 0 .. 3 falls back to the shortest length, 4096, just as every PXIe index
    // but 0 does below.
    return index >= 0 && index < 4 ? lengths[index] : shortest_listed_length;
}

int pxie_sample_length(int index)
{
    return index == 0 ? 8192 : shortest_listed_length;
}

int longest_sample_length(sampling_family family)
{
    return family == sampling_family::pxie ? pxie_sample_length(0) : lockin_60m_sample_length(0);
}

int sample_interval_of_rate(int index)
{
    // Index 3 gives 1 << 3 = 8; the bound keeps the shift within 0 .. 18.
    return index >= 0 && index < rate_choice_count ? 1 << index : 1;
}

QString sample_count_command(int sample_count)
{
    return QStringLiteral("SPLL") + QString::number(sample_count);
}

QString sample_interval_command(int sample_interval)
{
    // The command carries the decimation minus one: an interval of 2 sends "INTV1".
    return QStringLiteral("INTV") + QString::number(sample_interval - 1);
}

QString sampling_command(int sample_count, int sample_interval)
{
    return sample_count_command(sample_count) + QLatin1Char(';') + sample_interval_command(sample_interval);
}
