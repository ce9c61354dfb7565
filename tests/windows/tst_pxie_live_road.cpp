// The main road of PXIe records: the simulated QK5361 serves its frames over TCP, the
// communication thread hands them to the data store, the display thread hands the ring slots to
// the window, and the window draws one chart point per 100 records and shows the frame's values
// in its monitors.

#include "communication.h"
#include "communication_process_thread.h"
#include "display_process_thread.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_pxie.h"
#include "numeric_monitor_panels.h"
#include "pxie_live_data.h"
#include "window_sim_fixture.h"

#include <QLabel>
#include <QtTest>

#include <memory>

class tst_pxie_live_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void frames_of_the_instrument_reach_the_chart_and_the_monitors();
    void hub_chunks_drive_the_monitors_of_channel_3();

private:
    // The simulated `model` with both PXIe decoders of the store connected.
    void make_road(const QString &model);

    std::unique_ptr<data_road> road;
};

void tst_pxie_live_road::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_live_road::make_road(const QString &model)
{
    road = std::make_unique<data_road>(model);
    connect(road->link_thread.get(), &Communication_Process_Thread::Send_Pxie_Ethernet_Data_Buffer_Signal,
            road->store.get(), &lock_in_data_packet_manager::ethernet_packet_analysis_pxie);
    connect(road->link_thread.get(), &Communication_Process_Thread::Send_Pxie_Chunk_Data_Buffer_Signal,
            road->store.get(), &lock_in_data_packet_manager::chunk_packet_analysis_pxie);
}

void tst_pxie_live_road::cleanup()
{
    road.reset();
}

void tst_pxie_live_road::frames_of_the_instrument_reach_the_chart_and_the_monitors()
{
    make_road("QK5361");
    Lockin_Amplifier_PXIE window(nullptr, 1, 1e-6, 1e6, true);
    QVERIFY(road->open(instrument_pxie, function_pxie_panel, &window));

    // Five frames of 100 records give five points, and the numeric refresh has come by then.
    QTRY_VERIFY_WITH_TIMEOUT(window.chart_records.keys().size() >= 5, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.numeric_monitors->numeric_monitor_tail()->previous->value->text().isEmpty(),
                             30000);
    road->stop();
    QCoreApplication::processEvents();

    // Every point is the R of one of the frame's records, drawn at one key per 100 records.
    const frame_builder frame(frame_kind::pxie_tcp);
    const int r_column = frame.column_of_block(0);
    QStringList r_texts;
    QVector<double> r_values;
    for (int record = 0; record < frame.layout().records; ++record) {
        r_values << frame.value(r_column, record);
        r_texts << pxie::amplitude_monitor_reading(r_values.last(), false).text;
    }
    const QVector<double> &charted = window.chart_records.values(0);
    QVERIFY(charted.size() >= 5);
    for (double value : charted)
        QVERIFY2(r_values.contains(value), qPrintable(QString::number(value)));
    QCOMPARE(window.chart_records.keys().size(), window.chart_graph->dataCount());
    const numeric_monitor_node *r_panel = window.numeric_monitors->numeric_monitor_tail()->previous;
    QVERIFY2(r_texts.contains(r_panel->value->text()), qPrintable(r_panel->value->text()));
}

// The hub's streams carry X = 0.001 × channel and the frequency 1000 + channel of every channel.
void tst_pxie_live_road::hub_chunks_drive_the_monitors_of_channel_3()
{
    make_road("QK5360");
    Lockin_Amplifier_PXIE window(nullptr, 10, 1e-6, 1e6, true);
    window.sample_countdown.restart(1);
    window.numeric_monitors->new_create_numeric_monitor(8, 3, {2, false});
    window.numeric_monitors->new_create_numeric_monitor(52, 3, {2, false});
    QVERIFY(road->open(instrument_qk5360, function_pxie_panel, &window));

    const numeric_monitor_node *frequency = window.numeric_monitors->numeric_monitor_tail();
    const numeric_monitor_node *x = frequency->previous;
    QTRY_COMPARE_WITH_TIMEOUT(x->value->text(), QString("+3.0000 mV"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(frequency->value->text(), QString("1.003 kHz"), 30000);
    QCOMPARE(x->title->text(), QString("CH 3 Base"));
    road->stop();
}

QTEST_MAIN(tst_pxie_live_road)
#include "tst_pxie_live_road.moc"
