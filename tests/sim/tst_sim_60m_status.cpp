// The QK6151 family's frames report the simulated instrument's settings in their status area,
// where the console's decoder reads them: a setting line changes the field of the next frame,
// and so does a setting the instrument changes by itself.

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "sim_data_service.h"
#include "sim_answers.h"
#include "simulated_instrument.h"

#include <QtTest>

#include <memory>

// Lets sim_link values go into a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(sim_link)

namespace {

// One field of a decoded status record by name; channel fields as "name[i]".
double field_of(const lockin_60m_status_record &r, const QString &name)
{
    // Splits "name[i]" into a base name and an index. Only the one character after '[' is read, so
    // indices are 0 to 9. For example, "output_source[2]" gives "output_source" and 2. A name with
    // no bracket gets index 0, which scalar fields ignore.
    const int open = name.indexOf('[');
    const QString base = open < 0 ? name : name.left(open);
    const auto i = std::size_t(open < 0 ? 0 : name.mid(open + 1, 1).toInt());
    if (base == "gain") return r.gain;
    if (base == "sync") return r.sync;
    if (base == "time_constant") return r.time_constant;
    if (base == "frequency") return r.frequency;
    if (base == "phase") return double(r.phase);
    if (base == "step_time") return r.step_time;
    if (base == "output_source") return r.output_source[i];
    if (base == "auxout") return double(r.auxout[i]);
    if (base == "expand") return r.expand[i];
    if (base == "demodulator_mode") return r.demodulator_mode[i];
    if (base == "harmonic") return r.harmonic[i];
    if (base == "equation_a") return r.equation_a[i];
    if (base == "equation_f1") return r.equation_f1[i];
    if (base == "equation_b") return r.equation_b[i];
    if (base == "equation_f2") return r.equation_f2[i];
    if (base == "fix_sineout") return double(r.fix_sineout);
    if (base == "sineout_step_time") return r.sineout_step_time;
    if (base == "output_speed_mode") return r.output_speed_mode;
    if (base == "trigger_sample_mode") return r.trigger_sample_mode;
    // An unknown field name stops the whole test run; the return after it only satisfies the
    // return type.
    qFatal("no field %s", qPrintable(name));
    return 0;
}

} // namespace

class tst_sim_60m_status : public QObject
{
    Q_OBJECT

private slots:
    void settings_reach_the_status_area_data();
    void settings_reach_the_status_area();
    void the_instrument_changes_a_setting_by_itself();
};

void tst_sim_60m_status::settings_reach_the_status_area_data()
{
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<double>>("values");

    // Every row runs once per link, and its tag is prefixed with the link, as in "TCP, gain".
    for (const sim_link link : {sim_link::serial, sim_link::tcp}) {
        const char *on = link == sim_link::tcp ? "TCP" : "serial";
        const auto row = [&](const char *tag, const char *line, const QStringList &fields, const QList<double> &values) {
            QTest::addRow("%s, %s", on, tag) << link << QString(line) << fields << values;
        };
        row("gain", "GAIN3", {"gain"}, {3});
        row("frequency", "FREQ2500.0000000", {"frequency"}, {2500.0});
        row("phase", "PHAS-45.500", {"phase"}, {-45.5});
        // Fields and values pair up by position. The "[0]" entry checks that a channel the line
        // never named stays at its power-on value.
        row("output source of channel 2", "COUT2,5", {"output_source[2]", "output_source[0]"}, {5, 0});
        row("AUX output of channel 1", "CAUX1,0.500", {"auxout[1]"}, {0.5});
        row("equation of demodulator 1", "DEQU1,7,1000.0000000,3,2000.0000000",
            {"equation_a[1]", "equation_f1[1]", "equation_b[1]", "equation_f2[1]", "equation_a[0]"},
            {7, 1000.0, 3, 2000.0, 1});
        row("trigger sample mode", "TRIG3", {"trigger_sample_mode"}, {3});
        // Settings and queries share one line; every setting must still show up in the one frame
        // that follows.
        row("several on one line", "SYNC1;SYNC?;OFLT12;OFLT?;STLM250;CEXP3,16;HARM2,40000;DMOD0,2",
            {"sync", "time_constant", "step_time", "expand[3]", "harmonic[2]", "demodulator_mode[0]"},
            {1, 12, 250, 16, 40000, 2});
        row("sine amplitude and output speed", "SLVL0.250000;SVTM-5;CSPE1",
            {"fix_sineout", "sineout_step_time", "output_speed_mode"}, {0.25, -5, 1});
        // A value that is no number of its field's kind reports the power-on value.
        row("values that do not fit", "GAIN300;OFLT2.5;HARM0,-1;FREQ1x", {"gain", "time_constant", "harmonic[0]",
                                                                          "frequency"}, {0, 13, 1, 1000.0});
        // Settings never made report what a freshly started instrument has.
        row("power-on values", "GAIN1",
            {"time_constant", "equation_a[2]", "equation_f2[0]", "harmonic[1]", "expand[0]", "fix_sineout", "step_time"},
            {13, 1, 1000.0, 1, 1, 1, 1});
    }
}

void tst_sim_60m_status::settings_reach_the_status_area()
{
    QFETCH(sim_link, link);
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QFETCH(QList<double>, values);

    simulated_instrument instrument(*find_sim_model("QK6151"), link);
    sim_data_service data(instrument);
    // A line counts as finished only with its '\r'. answer_of then takes the frame the data
    // service builds after the line.
    instrument.receive(line.toUtf8() + '\r');
    const QByteArray frame = answer_of(instrument);

    const frame_kind kind = link == sim_link::tcp ? frame_kind::qk6151_tcp : frame_kind::qk6151_serial;
    // The frame must be exactly as long as the builder's layout for this link, or the decoder
    // below would read a different frame.
    QCOMPARE(frame.size(), frame_builder(kind).layout().size);
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // A TCP frame and a serial frame need different decoders.
    if (link == sim_link::tcp)
        store->ethernet_packet_analysis_60m(frame);
    else
        store->usb_packet_analysis_60m(frame);
    const lockin_60m_status_record status = store->lockin_60m_status_snapshot();
    for (int f = 0; f < fields.size(); ++f)
        QCOMPARE(field_of(status, fields.at(f)), values.at(f));

    // The records around the status area decode as the frame builder made them.
    const frame_builder expected(kind);
    // Besides the status area, the decoder must have written every record. The last one in block
    // 80 sits at index 80 * 1000 + records - 1 and must equal the builder's value there.
    const int records = expected.layout().records;
    QCOMPARE(store->ring_write_index(), records);
    const int x_column = expected.column_of_block(80);
    QCOMPARE(store->value_blocks()[80 * 1000 + records - 1], expected.value(x_column, records - 1));
}

// A setting the instrument makes itself shows in the next frame and in its answer to a query,
// with no reply and no line of its own.
void tst_sim_60m_status::the_instrument_changes_a_setting_by_itself()
{
    // Runs on the QK6150 over TCP, which checks that the other family member behaves the same.
    simulated_instrument instrument(*find_sim_model("QK6150"), sim_link::tcp);
    sim_data_service data(instrument);
    QSignalSpy lines(&instrument, &simulated_instrument::line_received);
    QSignalSpy writes(&instrument, &simulated_instrument::transmit);
    instrument.receive("GAIN2\r");
    // change_setting applies settings as the instrument's own change. It counts as no received
    // line and writes nothing, so the spies stay at 1 line, from GAIN2, and 0 writes.
    instrument.change_setting("GAIN3;HARM1,9");
    QCOMPARE(lines.count(), 1);
    QCOMPARE(writes.count(), 0);

    auto store = std::make_unique<lock_in_data_packet_manager>();
    store->ethernet_packet_analysis_60m(answer_of(instrument));
    // The next frame reports gain 3 and harmonic 9 on channel 1, overriding the received GAIN2.
    QCOMPARE(int(store->lockin_60m_status_snapshot().gain), 3);
    QCOMPARE(int(store->lockin_60m_status_snapshot().harmonic[1]), 9);
    // The stored gain, which a query reads, holds the self-made value.
    QCOMPARE(instrument.stored_value("GAIN"), QString("3"));
}

QTEST_MAIN(tst_sim_60m_status)
#include "tst_sim_60m_status.moc"
