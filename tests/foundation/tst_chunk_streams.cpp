/*
 * Tests how lock_in_packet parses chunked byte streams. Each chunk is a hex size line, CRLF, the
 * payload and CRLF, and a stream ends with the zero-size chunk. function_packet_stream_analysis
 * consumes whole streams from the front of a buffer and files them into the MTRL, function and PLL
 * queues. The helpers build streams, drain all three queues and print them one line per entry, so
 * each expected result is a plain string list. The tests cover routing by name, MTRL pair counting
 * and the stream counter, dropping of bad streams, waiting on partial input, independence from how
 * the input is split, and dropping of an oversized tail.
 */
#include "lock_in_packet.h"

#include <QtTest>

namespace {

QByteArray chunk(const QByteArray &payload, const QByteArray &header = QByteArray())
{
    // With no header given, the size line is the payload length in lower-case hex, for example 5
    // for "1,2,3". A header argument replaces it, so tests can write padded or wrong sizes.
    const QByteArray h = header.isNull() ? QByteArray::number(payload.size(), 16) : header;
    return h + "\r\n" + payload + "\r\n";
}

// The zero-size chunk that ends a stream.
const QByteArray terminator("0\r\n\r\n");

// Size lines are padded to four hex digits, for example 0004 for HUB1, and the terminator is
// appended.
QByteArray stream(const QList<QByteArray> &payloads)
{
    QByteArray bytes;
    for (const QByteArray &p : payloads)
        bytes += chunk(p, QByteArray::number(p.size(), 16).rightJustified(4, '0'));
    return bytes + terminator;
}

// An MTRL stream with one channel code byte and one values text.
QByteArray mtrl(quint8 channel, const QByteArray &values)
{
    return stream({"HUB1", "MTRL", QByteArray(1, char(channel)), values});
}

struct queues
{
    QList<mtrl_packet> mtrl;
    QList<function_packet> function;
    QList<function_packet> pll;
};

// The queues are emptied MTRL first, then function, then PLL, so the described order follows the
// queue and not the input. Within each queue the order of arrival is kept.
queues drain(lock_in_packet &packets)
{
    queues q;
    while (!packets.is_mtrl_queue_empty())
        q.mtrl.append(packets.take_mtrl_packet());
    while (!packets.is_function_queue_empty())
        q.function.append(packets.take_function_packet());
    while (!packets.is_pll_queue_empty())
        q.pll.append(packets.take_pll_packet());
    return q;
}

// Text form of the queues with stream numbers relative to the first MTRL entry.
QStringList describe(const queues &q)
{
    QStringList lines;
    // Stream numbers come from a static counter that every test advances. Subtracting the first
    // MTRL entry's number keeps the rows independent of test order.
    const int first = q.mtrl.isEmpty() ? 0 : q.mtrl.first().stream_number;
    for (const mtrl_packet &p : q.mtrl)
        lines << QString("M %1 %2 %3").arg(p.code).arg(p.text).arg(p.stream_number - first);
    for (const function_packet &p : q.function)
        lines << QString("F %1 %2 %3").arg(p.name).arg(p.code).arg(p.text);
    for (const function_packet &p : q.pll)
        lines << QString("P %1 %2 %3").arg(p.name).arg(p.code).arg(p.text);
    return lines;
}

} // namespace

class tst_chunk_streams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mtrl_example();
    void routing_data();
    void routing();
    void mtrl_chunk_counts_data();
    void mtrl_chunk_counts();
    void bad_streams_are_dropped_data();
    void bad_streams_are_dropped();
    void partial_stream_waits_for_the_rest();
    void any_split_gives_the_same_queues();
    void oversized_tail_is_dropped();
};

// The "error" lines of streams that do not parse are asked for: they are off by default.
void tst_chunk_streams::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("kelvara.stream.debug=true"));
}

void tst_chunk_streams::mtrl_example()
{
    lock_in_packet packets;
    QByteArray buffer = chunk("HUB1") + chunk("MTRL") + chunk(QByteArray(1, '\x01'), "0001")
                        + chunk("1,2,3", "0005") + terminator;
    // The counter is static, so only the change is checked: the packet takes the value before the
    // call, and the counter then rises by one.
    const qint32 before = lock_in_function_packet::mtrl_stream_counter;
    packets.function_packet_stream_analysis(buffer);

    // The one whole stream is consumed, leaving the buffer empty.
    QVERIFY(buffer.isEmpty());
    QVERIFY(!packets.is_mtrl_queue_empty());
    const mtrl_packet p = packets.take_mtrl_packet();
    QCOMPARE(p.text, QString("1,2,3"));
    QCOMPARE(p.code, 1);
    QCOMPARE(p.stream_number, before);
    QCOMPARE(lock_in_function_packet::mtrl_stream_counter, before + 1);
    QVERIFY(packets.is_mtrl_queue_empty());
    QVERIFY(packets.is_function_queue_empty());
    QVERIFY(packets.is_pll_queue_empty());
}

void tst_chunk_streams::routing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // OVLD and *PLL go to the PLL queue. Names are matched exactly and case-sensitively, so ovld
    // and MTRLX become function packets.
    QTest::newRow("OVLD to PLL queue") << stream({"HUB1", "OVLD", QByteArray(1, '\x03'), "1"})
                                       << QStringList{"P OVLD 3 1"};
    QTest::newRow("*PLL to PLL queue") << stream({"HUB1", "*PLL", QByteArray(1, '\x02'), "0"})
                                       << QStringList{"P *PLL 2 0"};
    QTest::newRow("lower-case ovld is a function") << stream({"HUB1", "ovld", QByteArray(1, '\x03'), "1"})
                                                   << QStringList{"F ovld 3 1"};
    // The code byte is read as signed, so 0xFF becomes -1.
    QTest::newRow("code 0xFF is -1") << stream({"HUB1", "FREQ", QByteArray(1, '\xFF'), "1000.5"})
                                     << QStringList{"F FREQ -1 1000.5"};
    // The text ends at the first zero byte, so "ab\0cd" gives ab.
    QTest::newRow("text ends at zero byte") << stream({"HUB1", "NAME", QByteArray(1, '\x01'), QByteArray("ab\0cd", 5)})
                                            << QStringList{"F NAME 1 ab"};
    QTest::newRow("name with extra byte is a function") << stream({"HUB1", "MTRLX", QByteArray(1, '\x01'), "1"})
                                                        << QStringList{"F MTRLX 1 1"};
    // A lone CR or LF inside a payload is kept as part of the text.
    QTest::newRow("payload with lone CR and LF") << stream({"HUB1", "TEXT", QByteArray(1, '\x01'), "a\rb\nc"})
                                                 << QStringList{"F TEXT 1 a\rb\nc"};
    // MTRL entries are described first regardless of input order. The two MTRL streams get
    // relative numbers 0 and 1.
    QTest::newRow("streams in order") << stream({"HUB1", "OVLD", QByteArray(1, '\x01'), "0"}) + mtrl(2, "4,5")
                                                + stream({"HUB1", "FREQ", QByteArray(1, '\x01'), "10"}) + mtrl(3, "6")
                                      << QStringList{"M 2 4,5 0", "M 3 6 1", "F FREQ 1 10", "P OVLD 1 0"};
}

void tst_chunk_streams::routing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    lock_in_packet packets;
    packets.function_packet_stream_analysis(bytes);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(describe(drain(packets)), expected);
}

// After HUB1 and MTRL, the chunks pair up as a code then a text, and every pair of one stream
// shares its stream number. A trailing code without its text is ignored, and fewer than four
// chunks give no entry.
void tst_chunk_streams::mtrl_chunk_counts_data()
{
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QStringList>("expected");

    const QByteArray c1(1, '\x01'), c2(1, '\x02');
    QTest::newRow("six chunks, two entries") << QList<QByteArray>{"HUB1", "MTRL", c1, "1,2", c2, "3,4"}
                                             << QStringList{"M 1 1,2 0", "M 2 3,4 0"};
    QTest::newRow("five chunks, last ignored") << QList<QByteArray>{"HUB1", "MTRL", c1, "1,2", c2}
                                               << QStringList{"M 1 1,2 0"};
    QTest::newRow("three chunks, none") << QList<QByteArray>{"HUB1", "MTRL", c1} << QStringList{};
    QTest::newRow("two chunks, none") << QList<QByteArray>{"HUB1", "MTRL"} << QStringList{};
}

void tst_chunk_streams::mtrl_chunk_counts()
{
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QStringList, expected);
    lock_in_packet packets;
    QByteArray bytes = stream(payloads);
    const qint32 before = lock_in_function_packet::mtrl_stream_counter;
    packets.function_packet_stream_analysis(bytes);
    QCOMPARE(describe(drain(packets)), expected);
    // Every MTRL stream advances the counter once, also when it held no pairs.
    QCOMPARE(lock_in_function_packet::mtrl_stream_counter, before + 1);
}

void tst_chunk_streams::bad_streams_are_dropped_data()
{
    QTest::addColumn<QByteArray>("bad");

    const QByteArray code(1, '\x01');
    QTest::newRow("chunk text under 9 bytes") << chunk("HUB1") + chunk("X", "1") + terminator;
    QTest::newRow("header larger than payload") << chunk("HUB1") + chunk("ABCD", "5") + terminator;
    QTest::newRow("header smaller than payload") << chunk("HUB1") + chunk("ABCDEF", "0004") + terminator;
    // Negative, oversized and non-hexadecimal size lines are all rejected.
    QTest::newRow("negative header") << chunk("HUB1") + chunk("ABCDEFGH", "-0001") + terminator;
    QTest::newRow("huge header") << chunk("HUB1") + chunk("ABCDEFGH", "FFFFFFFFFF") + terminator;
    QTest::newRow("not hexadecimal") << chunk("HUB1") + chunk("ABCDEFGH", "zz") + terminator;
    QTest::newRow("single chunk") << chunk("HUB1") + terminator;
    QTest::newRow("terminator alone") << terminator;
    // A function stream needs four chunks, so three or two are rejected.
    QTest::newRow("function stream of three chunks") << stream({"HUB1", "FREQ", code});
    QTest::newRow("function stream of two chunks") << stream({"HUB1", "FREQ"});
}

void tst_chunk_streams::bad_streams_are_dropped()
{
    QFETCH(QByteArray, bad);
    lock_in_packet packets;
    // A bad stream between two good ones is dropped whole; parsing resumes after it.
    QByteArray bytes = mtrl(1, "1") + bad + stream({"HUB1", "FREQ", QByteArray(1, '\x01'), "5"});
    // Each drop logs a debug line reading error, which initTestCase switched on. ignoreMessage
    // also fails the test if that line never comes.
    QTest::ignoreMessage(QtDebugMsg, "error");
    packets.function_packet_stream_analysis(bytes);
    QVERIFY(bytes.isEmpty());
    QCOMPARE(describe(drain(packets)), (QStringList{"M 1 1 0", "F FREQ 1 5"}));
}

void tst_chunk_streams::partial_stream_waits_for_the_rest()
{
    lock_in_packet packets;
    const QByteArray whole = stream({"HUB1", "FREQ", QByteArray(1, '\x01'), "42"});
    // Everything but the last three bytes leaves the terminator incomplete. The buffer must come
    // back untouched, with nothing queued.
    QByteArray buffer = whole.left(whole.size() - 3);
    packets.function_packet_stream_analysis(buffer);
    QCOMPARE(buffer, whole.left(whole.size() - 3));
    QVERIFY(packets.is_function_queue_empty());

    buffer += whole.right(3);
    packets.function_packet_stream_analysis(buffer);
    QVERIFY(buffer.isEmpty());
    QCOMPARE(describe(drain(packets)), QStringList{"F FREQ 1 42"});
}

// Feeds the input in pieces, running the parser after each append. The queues and leftover buffer
// must equal those of a single-shot run.
void tst_chunk_streams::any_split_gives_the_same_queues()
{
    const QByteArray input = mtrl(1, "0.1,0.2,0.3") + stream({"HUB1", "*PLL", QByteArray(1, '\x04'), "1"})
                             + mtrl(2, "7,8") + stream({"HUB1", "TC", QByteArray(1, '\x02'), "3"}) + mtrl(10, "-1");

    auto run = [](const QList<QByteArray> &pieces) {
        lock_in_packet packets;
        QByteArray buffer;
        for (const QByteArray &piece : pieces) {
            buffer += piece;
            packets.function_packet_stream_analysis(buffer);
        }
        return qMakePair(describe(drain(packets)), buffer);
    };

    const auto whole = run({input});
    // Five streams give five entries.
    QCOMPARE(whole.first.size(), 5);
    QVERIFY(whole.second.isEmpty());

    QList<QByteArray> bytes;
    // One byte at a time, so the parser sees every incomplete prefix.
    for (char c : input)
        bytes.append(QByteArray(1, c));
    QCOMPARE(run(bytes), whole);

    // Every two-piece cut point is tried.
    for (int cut = 1; cut < input.size(); ++cut)
        QCOMPARE(run({input.left(cut), input.mid(cut)}), whole);
}

void tst_chunk_streams::oversized_tail_is_dropped()
{
    lock_in_packet packets;
    // One byte over the limit, with no stream inside it. The whole buffer is dropped and error is
    // logged.
    QByteArray buffer(lock_in_chunk_packet::max_pending_bytes + 1, 'x');
    QTest::ignoreMessage(QtDebugMsg, "error");
    packets.function_packet_stream_analysis(buffer);
    QVERIFY(buffer.isEmpty());

    // The next stream after the drop is read normally.
    buffer = stream({"HUB1", "FREQ", QByteArray(1, '\x01'), "1"});
    packets.function_packet_stream_analysis(buffer);
    QCOMPARE(describe(drain(packets)), QStringList{"F FREQ 1 1"});
}

// QTEST_GUILESS_MAIN uses only a QCoreApplication, since no widgets are built.
QTEST_GUILESS_MAIN(tst_chunk_streams)
#include "tst_chunk_streams.moc"
