// The sweeper window on the console's road: the console connects to the simulated instrument (a
// QK6151 on TCP, a QK5140 on a pseudo-terminal, which sweeps over serial only) and builds the
// model's windows; a sweep started on the sweeper page sets the instrument's frequency step by
// step, the communication thread reads one sweep reading per step into the data store, and the
// display thread hands each to the window, which draws the instrument's response curve.

#include "data_road.h"
#include "form_checks.h"
#include "record_file_checks.h"
#include "settings_file.h"
#include "sim_function_service.h"
#include "sweeper_window.h"
#include "ui_sweeper_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>

#include <cmath>

namespace {

// The longest wait for a whole sweep: a single sweep's first reading comes 5 s after its start.
constexpr int sweep_timeout_ms = 60000;

QString frequency_setting(double frequency)
{
    return QStringLiteral("FREQ%1").arg(frequency, 0, 'f', 6);
}

} // namespace

class tst_sweeper_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void single_sweep_through_the_console_data();
    void single_sweep_through_the_console();
    void time_constant_answer_comes_back_over_serial();

private:
    QTemporaryDir settings_directory;
};

void tst_sweeper_road::initTestCase()
{
    init_console_resources();
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
}

void tst_sweeper_road::single_sweep_through_the_console_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("serial");
    QTest::newRow("QK6151 on TCP") << "QK6151" << false;
    QTest::newRow("QK5140 on serial") << "QK5140" << true;
}

// 1 to 10 kHz in 1 kHz steps: ten points on chart 1 on the simulator's resonance curve, one
// history row, the run mode back to stopped; the instrument took the start text and ten
// frequency settings; "Save Data" writes the pass.
void tst_sweeper_road::single_sweep_through_the_console()
{
    QFETCH(QString, model);
    QFETCH(bool, serial);
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    data_road road(model, serial ? sim_link::serial : sim_link::tcp);
    QVERIFY(road.connect());
    auto *window = road.window<sweeper_window>(model_window_kind::sweeper);
    QVERIFY(window);
    Ui_sweeper_window &ui = *window->ui;
    QVERIFY(road.enter(function_sweeper));
    const int r = ui.sweeper_chart_display_class->findText(QStringLiteral("R"));
    QVERIFY(r >= 0);
    choose(ui.sweeper_chart_display_class, r);
    ui.sweeper_step_time_value_edit->setText(QStringLiteral("0.05"));
    emit ui.sweeper_step_time_value_edit->editingFinished();
    QCOMPARE(ui.sweeper_step_time_unit_button->text(), QStringLiteral("ms"));

    // A filter slope set to the one in force goes out after the link's last pass for the panel,
    // and its answer comes back after that pass's reading: once it is here, that reading is in
    // the store, and once the display thread has passed it, nothing stale is left for the sweep.
    QSignalSpy pushes(window, &sweeper_window::Send_Lockin_Parameters_Update_Display);
    QComboBox *slope = ui.low_freuqncy_filter_combox->isVisibleTo(window) ? ui.low_freuqncy_filter_combox
                                                                          : ui.high_freuqncy_filter_combox;
    choose(slope, 3);
    QTRY_VERIFY_WITH_TIMEOUT(!pushes.isEmpty(), sweep_timeout_ms);
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY_WITH_TIMEOUT(road.store->ring_read_index() == road.store->ring_write_index(), sweep_timeout_ms);

    const int lines_before = road.instrument->lines().size();
    ui.sweeper_singal_button->click();
    const auto ended = [window] {
        return window->run_mode == 0 && !window->sample_records.empty() && window->sample_records.back()->point_count == 10;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), sweep_timeout_ms);

    QCustomPlot *chart = ui.sweeper_chart;
    QCOMPARE(chart->graphCount(), 1);
    int point = 0;
    for (const QCPGraphData &data : *chart->graph(0)->data()) {
        const double frequency = 1000.0 * (point + 1);
        QCOMPARE(data.key, frequency);
        const double expected = sim_function_service::sweep_response(frequency).r;
        QVERIFY2(std::fabs(data.value - expected) <= 1e-4 * expected,
                 qPrintable(QStringLiteral("%1 Hz: %2, not %3").arg(frequency).arg(data.value).arg(expected)));
        ++point;
    }
    QCOMPARE(point, 10);
    QCOMPARE(window->history_model->rowCount(), 1);

    const QStringList lines = road.instrument->lines().mid(lines_before);
    QCOMPARE(lines.count(QStringLiteral("FMOD1;FREQ1000.000000;FREQ?")), 1);
    for (int k = 2; k <= 10; ++k)
        QCOMPARE(lines.count(frequency_setting(1000.0 * k) + QStringLiteral(";SYNC?")), 1);
    QVERIFY(!lines.contains(frequency_setting(11000) + QStringLiteral(";SYNC?")));

    record_dialog_stand_in dialogs;
    dialogs.install_on(*window);
    dialogs.answers << QStringLiteral("sweep.csv");
    ui.sample_save_file_button->click();
    QVERIFY(dialogs.notices.isEmpty());
    const QStringList saved = file_lines(QStringLiteral("sweep.csv"));
    QCOMPARE(saved.size(), 12);
    QVERIFY2(saved.at(1).startsWith(QStringLiteral("X1(Int Frequency),Y1(R)")), qPrintable(saved.at(1)));
    QVERIFY(saved.at(2).startsWith(QStringLiteral("1.0000000000e+03,")));
    QVERIFY(saved.at(11).startsWith(QStringLiteral("1.0000000000e+04,")));
}

// The manual time constant index 8 reaches the QK5140 in its numbering, and its answer comes
// back to the window, which shows it and tells the model window.
void tst_sweeper_road::time_constant_answer_comes_back_over_serial()
{
    data_road road(QStringLiteral("QK5140"), sim_link::serial);
    QVERIFY(road.connect());
    auto *window = road.window<sweeper_window>(model_window_kind::sweeper);
    QVERIFY(window);
    QVERIFY(road.enter(function_sweeper));
    QSignalSpy pushes(window, &sweeper_window::Send_Lockin_Parameters_Update_Display);
    choose(window->ui->low_freuqncy_time_constant_combox, 8);
    QTRY_VERIFY_WITH_TIMEOUT(!pushes.isEmpty(), sweep_timeout_ms);
    QVERIFY(road.instrument->lines().contains(QStringLiteral("OFLT9;OFLT?")));
    QCOMPARE(pushes.first().at(0).toDouble(), 8.0);
    QCOMPARE(pushes.first().at(1).value<uchar>(), uchar(17));
    QCOMPARE(window->filter_settings[0].time_constant_index, 8);
    QCOMPARE(window->ui->low_freuqncy_time_constant_combox->currentIndex(), 8);
}

QTEST_MAIN(tst_sweeper_road)
#include "tst_sweeper_road.moc"
