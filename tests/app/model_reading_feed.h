#pragma once

// Readings for the rule tables: a simulated model's answers to the console's poll, decoded by the
// data store's decoder for that model (as the console connects them), their ring slots handed to a
// window's data entry as the display thread hands them. The simulated instrument also takes
// setting lines, which its next frames report as the instrument's own settings.

#include "display_window_sinks.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "sim_answers.h"
#include "sim_data_service.h"
#include "simulated_instrument.h"

#include <QtTest>

#include <functional>

namespace reading_answers {

using store = lock_in_data_packet_manager;

// A frame as the link hands it on.
template <void (store::*decode)(const QByteArray &)>
void frame(store &data, const QByteArray &answer)
{
    (data.*decode)(answer);
}

// The replies of a text poll as the link hands them on: one line, the replies joined by ",".
template <void (store::*decode)(const QString &)>
void text(store &data, const QByteArray &answer)
{
    QString line = QString::fromLatin1(answer);
    line.replace(QLatin1Char('\r'), QLatin1Char(','));
    line.chop(1);
    (data.*decode)(line);
}

// The chopper's "FRUN=<hertz>" reply without its name and line end.
inline void chopper(store &data, const QByteArray &answer)
{
    QString line = QString::fromLatin1(answer);
    line.remove(QStringLiteral("FRUN="));
    line.chop(1);
    data.usart_buffer_analysis_qk7210(line);
}

} // namespace reading_answers

// How the console reads one model: the line it polls with and the store's decoder of the answer.
struct model_poll
{
    const char *model;
    sim_link link;
    QByteArray line;
    void (*decode)(lock_in_data_packet_manager &, const QByteArray &);
    // The PXIe window on TCP takes the slots of a pass in one batch.
    bool batch = false;
};

// The polls of the models whose frames carry their settings, as the console reads them (on TCP
// where a model has two links).
namespace frame_polls {
inline const model_poll qk5140d{"QK5140D", sim_link::serial, "RALL?",
                                &reading_answers::frame<&lock_in_data_packet_manager::usb_packet_analysis_qk5140d>};
inline const model_poll qk6151_tcp{"QK6151", sim_link::tcp, "RALL?",
                                   &reading_answers::frame<&lock_in_data_packet_manager::ethernet_packet_analysis_60m>};
inline const model_poll qk6160{"QK6160", sim_link::tcp, "RALL?",
                               &reading_answers::frame<&lock_in_data_packet_manager::qk6160_data_packet_analysis>};
// A model of the QK6120 family, named as the identification table spells it.
inline model_poll qk6120_family(const char *model)
{
    return {model, sim_link::tcp, "RALL?",
            &reading_answers::frame<&lock_in_data_packet_manager::qk6120_data_packet_analysis>};
}
} // namespace frame_polls

// The model's answers, decoded into a data store of the feed's own, which the windows read while
// the feed lives.
class reading_feed
{
public:
    explicit reading_feed(const model_poll &poll)
        : poll(poll), instrument(*find_sim_model(QLatin1String(poll.model)), poll.link), data(instrument)
    {
        lock_in_data_packet_manager_instance = &decoded;
    }
    ~reading_feed() { lock_in_data_packet_manager_instance = nullptr; }

    // A setting line the instrument takes (without "\r"), as if set on its own front panel.
    void set_on_instrument(const QByteArray &line) { answer_of(instrument, line); }

    // One poll decoded: the ring slots it wrote, oldest first.
    QVector<int> take()
    {
        const int first = decoded.ring_write_index();
        poll.decode(decoded, answer_of(instrument, poll.line));
        QVector<int> entries;
        for (int slot = first; slot != decoded.ring_write_index(); slot = store_layout::next_ring_index(slot))
            entries << slot;
        if (entries.isEmpty())
            QTest::qFail("the store took no reading", __FILE__, __LINE__);
        return entries;
    }

    // One poll: its ring slots to the window's data entry.
    void read(lock_in_data_sink &sink)
    {
        const QVector<int> entries = take();
        if (entries.isEmpty())
            return;
        if (poll.batch)
            sink.update_display_from_packet_batch(entries);
        else
            sink.update_display_from_packet(entries);
    }

    // `polls` polls, or fewer once `shown` holds.
    void read_until(lock_in_data_sink &sink, const std::function<bool()> &shown, int polls)
    {
        for (int i = 0; i < polls && !shown() && !QTest::currentTestFailed(); ++i)
            read(sink);
    }

    lock_in_data_packet_manager decoded;

private:
    model_poll poll;
    simulated_instrument instrument;
    sim_data_service data;
};
