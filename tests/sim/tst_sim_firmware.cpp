/*
 * Tests the simulated instrument's firmware update handshake. "OPUP<size>" announces an image and
 * gets "open flash burn". The next size bytes are taken as the image whatever they hold. "STUP"
 * starts a burn that writes "burn finish" when it ends, "CLUP" ends with "update closed", and
 * "CPLCLUP" cancels with "update cancelled". firmware_bench collects all output of one instrument,
 * and each test checks it against the firmware's stage, image and signals. Commands sent in the
 * wrong stage are ignored and get no answer.
 */
#include "simulated_instrument.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// Lets silent_stage be a QTest data column.
Q_DECLARE_METATYPE(sim_firmware::silent_stage)

namespace {

const QByteArray ready = "open flash burn\r";
const QByteArray finish = "burn finish\r";
const QByteArray closed = "update closed\r";
const QByteArray cancelled = "update cancelled\r";

// An instrument and everything it writes.
struct firmware_bench
{
    // A QK5140 over TCP, or a default sim_model if that model is not found.
    firmware_bench()
        : instrument(find_sim_model("QK5140").value_or(sim_model{}), sim_link::tcp)
    {
        // Every write is appended to output for the bench's whole lifetime, so tests compare the
        // full transcript.
        QObject::connect(&instrument, &simulated_instrument::transmit,
                         [this](const QByteArray &bytes) { output += bytes; });
    }

    sim_firmware &firmware() { return instrument.firmware(); }

    simulated_instrument instrument;
    QByteArray output;
};

} // namespace

// The firmware update handshake of the simulated instrument.
class tst_sim_firmware : public QObject
{
    Q_OBJECT

private slots:
    void announcement_data();
    void announcement();
    void whole_update_with_image_bytes_that_look_like_commands();
    void image_may_follow_its_announcement_in_one_write();
    void commands_out_of_order_are_not_answered();
    void cancel_data();
    void cancel();
    void silent_stages_data();
    void silent_stages();
    void slow_burn_answers_late();
};

void tst_sim_firmware::announcement_data()
{
    QTest::addColumn<QByteArray>("line");
    // Sizes from 1 to 16777216 written as plain digits are taken. A blank, a sign, a letter or a
    // larger value refuses the announcement.
    QTest::addColumn<int>("size");   // 0: refused

    QTest::newRow("plain size") << QByteArray("OPUP250\r") << 250;
    QTest::newRow("largest image") << QByteArray("OPUP16777216\r") << 16777216;
    QTest::newRow("zero") << QByteArray("OPUP0\r") << 0;
    QTest::newRow("no size") << QByteArray("OPUP\r") << 0;
    QTest::newRow("sign") << QByteArray("OPUP-5\r") << 0;
    QTest::newRow("not a number") << QByteArray("OPUP12a\r") << 0;
    QTest::newRow("blank") << QByteArray("OPUP 250\r") << 0;
    QTest::newRow("above the largest image") << QByteArray("OPUP16777217\r") << 0;
    QTest::newRow("ten digits") << QByteArray("OPUP1234567890\r") << 0;
}

void tst_sim_firmware::announcement()
{
    QFETCH(QByteArray, line);
    QFETCH(int, size);
    firmware_bench bench;
    // A refused announcement writes nothing and the stage stays idle.
    bench.instrument.receive(line);
    QCOMPARE(bench.output, size > 0 ? ready : QByteArray());
    QCOMPARE(bench.firmware().current_stage(), size > 0 ? sim_firmware::stage::receiving : sim_firmware::stage::idle);
    if (size > 0)
        QCOMPARE(bench.firmware().announced_size(), size);
    // The announcement is not kept as a stored setting.
    QVERIFY(bench.instrument.stored_value("OPUP").isEmpty());
}

void tst_sim_firmware::whole_update_with_image_bytes_that_look_like_commands()
{
    firmware_bench bench;
    QSignalSpy burned(&bench.firmware(), &sim_firmware::burn_finished);
    // The explicit length 17 is needed because the image holds a NUL byte. Its text looks like
    // commands to show that image bytes are never parsed.
    const QByteArray image("STUP\r\0CLUP\r*IDN?\r", 17);
    bench.instrument.receive("OPUP17\r");
    // The image arrives in two writes of 5 and 12 bytes.
    bench.instrument.receive(image.left(5));
    bench.instrument.receive(image.mid(5));
    // A complete image gives no answer until "STUP".
    QCOMPARE(bench.firmware().current_stage(), sim_firmware::stage::received);
    QCOMPARE(bench.output, ready);

    bench.instrument.receive("STUP\r");
    // The burn ends later from the event loop, so the spy is polled until it fires.
    QTRY_COMPARE(burned.count(), 1);
    QCOMPARE(burned.at(0).at(0).toByteArray(), image);
    QCOMPARE(bench.output, ready + finish);
    bench.instrument.receive("CLUP\r");
    QCOMPARE(bench.output, ready + finish + closed);
    QCOMPARE(bench.firmware().current_stage(), sim_firmware::stage::idle);
    QCOMPARE(bench.firmware().received_image(), image);

    // Back to plain commands.
    bench.instrument.receive("FREQ?\r");
    // Once closed, plain queries are answered again, here "0" for the frequency.
    QCOMPARE(bench.output, ready + finish + closed + "0\r");
}

void tst_sim_firmware::image_may_follow_its_announcement_in_one_write()
{
    firmware_bench bench;
    // One write holds the announcement, the 4-byte image "ab\rc", STUP and a query.
    bench.instrument.receive("OPUP4\rab\rcSTUP\rFREQ?\r");
    // The query is answered before "burn finish", because the burn runs in the background.
    QCOMPARE(bench.output, ready + "0\r");   // queries are answered while the image burns
    QTRY_COMPARE(bench.output, ready + "0\r" + finish);
    QCOMPARE(bench.firmware().received_image(), QByteArray("ab\rc"));
}

void tst_sim_firmware::commands_out_of_order_are_not_answered()
{
    firmware_bench bench;
    // In the idle stage none of these commands writes anything.
    bench.instrument.receive("STUP\rCLUP\rCPLCLUP\r");
    QCOMPARE(bench.firmware().current_stage(), sim_firmware::stage::idle);

    bench.instrument.receive("OPUP10\r");
    // Six bytes of ten, so the next four bytes, "STUP", complete the image.
    bench.instrument.receive("12345\r");     // short of the image: "STUP" is image too
    bench.instrument.receive("STUP\r");
    QCOMPARE(bench.firmware().current_stage(), sim_firmware::stage::received);
    // CLUP before any burn gets no answer.
    bench.instrument.receive("CLUP\r");      // before the burn
    QCOMPARE(bench.output, ready);
    QCOMPARE(bench.firmware().received_image(), QByteArray("12345\rSTUP"));
}

void tst_sim_firmware::cancel_data()
{
    QTest::addColumn<QByteArray>("before");   // after "OPUP8"
    QTest::addColumn<QByteArray>("cancel");
    QTest::addColumn<bool>("taken");

    QTest::newRow("a write of its own while the image comes") << QByteArray("abc") << QByteArray("CPLCLUP\r") << true;
    // With the 8-byte image, "a" plus "bCPLCLU" fill it, so the cancel is read as image bytes and
    // not taken.
    QTest::newRow("inside a write: image bytes") << QByteArray("a") << QByteArray("bCPLCLUP\r") << false;
    QTest::newRow("image complete") << QByteArray("abcdefgh") << QByteArray("CPLCLUP\r") << true;
    QTest::newRow("while burning") << QByteArray("abcdefgh") << QByteArray("STUP\rCPLCLUP\r") << true;
}

void tst_sim_firmware::cancel()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, cancel);
    QFETCH(bool, taken);
    firmware_bench bench;
    // A 100 ms burn keeps the "while burning" row still burning when the cancel arrives.
    bench.firmware().set_burn_ms(100);
    QSignalSpy burned(&bench.firmware(), &sim_firmware::burn_finished);
    QSignalSpy cancel_taken(&bench.firmware(), &sim_firmware::update_cancelled);
    bench.instrument.receive("OPUP8\r" + before);
    bench.instrument.receive(cancel);
    QCOMPARE(cancel_taken.count(), taken ? 1 : 0);
    QCOMPARE(bench.output, taken ? ready + cancelled : ready);
    if (taken) {
        QCOMPARE(bench.firmware().current_stage(), sim_firmware::stage::idle);
        // Waiting longer than the 100 ms burn shows that the cancelled burn never reports
        // finishing.
        QTest::qWait(150);
        QCOMPARE(burned.count(), 0);   // a cancelled burn never finishes
    }
}

void tst_sim_firmware::silent_stages_data()
{
    QTest::addColumn<sim_firmware::silent_stage>("silent");
    QTest::addColumn<QByteArray>("output");

    using s = sim_firmware::silent_stage;
    // The full run answers ready, finish, closed, then ready and cancelled. Each row drops every
    // answer of its silent stage, so "ready" loses both.
    QTest::newRow("none") << s::none << ready + finish + closed + ready + cancelled;
    QTest::newRow("ready") << s::ready << finish + closed + cancelled;
    QTest::newRow("finish") << s::finish << ready + closed + ready + cancelled;
    QTest::newRow("close") << s::close << ready + finish + ready + cancelled;
    QTest::newRow("cancel") << s::cancel << ready + finish + closed + ready;
}

void tst_sim_firmware::silent_stages()
{
    QFETCH(sim_firmware::silent_stage, silent);
    firmware_bench bench;
    bench.firmware().set_silent_stage(silent);
    QSignalSpy burned(&bench.firmware(), &sim_firmware::burn_finished);
    bench.instrument.receive("OPUP2\r");
    bench.instrument.receive("xy");
    bench.instrument.receive("STUP\r");
    // Waits up to a second for the burn, so CLUP comes only after it.
    QVERIFY(burned.wait(1000));
    bench.instrument.receive("CLUP\r");
    bench.instrument.receive("OPUP2\r");
    bench.instrument.receive("CPLCLUP\r");
    QTEST(bench.output, "output");
}

void tst_sim_firmware::slow_burn_answers_late()
{
    firmware_bench bench;
    bench.firmware().set_burn_ms(150);
    QSignalSpy started(&bench.firmware(), &sim_firmware::burn_started);
    // A 1-byte image "z" and STUP in one write start the burn at once.
    bench.instrument.receive("OPUP1\rzSTUP\r");
    QCOMPARE(started.count(), 1);
    QCOMPARE(bench.firmware().current_stage(), sim_firmware::stage::burning);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE(bench.output, ready + finish);
    // 140 rather than 150 leaves room for timer imprecision.
    QVERIFY(clock.elapsed() >= 140);
}

QTEST_GUILESS_MAIN(tst_sim_firmware)
#include "tst_sim_firmware.moc"
