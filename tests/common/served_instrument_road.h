#pragma once

// What window tests of any layer share around the simulated instrument: a data store behind the
// global pointer, and a simulated instrument on a thread of its own that stamps each line it
// takes. A window's end-to-end test gets its window and its data from the console (data_road.h),
// never from connections it makes itself.

#include "link_test_support.h"

#include "lock_in_data_packet_manager.h"
#include "sim_function_service.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// A data store the window and the decoders find through the global pointer; the test clears the
// pointer before it lets the store go.
inline std::unique_ptr<lock_in_data_packet_manager> install_data_store()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    lock_in_data_packet_manager_instance = store.get();
    return store;
}

// A stretch in which the instrument's thread served nothing (ms since it began to serve): the
// machine held it, or it was busy with an answer. A line that came in such a stretch is stamped
// when the thread takes it, not when it came.
struct held_stretch
{
    qint64 from = 0;
    qint64 to = 0;
};

// The lines an instrument took, each with the time it took it (ms since the instrument began to
// serve), and the stretches in which its thread was held.
struct taken_lines
{
    QStringList lines;
    QList<qint64> arrivals;
    QList<held_stretch> held;

    // How long the thread was held, in one stretch, within `from`..`to` at most.
    qint64 longest_hold(qint64 from, qint64 to) const
    {
        qint64 longest = 0;
        for (const held_stretch &stretch : held)
            longest = std::max(longest, std::min(stretch.to, to) - std::max(stretch.from, from));
        return longest;
    }
};

// A simulated instrument served on TCP or on a pseudo-terminal from a thread of its own, as a real
// one runs beside the console: however busy the console's GUI thread is, it never holds up the
// instrument's reading of a line, nor the time the line is stamped with. It answers as
// kelvara-sim does (its data and function services). What it holds is reached only through
// call(), which runs on its thread while the caller waits.
class instrument_thread : public QThread
{
public:
    instrument_thread(const QString &model, sim_link link) : model(model), link(link) {}
    ~instrument_thread() override
    {
        quit();
        wait();
    }
    instrument_thread(const instrument_thread &) = delete;
    instrument_thread &operator=(const instrument_thread &) = delete;

    // False when the instrument does not serve.
    bool serve()
    {
        start();
        return ready.tryAcquire(1, connect_step_wait_ms());
    }

    // Where the console's link finds it.
    QString port() const { return path; }
    quint16 tcp_port() const { return port_number; }
    QString address() const { return link == sim_link::serial ? path : QStringLiteral("127.0.0.1"); }
    int link_type() const { return link == sim_link::serial ? serial_link : tcp_link; }
    sim_link link_kind() const { return link; }

    // Runs `work` with the instrument on its thread and returns what it returns.
    template <typename Work>
    auto call(Work work) -> decltype(work(std::declval<served_instrument &>()))
    {
        using result_type = decltype(work(std::declval<served_instrument &>()));
        if constexpr (std::is_void_v<result_type>) {
            QMetaObject::invokeMethod(&served->instrument, [&] { work(*served); }, Qt::BlockingQueuedConnection);
        } else {
            std::optional<result_type> result;
            QMetaObject::invokeMethod(
                &served->instrument, [&] { result = work(*served); }, Qt::BlockingQueuedConnection);
            return std::move(*result);
        }
    }

    QStringList lines()
    {
        return call([](served_instrument &instrument) { return instrument.lines; });
    }
    taken_lines taken()
    {
        return call([this](served_instrument &instrument) { return taken_lines{instrument.lines, arrivals, held}; });
    }
    QString stored_value(const QString &key)
    {
        return call([&key](served_instrument &instrument) { return instrument.instrument.stored_value(key); });
    }
    // How often a TCP client has left.
    int clients_gone()
    {
        return call([this](served_instrument &) { return clients_left; });
    }
    void set_test_sine(const std::optional<sim_function_service::test_sine> &sine)
    {
        call([this, &sine](served_instrument &) { functions->set_test_sine(sine); });
    }
    void set_bias_plant(const std::optional<sim_function_service::bias_plant> &plant)
    {
        call([this, &plant](served_instrument &) { functions->set_bias_plant(plant); });
    }
    void release_plant_blocks(int count)
    {
        call([this, count](served_instrument &) { functions->release_plant_blocks(count); });
    }
    // The wave on a converter array of the QK6160's scope.
    void set_scope_wave(int array, const std::optional<sim_function_service::test_sine> &wave)
    {
        call([this, array, &wave](served_instrument &) { functions->set_scope_wave(array, wave); });
    }

protected:
    void run() override
    {
        served = std::make_unique<served_instrument>(model, link);
        functions = std::make_unique<sim_function_service>(served->instrument);
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&served->instrument, &simulated_instrument::line_received,
                         [this, &clock] { arrivals << clock.elapsed(); });
        // A beat every millisecond while the thread is free; a beat that comes late marks a held
        // stretch.
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        qint64 last_beat = 0;
        QObject::connect(&beat, &QTimer::timeout, [this, &clock, &last_beat] {
            const qint64 now = clock.elapsed();
            if (now - last_beat > held_after_ms)
                held << held_stretch{last_beat, now};
            last_beat = now;
        });
        beat.start(1);
        if (served->tcp)
            QObject::connect(served->tcp.get(), &sim_tcp_server::client_disconnected, [this] { ++clients_left; });
        path = served->port();
        port_number = served->tcp_port();
        ready.release();
        exec();
        functions.reset();
        served.reset();
    }

private:
    const QString model;
    const sim_link link;
    QSemaphore ready;
    QString path;
    quint16 port_number = 0;
    // On the instrument's thread.
    std::unique_ptr<served_instrument> served;
    std::unique_ptr<sim_function_service> functions;
    QList<qint64> arrivals;
    QList<held_stretch> held;
    static constexpr qint64 held_after_ms = 3;
    int clients_left = 0;
};

// The reads that wait for an instrument's answer at their production intervals, the rest of the
// active profile as it is: an instrument_thread answers from a thread of its own, which a loaded
// machine can hold for longer than a tenth of those reads, and a run of unanswered polls is a lost
// link.
inline void keep_production_answer_reads()
{
    keep_production_timing({&link_timing::lock_in_read_interval_ms, &link_timing::qk6120_read_interval_ms,
                            &link_timing::function_read_interval_ms, &link_timing::command_poll_ms,
                            &link_timing::sweeper_read_interval_ms});
}

// The index of the line after the download's first whole run in `lines`, or -1.
inline int line_after_download(const QStringList &lines, const QStringList &download)
{
    const int first = lines.indexOf(download.value(0));
    if (first < 0 || lines.size() <= first + download.size())
        return -1;
    return first + download.size();
}

// A configuration download as the instrument takes it. Waits for the line after the download;
// then checks that the download came whole and in order, a pause of `pause_ms` after each line and
// the line after it (which `closes` accepts) `final_ms` after its last line. Each gap must be at
// least half its time, which still tells a missing pause or wait; a gap shorter by no more than the
// instrument's thread was held just before it is no proof either way (the line before was taken
// late), so it passes.
inline void check_timed_download(instrument_thread &instrument, const QStringList &download,
                                 const std::function<bool(const QString &)> &closes, int pause_ms, int final_ms,
                                 int wait_ms)
{
    QVERIFY(!download.isEmpty());
    QVERIFY2(QTest::qWaitFor([&] { return line_after_download(instrument.lines(), download) >= 0; }, wait_ms),
             qPrintable(instrument.lines().join(" | ")));
    const taken_lines taken = instrument.taken();
    const int closing = line_after_download(taken.lines, download);
    const int count = download.size();
    QCOMPARE(taken.lines.mid(closing - count, count), download);
    QVERIFY2(closes(taken.lines.at(closing)), qPrintable(taken.lines.at(closing)));
    for (int line = closing - count + 1; line <= closing; ++line) {
        const qint64 gap = taken.arrivals.at(line) - taken.arrivals.at(line - 1);
        const int wanted = line < closing ? pause_ms : final_ms;
        const qint64 least_gap = wanted / 2;
        const qint64 held = taken.longest_hold(taken.arrivals.at(line - 1) - wanted, taken.arrivals.at(line) + 1);
        QVERIFY2(gap + held >= least_gap, qPrintable(QString("%1 came %2 ms after the line before (thread held %3 ms)")
                                                         .arg(taken.lines.at(line))
                                                         .arg(gap)
                                                         .arg(held)));
    }
}
