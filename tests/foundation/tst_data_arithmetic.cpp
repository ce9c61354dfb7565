/*
 * Checks data_arithmetic against hand-traced expectations: phase unwrapping over four channels,
 * statistics over the first n samples, measurement selection by integer type, and level-crossing
 * period, frequency and pulse width. Helpers in the anonymous namespace build synthetic signals:
 * repeated patterns, rectangular pulse trains and sampled sines. The data-driven slots feed these
 * signals in through rows added by their _data partners. All slots share one data_arithmetic
 * member, and the unwrap tests carry state from call to call. Each unwrap test after the first
 * therefore opens with a reset call, passing true as the fifth argument.
 */
#include "data_arithmetic.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The statistics test uses NaN in a row to mean "expect NaN" and checks it with std::isnan rather
// than comparing it directly.
const double not_a_number = std::numeric_limits<double>::quiet_NaN();
const double pi = 3.14159265358979323846;

// Concatenates pattern `times` times, so {-1, -1, 1, 1} repeated 3 times gives 12 samples; times
// of zero or less gives an empty vector.
QVector<double> repeated(const QVector<double> &pattern, int times)
{
    QVector<double> values;
    for (int i = 0; i < times; ++i)
        values += pattern;
    return values;
}

// Rectangular pulse train: `high` samples at `top`, the rest of each period at `bottom`.
QVector<double> pulse_train(int period, int high, int periods, double bottom, double top)
{
    QVector<double> values;
    // The length is period * periods, and sample i is high when i % period < high. With period 8
    // and high 2, samples 0, 1, 8, 9 and so on take `top`.
    for (int i = 0; i < period * periods; ++i)
        values.append(i % period < high ? top : bottom);
    return values;
}

// The phase starts at zero, so values[0] is always 0; one period spans rate / frequency samples.
QVector<double> sine(double frequency, double rate, int n, double amplitude = 1.0)
{
    QVector<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = amplitude * std::sin(2.0 * pi * frequency * i / rate);
    return values;
}

} // namespace

class tst_data_arithmetic : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the unwrapper's state is process-wide.
    void unwrap_first_call_returns_inputs();
    void unwrap_sequence();
    void unwrap_reset_restarts_from_new_phases();
    void unwrap_non_finite_phase_leaves_channel_state();

    void statistics_data();
    void statistics();
    void measurement_types_data();
    void measurement_types();

    void crossings_data();
    void crossings();
    void crossings_of_sine_data();
    void crossings_of_sine();
    void crossings_need_usable_rate_data();
    void crossings_need_usable_rate();

private:
    // One instance serves every slot, so unwrap state from an earlier slot is still there when a
    // later slot runs.
    data_arithmetic arithmetic;
};

void tst_data_arithmetic::unwrap_first_call_returns_inputs()
{
    // With no prior call, even reset false returns the phases untouched, including 200 and 359,
    // which lie outside ±180.
    const std::array<double, 4> out = arithmetic.unwrap_phase_channels(200.0, -200.0, 10.0, 359.0, false);
    QCOMPARE(out, (std::array<double, 4>{200.0, -200.0, 10.0, 359.0}));
}

void tst_data_arithmetic::unwrap_sequence()
{
    // The reset seeds the channels at 170, -170, 0 and 170. Channel 0 then steps by -340 to reach
    // -170, so 360 is added and 190 is expected. Channel 2 climbs by 90 each call and reaches 270
    // uncorrected, because only the step size matters.
    arithmetic.unwrap_phase_channels(170.0, -170.0, 0.0, 170.0, true);
    const QVector<std::array<double, 4>> inputs = {
        {-170.0, 170.0, 90.0, 170.0},
        {-170.0, 170.0, 180.0, -170.0},
        {10.0, -10.0, 270.0, -170.0},
    };
    const QVector<std::array<double, 4>> expected = {
        {190.0, -190.0, 90.0, 170.0},
        {190.0, -190.0, 180.0, 190.0},
        {370.0, -370.0, 270.0, 190.0},   // a step of exactly 180 is not corrected
    };
    // The rows must run in order, since each expectation builds on the previous call's state.
    for (int i = 0; i < inputs.size(); ++i) {
        const std::array<double, 4> &in = inputs[i];
        QCOMPARE(arithmetic.unwrap_phase_channels(in[0], in[1], in[2], in[3], false), expected[i]);
    }
}

void tst_data_arithmetic::unwrap_reset_restarts_from_new_phases()
{
    arithmetic.unwrap_phase_channels(170.0, 170.0, 170.0, 170.0, true);
    // Every channel steps by -340 here, so each unwraps to 190 before the reset.
    arithmetic.unwrap_phase_channels(-170.0, -170.0, -170.0, -170.0, false);   // now at 190
    // The reset drops the accumulated 360 offset and returns the new phases as given.
    QCOMPARE(arithmetic.unwrap_phase_channels(-100.0, 0.0, 100.0, 179.0, true),
             (std::array<double, 4>{-100.0, 0.0, 100.0, 179.0}));
    // Channel 3 steps from 179 to -179, a change of -358, so 360 is added and 181 is expected.
    QCOMPARE(arithmetic.unwrap_phase_channels(-90.0, 10.0, 110.0, -179.0, false),
             (std::array<double, 4>{-90.0, 10.0, 110.0, 181.0}));
}

void tst_data_arithmetic::unwrap_non_finite_phase_leaves_channel_state()
{
    const double inf = std::numeric_limits<double>::infinity();
    arithmetic.unwrap_phase_channels(170.0, 170.0, 170.0, 170.0, true);
    // The NaN and infinity pass straight through, while channel 2 unwraps normally from 170 to
    // 190.
    const std::array<double, 4> passed = arithmetic.unwrap_phase_channels(not_a_number, inf, -170.0, -170.0, false);
    QVERIFY(std::isnan(passed[0]));
    QCOMPARE(passed[1], inf);
    QCOMPARE(passed[2], 190.0);
    // The first two channels continue from 170 as if the bad phases never came.
    QCOMPARE(arithmetic.unwrap_phase_channels(-170.0, 160.0, -170.0, -170.0, false),
             (std::array<double, 4>{190.0, 160.0, 190.0, 190.0}));
    // A bad phase on reset keeps the channel's last good state too.
    arithmetic.unwrap_phase_channels(not_a_number, 0.0, 0.0, 0.0, true);
    // Channel 0 last held raw -170 unwrapped to 190, so a +10 step to -160 yields 200.
    QCOMPARE(arithmetic.unwrap_phase_channels(-160.0, 0.0, 0.0, 0.0, false)[0], 200.0);
}

void tst_data_arithmetic::statistics_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    // The mean of all four is 7 / 4 = 1.75; the first two, 1 and 5, give a mean of 3.
    const QVector<double> four = {1.0, 5.0, -2.0, 3.0};
    QTest::newRow("four values") << four << 4 << 1.75 << -2.0 << 5.0;
    QTest::newRow("leading two") << four << 2 << 3.0 << 1.0 << 5.0;
    QTest::newRow("n above size is clamped") << four << 100 << 1.75 << -2.0 << 5.0;
    QTest::newRow("one value") << four << 1 << 1.0 << 1.0 << 1.0;
    // With no usable samples, the mean is NaN while the minimum and maximum fall back to 0.
    QTest::newRow("n = 0") << four << 0 << not_a_number << 0.0 << 0.0;
    QTest::newRow("negative n") << four << -3 << not_a_number << 0.0 << 0.0;
    QTest::newRow("empty vector") << QVector<double>() << 4 << not_a_number << 0.0 << 0.0;
    // The sum is -14 over 3 values, hence -14 / 3.
    QTest::newRow("all negative") << QVector<double>{-4.0, -1.0, -9.0} << 3 << -14.0 / 3 << -9.0 << -1.0;
}

void tst_data_arithmetic::statistics()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, n);
    QFETCH(double, mean);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    if (std::isnan(mean))
        QVERIFY(std::isnan(arithmetic.compute_mean(values, n)));
    else
        QCOMPARE(arithmetic.compute_mean(values, n), mean);
    QCOMPARE(arithmetic.compute_minimum(values, n), minimum);
    QCOMPARE(arithmetic.compute_maximum(values, n), maximum);
    // Every derived measure here comes from the span. For the empty rows the span is 0, so
    // peak-to-peak, amplitude and RMS are all expected to be 0.
    const double span = maximum - minimum;
    QCOMPARE(arithmetic.compute_peak_to_peak(values, n), span);
    QCOMPARE(arithmetic.compute_amplitude(values, n), 0.5 * span);
    // The exact comparison only passes if the code divides by this same constant.
    QCOMPARE(arithmetic.compute_rms_from_peak_to_peak(values, n), span / 2.8284270763397217);
}

void tst_data_arithmetic::measurement_types_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("expected");

    // Pulse train: period 8, 2 samples high, at 0 and 4, rate 800.
    QTest::newRow("0 frequency") << 0 << 100.0;
    QTest::newRow("1 period") << 1 << 0.01;
    QTest::newRow("2 pulse width") << 2 << 0.0025;
    QTest::newRow("3 mean") << 3 << 1.0;
    QTest::newRow("4 rms") << 4 << 4.0 / 2.8284270763397217;
    QTest::newRow("5 amplitude") << 5 << 2.0;
    QTest::newRow("6 peak-to-peak") << 6 << 4.0;
    QTest::newRow("7 maximum") << 7 << 4.0;
    QTest::newRow("8 minimum") << 8 << 0.0;
    // Type codes outside 0 to 8 yield 0.
    QTest::newRow("unknown type") << 9 << 0.0;
    QTest::newRow("negative type") << -1 << 0.0;
}

void tst_data_arithmetic::measurement_types()
{
    QFETCH(int, type);
    QFETCH(double, expected);
    const QVector<double> values = pulse_train(8, 2, 4, 0.0, 4.0);
    // The expected crossing values fit a level of 2, halfway between the 0 and 4 samples.
    QCOMPARE(arithmetic.compute_measurement(type, values, values.size(), 800.0, 2.0, 0.0), expected);
}

void tst_data_arithmetic::crossings_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("period_samples");
    QTest::addColumn<double>("pulse_samples");

    const QVector<double> square = repeated({-1.0, -1.0, 1.0, 1.0}, 3);
    // At level 0, rises occur at indices 2, 6 and 10, so the period is 4 samples, and each high
    // stretch lasts 2.
    QTest::newRow("square, level 0") << square << 12 << 0.0 << -1.0 << 4.0 << 2.0;
    QTest::newRow("square, level 0.5") << square << 12 << 0.5 << -1.0 << 4.0 << 2.0;
    QTest::newRow("square, scan from the first high sample") << square << 12 << 0.0 << 1.0 << 4.0 << 2.0;
    // A start value that never occurs in the data produces no measurement at all.
    QTest::newRow("start value absent") << square << 12 << 0.0 << 7.0 << 0.0 << 0.0;
    // The first 6 samples hold one full pulse but only one rise, so the width is found while the
    // period is 0.
    QTest::newRow("one rise only") << square << 6 << 0.0 << -1.0 << 0.0 << 2.0;
    QTest::newRow("n clamped to the size") << square << 1000 << 0.0 << -1.0 << 4.0 << 2.0;
    QTest::newRow("empty") << QVector<double>() << 10 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("single value") << QVector<double>{-1.0} << 1 << 0.0 << -1.0 << 0.0 << 0.0;

    const QVector<double> duty30 = pulse_train(100, 30, 10, 0.0, 2.0);
    QTest::newRow("30 % duty, level 1") << duty30 << duty30.size() << 1.0 << 0.0 << 100.0 << 30.0;
    QTest::newRow("30 % duty, level 0.5") << duty30 << duty30.size() << 0.5 << 0.0 << 100.0 << 30.0;
    QTest::newRow("30 % duty, from a high start") << duty30 << duty30.size() << 1.0 << 2.0 << 100.0 << 30.0;
    // Here `top` is -2, so each period holds 45 samples at -2 and 5 at 2. The high part above
    // level 0 is therefore 5 samples long.
    const QVector<double> inverted = pulse_train(50, 45, 6, 2.0, -2.0);
    QTest::newRow("90 % duty") << inverted << inverted.size() << 0.0 << -2.0 << 50.0 << 5.0;
    // Rises come at indices 1, 4 and 7, three samples apart. The NaN after the first high sample
    // ends that pulse without counting as a crossing, so each pulse is 1 sample wide.
    const QVector<double> nan_gap = {0.0, 2.0, not_a_number, 0.0, 2.0, 0.0, 0.0, 2.0, 0.0};
    QTest::newRow("NaN samples never cross") << nan_gap << nan_gap.size() << 1.0 << 0.0 << 3.0 << 1.0;
}

void tst_data_arithmetic::crossings()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, n);
    QFETCH(double, level);
    QFETCH(double, start);
    QFETCH(double, period_samples);
    QFETCH(double, pulse_samples);

    // Dividing by the rate turns sample counts into seconds. The frequency expectation falls back
    // to 0 when no period is found, which keeps the test from dividing by zero.
    const double rate = 1000.0;
    QCOMPARE(arithmetic.compute_period(values, n, rate, level, start), period_samples / rate);
    QCOMPARE(arithmetic.compute_frequency(values, n, rate, level, start),
             period_samples > 0 ? rate / period_samples : 0.0);
    QCOMPARE(arithmetic.compute_pulse_width(values, n, rate, level, start), pulse_samples / rate);
}

void tst_data_arithmetic::crossings_of_sine_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("duty");

    // Above level l a unit sine spends 1/2 - asin(l)/pi of each period.
    QTest::newRow("1234.5 Hz, level 0") << 1234.5 << 0.0 << 0.5;
    // asin(0.5) is pi / 6, so the duty is 1/2 - 1/6 = 1/3; the -0.5 row gives 2/3 by the same
    // formula.
    QTest::newRow("1234.5 Hz, level 0.5") << 1234.5 << 0.5 << 1.0 / 3.0;
    QTest::newRow("20 kHz, level -0.5") << 20000.0 << -0.5 << 2.0 / 3.0;
    QTest::newRow("97 Hz, level 0.9") << 97.0 << 0.9 << 0.5 - std::asin(0.9) / pi;
}

void tst_data_arithmetic::crossings_of_sine()
{
    QFETCH(double, frequency);
    QFETCH(double, level);
    QFETCH(double, duty);

    const double rate = 1e6;
    // At 1234.5 Hz this is about 810 samples per period and about 80.9 periods over the 65536
    // samples.
    const QVector<double> values = sine(frequency, rate, 65536);
    const double start = values[0];
    const double period_samples = rate / frequency;
    const double periods = 65536 / period_samples;
    // Crossings fall on whole samples: one sample of error over the whole run for the period,
    // one sample per pulse for the width.
    QVERIFY(qAbs(arithmetic.compute_frequency(values, 65536, rate, level, start) - frequency)
            <= frequency / (periods - 2) / period_samples);
    QVERIFY(qAbs(arithmetic.compute_period(values, 65536, rate, level, start) - 1.0 / frequency)
            <= 1.0 / rate / (periods - 2));
    QVERIFY(qAbs(arithmetic.compute_pulse_width(values, 65536, rate, level, start) - duty / frequency)
            <= 1.0 / rate);
}

void tst_data_arithmetic::crossings_need_usable_rate_data()
{
    QTest::addColumn<double>("rate");
    // Zero, negative, NaN and infinite rates are each expected to give 0 from all three crossing
    // measures.
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1000.0;
    QTest::newRow("NaN") << not_a_number;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void tst_data_arithmetic::crossings_need_usable_rate()
{
    QFETCH(double, rate);
    // The square wave has clean crossings at level 0, so the zero results can only come from the
    // rate.
    const QVector<double> values = pulse_train(8, 4, 4, -1.0, 1.0);
    QCOMPARE(arithmetic.compute_frequency(values, values.size(), rate, 0.0, -1.0), 0.0);
    QCOMPARE(arithmetic.compute_period(values, values.size(), rate, 0.0, -1.0), 0.0);
    QCOMPARE(arithmetic.compute_pulse_width(values, values.size(), rate, 0.0, -1.0), 0.0);
}

// Builds main without a GUI application and runs the private slots in declaration order, which the
// unwrap tests rely on.
QTEST_GUILESS_MAIN(tst_data_arithmetic)
#include "tst_data_arithmetic.moc"
