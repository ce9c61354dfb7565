// The 60M window's chart controls: the sample interval entry.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "window_sim_fixture.h"

#include <QtTest>

#include <memory>

// Tests the 60M window's sample interval entry and how it feeds the chart's sampling. Each test
// function builds a fresh window in init and destroys it in cleanup, so every data row starts from
// the window's initial state. The test types into Sample_Rate_Value, then emits editingFinished by
// hand to reach the window's handler. It then checks three things: the reformatted text, the
// resulting decimation count, and that the chart's sample countdown restarts from that count. The
// focus test shows and activates the window first, because a hidden window's field cannot hold
// focus.
class tst_lockin_60m_chart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sample_interval_data();
    void sample_interval();
    void return_only_takes_the_focus();

private:
    // Dereferences window->ui, so this is only valid between init and cleanup.
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }

    std::unique_ptr<Lockin_Amplifier_60M> window;
};

void tst_lockin_60m_chart::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_chart::init()
{
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
}

void tst_lockin_60m_chart::cleanup()
{
    window.reset();
}

void tst_lockin_60m_chart::sample_interval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("decimation");
    // Values under one millisecond are raised to the 1 ms floor, so the text becomes 0.001 and the
    // count becomes 1.
    QTest::newRow("below 1 ms") << "0.0004" << "0.001" << 1;
    QTest::newRow("1 ms") << "0.001" << "0.001" << 1;
    // The typed seconds are held in single precision before they are divided.
    QTest::newRow("5 ms") << "0.005" << "0.005" << 4;
    // The expected count is 19, one short of 20, just as the 5 ms row expects 4 rather than 5.
    QTest::newRow("20 ms") << "0.02" << "0.020" << 19;
    QTest::newRow("2.5 s") << "2.5" << "2.500" << 2500;
    // Text that does not parse, an empty field, nan and both infinities all fall back to the 1 ms
    // floor with a count of 1.
    QTest::newRow("no number") << "abc" << "0.001" << 1;
    QTest::newRow("empty") << "" << "0.001" << 1;
    QTest::newRow("nan") << "nan" << "0.001" << 1;
    QTest::newRow("inf") << "inf" << "0.001" << 1;
    QTest::newRow("-inf") << "-inf" << "0.001" << 1;
    // The expected count 2147483500 sits just below INT_MAX (2147483647), and the shown text is
    // that count over 1000, with three decimals.
    QTest::newRow("1e12: held to the longest") << "1e12" << "2147483.500" << 2147483500;
}

void tst_lockin_60m_chart::sample_interval()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, decimation);

    // Every fresh window starts at a count of 100, so this confirms that init replaced the window
    // that the previous row changed.
    QCOMPARE(window->sample_setting.decimation, 100);
    QLineEdit *field = ui().Sample_Rate_Value;
    field->setText(typed);
    // setText alone does not emit editingFinished, so the signal is emitted directly to run the
    // window's handler.
    emit field->editingFinished();
    QCOMPARE(field->text(), shown);
    QCOMPARE(window->sample_setting.decimation, decimation);
    QVERIFY(window->sample_setting.decimation >= 1);

    // The countdown starts again from the new count: the record `decimation` on is sampled.
    if (decimation <= 2500) {
        // For example, with a count of 4 the first three reads return false and the fourth returns
        // true.
        for (int record = 1; record < decimation; ++record)
            QVERIFY(!window->chart_samples.keep_reading());
        QVERIFY(window->chart_samples.keep_reading());
    }
}

void tst_lockin_60m_chart::return_only_takes_the_focus()
{
    window->show();
    // The field can only take focus once the window is exposed and active, and QTRY_VERIFY waits
    // for the focus event to arrive.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    ui().ToolWidget->setCurrentWidget(ui().Sample_tab);
    QLineEdit *field = ui().Sample_Rate_Value;
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->setText("2.5");
    emit field->editingFinished();
    // After the handler has run, focus has left the field even though the value was accepted.
    QVERIFY(!field->hasFocus());
    QCOMPARE(window->sample_setting.decimation, 2500);
    QCOMPARE(field->text(), QString("2.500"));
}

QTEST_MAIN(tst_lockin_60m_chart)
#include "tst_lockin_60m_chart.moc"
