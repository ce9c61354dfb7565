// A change in the QK5140 panel travels through the console: the communication thread writes the
// panel's line to the simulated QK5140 over TCP and hands the line with its reply back to the
// console's window, whose answers reach both twins and the sweeper; read-backs that never come are
// asked once more and leave one value in every view.

#include "data_road.h"
#include "lockin_amplifier_qk5140.h"
#include "qk5140_test_support.h"
#include "ui_lockin_amplifier_QK5140.h"

#include <QComboBox>

#include <memory>

namespace {

QList<int> repeated(int count, int value)
{
    return QVector<int>(count, value).toList();
}

} // namespace

class tst_qk5140_command_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panel_change_reaches_the_instrument_and_its_answer_comes_back();
    void read_backs_that_never_come_leave_one_value_in_every_view();

private:
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    // The combo index of every listed box.
    QList<int> indexes(const QStringList &names) const;

    std::unique_ptr<data_road> road;
    lockin_amplifier_QK5140 *window = nullptr;
    std::unique_ptr<QSignalSpy> sweeper;
};

void tst_qk5140_command_road::initTestCase()
{
    init_console_resources();
}

void tst_qk5140_command_road::init()
{
    road = std::make_unique<data_road>("QK5140");
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        if (kind == model_window_kind::qk5140)
            sweeper = std::make_unique<QSignalSpy>(dynamic_cast<lockin_amplifier_QK5140 *>(made),
                                                   &lockin_amplifier_QK5140::Send_Sweeper_Parameters_Update_Display);
    };
    QVERIFY(road->connect());
    window = road->window<lockin_amplifier_QK5140>(model_window_kind::qk5140);
    QVERIFY(window);
    QVERIFY(sweeper);
}

void tst_qk5140_command_road::cleanup()
{
    sweeper.reset();
    window = nullptr;
    road.reset();
}

QList<int> tst_qk5140_command_road::indexes(const QStringList &names) const
{
    QList<int> result;
    for (const QString &name : names)
        result << window->findChild<QComboBox *>(name)->currentIndex();
    return result;
}

void tst_qk5140_command_road::panel_change_reaches_the_instrument_and_its_answer_comes_back()
{
    instrument_thread &instrument = *road->instrument;
    const int wait_ms = connect_step_wait_ms();
    choose(ui().TimeConstant_ComboBox, 6);
    choose(ui().Coupling_Combox_Tab, 1);
    QTRY_COMPARE_WITH_TIMEOUT(window->prime_amplifier_parameters.coupling, quint8(1), wait_ms);
    QTRY_COMPARE_WITH_TIMEOUT(window->prime_amplifier_parameters.time_constant, 7, wait_ms);
    QCOMPARE(instrument.stored_value("OFLT"), QString("7"));
    QCOMPARE(instrument.stored_value("ICPL"), QString("1"));
    QCOMPARE(ui().TimeConstant_ComboBox_Tab->currentIndex(), 6);
    QCOMPARE(ui().Coupling_ComboBox->currentIndex(), 1);
    QCOMPARE(sweeper->count(), 1);
    QCOMPARE(sweeper->at(0).at(0).toDouble(), 6.0);
    QVERIFY(window->pending_replies.isEmpty());
}

// A stand-in that answers only after the command time-out: the side panel's sensitivity and time
// constant are asked once more, and when those go unanswered too, every view of each setting (both
// twins, the diagram's lists, the meter's range) shows the operator's choice.
void tst_qk5140_command_road::read_backs_that_never_come_leave_one_value_in_every_view()
{
    instrument_thread &instrument = *road->instrument;
    const int wait_ms = connect_step_wait_ms();
    instrument.call([](served_instrument &served) { served.instrument.set_late_replies(true); });

    choose(ui().Sensitivity_Combox_Tab, 25);     // 200mV
    choose(ui().TimeConstant_ComboBox_Tab, 6);   // 10ms
    const QStringList sensitivity{"Sensitivity_ComboBox", "Sensitivity_Combox_Tab", "Sensitivity_A_ComboBox",
                                  "Sensitivity_A_Combox_Tab"};
    QTRY_COMPARE_WITH_TIMEOUT(window->prime_amplifier_parameters.sensitivity, 26, wait_ms);
    QTRY_COMPARE_WITH_TIMEOUT(window->prime_amplifier_parameters.time_constant, 7, wait_ms);
    QCOMPARE(indexes(sensitivity), repeated(4, 25));
    QCOMPARE(indexes({"TimeConstant_ComboBox", "TimeConstant_ComboBox_Tab"}), repeated(2, 6));
    const numeric_monitor_node *meter = window->numeric_monitors->numeric_monitor_tail()->previous;
    QCOMPARE(meter->lower_end->text(), QString("-200mV"));
    QCOMPARE(meter->upper_end->text(), QString("+200mV"));
    QVERIFY(window->pending_replies.isEmpty());

    // Each read-back went out twice: with its setting, then alone.
    QStringList queries;
    for (const QString &line : instrument.lines())
        for (const QString &item : line.split(';'))
            if (item.endsWith('?'))
                queries << item;
    QCOMPARE(queries.count("SENS?"), 2);
    QCOMPARE(queries.count("OFLT?"), 2);
    QCOMPARE(instrument.stored_value("SENS"), QString("26"));
    QCOMPARE(instrument.stored_value("OFLT"), QString("7"));
}

QTEST_MAIN(tst_qk5140_command_road)
#include "tst_qk5140_command_road.moc"
