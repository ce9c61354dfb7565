// The QK6160 window against the simulated QK6160 over TCP, through the console: the console makes
// the window and shows its panel, the communication thread polls, the data store decodes, the
// display thread hands the ring slots to the window. A setting made on the panel goes to the
// instrument, comes back in the status area of its frames and is shown in both twins; so is one
// the instrument changes by itself, which the window also tells the sweeper.

#include "data_road.h"
#include "frame_builder.h"
#include "lock_in_qk6160_window.h"
#include "ui_lock_in_qk6160_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// What a column of the simulated frames carries, over its records.
QList<double> builder_values(int block)
{
    const frame_builder frames(frame_kind::qk6160);
    QList<double> values;
    for (int record = 0; record < frames.layout().records; ++record)
        values << frames.value(frames.column_of_block(block), record);
    return values;
}


} // namespace

class tst_qk6160_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settings_travel_through_the_status_area();

private:
    std::unique_ptr<data_road> road;
};

void tst_qk6160_road::initTestCase()
{
    init_console_resources();
}

void tst_qk6160_road::init()
{
    lock_in_qk6160_window::reset_entry_counters();
    lock_in_qk6160_window::reset_report_counts();
    road = std::make_unique<data_road>("QK6160");
}

void tst_qk6160_road::cleanup()
{
    road.reset();
}

void tst_qk6160_road::settings_travel_through_the_status_area()
{
    // 1. Connected over TCP, the console shows the lock-in panel: the set-up line reaches the
    //    instrument and polling starts.
    std::unique_ptr<QSignalSpy> commands;
    std::unique_ptr<QSignalSpy> monitor_lists;
    std::unique_ptr<QSignalSpy> sweeper;
    road->on_window_made = [&](model_window_kind kind, QWidget *made) {
        auto *window = dynamic_cast<lock_in_qk6160_window *>(made);
        if (kind != model_window_kind::qk6160 || !window)
            return;
        using w = lock_in_qk6160_window;
        commands = std::make_unique<QSignalSpy>(window, &w::send_instrument_command);
        monitor_lists = std::make_unique<QSignalSpy>(window, &w::sned_monitor_numeric_display_signal);
        sweeper = std::make_unique<QSignalSpy>(window, &w::send_sweeper_parameters_update_display_signal);
    };
    QVERIFY(road->connect());
    lock_in_qk6160_window *found = road->window<lock_in_qk6160_window>(model_window_kind::qk6160);
    QVERIFY(found && commands);
    lock_in_qk6160_window &window = *found;
    Ui_lock_in_qk6160_window &ui = *window.ui;
    instrument_thread *instrument = road->instrument.get();
    QTRY_VERIFY_WITH_TIMEOUT(instrument->lines().contains("SCOP:ENAB 0"), 15000);
    const auto answers_served = [instrument] {
        return instrument->call([](served_instrument &served) { return served.data.answers_served(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(answers_served() >= 3, 15000);

    // 2. The frame builder's values on both charts and in the six default monitors.
    QTRY_VERIFY_WITH_TIMEOUT(ui.chart_a->graph(0)->dataCount() > 0 && ui.chart_b->graph(0)->dataCount() > 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!monitor_lists->isEmpty(), 15000);
    const QList<double> r1 = builder_values(0);
    const QList<double> theta1 = builder_values(240);
    QVERIFY(r1.contains(ui.chart_a->graph(0)->data()->constBegin()->value));
    QVERIFY(theta1.contains(ui.chart_b->graph(0)->data()->constBegin()->value));
    const QList<qreal> shown = monitor_lists->first().at(0).value<QList<qreal>>();
    QCOMPARE(shown.size(), 30);
    const int record = r1.indexOf(shown.at(0));
    QVERIFY(record >= 0);
    for (int demodulator = 0; demodulator < 2; ++demodulator) {
        QCOMPARE(shown.at(5 * demodulator), builder_values(demodulator).at(record));
        QCOMPARE(shown.at(5 * demodulator + 3), builder_values(240 + demodulator).at(record));
        QCOMPARE(shown.at(5 * demodulator + 4), builder_values(320 + demodulator).at(record));
    }
    for (const numeric_monitor_node *node : window.numeric_monitors->nodes())
        QVERIFY2(!node->value->text().isEmpty(), qPrintable(node->title->text()));

    // 3. A range chosen on the tool page goes out, comes back in the status area and, after the
    //    third status pass, shows in both twins, with no further command.
    ui.gain_combox_tab_a->setCurrentIndex(ui.gain_combox_tab_a->findText("10mV"));
    QCOMPARE(commands->count(), 1);
    QCOMPARE(commands->at(0).at(0).toString(), QString("IRAGD1,3"));
    QTRY_VERIFY_WITH_TIMEOUT(instrument->lines().contains("IRAGD1,3"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(ui.gain_combobox_a->currentText(), QString("10mV"), 15000);
    QCOMPARE(ui.gain_combox_tab_a->currentText(), QString("10mV"));
    QCOMPARE(window.remembered.input_range[0], quint16(3));

    //    The instrument changes demodulator 1's time constant by itself: both twins show it, the
    //    sweeper hears of it.
    instrument->call([](served_instrument &served) { served.data.qk6160_status().set_real64(8000 + 98, 0.3); });
    QTRY_COMPARE_WITH_TIMEOUT(ui.time_constant_value_a->text(), QString("300.000"), 15000);
    QCOMPARE(ui.time_constant_value_tab_a->text(), QString("300.000"));
    QCOMPARE(ui.time_constant_unit_a->text(), QString("ms"));
    QCOMPARE(ui.time_constant_unit_tab_a->text(), QString("ms"));
    QTRY_VERIFY(std::any_of(sweeper->cbegin(), sweeper->cend(), [](const QList<QVariant> &push) {
        return push.at(0).toDouble() == 0.3 && push.at(1).value<uchar>() == 17;
    }));
    QCOMPARE(commands->count(), 1);
    QCOMPARE(ui.gain_combobox_a->currentText(), QString("10mV"));
}

QTEST_MAIN(tst_qk6160_road)
#include "tst_qk6160_road.moc"
