/*
 * Composes the configuration lines that restore the instrument from the settings tables, one line
 * per settings group. Each group's lambda turns one record into mnemonic-prefix-value items.
 * channel_items runs it for the selected record on a one-channel window, or for each hub channel
 * with a "ch," prefix, and a joiner turns the list into one line. Scaled values are stored value
 * times unit, so the instrument always gets base units.
 */
#include "pxie_configuration.h"

#include "pxie_number_texts.h"

#include <QStringList>

#include <functional>

namespace pxie
{

namespace {

// One record's items, each item's mnemonic followed by `prefix` ("" or "ch,").
using record_items = std::function<QStringList(int record, const QString &prefix)>;

// The record's items for one channel, or every channel's with its number in front.
QStringList channel_items(const configuration_channels &channels, const record_items &items)
{
    QStringList all;
    if (channels.channel_count == 1) {
        // On one channel, the selected channel is the record index. An index outside the tables
        // gives an empty list.
        if (channels.selected_channel >= 0 && channels.selected_channel < pxie_record_count)
            all = items(channels.selected_channel, QString());
        return all;
    }
    // Hub channels use records 1 upward, and the loop also stops before pxie_record_count even if
    // channel_count is larger.
    for (int channel = 1; channel <= channels.channel_count && channel < pxie_record_count; ++channel)
        all += items(channel, integer_text(channel) + QLatin1Char(','));
    return all;
}

// Items each ended by ";".
QString every_item_ended(const QStringList &items)
{
    QString line;
    for (const QString &item : items)
        line += item + QLatin1Char(';');
    return line;
}

// The one-channel form joins its items; the hub's ends each one.
QString line_of(const configuration_channels &channels, const QStringList &items)
{
    // A channel count of zero or less gives an empty line.
    if (channels.channel_count < 1)
        return {};
    // One channel gives "A;B" with no final ";"; the hub gives "A;B;".
    return channels.channel_count == 1 ? items.join(QLatin1Char(';')) : every_item_ended(items);
}

} // namespace

QString input_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels)
{
    return line_of(channels, channel_items(channels, [&tables](int record, const QString &p) {
        const pxie_input_settings &r = tables.input_settings[size_t(record)];
        // OFLT goes out in seconds with six decimals: 2 with unit 0.001 becomes 0.002000.
        return QStringList{QStringLiteral("ISRC") + p + integer_text(r.input_source),
                           QStringLiteral("ICPL") + p + flag_text(r.coupling),
                           QStringLiteral("IRNG") + p + integer_text(r.input_range),
                           QStringLiteral("OFLT") + p + fixed_text(r.time_constant_value * r.time_constant_unit, 6),
                           QStringLiteral("OFSL") + p + integer_text(r.filter_slope),
                           QStringLiteral("SYNC") + p + flag_text(r.sync)};
    }));
}

QString reference_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels)
{
    return line_of(channels, channel_items(channels, [&tables](int record, const QString &p) {
        const pxie_reference_settings &r = tables.reference_settings[size_t(record)];
        QStringList items;
        for (int n = 0; n < pxie_phase_count; ++n)
            items << QStringLiteral("PHAS") + p + integer_text(n) + QLatin1Char(',') + fixed_text(double(r.phase[size_t(n)]), 2);
        items << QStringLiteral("RSLP") + p + integer_text(r.trigger_mode)
              << QStringLiteral("FMOD") + p + integer_text(r.reference_source)
              << QStringLiteral("FREQ") + p + fixed_text(r.frequency_value * r.frequency_unit, 6);
        return items;
    }));
}

QString hub_reference_configuration_line(const pxie_hub_reference_settings &hub)
{
    // The hub line carries no channel prefix and no final ";".
    return QStringLiteral("FMOD") + integer_text(hub.source) + QStringLiteral(";FREQ")
           + fixed_text(hub.frequency_value * hub.frequency_unit, 6);
}

QString sineout_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels)
{
    return line_of(channels, channel_items(channels, [&tables](int record, const QString &p) {
        const pxie_sineout_settings &r = tables.sineout_settings[size_t(record)];
        return QStringList{QStringLiteral("SWVT") + p + flag_text(r.sine_on),
                           QStringLiteral("SLVL") + p + fixed_text(single_product(r.amplitude_value, r.amplitude_unit), 6),
                           QStringLiteral("SOFF") + p + fixed_text(single_product(r.offset_value, r.offset_unit), 6)};
    }));
}

// One channel ends every item with ";" but a last CEXP.
QString output_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels)
{
    const QStringList items = channel_items(channels, [&tables](int record, const QString &p) {
        const pxie_channel_out_settings &r = tables.channel_out_settings[size_t(record)];
        QStringList items;
        for (int k = 0; k < pxie_output_count; ++k)
            items << QStringLiteral("COUT") + p + integer_text(k) + QLatin1Char(',') + integer_text(r.output_source[size_t(k)]);
        for (int k = 0; k < pxie_output_count; ++k) {
            const size_t o = size_t(k);
            const QString output = p + integer_text(k) + QLatin1Char(',');
            // A nonzero output source sends offset and expand. Source 0 sends only the AUX
            // voltage, with three decimals.
            if (r.output_source[o] != 0) {
                items << QStringLiteral("COFP") + output + general_text(double(r.offset[o]))
                      << QStringLiteral("CEXP") + output + general_text(double(r.expand[o]));
            } else {
                items << QStringLiteral("CAUX") + output + fixed_text(single_product(r.auxout_value[o], r.auxout_unit[o]), 3);
            }
        }
        return items;
    });
    if (channels.channel_count != 1)
        return line_of(channels, items);
    // On one channel the last item is CEXP only when the last output has a nonzero source.
    // Otherwise the line ends with a CAUX item and a ";", as in "CAUX1,0.500;".
    const bool ends_with_expand = !items.isEmpty() && items.last().startsWith(QLatin1String("CEXP"));
    return ends_with_expand ? items.join(QLatin1Char(';')) : every_item_ended(items);
}

QString demodulator_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels)
{
    // The guard is needed here because every_item_ended is used instead of line_of. The line then
    // always ends with ";", even on one channel.
    if (channels.channel_count < 1)
        return {};
    return every_item_ended(channel_items(channels, [&tables](int record, const QString &p) {
        const pxie_demodulator_settings &r = tables.demodulator_settings[size_t(record)];
        QStringList items;
        for (int m = 0; m < pxie_demodulator_count; ++m) {
            const size_t d = size_t(m);
            const QString demodulator = p + integer_text(m) + QLatin1Char(',');
            items << QStringLiteral("DMOD") + demodulator + integer_text(r.mode[d]);
            // Mode 0 adds HARM and mode 1 adds DARB; any other mode sends only DMOD.
            if (r.mode[d] == 0)
                items << QStringLiteral("HARM") + demodulator + integer_text(r.harmonic[d]);
            else if (r.mode[d] == 1)
                items << QStringLiteral("DARB") + demodulator + fixed_text(r.arbitrary_value[d] * r.arbitrary_unit[d], 6);
        }
        return items;
    }));
}

QString trigger_configuration_line(const pxie_settings_tables &tables)
{
    // The trigger settings are instrument-wide: no channel prefix and no final ";".
    return QStringLiteral("TRIG") + integer_text(tables.trigger_sample_source) + QStringLiteral(";TRIM")
           + integer_text(tables.trigger_sample_mode);
}

} // namespace pxie
