/*
 * Checks that timing_profile::scaled multiplies each wait, in milliseconds or display ticks, by a
 * factor and rounds it, keeping it at least 1 ms and at most 1e9; that a factor of zero, below
 * zero, NaN or infinity leaves the production values; and that poll limits and try counts are
 * never scaled.
 */
#include "timing_profile.h"

#include <QtTest>

#include <cmath>
#include <limits>

class tst_timing_profile : public QObject
{
    Q_OBJECT

private slots:
    void scaled_data();
    void scaled();
};

void tst_timing_profile::scaled_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("serial_write");
    QTest::addColumn<int>("tcp_write");
    QTest::addColumn<int>("tcp_connect");
    QTest::addColumn<int>("display_step");
    QTest::addColumn<int>("launcher_switch");
    QTest::newRow("production") << 1.0 << 10 << 1 << 5000 << 50 << 600;
    QTest::newRow("a tenth, at least 1 ms") << 0.1 << 1 << 1 << 500 << 5 << 60;
    // A quarter: 10 × 0.25 = 2.5 rounds to 3 and 50 × 0.25 = 12.5 to 13, so halves round up; 1 ×
    // 0.25 is held at 1.
    QTest::newRow("rounded") << 0.25 << 3 << 1 << 1250 << 13 << 150;
    QTest::newRow("zero leaves it") << 0.0 << 10 << 1 << 5000 << 50 << 600;
    QTest::newRow("negative leaves it") << -2.0 << 10 << 1 << 5000 << 50 << 600;
    QTest::newRow("NaN leaves it") << std::nan("") << 10 << 1 << 5000 << 50 << 600;
    QTest::newRow("infinity leaves it") << std::numeric_limits<double>::infinity() << 10 << 1 << 5000 << 50 << 600;
    // 1e300 times any wait is held at 1e9.
    QTest::newRow("huge is bounded") << 1e300 << 1000000000 << 1000000000 << 1000000000 << 1000000000
                                     << 1000000000;
}

// Each section scales by the one rule; poll limits and tries are counts and stay.
void tst_timing_profile::scaled()
{
    QFETCH(double, factor);
    // A default-built profile holds the production values of the first row.
    const timing_profile scaled = timing_profile().scaled(factor);
    QTEST(scaled.link.serial_write_wait_ms, "serial_write");
    QTEST(scaled.link.tcp_write_wait_ms, "tcp_write");
    QTEST(scaled.link.tcp_connect_wait_ms, "tcp_connect");
    QTEST(scaled.display.step_ticks, "display_step");
    QTEST(scaled.windows.launcher_switch_ms, "launcher_switch");
    const link_timing production;
    QCOMPARE(scaled.link.scan_poll_limit, production.scan_poll_limit);
    QCOMPARE(scaled.link.connect_empty_poll_limit, production.connect_empty_poll_limit);
    QCOMPARE(scaled.link.lock_in_timeout_limit, production.lock_in_timeout_limit);
    QCOMPARE(scaled.link.sweeper_tcp_tries, production.sweeper_tcp_tries);
}

QTEST_APPLESS_MAIN(tst_timing_profile)
#include "tst_timing_profile.moc"
