#include "command_transfer_processer.h"

#include "communication.h"
#include "device_connect_window.h"
#include "link_step_exchange.h"
#include "timing_profile.h"
#include "worker_sleeper.h"

namespace {

const QChar line_end = QLatin1Char('\r');
const QChar query_mark = QLatin1Char('?');

} // namespace

command_transfer_processer::command_transfer_processer(worker_sleeper &sleeper)
    : sleeper(sleeper)
{
}

command_transfer_processer::~command_transfer_processer() = default;

void command_transfer_processer::sleep_ms(int ms)
{
    sleeper.sleep_ms(ms);
}

QString command_transfer_processer::transfer_command(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return link_device().link_type() == serial_link ? exchange_serial(text) : exchange_tcp(text);
}

// Whatever arrived before the line is written is stale (a poll's or an earlier line's late
// reply) and is dropped, so it never answers this line's queries.
QString command_transfer_processer::exchange_serial(const QString &text)
{
    link_device().clear_port_buffers();
    link_device().write_line(text);
    if (link_device().instrument_type() == instrument_qk5230) {
        // The QK5230 is sent the line twice; its answers to the first writing, also those
        // already moved into the receive buffer, are dropped.
        sleep_ms(timing_profile::active().link.qk5230_repeat_wait_ms);
        link_device().clear_port_buffers();
        link_device().write_line(text);
    }
    return collect_replies(text);
}

QString command_transfer_processer::exchange_tcp(const QString &text)
{
    link_device().clear_port_buffers();
    link_device().write_line(text);
    return collect_replies(text);
}

// One reply line per query of the written text. A query whose line does not come in time
// adds nothing; several lines that arrive together are taken whole.
QString command_transfer_processer::collect_replies(const QString &text)
{
    sleep_ms(timing_profile::active().link.command_settle_ms);
    const int queries = text.count(query_mark);
    QString reply;
    for (int query = 0; query < queries && reply.count(line_end) < queries; ++query)
        reply += collect_reply_line();
    return reply;
}

// What arrives until it holds a line end; empty when the empty-poll limit is reached first, when
// the link ends from the other side or floods (it dropped bytes, so no line can be trusted whole),
// or when more than a reply's text comes without a line end. The poll step after the pass counts
// a lost or flooded link.
QString command_transfer_processer::collect_reply_line()
{
    const link_timing timing = timing_profile::active().link;
    QString partial;
    int empty_polls = 0;
    while (!partial.contains(line_end)) {
        if (empty_polls >= timing.command_empty_poll_limit || link_device().link_lost())
            return QString();
        sleep_ms(timing.command_poll_ms);
        if (link_device().link_flooded())
            return QString();
        const QString received = link_device().read_text();
        if (received.isEmpty())
            ++empty_polls;
        else
            partial += received;
        if (partial.size() > link_step_exchange::reply_text_capacity)
            return QString();
    }
    return partial;
}
