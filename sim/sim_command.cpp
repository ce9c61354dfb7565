/*
 * Splits a command line into items and each item into mnemonic, selector and value; key() joins
 * mnemonic and selector into the name under which settings are stored and queries look them up.
 */
#include "sim_command.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool is_mnemonic_character(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('*') || c == QLatin1Char(':');
}

sim_command_item parse_setting(const QString &item)
{
    sim_command_item setting;
    // A blank ends the mnemonic outright, so the blank form never gets a selector and keeps any
    // "=" or commas in its value.
    const int blank = item.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        setting.mnemonic = item.left(blank);
        setting.value = item.mid(blank + 1).trimmed();
        return setting;
    }
    int length = 0;
    // Digits end the mnemonic, which is how "FREQ1000" splits into FREQ and 1000.
    while (length < item.size() && is_mnemonic_character(item.at(length)))
        ++length;
    setting.mnemonic = item.left(length);
    setting.value = item.mid(length);
    // The chopper's form: "=" between mnemonic and value.
    if (setting.value.startsWith(QLatin1Char('=')))
        setting.value.remove(0, 1);

    // Channel family: a four-letter mnemonic, "D", the channel, then "," and the values.
    static const QRegularExpression channel_mnemonic(QStringLiteral("^[A-Z]{4}D$"));
    static const QRegularExpression channel_values(QStringLiteral("^(\\d+)(?:,(.*))?$"));
    // Only this shape gets a selector; "IRAGD2" yields selector 2 and an empty value, and a value
    // not starting with digits stays whole.
    if (channel_mnemonic.match(setting.mnemonic).hasMatch()) {
        const QRegularExpressionMatch match = channel_values.match(setting.value);
        if (match.hasMatch()) {
            setting.selector = match.captured(1);
            setting.value = match.captured(2);
        }
    }
    return setting;
}

} // namespace

QString sim_command_item::key() const
{
    return selector.isEmpty() ? mnemonic : mnemonic + QLatin1Char('#') + selector;
}

sim_command_item parse_command_item(const QString &item)
{
    // Any "?" makes a query, and everything after it, untrimmed, becomes the selector.
    const int question = item.indexOf(QLatin1Char('?'));
    if (question < 0)
        return parse_setting(item);
    sim_command_item query;
    query.query = true;
    query.mnemonic = item.left(question);
    query.selector = item.mid(question + 1);
    return query;
}

QVector<sim_command_item> parse_command_line(const QString &line)
{
    QVector<sim_command_item> items;
    const QStringList parts = line.split(QLatin1Char(';'));
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items.append(parse_command_item(item));
    }
    return items;
}
