/*
 * Turns bytes from a link into command lines and answers them as an instrument does. receive cuts
 * input at '\r', after passing firmware image bytes to the firmware handler; process_line parses
 * each line, stores settings and collects one reply per query; send_replies turns the replies into
 * timed writes that write_due emits through transmit. Switches change how replies leave: silence,
 * delay, splitting, pairing, scrambling, holding back, or hanging up after an identification.
 * Settings live in a capped string map, and a query without a handler answers its stored value or
 * "0".
 */
#include "simulated_instrument.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString identification_query = QStringLiteral("*IDN");
const QString reset_command = QStringLiteral("CPLCLUP");
// A fixed seed makes the scrambled bytes repeat from run to run.
constexpr quint32 garbage_seed = 7210;

} // namespace

// Firmware replies go through send_replies, so delay, splitting and the other reply switches apply
// to them too.
simulated_instrument::simulated_instrument(const sim_model &model, sim_link link, QObject *parent)
    : QObject(parent)
    , instrument_model(model)
    , served_link(link)
    , write_timer(this)
    , garbage_generator(garbage_seed)
    , firmware_update([this](const QByteArray &answer) { send_replies({answer}); }, this)
{
    clock.start();
    write_timer.setSingleShot(true);
    write_timer.setTimerType(Qt::PreciseTimer);
    connect(&write_timer, &QTimer::timeout, this, &simulated_instrument::write_due);
}

simulated_instrument::~simulated_instrument() = default;

const sim_model &simulated_instrument::model() const
{
    return instrument_model;
}

sim_link simulated_instrument::link() const
{
    return served_link;
}

void simulated_instrument::set_query_handler(const QString &mnemonic, query_handler handler)
{
    // Inserting again for the same mnemonic replaces the earlier handler.
    query_handlers.insert(mnemonic, std::move(handler));
}

void simulated_instrument::set_default_query_handler(query_handler handler)
{
    default_query_handler = std::move(handler);
}

QString simulated_instrument::stored_value(const QString &key) const
{
    return values.value(key);
}

sim_firmware &simulated_instrument::firmware()
{
    return firmware_update;
}

void simulated_instrument::set_silent(bool on)
{
    silent = on;
}

void simulated_instrument::set_identification(sim_identification mode)
{
    identification = mode;
}

void simulated_instrument::set_reply_delay_ms(int ms)
{
    // A negative delay is taken as 0.
    reply_delay_ms = std::max(0, ms);
}

void simulated_instrument::set_split_replies(bool on)
{
    split_replies = on;
}

void simulated_instrument::set_merge_replies(bool on)
{
    merge_replies = on;
}

void simulated_instrument::set_garbage(bool on)
{
    garbage = on;
}

// Switching late replies off is done on the instrument's own thread: the held replies leave then.
void simulated_instrument::set_late_replies(bool on)
{
    late_replies = on;
    if (on || late_reply_queue.isEmpty())
        return;
    // The queue is emptied before sending, and the held replies leave in arrival order under the
    // switches in force now; they get no hang-up after identification.
    const QVector<QByteArray> held = std::exchange(late_reply_queue, {});
    send_replies(held);
}

void simulated_instrument::set_hang_up_after_identification(bool on)
{
    hang_up_after_identification = on;
}

void simulated_instrument::set_flooding(bool on)
{
    flooding = on;
    emit flooding_changed(on);
}

bool simulated_instrument::is_flooding() const
{
    return flooding;
}

QByteArray simulated_instrument::flood_chunk()
{
    // Built once: byte i is i mod 251, so 0..250 repeating.
    static const QByteArray chunk = [] {
        QByteArray bytes(65536, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i % 251);
        return bytes;
    }();
    return chunk;
}

void simulated_instrument::receive(const QByteArray &bytes)
{
    input.append(bytes);
    for (;;) {
        // A firmware image may follow its announcement at once.
        input.remove(0, firmware_update.take_image_bytes(input));
        const int end = input.indexOf('\r');
        if (end < 0)
            break;
        const QByteArray line = input.left(end);
        input.remove(0, end + 1);
        // An over-long line is dropped whole; an unterminated rest longer than max_line_length is
        // discarded, so input cannot grow without bound.
        if (line.size() <= max_line_length)
            process_line(line);
    }
    if (input.size() > max_line_length)
        input.clear();
}

// Clears only per-connection state; stored values and the reply switches stay as they were.
void simulated_instrument::reset_connection()
{
    input.clear();
    late_reply_queue.clear();
    held_reply.clear();
    holding_reply = false;
    pending_writes.clear();
    last_due_ms = 0;
    write_timer.stop();
    firmware_update.reset();
}

void simulated_instrument::process_line(QByteArray line)
{
    const int zero = line.indexOf('\0');   // a zero byte ends the line's text
    if (zero >= 0)
        line.truncate(zero);
    // Removing '\n' turns "X?\r\nY?\r" into the lines "X?" and "Y?".
    const QString text = QString::fromUtf8(line).remove(QLatin1Char('\n'));
    emit line_received(text);
    // A line the firmware handler takes is neither parsed nor answered.
    if (firmware_update.take_line(text))
        return;
    QVector<QByteArray> replies;
    bool identified = false;
    const QVector<sim_command_item> items = parse_command_line(text);
    for (const sim_command_item &item : items) {
        if (item.query) {
            replies.append(answer(item));
            identified = identified || (item.mnemonic == identification_query && item.selector.isEmpty());
        } else if (item.mnemonic != reset_command) {
            store(item);
        }
    }
    // Held replies wait for set_late_replies(false).
    if (late_replies) {
        late_reply_queue += replies;
        return;
    }
    send_replies(replies, identified && hang_up_after_identification);
}

// Precedence: the bare "*IDN" query, then a handler for the mnemonic, then the default handler,
// then the stored value under the item's key, or "0", ended by '\r'.
QByteArray simulated_instrument::answer(const sim_command_item &query) const
{
    if (query.mnemonic == identification_query && query.selector.isEmpty())
        return identification_reply();
    const auto handler = query_handlers.constFind(query.mnemonic);
    if (handler != query_handlers.constEnd())
        return (*handler)(query, served_link);
    if (default_query_handler)
        return default_query_handler(query, served_link);
    return values.value(query.key(), QStringLiteral("0")).toUtf8() + '\r';
}

QByteArray simulated_instrument::identification_reply() const
{
    switch (identification.load()) {
    case sim_identification::none:
        // An empty reply is skipped by send_replies, so nothing is sent.
        return QByteArray();
    case sim_identification::unknown_model:
        return sim_unknown_identification().toUtf8() + '\r';
    case sim_identification::model:
        break;
    }
    return instrument_model.identification.toUtf8() + '\r';
}

// Queries in the text are ignored and nothing is sent back.
void simulated_instrument::change_setting(const QString &items)
{
    for (const sim_command_item &item : parse_command_line(items)) {
        if (!item.query)
            store(item);
    }
}

// A setting with no value stores nothing. "FPOP2,5" also stores "5" under "FPOP#2";
// "PHAS1,2,12.50" matches both patterns, storing "2,12.50" under "PHAS#1" and "12.50" under
// "PHAS#1,2".
void simulated_instrument::store(const sim_command_item &setting)
{
    if (setting.value.isEmpty())
        return;
    store_value(setting.key(), setting.value);
    // "FPOP2,5" or "EQCD3,12,18,19": the leading number names what the rest is for, and the
    // query "FPOP?2" asks for it.
    static const QRegularExpression numbered_values(QStringLiteral("^(\\d+),(.+)$"));
    const QRegularExpressionMatch numbered = numbered_values.match(setting.value);
    if (setting.selector.isEmpty() && numbered.hasMatch())
        store_value(setting.mnemonic + QLatin1Char('#') + numbered.captured(1), numbered.captured(2));
    // "PHAS1,2,12.50" or "COUT3,1,7": a hub channel and an index; "PHAS?1,2" asks for it.
    static const QRegularExpression twice_numbered_values(QStringLiteral("^(\\d+),(\\d+),(.+)$"));
    const QRegularExpressionMatch twice_numbered = twice_numbered_values.match(setting.value);
    if (setting.selector.isEmpty() && twice_numbered.hasMatch())
        store_value(setting.mnemonic + QLatin1Char('#') + twice_numbered.captured(1) + QLatin1Char(',')
                        + twice_numbered.captured(2),
                    twice_numbered.captured(3));
}

void simulated_instrument::store_value(const QString &key, const QString &value)
{
    // At the cap, existing keys still update but new keys are silently dropped.
    if (values.size() >= max_stored_values && !values.contains(key))
        return;
    values.insert(key, value);
}

void simulated_instrument::send_replies(const QVector<QByteArray> &replies, bool then_hang_up)
{
    // Silence or flooding drops every reply, the hang-up included.
    if (silent || flooding)
        return;
    // Every reply of one call shares this due time.
    const qint64 due = clock.elapsed() + reply_delay_ms;
    for (const QByteArray &reply : replies) {
        if (reply.isEmpty())
            continue;
        const QByteArray bytes = garbage ? scrambled(reply) : reply;
        // When merging, a reply is held until the next one arrives and both leave as one write; an
        // odd last reply stays held across calls until a later reply or reset_connection.
        if (!merge_replies) {
            schedule(bytes, due);
        } else if (holding_reply) {
            schedule(held_reply + bytes, due);
            held_reply.clear();
            holding_reply = false;
        } else {
            held_reply = bytes;
            holding_reply = true;
        }
    }
    if (then_hang_up)
        schedule(QByteArray(), due, true);
    // Called at once so that writes with no delay leave before this returns.
    write_due();
}

// Each byte except '\r' becomes a different random byte that is also not '\r', so length and line
// ends stay unchanged.
QByteArray simulated_instrument::scrambled(const QByteArray &reply)
{
    QByteArray bytes = reply;
    for (char &byte : bytes) {
        if (byte == '\r')
            continue;
        char replacement;
        do {
            replacement = char(garbage_generator.bounded(256));
        } while (replacement == byte || replacement == '\r');
        byte = replacement;
    }
    return bytes;
}

void simulated_instrument::schedule(const QByteArray &bytes, qint64 due_ms, bool hang_up_after)
{
    // Writes leave in the order they were made, whatever their delays.
    due_ms = std::max(due_ms, last_due_ms);
    if (hang_up_after) {
        pending_writes.push_back({due_ms, bytes, true});
    } else if (split_replies && bytes.size() > 1) {
        // A 7-byte reply goes as 3 bytes at due_ms and 4 at due_ms + split_pause_ms; last_due_ms
        // takes the later time.
        const int half = bytes.size() / 2;
        pending_writes.push_back({due_ms, bytes.left(half)});
        due_ms += split_pause_ms;
        pending_writes.push_back({due_ms, bytes.mid(half)});
    } else {
        pending_writes.push_back({due_ms, bytes});
    }
    last_due_ms = due_ms;
}

void simulated_instrument::write_due()
{
    // Emits every write already due in order; a hang-up marker stops the loop without rearming the
    // timer.
    while (!pending_writes.empty() && pending_writes.front().due_ms <= clock.elapsed()) {
        const pending_write write = pending_writes.front();
        pending_writes.pop_front();
        if (!write.bytes.isEmpty())
            emit transmit(write.bytes);
        if (write.hang_up_after) {
            emit hang_up();
            return;
        }
    }
    if (!pending_writes.empty())
        write_timer.start(int(std::max<qint64>(1, pending_writes.front().due_ms - clock.elapsed())));
}
