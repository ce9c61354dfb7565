/*
 * Turns a recording answer into one file name per channel, and formats one channel's live values
 * as a comma-separated line. record_file_names keeps a single answer whole. For several channels
 * it resolves the default answer and numbers each file through channel_record_file_name.
 */
#include "pxie_record.h"

#include "data_recording.h"
#include "pxie_parameters.h"
#include "save_file.h"

namespace pxie
{

namespace {

QString exponent_text(double value)
{
    return QString::number(value, 'e', 10);
}

} // namespace

QString channel_record_file_name(const QString &answer, int channel)
{
    // lastIndexOf gives -1 when there is no slash, so the search then starts at 0. A dot in a
    // folder name is skipped: "v1.2/run" gives "v1.2/run3" for channel 3.
    const int name_start = answer.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = answer.indexOf(QLatin1Char('.'), name_start);
    const QString number = QString::number(channel);
    if (dot < 0)
        return answer + number;
    return answer.left(dot) + number + answer.mid(dot);
}

QStringList record_file_names(const QString &answer, const QVector<int> &channels)
{
    if (channels.size() == 1)
        return {answer};
    const QString base = answer == QLatin1String(data_recording::default_name_answer)
        ? SaveFile::default_record_file_name()
        : answer;
    QStringList names;
    for (int channel : channels)
        names << channel_record_file_name(base, channel);
    return names;
}

QString record_line(const record_values &values, int channel)
{
    if (channel < 1 || channel > pxie_hub_channel_count)
        return {};
    // Channels count from 1 but series columns count from 0, so channel 1 reads column 0.
    const int c = channel - 1;
    const auto value = [&values](int series) { return values[std::size_t(series)]; };
    const auto demodulator = [&value, c](int plane, int d) { return value(demodulator_series(plane, c, d)); };
    QStringList fields;
    fields << exponent_text(demodulator(plane_x, 0)) << exponent_text(demodulator(plane_y, 0))
           << exponent_text(demodulator(plane_r, 0)) << QString::number(demodulator(plane_theta, 0), 'g', 6)
           << exponent_text(value(frequency_series + c)) << exponent_text(value(x_noise_series + c))
           << exponent_text(value(y_noise_series + c));
    // Demodulator 0 is written above, next to the frequency and noise fields, so this loop adds
    // demodulators from 1 onward.
    for (int d = 1; d < demodulators_per_channel; ++d) {
        for (int plane : {plane_x, plane_y, plane_r, plane_theta})
            fields << exponent_text(demodulator(plane, d));
    }
    fields << exponent_text(value(adc1_series)) << exponent_text(value(adc2_series));
    return fields.join(QLatin1Char(','));
}

} // namespace pxie
