// The 60M window under load: the display thread hands the window the records of a data store
// that a worker thread keeps feeding through the decoder's queued slot, while the operator
// switches chart classes, zooms, turns the chart off and on, changes the interval and starts
// and stops records. Nothing may crash or trip a sanitizer, and every sampled row reaches its
// file exactly once, in order.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "display_process_thread.h"
#include "frame_builder.h"
#include "instrument_types.h"
#include "communication.h"
#include "lock_in_data_store_layout.h"
#include "permit_feeder.h"
#include "record_file_checks.h"
#include "window_sim_fixture.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Posts the next numbered TCP frame to the store's decoder; on the feeder's thread.
std::function<void(int)> numbered_frames(lock_in_data_packet_manager &store)
{
    auto frame = std::make_shared<frame_builder>(frame_kind::qk6151_tcp);
    const int frequency_column = frame->column_of_block(store_layout::block_frequency);
    auto record_number = std::make_shared<int>(0);
    lock_in_data_packet_manager *decoder = &store;
    return [frame, frequency_column, record_number, decoder](int number) {
        for (int record = 0; record < 100; ++record)
            frame->set_value(frequency_column, record, 1000.0 + (*record_number)++);
        frame->set_sequence_byte(quint8(number));
        QMetaObject::invokeMethod(decoder, "ethernet_packet_analysis_60m", Qt::QueuedConnection,
                                  Q_ARG(QByteArray, frame->frame()));
    };
}

} // namespace

class tst_lockin_60m_stress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operator_works_the_chart_while_records_stream_in();
};

void tst_lockin_60m_stress::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_stress::operator_works_the_chart_while_records_stream_in()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<lock_in_data_packet_manager> store = install_data_store();
    auto window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    Ui_Lockin_Amplifier_60M &ui = *window->ui;
    QStringList files;
    window->set_record_file_chooser([&](QWidget *, const QString &) {
        files << QDir(dir.path()).filePath(QString("record%1.csv").arg(files.size()));
        return files.last();
    });
    QStringList notices;
    window->set_record_failure_notice([&](QWidget *, const QString &text) { notices << text; });

    // Every status report (one in 100 records) lets the feeder post one frame more.
    permit_feeder feeder(numbered_frames(*store));
    QObject::connect(window.get(), &Lockin_Amplifier_60M::Send_PLL_State, window.get(),
                     [&feeder](bool) { feeder.allow_one(); });
    auto display = std::make_unique<Display_Process_Thread>(*store);
    display->set_display_window(display_window_role::lock_in_panel, window.get());
    display->set_connected_instrument(instrument_qk6151, tcp_link);
    display->set_dsiplay_thread_mode(function_qk6151_panel);
    display->start();
    feeder.start(3);

    QSignalSpy reports(window.get(), &Lockin_Amplifier_60M::Send_PLL_State);
    const QStringList intervals{"0.001", "0.003", "0.0004", "0.050"};
    for (int step = 0; step < 120; ++step) {
        switch (step % 8) {
        case 0: window->on_Chart_Display_Class_currentIndexChanged((step * 5) % 24); break;
        case 1: ui.Auto_Button->click(); break;
        case 2: ui.SaveFile_Button->click(); break;
        case 3: window->apply_sensitivity_index(step % 30); break;
        case 4: ui.Output_Wave_Button->click(); break;
        case 5: ui.Vertical_Button->click(); break;
        case 6:
            ui.Sample_Rate_Value->setText(intervals.at((step / 8) % intervals.size()));
            emit ui.Sample_Rate_Value->editingFinished();
            break;
        case 7: ui.Output_Wave_Button->click(); break;
        }
        QVERIFY2(reports.wait(10000), qPrintable(QString("no records after step %1").arg(step)));
    }
    QVERIFY(window->chart_running);
    if (window->recording->is_recording())
        ui.SaveFile_Button->click();

    feeder.stop();
    display->stop();
    display->wait();
    display.reset();
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();

    QVERIFY(notices.isEmpty());
    QVERIFY(files.size() >= 5);
    QSet<double> recorded;
    int rows = 0;
    for (const QString &file : files) {
        const QStringList lines = file_lines(file);
        QVERIFY2(lines.size() >= 2 && lines.at(1).startsWith("X,Y,R,Theta,Frequency,"), qPrintable(file));
        double previous = 0;
        for (int line = 2; line < lines.size(); ++line) {
            const QStringList fields = lines.at(line).split(',');
            QCOMPARE(fields.size(), 23);
            const double number = fields.at(4).toDouble();
            QVERIFY2(number > previous, qPrintable(QString("%1, line %2").arg(file).arg(line)));
            QVERIFY2(!recorded.contains(number), qPrintable(QString("%1 twice").arg(number)));
            recorded.insert(number);
            previous = number;
            ++rows;
        }
    }
    QVERIFY(rows > 0);
}

QTEST_MAIN(tst_lockin_60m_stress)
#include "tst_lockin_60m_stress.moc"
