/*
 * Tests simulated_instrument by feeding bytes straight into receive(), with no transport.
 * write_log records each transmit signal as its own entry, so a test can check the joined bytes
 * and also how replies are grouped into writes. The cases cover the model table, the
 * identification modes, the command grammar (settings stored per command, channel and index; one
 * reply per query, in order), line assembly from pieces, over-long lines, and the fault switches:
 * silence, delay, splitting, merging, garbage and connection reset. Timed behaviour is checked
 * with QTRY_COMPARE and QSignalSpy::wait, which spin the event loop so the instrument's timers can
 * fire.
 */
#include "simulated_instrument.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An unknown name yields a default sim_model instead of failing, so the test then sees an empty
// identification.
sim_model model_named(const QString &name)
{
    return find_sim_model(name).value_or(sim_model{});
}

// Collects what the instrument writes, one entry per write.
struct write_log
{
    // The lambda captures this and has no context object, so the connection lasts as long as the
    // instrument; the log must stay where it was built, because a copy's list would not grow.
    explicit write_log(simulated_instrument &instrument)
    {
        QObject::connect(&instrument, &simulated_instrument::transmit,
                         [this](const QByteArray &bytes) { writes.append(bytes); });
    }
    // join() with no separator concatenates the writes unchanged.
    QByteArray all() const { return writes.join(); }
    QList<QByteArray> writes;
};

} // namespace

class tst_simulated_instrument : public QObject
{
    Q_OBJECT

private slots:
    void model_table_names_every_model();
    void identifies_every_model();
    void identification_modes_data();
    void identification_modes();
    void announces_every_line();
    void answers_command_lines_data();
    void answers_command_lines();
    void lines_may_arrive_in_pieces();
    void over_long_lines_are_dropped();
    void query_handler_answers_with_raw_bytes();
    void silent_stores_settings_without_answering();
    void delay_holds_replies_back();
    void split_sends_a_reply_in_two_writes();
    void merge_sends_two_replies_in_one_write();
    void garbage_keeps_only_line_ends();
    void reset_drops_partial_line_and_queued_replies();
};

void tst_simulated_instrument::model_table_names_every_model()
{
    // The list is compared in order, so this pins the table's order as well as its names.
    const QStringList expected = {"QK5230", "QK5140", "QK5140D", "QK7210", "QK6140", "QK6150",
                                  "QK6151", "PXIe",   "QK5361",  "QK5371", "QK5391", "QK5360",
                                  "QK6160", "QK6120", "QK6121",  "QK6130", "QK6131"};
    QCOMPARE(sim_model_names(), expected);
    // Lookup is case-sensitive and rejects the empty name.
    QVERIFY(!find_sim_model("qk5140"));
    QVERIFY(!find_sim_model(""));
}

void tst_simulated_instrument::identifies_every_model()
{
    for (const QString &name : sim_model_names()) {
        const sim_model model = model_named(name);
        QVERIFY2(!model.identification.isEmpty(), qPrintable(name));
        // A "\r" inside the identification would read to a client as a line end and split the
        // reply.
        QVERIFY(!model.identification.contains('\r'));
        simulated_instrument instrument(model, sim_link::tcp);
        write_log log(instrument);
        instrument.receive("*IDN?\r");
        QCOMPARE(log.all(), model.identification.toUtf8() + '\r');
    }
}

void tst_simulated_instrument::identification_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("output");
    const QByteArray model = model_named("QK5391").identification.toUtf8() + '\r';
    // Only the *IDN? answer varies between rows: "none" drops it entirely and "unknown_model"
    // substitutes sim_unknown_identification; FREQ3 and FREQ? behave the same in every row.
    QTest::newRow("model") << int(sim_identification::model) << model + "3\r";
    QTest::newRow("no answer") << int(sim_identification::none) << QByteArray("3\r");
    QTest::newRow("unknown model") << int(sim_identification::unknown_model)
                                   << sim_unknown_identification().toUtf8() + "\r3\r";
}

void tst_simulated_instrument::identification_modes()
{
    QFETCH(int, mode);
    simulated_instrument instrument(model_named("QK5391"), sim_link::serial);
    write_log log(instrument);
    // The mode travels as an int through the data column and is cast back here.
    instrument.set_identification(sim_identification(mode));
    instrument.receive("FREQ3;*IDN?;FREQ?\r");
    QTEST(log.all(), "output");
}

void tst_simulated_instrument::announces_every_line()
{
    simulated_instrument instrument(model_named("QK5230"), sim_link::serial);
    QStringList lines;
    connect(&instrument, &simulated_instrument::line_received, [&](const QString &line) { lines.append(line); });
    instrument.set_silent(true);
    // Announcing still happens while silent; the empty string comes from the bare "\r" line, and
    // "PHAS" without a line end is never announced.
    instrument.receive("CPLCLUP\r*IDN?\rFREQ5;FREQ?\r\rPHAS");
    QCOMPARE(lines, QStringList({"CPLCLUP", "*IDN?", "FREQ5;FREQ?", ""}));
}

void tst_simulated_instrument::answers_command_lines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("never set answers 0") << QByteArray("FREQ?\r") << QByteArray("0\r");
    QTest::newRow("setting then query") << QByteArray("FREQ1000\rFREQ?\r") << QByteArray("1000\r");
    // OFLT? was never set, so its reply is 0; replies follow the order of the queries.
    QTest::newRow("one reply per query, in order")
        << QByteArray("FREQ1000;PHAS-12.5;FREQ?;PHAS?;OFLT?\r") << QByteArray("1000\r-12.5\r0\r");
    QTest::newRow("settings draw no reply") << QByteArray("FREQ1;PHAS2\r") << QByteArray();
    QTest::newRow("later setting wins") << QByteArray("SLVL1;SLVL2\rSLVL?\r") << QByteArray("2\r");
    // FREQD?3 names an unset channel, so it answers 0 while channels 1 and 2 keep their own
    // values.
    QTest::newRow("channel values kept apart")
        << QByteArray("FREQD1,1000;FREQD2,2000;FREQD?1;FREQD?2;FREQD?3\r") << QByteArray("1000\r2000\r0\r");
    // Everything after the channel number, "5,1", is stored and returned as one value.
    QTest::newRow("channel with several values") << QByteArray("OFLTD4,5,1;OFLTD?4\r") << QByteArray("5,1\r");
    QTest::newRow("numbered values answer their own query")
        << QByteArray("FPOP1,4;FPOP2,5;OEXP3,12.5,10;FPOP?2;FPOP?1;OEXP?3;OEXP?4\r")
        << QByteArray("5\r4\r12.5,10\r0\r");
    // PHAS?1,3 names an index never set, so it answers 0 even though PHAS?1,2 holds 12.50.
    QTest::newRow("a channel and an index lead")
        << QByteArray("PHAS1,2,12.50;COUT3,1,7;ISRC3,2;PHAS?1,2;COUT?3,1;ISRC?3;PHAS?1,3\r")
        << QByteArray("12.50\r7\r2\r0\r");
    // FMOD1 stores 1 under FMOD itself, which FMOD? then returns.
    QTest::newRow("four letters ending in D") << QByteArray("FMOD1;FMOD?\r") << QByteArray("1\r");
    QTest::newRow("blank-separated family") << QByteArray(":SCOP:RATE 4;:SCOP:RATE?\r") << QByteArray("4\r");
    QTest::newRow("query arguments") << QByteArray("*PID?0,16\r") << QByteArray("0\r");
    // ARNGD2 carries no value, and the query afterwards answers 0.
    QTest::newRow("setting without value") << QByteArray("ARNGD2;ARNGD?2\r") << QByteArray("0\r");
    QTest::newRow("reset command") << QByteArray("CPLCLUP\r") << QByteArray();
    // Blank items, including the empty one after the last ";", are skipped, leaving one query.
    QTest::newRow("blank items") << QByteArray(" ; ;FREQ? ;\r") << QByteArray("0\r");
    // "\n" is ignored, so "\r\n" behaves like "\r".
    QTest::newRow("line feeds ignored") << QByteArray("FREQ5\r\nFREQ?\r\n") << QByteArray("5\r");
    QTest::newRow("empty line") << QByteArray("\r\r") << QByteArray();
    QTest::newRow("no line end yet") << QByteArray("FREQ?") << QByteArray();
    // Non-text bytes around "?" still yield a single query answering 0.
    QTest::newRow("binary noise") << QByteArray("\xff\xfe?\x01\r") << QByteArray("0\r");
    // The explicit length 19 keeps the embedded zero byte, which the plain char-pointer
    // constructor would stop at; the text after it, ";FREQ7", is dropped, so FREQ stays 5.
    QTest::newRow("zero byte ends the line's text")
        << QByteArray("FREQ5\0;FREQ7\rFREQ?\r", 19) << QByteArray("5\r");
}

void tst_simulated_instrument::answers_command_lines()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    simulated_instrument instrument(model_named("QK6160"), sim_link::tcp);
    write_log log(instrument);
    instrument.receive(input);
    QCOMPARE(log.all(), output);
}

void tst_simulated_instrument::lines_may_arrive_in_pieces()
{
    simulated_instrument instrument(model_named("QK5140"), sim_link::serial);
    write_log log(instrument);
    const QByteArray input = "FREQ12;FREQ?\r*IDN?\r";
    // One byte per receive() call, so the instrument must hold the partial line between calls.
    for (char byte : input)
        instrument.receive(QByteArray(1, byte));
    QCOMPARE(log.all(), "12\r" + model_named("QK5140").identification.toUtf8() + '\r');
    QCOMPARE(instrument.stored_value("FREQ"), QString("12"));
}

void tst_simulated_instrument::over_long_lines_are_dropped()
{
    simulated_instrument instrument(model_named("QK5140"), sim_link::tcp);
    write_log log(instrument);
    // One byte past max_line_length guarantees the limit is exceeded whatever else is on the line.
    const QByteArray filler(simulated_instrument::max_line_length + 1, 'x');
    instrument.receive("FREQ5" + filler);      // no line end yet: dropped once too long
    // The "\r" ends the dropped line, and FREQ? answering 0 shows FREQ5 was never stored.
    instrument.receive("\rFREQ?\r");
    instrument.receive("PHAS5" + filler + "\rPHAS?\r");   // whole line in one piece
    QCOMPARE(log.all(), QByteArray("0\r0\r"));
}

void tst_simulated_instrument::query_handler_answers_with_raw_bytes()
{
    simulated_instrument instrument(model_named("QK6151"), sim_link::serial);
    write_log log(instrument);
    QString selector;
    sim_link link = sim_link::tcp;
    // The handler gets the parsed item and the link in use; the selector is what follows the "?",
    // here "7".
    instrument.set_query_handler("RALL", [&](const sim_command_item &query, sim_link served) {
        selector = query.selector;
        link = served;
        // The handler's bytes, zero byte included, go out as one write with no "\r" appended.
        return QByteArray("\x01\x00\x02", 3);
    });
    // An empty answer from a handler produces no write at all, as the two-entry list below shows.
    instrument.set_query_handler("MISS", [](const sim_command_item &, sim_link) { return QByteArray(); });
    instrument.receive("RALL?7;MISS?;FREQ?\r");
    QCOMPARE(log.writes, QList<QByteArray>({QByteArray("\x01\x00\x02", 3), "0\r"}));
    QCOMPARE(selector, QString("7"));
    QCOMPARE(link, sim_link::serial);
}

void tst_simulated_instrument::silent_stores_settings_without_answering()
{
    simulated_instrument instrument(model_named("QK5140"), sim_link::tcp);
    write_log log(instrument);
    instrument.set_silent(true);
    instrument.receive("FREQ5;FREQ?;*IDN?\r");
    QVERIFY(log.writes.isEmpty());
    instrument.set_silent(false);
    instrument.receive("FREQ?\r");
    QCOMPARE(log.all(), QByteArray("5\r"));
}

void tst_simulated_instrument::delay_holds_replies_back()
{
    simulated_instrument instrument(model_named("QK5140"), sim_link::tcp);
    QSignalSpy spy(&instrument, &simulated_instrument::transmit);
    // With a delay, receive() sends nothing synchronously; both replies leave once the timer
    // fires.
    instrument.set_reply_delay_ms(150);
    QElapsedTimer clock;
    clock.start();
    instrument.receive("FREQ?;PHAS?\r");
    QCOMPARE(spy.count(), 0);
    // QTRY_COMPARE spins the event loop until the delayed replies arrive or its timeout ends.
    QTRY_COMPARE(spy.count(), 2);
    QVERIFY(clock.elapsed() >= 150);
    QCOMPARE(spy.at(0).at(0).toByteArray() + spy.at(1).at(0).toByteArray(), QByteArray("0\r0\r"));
}

void tst_simulated_instrument::split_sends_a_reply_in_two_writes()
{
    const sim_model model = model_named("QK7210");
    simulated_instrument instrument(model, sim_link::tcp);
    write_log log(instrument);
    // Each reply goes out in two non-empty halves with split_pause_ms between writes, so two
    // replies make four writes and take at least two pauses.
    instrument.set_split_replies(true);
    QElapsedTimer clock;
    clock.start();
    instrument.receive("*IDN?;FREQ?\r");
    QCOMPARE(log.writes.size(), 1);   // the first half leaves at once
    QTRY_COMPARE(log.writes.size(), 4);
    QVERIFY(clock.elapsed() >= 2 * simulated_instrument::split_pause_ms);
    const QByteArray reply = model.identification.toUtf8() + '\r';
    QCOMPARE(log.writes.at(0) + log.writes.at(1), reply);
    QVERIFY(!log.writes.at(0).isEmpty() && !log.writes.at(1).isEmpty());
    QCOMPARE(log.writes.at(2) + log.writes.at(3), QByteArray("0\r"));
}

void tst_simulated_instrument::merge_sends_two_replies_in_one_write()
{
    simulated_instrument instrument(model_named("QK5140"), sim_link::tcp);
    write_log log(instrument);
    // Replies go out in pairs: the lone "1\r" waits for a partner, and the next line's three
    // replies complete it and form one more pair.
    instrument.set_merge_replies(true);
    instrument.receive("FREQ1;FREQ?\r");
    QVERIFY(log.writes.isEmpty());
    instrument.receive("PHAS?;SLVL?;OFLT?\r");
    QCOMPARE(log.writes, QList<QByteArray>({"1\r0\r", "0\r0\r"}));
}

void tst_simulated_instrument::garbage_keeps_only_line_ends()
{
    const sim_model model = model_named("QK6120");
    simulated_instrument instrument(model, sim_link::tcp);
    write_log log(instrument);
    // Garbage changes every byte except "\r" and keeps the length, so a client still sees one line
    // of the right size.
    instrument.set_garbage(true);
    instrument.receive("*IDN?\r");
    const QByteArray reply = model.identification.toUtf8() + '\r';
    const QByteArray sent = log.all();
    QCOMPARE(sent.size(), reply.size());
    QCOMPARE(sent.count('\r'), 1);
    QCOMPARE(sent.back(), '\r');
    // The loop stops before the last byte, which is the preserved "\r".
    for (int i = 0; i + 1 < sent.size(); ++i)
        QVERIFY(sent.at(i) != reply.at(i));
}

void tst_simulated_instrument::reset_drops_partial_line_and_queued_replies()
{
    simulated_instrument instrument(model_named("QK5140"), sim_link::tcp);
    QSignalSpy spy(&instrument, &simulated_instrument::transmit);
    instrument.receive("FREQ7\r");
    // The delay keeps the *IDN? reply queued rather than sent, so the reset can discard it.
    instrument.set_reply_delay_ms(30);
    instrument.receive("*IDN?\rFREQ");
    // The reset drops both the pending "FREQ" text and the queued identification, while FREQ7
    // stays stored.
    instrument.reset_connection();
    instrument.set_reply_delay_ms(0);
    instrument.receive("?\r");   // would read "FREQ?" had the partial line stayed
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("0\r"));
    QVERIFY(!spy.wait(100));     // the queued identification never leaves
}

QTEST_GUILESS_MAIN(tst_simulated_instrument)
#include "tst_simulated_instrument.moc"
