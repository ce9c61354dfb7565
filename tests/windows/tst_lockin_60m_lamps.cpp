// The 60M window's status lamps and labels: the reference frequency text, the overload lamps'
// pulse (one program-wide step per lamp), the PLL lamp and the chart's range tip.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "panel_style_texts.h"
#include "window_sim_fixture.h"

#include <QtTest>

#include <memory>

// Each slot runs against a fresh window built by init and destroyed by cleanup, and QtTest also
// calls both around every data row. The overload pulse steps outlive the window, so this
// separation does not reset them.
class tst_lockin_60m_lamps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lamps_after_construction();
    void frequency_label_data();
    void frequency_label();
    void overload_lamps_pulse_across_windows();
    void pll_lamp_restyles_on_change_only();
    void range_tip_follows_the_check();

private:
    // Dereferences the window's generated form, so it is valid only between init and cleanup.
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }

    // Owned here so cleanup can destroy it before the next init; the overload test replaces it
    // partway through to show state that survives a window.
    std::unique_ptr<Lockin_Amplifier_60M> window;
};

void tst_lockin_60m_lamps::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_lamps::init()
{
    // A null parent leaves the window owned only by the unique_ptr.
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
}

void tst_lockin_60m_lamps::cleanup()
{
    window.reset();
}

void tst_lockin_60m_lamps::lamps_after_construction()
{
    QVERIFY(ui().Chart_Range_Ovld_State_label->isHidden());
    QVERIFY(ui().Input_Ovld_State_label->isHidden());
    QVERIFY(ui().Gain_Ovld_State_label->isHidden());
    // No reading yet: the frequency and the lock read "--", the lock keeping the form's look.
    QCOMPARE(ui().Frequency_State_label->text(), QString("--"));
    QCOMPARE(ui().PLL_State_label->text(), QString("--"));
    // The unlocked style must not have been applied yet, because the "--" state keeps whatever
    // look the form gave the lamp.
    QVERIFY(ui().PLL_State_label->styleSheet() != pll_label_style(false));
}

void tst_lockin_60m_lamps::frequency_label_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<QString>("text");
    // Four decimals after a unit chosen so the figure is at least 1; zero falls through to the
    // smallest unit, uHz.
    QTest::newRow("0") << 0.0 << "0.0000 uHz";
    QTest::newRow("0.5 mHz") << 0.0005 << "500.0000 uHz";
    QTest::newRow("0.25 Hz") << 0.25 << "250.0000 mHz";
    // 999.99999 Hz is below 1 kHz, so it stays in Hz and only then rounds to 1000.0000, not 1.0000
    // kHz.
    QTest::newRow("999.99999 Hz: unit before rounding") << 999.99999 << "1000.0000 Hz";
    QTest::newRow("1 kHz") << 1000.0 << "1.0000 kHz";
    QTest::newRow("12.5 kHz") << 12500.0 << "12.5000 kHz";
    QTest::newRow("60 MHz") << 6e7 << "60.0000 MHz";
    // Values that are not a finite, non-negative frequency show the same "--" as before any
    // reading.
    QTest::newRow("NaN") << qQNaN() << "--";
    QTest::newRow("infinite") << qInf() << "--";
    QTest::newRow("negative") << -1.0 << "--";
}

void tst_lockin_60m_lamps::frequency_label()
{
    QFETCH(double, hertz);
    QFETCH(QString, text);
    // Emitting the window's own signal drives the slot it connects to the label.
    emit window->Send_Frequencystate_Display(hertz);
    QCOMPARE(ui().Frequency_State_label->text(), text);
}

// The only test that reports overloads, so each lamp starts from the program's first step.
void tst_lockin_60m_lamps::overload_lamps_pulse_across_windows()
{
    // The pulse climbs 0, 20 … 200 (11 steps), falls 180 … 0 (10 steps) and starts climbing again
    // at 20, which makes 22 reports; the next step for this lamp is therefore 40.
    QList<int> expected;
    for (int level = 0; level <= 200; level += 20)
        expected << level;
    for (int level = 180; level >= 0; level -= 20)
        expected << level;
    expected << 20;
    QCOMPARE(expected.size(), 22);

    for (const int level : expected) {
        emit window->Send_Input_Overload_State(true);
        QVERIFY(!ui().Input_Ovld_State_label->isHidden());
        QCOMPARE(ui().Input_Ovld_State_label->styleSheet(), overload_label_style(quint8(level)));
    }
    // A cleared overload hides the lamp and keeps its step; the other lamp has its own.
    emit window->Send_Input_Overload_State(false);
    QVERIFY(ui().Input_Ovld_State_label->isHidden());
    emit window->Send_Gain_Overload_State(true);
    QCOMPARE(ui().Gain_Ovld_State_label->styleSheet(), overload_label_style(0));
    QVERIFY(ui().Input_Ovld_State_label->isHidden());

    // A new window carries on where the last one stopped.
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    emit window->Send_Input_Overload_State(true);
    // The step is program-wide rather than per window: the fresh window continues at 40 instead of
    // 0.
    QCOMPARE(ui().Input_Ovld_State_label->styleSheet(), overload_label_style(40));
    emit window->Send_Gain_Overload_State(true);
    // The gain lamp used step 0 once before, so it is at 20.
    QCOMPARE(ui().Gain_Ovld_State_label->styleSheet(), overload_label_style(20));
}

void tst_lockin_60m_lamps::pll_lamp_restyles_on_change_only()
{
    QLabel *lamp = ui().PLL_State_label;
    emit window->Send_PLL_State(true);
    QCOMPARE(lamp->text(), QString("Lock"));
    QCOMPARE(lamp->styleSheet(), pll_label_style(true));
    // A marker style shows whether a repeated "locked" report re-applies the lock style; it
    // survives, so the same state does not restyle.
    lamp->setStyleSheet(QStringLiteral("color: blue;"));
    emit window->Send_PLL_State(true);
    QCOMPARE(lamp->styleSheet(), QString("color: blue;"));

    emit window->Send_PLL_State(false);
    QCOMPARE(lamp->text(), QString("Unlock"));
    // Changing state replaces the marker with the unlocked style.
    QCOMPARE(lamp->styleSheet(), pll_label_style(false));
}

void tst_lockin_60m_lamps::range_tip_follows_the_check()
{
    QLabel *tip = ui().Chart_Range_Ovld_State_label;
    emit window->Send_Chart_Range_Check_Display(true);
    QVERIFY(!tip->isHidden());
    // A repeated true leaves the tip shown.
    emit window->Send_Chart_Range_Check_Display(true);
    QVERIFY(!tip->isHidden());
    emit window->Send_Chart_Range_Check_Display(false);
    QVERIFY(tip->isHidden());
}

// The class is declared in this source file, so its moc output is included here.
QTEST_MAIN(tst_lockin_60m_lamps)
#include "tst_lockin_60m_lamps.moc"
