/*
 * Tests that a sim_data_service attached to a simulated_instrument answers each model's commands
 * as the console expects. It covers binary "RALL?" frames whose sequence byte counts from one,
 * text replies sent query by query, the hub's chunk streams, the chopper's "MNEM=value" dialect,
 * the bias table, injected faults, and the status areas in QK6160 and QK5140D frames. Every test
 * drives the instrument through answers_to, which collects each transmit write for one command
 * line. Expected bytes come from frame_builder or reply_builder. served_frame overlays the
 * power-on status area, and status_field reads one big-endian field back at a given offset.
 */
#include "frame_builder.h"
#include "lockin_60m_status_area.h"
#include "qk5140d_status_area.h"
#include "lock_in_packet.h"
#include "sim_data_service.h"
#include "simulated_instrument.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>

// Registers sim_link so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(sim_link)

namespace {

// The frame the instrument serves while no setting has been made: the builder's, with the QK6151
// family's, the QK5140D's or the QK6120 family's power-on status area.
QByteArray served_frame(const frame_builder &builder, frame_kind kind)
{
    // Kinds not named below are served as the builder makes them, with no status area written over
    // them.
    QByteArray frame = builder.frame();
    // The QK6151 family's status starts at the first entry of the layout's first status range. The
    // lambda's answer to every name it is given is an empty QString.
    if (kind == frame_kind::qk6151_serial || kind == frame_kind::qk6151_tcp)
        write_lockin_60m_status(frame, layout_of(kind).status_ranges.constFirst().first,
                                [](const QString &) { return QString(); });
    if (kind == frame_kind::qk5140d_serial)
        qk5140d_status_area().write_into(frame);
    if (kind == frame_kind::qk6120)
        qk6120_status_area().write_into(frame);
    return frame;
}

// What the instrument writes for one command line, one entry per write.
QList<QByteArray> answers_to(simulated_instrument &instrument, const QByteArray &line)
{
    QList<QByteArray> writes;
    // The lambda captures writes by reference, so the connection is kept and dropped before writes
    // goes out of scope. Only writes emitted during receive are collected.
    const QMetaObject::Connection log =
        QObject::connect(&instrument, &simulated_instrument::transmit, [&](const QByteArray &bytes) { writes << bytes; });
    // Each command line reaches the instrument with its '\r' terminator appended.
    instrument.receive(line + '\r');
    QObject::disconnect(log);
    return writes;
}

double big_endian_double(const QByteArray &bytes, int offset)
{
    // Reads the 8 bytes at offset as a big-endian word, and memcpy moves its bits into a double
    // without breaking aliasing rules. The caller must keep offset + 8 within bytes.
    const quint64 word = qFromBigEndian<quint64>(bytes.constData() + offset);
    double value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// The status field of a frame: its width (1, 2, 4 float or 8 double) read big-endian.
double status_field(const QByteArray &frame, int offset, int width)
{
    // Width 1 is an unsigned byte, 2 an unsigned 16-bit value and 4 a float. Any other width is
    // read as an 8-byte double, so a wrong width silently reads 8 bytes.
    switch (width) {
    case 1: return quint8(frame.at(offset));
    case 2: return qFromBigEndian<quint16>(frame.constData() + offset);
    case 4: {
        const quint32 word = qFromBigEndian<quint32>(frame.constData() + offset);
        float value;
        std::memcpy(&value, &word, sizeof value);
        return value;
    }
    default: return big_endian_double(frame, offset);
    }
}

} // namespace

// Each test method with a _data partner runs once per row of that table.
class tst_sim_data_service : public QObject
{
    Q_OBJECT

private slots:
    void frames_count_their_sequence_from_one_data();
    void frames_count_their_sequence_from_one();
    void text_replies_answer_query_by_query_data();
    void text_replies_answer_query_by_query();
    void hub_answers_in_chunk_streams();
    void single_channel_frequency_answers_channel_1();
    void chopper_speaks_its_dialect_data();
    void chopper_speaks_its_dialect();
    void bias_table_and_settings();
    void data_faults_data();
    void data_faults();
    void qk6160_status_area_data();
    void qk6160_status_area();
    void qk6160_pid_settings_data();
    void qk6160_pid_settings();
    void qk6160_status_set_by_the_instrument();
    void pid_plant_data();
    void pid_plant();
    void qk5140d_status_area_data();
    void qk5140d_status_area();
    void qk5140d_status_starts_as_a_fresh_panel();
};

// Each row gives a model, its link and the exact frame size in bytes that one "RALL?" answer must
// have.
void tst_sim_data_service::frames_count_their_sequence_from_one_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<int>("size");

    QTest::newRow("QK6140 serial") << "QK6140" << sim_link::serial << 8192;
    QTest::newRow("QK6151 TCP") << "QK6151" << sim_link::tcp << 16384;
    QTest::newRow("QK5391 TCP") << "QK5391" << sim_link::tcp << 32768;
    QTest::newRow("QK5140D") << "QK5140D" << sim_link::serial << 12288;
    QTest::newRow("QK6160") << "QK6160" << sim_link::tcp << 20000;
    QTest::newRow("QK6131") << "QK6131" << sim_link::serial << 32768;
}

void tst_sim_data_service::frames_count_their_sequence_from_one()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(int, size);
    simulated_instrument instrument(*find_sim_model(model), link);
    sim_data_service data(instrument);
    // frame_kind_of chooses the frame layout from the model and whether the link is TCP. The
    // optional is dereferenced, so every row must name a model that has a frame kind.
    const frame_kind kind = *sim_data_service::frame_kind_of(model, link == sim_link::tcp);
    frame_builder expected(kind);

    // Three queries must each give a single write whose sequence byte is 1, 2 and then 3.
    // Everything else in the frame stays as in the power-on frame.
    for (int answer = 1; answer <= 3; ++answer) {
        const QList<QByteArray> writes = answers_to(instrument, "RALL?");
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).size(), size);
        expected.set_sequence_byte(quint8(answer));
        QCOMPARE(writes.at(0), served_frame(expected, kind));
    }
    // answers_served counts answered lines, here one per "RALL?", giving 3.
    QCOMPARE(data.answers_served(), 3);
}

void tst_sim_data_service::text_replies_answer_query_by_query_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("joined");   // the replies with their line ends as ","

    // Each query gets its own write. Joined and with '\r' read as ',', the writes make the model's
    // whole reply text, so the trailing ',' stands for the last reply's line end.
    QTest::newRow("QK5140") << "QK5140" << QByteArray("RALL?;INOV?;*PLL?;GNOV?")
                            << reply_builder(reply_kind::qk5140).text() + ',';
    QTest::newRow("QK5230") << "QK5230" << QByteArray("RALL?;RSTU?") << reply_builder(reply_kind::qk5230).text() + ',';
    QTest::newRow("PXIe") << "QK5361"
                          << QByteArray("RALL?;OVLD?;*PLL?;HARM?0;HARM?1;HARM?2;HARM?3;HARM?4;HARM?5;HARM?6")
                          << reply_builder(reply_kind::pxie_serial).text() + ',';
    // The chopper prefixes its answer with the mnemonic and '='.
    QTest::newRow("QK7210") << "QK7210" << QByteArray("FRUN?")
                            << "FRUN=" + reply_builder(reply_kind::qk7210).text() + ',';
}

void tst_sim_data_service::text_replies_answer_query_by_query()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, line);
    simulated_instrument instrument(*find_sim_model(model), sim_link::serial);
    sim_data_service data(instrument);
    const QList<QByteArray> writes = answers_to(instrument, line);
    // One write per query, e.g. "RALL?;INOV?;*PLL?;GNOV?" has 3 semicolons and so gives 4 writes.
    QCOMPARE(writes.size(), line.count(';') + 1);
    QTEST(QString::fromUtf8(writes.join()).replace('\r', ','), "joined");
    // A line of several queries still counts as one served answer.
    QCOMPARE(data.answers_served(), 1);
}

// The hub's streams are those the console's chunk parser files: one MTRL entry per channel
// with 19 fields, and a function entry for another query.
void tst_sim_data_service::hub_answers_in_chunk_streams()
{
    simulated_instrument hub(*find_sim_model("QK5360"), sim_link::serial);
    sim_data_service data(hub);
    // Of the four commands, "FREQD3,7" is a setting and writes nothing. The other three answer in
    // order, with *IDN? last.
    QByteArray bytes = answers_to(hub, "MTRL?;FREQD3,7;FREQD?3;*IDN?").join();
    const QByteArray identification = find_sim_model("QK5360")->identification.toUtf8() + '\r';
    QVERIFY(bytes.endsWith(identification));
    // Removing the identification leaves only chunk-stream bytes for the parser.
    bytes.chop(identification.size());

    lock_in_packet streams;
    streams.function_packet_stream_analysis(bytes);
    // The parser consumes every byte, so no partial chunk is left over.
    QVERIFY(bytes.isEmpty());
    // MTRL? yields one entry per hub channel in order 1..hub_channels, each with 19
    // comma-separated fields.
    for (int channel = 1; channel <= sim_data_service::hub_channels; ++channel) {
        QVERIFY(!streams.is_mtrl_queue_empty());
        const mtrl_packet entry = streams.take_mtrl_packet();
        QCOMPARE(entry.code, channel);
        QCOMPARE(entry.text.split(',').size(), 19);
    }
    QVERIFY(streams.is_mtrl_queue_empty());
    QVERIFY(!streams.is_function_queue_empty());
    // "FREQD?3" comes back filed under code 3 with the value "7" set just before.
    const function_packet answer = streams.take_function_packet();
    QCOMPARE(answer.name, QString("FREQD"));
    QCOMPARE(answer.code, 3);
    QCOMPARE(answer.text, QString("7"));

    // A query with a channel and an index answers under the channel.
    bytes = answers_to(hub, "PHAS5,0,12.50;PHAS?5,0;COUT3,1,7;COUT?3,1;ISRC3,2;ISRC?3").join();
    // The settings in this line add no entries, so only the three queries fill the function queue.
    streams.function_packet_stream_analysis(bytes);
    QStringList named;
    while (!streams.is_function_queue_empty()) {
        const function_packet entry = streams.take_function_packet();
        named << QString("%1 %2 %3").arg(entry.name).arg(entry.code).arg(entry.text);
    }
    // "PHAS?5,0" files as name PHAS, code 5, text "12.50". The index is dropped, and the value
    // keeps the text it was set with.
    QCOMPARE(named, (QStringList{"PHAS 5 12.50", "COUT 3 7", "ISRC 3 2"}));
}

// The one-channel models take their only channel in "FREQ?1" as "FREQ?".
void tst_sim_data_service::single_channel_frequency_answers_channel_1()
{
    // Both links must behave the same.
    for (const bool tcp : {false, true}) {
        simulated_instrument pxie(*find_sim_model("QK5361"), tcp ? sim_link::tcp : sim_link::serial);
        sim_data_service data(pxie);
        // Before any setting, both spellings answer the power-on "0".
        QCOMPARE(answers_to(pxie, "FREQ?1;FREQ?").join(), QByteArray("0\r0\r"));
        // The setting writes nothing, so only the two queries answer, both with the set value.
        QCOMPARE(answers_to(pxie, "FREQ1000.000000;FREQ?1;FREQ?").join(), QByteArray("1000.000000\r1000.000000\r"));
    }
}

void tst_sim_data_service::chopper_speaks_its_dialect_data()
{
    QTest::addColumn<QStringList>("lines");     // sent in turn
    QTest::addColumn<QStringList>("answers");   // the writes of the last line, "\r" as ","

    // Text of the chopper's power-on reply, used where a row expects the frequency it runs at when
    // nothing was set.
    const QString power_on = reply_builder(reply_kind::qk7210).text();
    QTest::newRow("setting with its query") << QStringList{"REFE=0;REFE?"} << QStringList{"REFE=0,"};
    QTest::newRow("a mnemonic never set") << QStringList{"BLAD?"} << QStringList{"BLAD=0,"};
    QTest::newRow("running at power-on") << QStringList{"FRUN?"} << QStringList{"FRUN=" + power_on + ","};
    QTest::newRow("its frequency at power-on") << QStringList{"FREQ?"} << QStringList{"FREQ=" + power_on + ","};
    // "*STAR" leaves the frequency set before it in place.
    QTest::newRow("run: the set frequency")
        << QStringList{"FREQ=25.000;FREQ?", "*STAR;FREQ?"} << QStringList{"FREQ=25.000,"};
    QTest::newRow("running at the set frequency")
        << QStringList{"FREQ=25.000;FREQ?", "*STAR;FREQ?", "FRUN?"} << QStringList{"FRUN=25.000,"};
    // After "*STOP", FRUN? answers 0 even though a frequency was set.
    QTest::newRow("stopped") << QStringList{"FREQ=25.000", "*STOP;FREQ?", "FRUN?"} << QStringList{"FRUN=0,"};
    // Stopping and starting with no frequency set returns FRUN? to the power-on value.
    QTest::newRow("run again") << QStringList{"*STOP", "*STAR", "FRUN?"} << QStringList{"FRUN=" + power_on + ","};
}

// "MNEM=value" settings, "MNEM?" answered "MNEM=value"; "FRUN?" the set frequency while the chopper
// runs and 0 while it is stopped.
void tst_sim_data_service::chopper_speaks_its_dialect()
{
    QFETCH(QStringList, lines);
    simulated_instrument chopper(*find_sim_model("QK7210"), sim_link::serial);
    sim_data_service data(chopper);
    QList<QByteArray> writes;
    // Only the writes of the last line are kept. Earlier lines just put the chopper in its state.
    for (const QString &line : lines)
        writes = answers_to(chopper, line.toUtf8());
    QStringList answers;
    for (const QByteArray &write : writes)
        answers << QString::fromUtf8(write).replace('\r', ',');
    QTEST(answers, "answers");
}

void tst_sim_data_service::bias_table_and_settings()
{
    simulated_instrument qk6151(*find_sim_model("QK6151"), sim_link::serial);
    sim_data_service data(qk6151);
    // Entries 0 and 69 answer from the table. 70 and the non-numeric "x" fall outside it and
    // answer 0.
    QCOMPARE(answers_to(qk6151, "BIAS?0;BIAS?69;BIAS?70;BIAS?x").join(),
             QByteArray::number(sim_data_service::bias_entry(0)) + '\r'
                 + QByteArray::number(sim_data_service::bias_entry(69)) + "\r0\r0\r");
    // A plain setting writes nothing and is kept as the stored value of its mnemonic.
    QVERIFY(answers_to(qk6151, "SAMP1").isEmpty());
    QCOMPARE(qk6151.stored_value("SAMP"), QString("1"));
    // A setting of an entry answers its query from then on; the others keep their power-on value.
    QVERIFY(answers_to(qk6151, "BIAS3,77;BIAS0,0").isEmpty());
    // Entry 4 was never set, so it still answers bias_entry(4).
    QCOMPARE(answers_to(qk6151, "BIAS?3;BIAS?0;BIAS?4").join(),
             "77\r0\r" + QByteArray::number(sim_data_service::bias_entry(4)) + '\r');

    // Models without a bias table answer it as any other query.
    simulated_instrument qk5140(*find_sim_model("QK5140"), sim_link::serial);
    sim_data_service qk5140_data(qk5140);
    // On the QK5140 the same query falls through to the general answer of 0.
    QCOMPARE(answers_to(qk5140, "BIAS?3").join(), QByteArray("0\r"));
}

void tst_sim_data_service::pid_plant_data()
{
    QTest::addColumn<bool>("plant");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<double>("measured");  // X and R; -1: the builder's reply
    // With the plant factor 0.8 set below, the expected 0.4 matches 0.8 × 0.5.
    QTest::newRow("plant after SLVL") << true << QByteArray("SLVL0.5") << 0.4;
    // With no SLVL yet, the measured fields read 0 even though the plant is on.
    QTest::newRow("plant before any SLVL") << true << QByteArray("SENS3") << 0.0;
    QTest::newRow("no plant") << false << QByteArray("SLVL0.5") << -1.0;
}

// The QK5140 as a plant: R and X follow the amplitude set last, Y and the phase read 0.
void tst_sim_data_service::pid_plant()
{
    QFETCH(bool, plant);
    QFETCH(QByteArray, settings);
    QFETCH(double, measured);
    simulated_instrument qk5140(*find_sim_model("QK5140"), sim_link::serial);
    sim_data_service data(qk5140);
    // Only rows with a plant turn it on. The "no plant" row keeps the builder's reply.
    if (plant)
        data.set_pid_plant(0.8);
    QVERIFY(answers_to(qk5140, settings).isEmpty());
    reply_builder expected(reply_kind::qk5140);
    // For a measured value m, fields 0 to 3 are set to m, 0, m, 0, i.e. X, Y, R and phase. A value
    // of -1 leaves the builder's reply untouched.
    if (measured >= 0) {
        const double values[] = {measured, 0.0, measured, 0.0};
        for (int field = 0; field < 4; ++field)
            expected.set_field(field, values[field]);
    }
    // chopped(1) drops the trailing '\r' before the reply is split into fields.
    const QStringList fields = QString::fromLatin1(answers_to(qk5140, "RALL?").join()).chopped(1).split(',');
    // Only the first 18 fields of the reply are compared.
    QCOMPARE(fields, expected.text().split(',').mid(0, 18));
    // Field 2 is R, read back as a number to check the value 0.4.
    if (measured > 0)
        QCOMPARE(fields.at(2).toDouble(), 0.4);
}

void tst_sim_data_service::data_faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("extra bytes") << "extra";
    QTest::newRow("out of range") << "range";
}

void tst_sim_data_service::data_faults()
{
    QFETCH(QString, fault);
    simulated_instrument instrument(*find_sim_model("QK6151"), sim_link::serial);
    sim_data_service data(instrument);
    // Each row turns on exactly one fault and clears the other two.
    data.set_truncated_bytes(fault == "truncated" ? 1 : 0);
    data.set_extra_bytes(fault == "extra" ? 5 : 0);
    data.set_out_of_range(fault == "range");
    frame_builder expected(frame_kind::qk6151_serial);
    const QByteArray frame = answers_to(instrument, "RALL?").join();

    if (fault == "truncated") {
        // One truncated byte leaves 8191 of the 8192-byte serial frame.
        QCOMPARE(frame, served_frame(expected, frame_kind::qk6151_serial).left(8191));
    } else if (fault == "extra") {
        // Five extra bytes are appended as 'Z'.
        QCOMPARE(frame, served_frame(expected, frame_kind::qk6151_serial) + "ZZZZZ");
    } else {
        // Column 0 (range class 0) of the last record; every other value as sent normally.
        const int offset = layout_of(frame_kind::qk6151_serial).columns.at(0).start + 8 * 49;
        QCOMPARE(big_endian_double(frame, offset), sim_data_service::out_of_range_value);
        // Putting the same value into the expected frame shows that nothing else in the frame
        // changed.
        expected.set_value(0, 49, sim_data_service::out_of_range_value);
        QCOMPARE(frame, served_frame(expected, frame_kind::qk6151_serial));
    }
    // Text answers take the same faults.
    simulated_instrument qk7210(*find_sim_model("QK7210"), sim_link::serial);
    sim_data_service text(qk7210);
    text.set_truncated_bytes(1);
    // Truncating one byte removes the only '\r' of the single-line answer.
    QVERIFY(!answers_to(qk7210, "FRUN?").join().contains('\r'));
}

// A setting line lands in the status area of every frame after it, at the offset the console's
// decoder reads that field from.
void tst_sim_data_service::qk6160_status_area_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("value");

    // Each row: the setting line, then the offset, width and value that status_field must read
    // back.
    QTest::newRow("input range of SIGIN2") << QByteArray("IRAGD2,3") << 8504 << 1 << 3.0;
    QTest::newRow("time constant of demodulator 3")
        << QByteArray("OFLTD3,0.300000011921") << 11908 << 8 << 0.300000011921;
    QTest::newRow("harmonic of demodulator 2") << QByteArray("HARMD2,0,3") << 8592 << 2 << 3.0;
    QTest::newRow("sync of demodulator 1") << QByteArray("DEM0:FILT:SYNC:ENAB 1") << 8130 << 1 << 1.0;
    QTest::newRow("output source of CH4") << QByteArray("COUTD3,5") << 8243 << 1 << 5.0;
    QTest::newRow("reference source of demodulator 4") << QByteArray("FMODD4,2") << 9020 << 1 << 2.0;
    QTest::newRow("sine offset of output 1") << QByteArray("SOFFD1,-0.250000") << 8044 << 4 << -0.25;
    QTest::newRow("AUX value of CH2") << QByteArray("CAUXD1,1.250") << 8320 << 8 << 1.25;
}

void tst_sim_data_service::qk6160_status_area()
{
    QFETCH(QByteArray, line);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(double, value);
    simulated_instrument instrument(*find_sim_model("QK6160"), sim_link::tcp);
    sim_data_service data(instrument);
    // Before the setting, every field tested reads 0 in the power-on frame.
    QCOMPARE(status_field(answers_to(instrument, "RALL?").value(0), offset, width), 0.0);
    QVERIFY(answers_to(instrument, line).isEmpty());
    // The setting has to persist across later frames, not only the next one.
    for (int frame = 0; frame < 2; ++frame)
        QCOMPARE(status_field(answers_to(instrument, "RALL?").value(0), offset, width), value);
    // Only the status area changed.
    frame_builder expected(frame_kind::qk6160);
    // This is the fourth "RALL?" of the test: one before the setting, two in the loop, then this
    // one.
    expected.set_sequence_byte(4);
    QByteArray served = answers_to(instrument, "RALL?").value(0);
    // Once the set field is zeroed, the frame must equal a plain builder frame, so the setting
    // touched only that field.
    std::memset(served.data() + offset, 0, std::size_t(width));
    QCOMPARE(served, expected.frame());
}

// The PID loops' keyword settings land in their loop's channel block; sources by name or number.
void tst_sim_data_service::qk6160_pid_settings_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("value");
    QTest::newRow("P of loop 0") << QByteArray("PID0:COE:KP 2.000000000000000;") << 8392 << 8 << 2.0;
    // Loop 1's block lies 600 bytes after loop 0's: 8992 against 8392 and 8852 against 8352.
    QTest::newRow("integral lower limit of loop 1") << QByteArray("PID1:COE:IMIN -0.5") << 8992 << 8 << -0.5;
    QTest::newRow("switch of loop 1") << QByteArray("PID1:ENABLE 1;") << 8850 << 1 << 1.0;
    QTest::newRow("rate of loop 0") << QByteArray("PID0:RATE 5;") << 8351 << 1 << 5.0;
    // Input and output sources can be given by name, and each is stored as its number.
    QTest::newRow("input AUXIN1") << QByteArray("PID0:INP AUXIN1;") << 8352 << 4 << 16.0;
    QTest::newRow("input DEMOD2R") << QByteArray("PID1:INP DEMOD2R;") << 8852 << 4 << 6.0;
    QTest::newRow("input AUXOUT4") << QByteArray("PID1:INP AUXOUT4;") << 8852 << 4 << 23.0;
    QTest::newRow("output DEMOD3PHASE") << QByteArray("PID0:OUTP DEMOD3PHASE;") << 8356 << 4 << 8.0;
    QTest::newRow("output AUXOUT2") << QByteArray("PID1:OUTP AUXOUT2;") << 8856 << 4 << 13.0;
    QTest::newRow("output by number") << QByteArray("PID1:OUTP 11;") << 8856 << 4 << 11.0;
    // A name that is not known stores 0.
    QTest::newRow("unknown output") << QByteArray("PID1:OUTP AUXOUT9X;") << 8856 << 4 << 0.0;
    // Only loops 0 and 1 exist, so "PID2" changes nothing and loop 0's P stays 0.
    QTest::newRow("loop 2 is none") << QByteArray("PID2:COE:KP 2;") << 8392 << 8 << 0.0;
}

void tst_sim_data_service::qk6160_pid_settings()
{
    QFETCH(QByteArray, line);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(double, value);
    simulated_instrument instrument(*find_sim_model("QK6160"), sim_link::tcp);
    sim_data_service data(instrument);
    QVERIFY(answers_to(instrument, line).isEmpty());
    const QByteArray frame = answers_to(instrument, "RALL?").value(0);
    // The source fields are signed 32-bit integers, not floats as status_field would read 4 bytes,
    // so they are read here directly.
    const double field = width == 4 ? double(qFromBigEndian<qint32>(frame.constData() + offset))
                                    : status_field(frame, offset, width);
    QCOMPARE(field, value);
}

void tst_sim_data_service::qk6160_status_set_by_the_instrument()
{
    simulated_instrument instrument(*find_sim_model("QK6160"), sim_link::tcp);
    sim_data_service data(instrument);
    // A setting made first must not stop the direct setter from working.
    answers_to(instrument, "OFLTD1,0.1");
    // set_real64 writes straight into the status area, as the instrument would by itself, without
    // any command.
    data.qk6160_status().set_real64(8098, 2.5);
    QCOMPARE(status_field(answers_to(instrument, "RALL?").value(0), 8098, 8), 2.5);
    // A setting of no field, a query and a channel out of range change nothing.
    const QByteArray before = answers_to(instrument, "RALL?").value(0);
    // An out-of-range input, a query, an out-of-range output, an unknown mnemonic, an out-of-range
    // demodulator and an out-of-range sync channel are each sent.
    answers_to(instrument, "IRAGD3,4;IRAGD?1;COUTD4,1;XYZW1,2;HARMD9,0,3;DEM7:FILT:SYNC:ENAB 1");
    const QByteArray after = answers_to(instrument, "RALL?").value(0);
    // All bytes except the one at offset 9016 must be unchanged, so that byte may differ between
    // the two frames.
    QCOMPARE(after.mid(0, 9016), before.mid(0, 9016));
    QCOMPARE(after.mid(9017), before.mid(9017));
}

// Each item of a QK5140D line lands at its channel's (or output's) field, in every frame after it.
void tst_sim_data_service::qk5140d_status_area_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("value");

    QTest::newRow("sensitivity of B") << QByteArray("SENSD2,5") << 8690 << 1 << 5.0;
    QTest::newRow("phase of A") << QByteArray("PHASD1,-45.00") << 8200 << 4 << -45.0;
    QTest::newRow("frequency of B") << QByteArray("FREQD2,12500.000") << 8505 << 8 << 12500.0;
    QTest::newRow("harmonic 2 of A") << QByteArray("HARMD1,2,5") << 8230 << 2 << 5.0;
    // One EQCDD line sets several fields, so two rows check two of its units.
    QTest::newRow("equation 3 of A, unit 2") << QByteArray("EQCDD1,3,0,12,19") << 8352 << 1 << 12.0;
    QTest::newRow("equation 3 of A, unit 3") << QByteArray("EQCDD1,3,0,12,19") << 8356 << 1 << 19.0;
    QTest::newRow("constant C2 of B") << QByteArray("EQCSD2,2,1.5") << 8630 << 4 << 1.5;
    QTest::newRow("source of CH2") << QByteArray("FPOP2,24") << 8416 << 1 << 24.0;
    // Offset and expand come from one OEXP line and are checked in two rows.
    QTest::newRow("offset of CH1") << QByteArray("OEXP1,15,-1.50,10") << 8417 << 4 << -1.5;
    QTest::newRow("expand of CH1") << QByteArray("OEXP1,15,-1.50,10") << 8425 << 2 << 10.0;
    QTest::newRow("AUX of CH2") << QByteArray("CAUX2,2.500") << 8435 << 4 << 2.5;
    QTest::newRow("speed of CH1") << QByteArray("SPED1,1") << 8429 << 1 << 1.0;
}

void tst_sim_data_service::qk5140d_status_area()
{
    QFETCH(QByteArray, line);
    QFETCH(int, offset);
    QFETCH(int, width);
    simulated_instrument instrument(*find_sim_model("QK5140D"), sim_link::serial);
    sim_data_service data(instrument);
    QVERIFY(answers_to(instrument, line).isEmpty());
    for (int frame = 0; frame < 2; ++frame)
        QTEST(status_field(answers_to(instrument, "RALL?").value(0), offset, width), "value");
}

// Before any setting the area holds a fresh panel's values; the field setters change one as
// the instrument would by itself; a query, a channel out of range or an unknown item change
// nothing.
void tst_sim_data_service::qk5140d_status_starts_as_a_fresh_panel()
{
    simulated_instrument instrument(*find_sim_model("QK5140D"), sim_link::serial);
    sim_data_service data(instrument);
    const QByteArray fresh = answers_to(instrument, "RALL?").value(0);
    // A fresh panel already holds these non-zero defaults, so the area is not all zeros.
    QCOMPARE(status_field(fresh, 8200 + 190, 1), 24.0);
    QCOMPARE(status_field(fresh, 8500 + 204, 1), 9.0);
    QCOMPARE(status_field(fresh, 8500 + 5, 8), 1000.0);
    QCOMPARE(status_field(fresh, 8200 + 92, 4), 1.0);
    QCOMPARE(status_field(fresh, 8200 + 22, 2), 1.0);
    QCOMPARE(status_field(fresh, 8427, 2), 1.0);
    QCOMPARE(status_field(fresh, 8431, 4), 1.0);
    QCOMPARE(status_field(fresh, 8200 + 192, 1), 0.0);

    // Sent here: a query, channel 3 out of range, an unknown mnemonic, harmonic index 3 and output
    // 0. None of them may change the area.
    answers_to(instrument, "SENSD?1;SENSD3,5;XYZWD1,2;HARMD1,3,4;FPOP0,3");
    const QByteArray after = answers_to(instrument, "RALL?").value(0);
    // The 600 bytes from 8200 cover the offsets this test checks.
    QCOMPARE(after.mid(8200, 600), fresh.mid(8200, 600));

    // The field setter changes the area directly, like the instrument changing a value by itself.
    data.qk5140d_status().set_byte(8200 + 204, 12);
    QCOMPARE(status_field(answers_to(instrument, "RALL?").value(0), 8200 + 204, 1), 12.0);
}

// The tests need an event loop but no GUI, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(tst_sim_data_service)
#include "tst_sim_data_service.moc"
