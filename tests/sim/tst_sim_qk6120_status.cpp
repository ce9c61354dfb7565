// The QK6120 family's frames report the simulated instrument's settings in their status area,
// where the console's decoder reads them: a plain-form setting line (with or without the group
// number, ";"-ended lists included) changes the field of the next frame, and so does a field the
// instrument changes by itself; at power-on the area holds a fresh panel's settings.

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "sim_data_service.h"
#include "sim_answers.h"
#include "simulated_instrument.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// A fresh packet manager is made for every call, so no frame decoded earlier colours the snapshot.
qk6120_status_record decoded(const QByteArray &frame)
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    store->qk6120_data_packet_analysis(frame);
    return store->qk6120_status_snapshot();
}

double real64_at(const QByteArray &frame, int offset)
{
    // The bytes are read as a little-endian integer and copied bit for bit into the floating type.
    // This works at odd offsets such as 31399, where a direct pointer cast would be misaligned.
    const quint64 word = qFromLittleEndian<quint64>(frame.constData() + offset);
    double value = 0;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

float real32_at(const QByteArray &frame, int offset)
{
    const quint32 word = qFromLittleEndian<quint32>(frame.constData() + offset);
    float value = 0;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// One field of a decoded status record by name; entries as "name[i]".
double field_of(const qk6120_status_record &r, const QString &name)
{
    const int open = name.indexOf('[');
    const QString base = open < 0 ? name : name.left(open);
    const int i = open < 0 ? 0 : name.mid(open + 1, 1).toInt();
    if (base == "input_source") return r.input_source[i];
    if (base == "grounding") return r.grounding[i];
    if (base == "coupling") return r.coupling[i];
    if (base == "input_range") return r.input_range[i];
    if (base == "time_constant") return r.time_constant[i];
    if (base == "filter_slope") return r.filter_slope[i];
    if (base == "sync") return r.sync[i];
    if (base == "reference_source") return r.reference_source[i];
    if (base == "reference_slope") return r.reference_slope[i];
    if (base == "reference_frequency") return r.reference_frequency[i];
    if (base == "phase") return r.phase[i];
    if (base == "demodulator_mode") return r.demodulator_mode[i];
    if (base == "harmonic") return r.harmonic[i];
    if (base == "demodulator_frequency") return r.demodulator_frequency[i];
    if (base == "value_a") return r.equation[i].value_a;
    if (base == "oscillator") return r.equation[i].oscillator;
    if (base == "value_b") return r.equation[i].value_b;
    if (base == "frequency_source") return r.equation[i].frequency_source;
    if (base == "frequency_f2") return r.equation[i].frequency_f2;
    if (base == "sine_switch") return r.sine_switch[i];
    if (base == "ttl_switch") return r.ttl_switch[i];
    if (base == "sine_amplitude") return r.sine_amplitude[i];
    if (base == "sine_offset") return r.sine_offset[i];
    if (base == "output_source") return r.output_source[i];
    if (base == "dc_level") return r.dc_level[i];
    if (base == "output_offset") return r.output_offset[i];
    if (base == "output_expand") return r.output_expand[i];
    if (base == "output_sensitivity") return r.output_sensitivity[i];
    if (base == "pll_locked") return r.pll_locked[i];
    qFatal("no field %s", qPrintable(name));
    return 0;
}

} // namespace

class tst_sim_qk6120_status : public QObject
{
    Q_OBJECT

private slots:
    void settings_reach_the_status_area_data();
    void settings_reach_the_status_area();
    void frame_bytes_where_the_decoder_reads_them();
    void the_instrument_changes_a_setting_by_itself();
};

void tst_sim_qk6120_status::settings_reach_the_status_area_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<double>>("values");

    // With no group number, ISRC sets group A of a one-group model.
    QTest::newRow("one group: input source of group A") << "QK6120" << "ISRC2" << QStringList{"input_source[0]"}
                                                        << QList<double>{2};
    // "ISRC1,2" addresses group B (index 1), so group A keeps its power-on 0.
    QTest::newRow("two groups: input source of group B") << "QK6121" << "ISRC1,2"
                                                         << QStringList{"input_source[1]", "input_source[0]"}
                                                         << QList<double>{2, 0};
    // A one-group model ignores the group-B entry, and both fields stay 0.
    QTest::newRow("one group takes no group B") << "QK6130" << "ISRC1,2"
                                                << QStringList{"input_source[0]", "input_source[1]"}
                                                << QList<double>{0, 0};
    // Group A becomes grounded (0) while group B keeps its power-on floating value of 1.
    QTest::newRow("grounding, floating") << "QK6121" << "IGND0,0" << QStringList{"grounding[0]", "grounding[1]"}
                                         << QList<double>{0, 1};
    QTest::newRow("frequency") << "QK6120" << "FREQ0,2000.000000" << QStringList{"reference_frequency[0]"}
                               << QList<double>{2000};
    // "PHAS5" is the sixth demodulator, index 5; its neighbour at index 4 stays 0.
    QTest::newRow("phase of demodulator 6") << "QK6121" << "PHAS5,-45.000000"
                                            << QStringList{"phase[5]", "phase[4]"} << QList<double>{-45, 0};
    // CH2 keeps its power-on sensitivity of 29.
    QTest::newRow("sensitivity of CH1") << "QK6131" << "SENS0,12"
                                        << QStringList{"output_sensitivity[0]", "output_sensitivity[1]"}
                                        << QList<double>{12, 29};
    // The time constant, slope and sync of a demodulator's group.
    QTest::newRow("filters: demodulators 4..7 are group B's")
        << "QK6121" << "OFLT5,0.300000;OFSL6,7;SYNC7,1;OFLT0,0.002000;"
        << QStringList{"time_constant[1]", "filter_slope[1]", "sync[1]", "time_constant[0]"}
        << QList<double>{0.3, 7, 1, 0.002};
    // On a one-group model, demodulators 5 to 7 land in group A, and group B's time constant keeps
    // its power-on 0.1.
    QTest::newRow("filters: one group has group A only")
        << "QK6120" << "OFLT5,0.300000;OFSL6,7;SYNC7,1;" << QStringList{"time_constant[0]", "filter_slope[0]", "sync[0]",
                                                                        "time_constant[1]"}
        << QList<double>{0.3, 7, 1, 0.1};
    // DARF sets a demodulator's frequency, while DEAF sets the f2 field of that index's equation.
    QTest::newRow("demodulator settings") << "QK6121" << "DMOD2,3;HARM2,5;DARF3,1.23457e+06;DEAF4,250"
                                          << QStringList{"demodulator_mode[2]", "harmonic[2]",
                                                         "demodulator_frequency[3]", "frequency_f2[4]"}
                                          << QList<double>{3, 5, 1.23457e6, 250};
    // The four values after the index fill a, oscillator, b and frequency source in that order.
    QTest::newRow("equation") << "QK6120" << "DEQU1,2.5,1,0.5,2"
                              << QStringList{"value_a[1]", "oscillator[1]", "value_b[1]", "frequency_source[1]"}
                              << QList<double>{2.5, 1, 0.5, 2};
    QTest::newRow("sine and TTL outputs, with the group number") << "QK6120" << "SIGO0,1;STTL0,1;SLVL0,0.1000000;SOFF0,0.2500000"
                                                << QStringList{"sine_switch[0]", "ttl_switch[0]", "sine_amplitude[0]",
                                                               "sine_offset[0]"}
                                                << QList<double>{1, 1, 0.1, 0.25};
    QTest::newRow("sine output without the group number") << "QK6120" << "SLVL0.5000000"
                                                          << QStringList{"sine_amplitude[0]"} << QList<double>{0.5};
    QTest::newRow("channel outputs") << "QK6121" << "COUT1,32;CHDC0,0.003;COFP1,50;CEXP2,10"
                                     << QStringList{"output_source[1]", "dc_level[0]", "output_offset[1]",
                                                    "output_expand[2]"}
                                     << QList<double>{32, 0.003, 50, 10};
    QTest::newRow("reference") << "QK6121" << "FMOD1,1;RSLP0,2" << QStringList{"reference_source[1]", "reference_slope[0]"}
                               << QList<double>{1, 2};
    // Group 3, demodulator 9, output 4 and a non-numeric index are all outside the model or
    // unreadable, so each field keeps its power-on value; harmonic 1 stays 1.
    QTest::newRow("entries beyond the model change nothing")
        << "QK6121" << "ISRC2,1;PHAS8,5;COUT4,3;HARMx,2" << QStringList{"input_source[0]", "input_source[1]", "phase[7]",
                                                                      "output_source[3]", "harmonic[0]"}
        << QList<double>{0, 0, 0, 0, 1};
    // What a fresh panel shows, so a fresh window takes nothing from the first frames.
    QTest::newRow("power-on")
        << "QK6131" << "SSRC0"
        << QStringList{"grounding[0]", "grounding[1]", "time_constant[1]", "reference_frequency[0]",
                       "sine_amplitude[1]", "harmonic[6]", "demodulator_frequency[5]", "value_a[3]", "value_b[6]",
                       "frequency_f2[2]", "output_sensitivity[3]", "input_source[1]", "pll_locked[0]"}
        << QList<double>{1, 1, 0.1, 1000, 1, 1, 1000, 1, 1, 1000, 29, 0, 0};
    // Harmonic 8's word is the first two bytes of demodulator 1's frequency: whichever came last
    // holds them.
    QTest::newRow("harmonic 8 and demodulator 1's frequency share two bytes")
        << "QK6121" << "HARM6,4" << QStringList{"harmonic[7]", "demodulator_frequency[0]"} << QList<double>{0, 1000};
}

void tst_sim_qk6120_status::settings_reach_the_status_area()
{
    QFETCH(QString, model);
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QFETCH(QList<double>, values);

    // The model is dereferenced without a fallback, so every row must name a model that
    // find_sim_model knows.
    simulated_instrument instrument(*find_sim_model(model), sim_link::tcp);
    sim_data_service data(instrument);
    // The setting line goes in before the frame is taken, so this very frame must already carry
    // it.
    instrument.receive(line.toUtf8() + '\r');
    const QByteArray frame = answer_of(instrument);
    // A frame of the full QK6120 layout size lets the decoder read every status offset.
    QCOMPARE(frame.size(), frame_builder(frame_kind::qk6120).layout().size);
    const qk6120_status_record status = decoded(frame);
    // Fields and values pair by position, so each row's two lists must be the same length.
    for (int f = 0; f < fields.size(); ++f)
        QCOMPARE(field_of(status, fields.at(f)), values.at(f));
}

// Little-endian at the offsets the decoder reads: the sensitivity byte as the SENS value, the
// grounding byte as 1 less the setting, the phase in single precision per demodulator.
void tst_sim_qk6120_status::frame_bytes_where_the_decoder_reads_them()
{
    // The serial link gives the same status bytes as TCP does.
    simulated_instrument instrument(*find_sim_model("QK6121"), sim_link::serial);
    sim_data_service data(instrument);
    instrument.receive("SENS0,12;IGND0,0;FREQ0,2000.000000;PHAS5,-45.000000\r");
    const QByteArray frame = answer_of(instrument);
    // CH1's sensitivity byte holds 12. Group A's grounding byte holds 1 for a setting of 0, its
    // frequency is an 8-byte double and demodulator 6's phase is a float.
    QCOMPARE(quint8(frame.at(31739)), quint8(12));
    QCOMPARE(quint8(frame.at(31324)), quint8(1));
    QCOMPARE(real64_at(frame, 31399), 2000.0);
    QCOMPARE(real32_at(frame, 31387), -45.0f);
    // The frame goes on counting its sequence byte, outside the area.
    QCOMPARE(quint8(frame.at(31862)), quint8(1));
}

// A field the instrument changes itself shows in the next frame, with no line and no reply.
void tst_sim_qk6120_status::the_instrument_changes_a_setting_by_itself()
{
    simulated_instrument instrument(*find_sim_model("QK6121"), sim_link::tcp);
    sim_data_service data(instrument);
    // The spy shows that writing into the status area transmits nothing.
    QSignalSpy writes(&instrument, &simulated_instrument::transmit);
    // The next slot after each field belongs to group B or CH2: 8 bytes on for the double
    // frequency and 1 byte on for the sensitivity.
    data.qk6120_status().set_real64(31399 + 8, 4321.5);
    data.qk6120_status().set_byte(31739 + 1, 3);
    QCOMPARE(writes.count(), 0);
    const qk6120_status_record status = decoded(answer_of(instrument));
    QCOMPARE(status.reference_frequency[1], 4321.5);
    QCOMPARE(int(status.output_sensitivity[1]), 3);
}

QTEST_MAIN(tst_sim_qk6120_status)
#include "tst_sim_qk6120_status.moc"
