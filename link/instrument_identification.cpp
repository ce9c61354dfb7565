/*
 * Reads an identification reply by matching it against an ordered table of model texts and pulls
 * out the version and serial number with regular expressions. It also converts a model type to the
 * " -> code" label used in the port list, and turns a labelled entry back into its port name.
 */
#include "instrument_identification.h"

#include <QRegExp>
#include <QRegularExpression>

#include <iterator>

namespace {

struct model_pattern
{
    const char *pattern;
    int type;
};

// Ordered: where one text contains another (QK5140D, QK5140) the longer comes first.
constexpr model_pattern identification_table[] = {
    {"KVA LIA-QK6140-10M", 5},
    {"KVA LIA-QK6150", 6},
    {"KVA LIA-QK6151", 7},
    {"KVA LIA-PXIE-100k", 8},
    {"KVA LIA-QK5361", 8},
    {"KVA LIA-QK5371", 9},
    {"KVA LIA-QK5391", 10},
    {"LIA-Multi QK5360", 11},
    {"KVA LIA-QK5140D", 3},
    {"KVA LIA-QK5140", 2},
    {"KVA LIA-QK5230", 1},
    {"Marbeck MBX725QT", 1},
    {"KVA   QK7210", 4},
    {"Marbeck MBX733", 4},
    {"LIA-QK6160", 12},
    {"Kelvara,QK6120", 13},
    {"Kelvara,QK6121", 14},
    {"Kelvara,QK6130", 15},
    {"Kelvara,QK6131", 16},
};

// Model code of types 1 to 16.
constexpr const char *model_codes[instrument_identification::model_type_count] = {
    "QK5230", "QK5140", "QK5140D", "QK7210", "QK6140", "QK6150", "QK6151", "QK5361",
    "QK5371", "QK5391", "QK5360", "QK6160", "QK6120", "QK6121", "QK6130", "QK6131",
};

const QString suffix_separator = QStringLiteral(" -> ");

} // namespace

int instrument_identification::identify_instrument_type(const QString &reply)
{
    for (const model_pattern &row : identification_table) {
        // Each row's text is used as a regular expression, and the first row in table order found
        // anywhere in the reply wins.
        const QRegExp pattern(QString::fromLatin1(row.pattern), Qt::CaseSensitive, QRegExp::RegExp);
        if (pattern.indexIn(reply) >= 0)
            return row.type;
    }
    // 0 when no row matches, which includes an empty reply.
    return 0;
}

QString instrument_identification::extract_version(const QString &reply)
{
    // The first of the four markers found starts the capture, which runs up to the next comma,
    // carriage return or line feed.
    static const QRegularExpression version_pattern(QStringLiteral("(?::V|,Ver62|Ver:|VER:)([^,\\r\\n]*)"));
    const QRegularExpressionMatch match = version_pattern.match(reply);
    if (!match.hasMatch())
        return QString();
    QString version = match.captured(1);
    // The final captured character is dropped, so a 5-character capture yields 4; an empty capture
    // stays empty.
    version.chop(1);
    return version;
}

QString instrument_identification::extract_serial_number(const QString &reply)
{
    // ".*" is greedy, so the match extends to the last comma after the marker: in "A:L12,B,C" it
    // is ":L12,B,", and once the commas are removed and the first character is dropped this gives
    // "L12B".
    QRegExp serial_pattern(QStringLiteral(":L.*,|:D.*,|,LM.*,"), Qt::CaseSensitive, QRegExp::RegExp);
    if (serial_pattern.indexIn(reply) < 0)
        return QString();
    QString serial = serial_pattern.cap(0);
    serial.remove(QLatin1Char(','));
    // Drops the leading ":" or ","; the marker letter is kept.
    return serial.mid(1);
}

QString instrument_identification::model_suffix(int type)
{
    if (type < 1 || type > model_type_count)
        return QString();
    // Type 1 reads model_codes[0].
    return suffix_separator + QLatin1String(model_codes[type - 1]);
}

QString instrument_identification::port_name_of_list_entry(const QString &entry)
{
    // The text before the first separator, or the whole entry when it has none: "ttyUSB0 ->
    // QK5140" gives "ttyUSB0".
    return entry.section(suffix_separator, 0, 0).trimmed();
}
