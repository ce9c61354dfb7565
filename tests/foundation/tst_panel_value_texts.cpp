// The numeric panels' texts and bars and the synchronous filter's threshold, with the
// parameters of the QK5140 (sensitivity index S is step S - 1, sources 2 and 3 are currents) and
// of the 60M, QK5230 or PXIe windows.

#include "panel_value_texts.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(QRect)

namespace {

const double not_a_number = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// Bars grow out of x 125 at y 66, 15 high and at most 120 wide. The left bar extends leftward as
// far as x 5 and the right bar rightward. collapsed is the rect of a bar not in use, and
// empty_right is a right bar of zero width.
const QRect collapsed(125, 66, 0, 0);
const QRect full_left(5, 66, 120, 15);
const QRect full_right(125, 66, 120, 15);
const QRect empty_right(125, 66, 0, 15);

// The QK5140's texts; the 60M's panel texts (with carry) and its status label (without).
const frequency_text_style qk5140_frequency{3, false, false};
// The two 60M styles differ only in their last flag, and the rows below show it deciding whether a
// number rounded up to 1000 carries into the next unit.
const frequency_text_style lockin_60m_panel_frequency{4, true, true};
const frequency_text_style lockin_60m_label_frequency{4, true, false};

} // namespace

class tst_panel_value_texts : public QObject
{
    Q_OBJECT

private slots:
    void scaled_value_texts_data();
    void scaled_value_texts();
    void range_step_of_a_value_data();
    void range_step_of_a_value();
    void range_step_of_a_sensitivity_data();
    void range_step_of_a_sensitivity();
    void angle_texts_data();
    void angle_texts();
    void frequency_texts_data();
    void frequency_texts();
    void panel_bars_data();
    void panel_bars();
    void sync_filter_switch_off_data();
    void sync_filter_switch_off();
};

// A window's sensitivity numbering onto the steps: the QK5140 counts from 1 nV at index 1, the
// QK5230 from 2 nV at index 0; sources 2 and 3 are current inputs.
void tst_panel_value_texts::range_step_of_a_sensitivity_data()
{
    QTest::addColumn<quint32>("sensitivity");
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("input_source");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("current");

    // The step is the index plus the offset, kept only within 0..28. With offset -1, index 1 is
    // step 0, index 29 is step 28 (10 V), and index 30 gives -1. With offset 1, index 0 is step 1.
    QTest::newRow("first of 1 nV lists") << 1u << -1 << 0u << 0 << false;
    QTest::newRow("index 0 below 1 nV lists") << 0u << -1 << 1u << -1 << false;
    QTest::newRow("10 V step") << 29u << -1 << 0u << 28 << false;
    QTest::newRow("beyond the 10 V step") << 30u << -1 << 0u << -1 << false;
    // Sources 2 and 3 mark a current input whatever the step; sources 0, 1 and 4 do not.
    QTest::newRow("2 fA at index 0") << 0u << 1 << 2u << 1 << true;
    QTest::newRow("1 uA at index 26") << 26u << 1 << 3u << 27 << true;
    QTest::newRow("10 V at index 27") << 27u << 1 << 0u << 28 << false;
    QTest::newRow("beyond at index 28") << 28u << 1 << 0u << -1 << false;
    // Index 0xffffffff plus 1 must give -1, not the step 0 that a 32-bit unsigned sum would wrap
    // to.
    QTest::newRow("largest index") << 0xffffffffu << 1 << 4u << -1 << false;
}

void tst_panel_value_texts::range_step_of_a_sensitivity()
{
    QFETCH(quint32, sensitivity);
    QFETCH(int, offset);
    QFETCH(quint32, input_source);
    const amplitude_scale scale = sensitivity_amplitude_scale(sensitivity, offset, input_source);
    QTEST(scale.step, "step");
    QTEST(scale.current_input, "current");
}

void tst_panel_value_texts::scaled_value_texts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("text");

    // QK5140.
    QTest::newRow("2 uV range, 12.3 uV clamps") << -0.0000123 << 10 << false << "-9.9999 uV";
    QTest::newRow("20 pA range") << 3.2e-12 << 13 << true << "+3.200 pA";
    QTest::newRow("1 pA range") << 3.2e-12 << 9 << true << "+3.2000 pA";
    QTest::newRow("50 pA range") << 4.5e-11 << 14 << true << "+45.000 pA";
    QTest::newRow("100 nV range") << 123.456e-9 << 6 << false << "+123.46 nV";
    QTest::newRow("500 nV range beyond") << 2e-6 << 8 << false << "+999.99 nV";
    // 0.00999996 would round to 10.0000 mV, yet the text stays +9.9999 mV, so rounding never
    // carries a value past the clamp.
    QTest::newRow("would round up to the limit") << 0.00999996 << 19 << false << "+9.9999 mV";
    QTest::newRow("just below the limit") << 0.0099999 << 19 << false << "+9.9999 mV";
    QTest::newRow("1 V range") << 0.5 << 27 << false << "+0.5000 V";
    QTest::newRow("1 uA range") << -0.5e-6 << 27 << true << "-0.5000 uA";
    QTest::newRow("zero") << 0.0 << 0 << false << "+0.0000 nV";
    // Step 28 is the ADC: three decimals, always volts even on a current input, clamped at 9.999
    // V.
    QTest::newRow("ADC") << 4.5 << 28 << false << "+4.500 V";
    QTest::newRow("ADC on a current input") << -2.5 << 28 << true << "-2.500 V";
    QTest::newRow("ADC beyond 10 V") << 12.0 << 28 << false << "+9.999 V";
    // Step -1 and step 29 have no range, so only the sign of the value is written.
    QTest::newRow("sensitivity 0") << -0.001 << -1 << false << "-";
    QTest::newRow("sensitivity 30") << 0.001 << 29 << false << "+";
    // No number reads "--"; a finite value beyond the range keeps the clamp.
    QTest::newRow("NaN") << not_a_number << 10 << false << "--";
    QTest::newRow("+inf") << inf << 24 << false << "--";
    QTest::newRow("-inf") << -inf << 24 << true << "--";
    QTest::newRow("NaN on the ADC step") << not_a_number << 28 << false << "--";
    // 1e300 is finite, so on step 0 it clamps to +9.9999 nV instead of showing "--".
    QTest::newRow("1e300") << 1e300 << 0 << false << "+9.9999 nV";
    // 60M: the step its value picks, or the auxiliary inputs' fixed step 28.
    QTest::newRow("60M 1 uV exactly") << 1e-6 << 9 << false << "+1.0000 uV";
    QTest::newRow("60M -12.3 mV") << -0.0123 << 22 << false << "-12.300 mV";
    QTest::newRow("60M 12 V") << 12.0 << 27 << false << "+9.9999 V";
    QTest::newRow("60M ADC -10.2 V") << -10.2 << 28 << false << "-9.999 V";
    QTest::newRow("60M ADC 3.3 V") << 3.3 << 28 << false << "+3.300 V";
}

void tst_panel_value_texts::scaled_value_texts()
{
    QFETCH(double, value);
    QFETCH(int, step);
    QFETCH(bool, current);
    QFETCH(QString, text);

    QCOMPARE(scaled_value_text(value, step, current), text);
}

// The 60M's panels pick the step from each value and show its range.
void tst_panel_value_texts::range_step_of_a_value_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");

    // amplitude_step_holding picks the step whose range holds the magnitude. For example, 0 picks
    // step 0 (±1 nV), 0.75 mV picks step 18 (±1 mV), and -12.3 mV picks step 22 (±20 mV). Both
    // -2.5 V and NaN land on step 27, the ±1 V range.
    QTest::newRow("0 V") << 0.0 << 0 << "-1nV" << "+1nV";
    QTest::newRow("1 uV exactly") << 1e-6 << 9 << "-1uV" << "+1uV";
    QTest::newRow("0.75 mV") << 0.00075 << 18 << "-1mV" << "+1mV";
    QTest::newRow("-12.3 mV") << -0.0123 << 22 << "-20mV" << "+20mV";
    QTest::newRow("-2.5 V") << -2.5 << 27 << "-1V" << "+1V";
    QTest::newRow("NaN") << not_a_number << 27 << "-1V" << "+1V";
}

void tst_panel_value_texts::range_step_of_a_value()
{
    QFETCH(double, value);
    QFETCH(int, step);
    QFETCH(QString, lower);
    QFETCH(QString, upper);

    QCOMPARE(amplitude_step_holding(value), step);
    // End texts take V or A by the flag, so step 24 as a current reads +100nA. Step 28 (the ADC)
    // and step -1 have no ends, and their optional is empty.
    const std::optional<range_end_texts> ends = amplitude_range_end_texts(step, false);
    QVERIFY(ends);
    QCOMPARE(ends->lower, lower);
    QCOMPARE(ends->upper, upper);
    QCOMPARE(amplitude_range_end_texts(24, true)->upper, QString("+100nA"));
    QVERIFY(!amplitude_range_end_texts(28, false));
    QVERIFY(!amplitude_range_end_texts(-1, false));
}

void tst_panel_value_texts::angle_texts_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // The second argument is the number of decimals. A sign is always written, zero included.
    QTest::newRow("QK5140 positive") << 12.346 << 2 << "+12.35°";
    QTest::newRow("QK5140 negative") << -179.9 << 2 << "-179.90°";
    QTest::newRow("QK5140 zero") << 0.0 << 2 << "+0.00°";
    QTest::newRow("60M +180") << 180.0 << 3 << "+180.000°";
    QTest::newRow("60M -90") << -90.0 << 3 << "-90.000°";
    // Unwrapped phases pass ±180°; what no field can hold shows "--".
    QTest::newRow("unwrapped phase") << 12345.678 << 2 << "+12345.68°";
    QTest::newRow("largest shown") << -99999.994 << 2 << "-99999.99°";
    QTest::newRow("would round to six digits") << 99999.996 << 2 << "--";
    QTest::newRow("largest double") << 1.7976931348623157e308 << 2 << "--";
    QTest::newRow("negative beyond") << -1e6 << 3 << "--";
    QTest::newRow("NaN") << not_a_number << 2 << "--";
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << 2 << "--";
}

void tst_panel_value_texts::angle_texts()
{
    QFETCH(double, degrees);
    QFETCH(int, decimals);
    QFETCH(QString, text);

    QCOMPARE(angle_value_text(degrees, decimals), text);
}

void tst_panel_value_texts::frequency_texts_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<QString>("text");

    // The QK5140 style has three decimals and goes down to mHz, so 0 Hz reads 0.000 mHz.
    QTest::newRow("QK5140 0.5 Hz") << "qk5140" << 0.5 << "500.000 mHz";
    QTest::newRow("QK5140 0 Hz") << "qk5140" << 0.0 << "0.000 mHz";
    QTest::newRow("QK5140 1 Hz") << "qk5140" << 1.0 << "1.000 Hz";
    // The unit is chosen from the unrounded value: 999.9996 stays in Hz and rounds to 1000.000 Hz
    // with no carry.
    QTest::newRow("QK5140 unit chosen before rounding") << "qk5140" << 999.9996 << "1000.000 Hz";
    QTest::newRow("QK5140 12345.6 Hz") << "qk5140" << 12345.6 << "12.346 kHz";
    QTest::newRow("QK5140 51 kHz") << "qk5140" << 51000.0 << "51.000 kHz";
    QTest::newRow("QK5140 2 MHz") << "qk5140" << 2e6 << "2.000 MHz";
    // The 60M styles have four decimals and start at uHz.
    QTest::newRow("60M panel 0.0005 Hz") << "60m panel" << 0.0005 << "500.0000 uHz";
    QTest::newRow("60M panel 1 Hz") << "60m panel" << 1.0 << "1.0000 Hz";
    // The panel style carries: 999.99996 Hz rounds to 1000.0000 Hz and is written 1.0000 kHz. The
    // label style keeps 999.99999 as 1000.0000 Hz.
    QTest::newRow("60M panel carries") << "60m panel" << 999.99996 << "1.0000 kHz";
    QTest::newRow("60M panel 30 MHz") << "60m panel" << 30e6 << "30.0000 MHz";
    // MHz is the last unit, so 2e9 Hz stays in MHz without another carry.
    QTest::newRow("60M panel no carry past MHz") << "60m panel" << 2e9 << "2000.0000 MHz";
    QTest::newRow("60M label 0 Hz") << "60m label" << 0.0 << "0.0000 uHz";
    QTest::newRow("60M label 1 kHz") << "60m label" << 1000.0 << "1.0000 kHz";
    QTest::newRow("60M label no carry") << "60m label" << 999.99999 << "1000.0000 Hz";
    QTest::newRow("60M label 12.5 kHz") << "60m label" << 12500.0 << "12.5000 kHz";
    // Numbers up to four digits in the last unit; anything else is no reading.
    QTest::newRow("QK5140 largest shown") << "qk5140" << 9999.9994e6 << "9999.999 MHz";
    QTest::newRow("QK5140 would round to five digits") << "qk5140" << 9999.9996e6 << "--";
    QTest::newRow("QK5140 largest double") << "qk5140" << 1.7976931348623157e308 << "--";
    QTest::newRow("60M panel largest double") << "60m panel" << 1.7976931348623157e308 << "--";
    QTest::newRow("QK5140 infinity") << "qk5140" << std::numeric_limits<double>::infinity() << "--";
    QTest::newRow("QK5140 NaN") << "qk5140" << not_a_number << "--";
    QTest::newRow("60M label negative") << "60m label" << -5.0 << "--";
}

void tst_panel_value_texts::frequency_texts()
{
    QFETCH(QString, style);
    QFETCH(double, hertz);
    QFETCH(QString, text);

    const frequency_text_style &chosen = style == "qk5140" ? qk5140_frequency
        : style == "60m panel"                             ? lockin_60m_panel_frequency
                                                           : lockin_60m_label_frequency;
    QCOMPARE(frequency_value_text(hertz, chosen), text);
}

void tst_panel_value_texts::panel_bars_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("current");
    QTest::addColumn<double>("full_scale");   // of the frequency bar
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("right");

    // QK5140: frequency bars full at 102 kHz.
    QTest::newRow("beyond full scale, negative") << "value" << -0.0000123 << 10 << false << 0.0 << full_left << collapsed;
    QTest::newRow("beyond full scale, current") << "value" << 3.2e-12 << 9 << true << 0.0 << collapsed << full_right;
    QTest::newRow("ADC 4.5 V of 10 V") << "value" << 4.5 << 28 << false << 0.0 << collapsed << QRect(125, 66, 54, 15);
    QTest::newRow("half of 1 V") << "value" << 0.5 << 27 << false << 0.0 << collapsed << QRect(125, 66, 60, 15);
    // Without a range (step -1) the value itself is the ratio: -0.25 gives 30 px, from x 95 to
    // 125.
    QTest::newRow("no full scale: ratio is the value")
        << "value" << -0.25 << -1 << false << 0.0 << QRect(95, 66, 30, 15) << collapsed;
    // Zero and NaN leave the right bar at zero width rather than collapsed. Infinities and 1e300
    // fill the whole bar on their sign's side.
    QTest::newRow("zero") << "value" << 0.0 << 4 << false << 0.0 << collapsed << empty_right;
    QTest::newRow("NaN") << "value" << not_a_number << 4 << false << 0.0 << collapsed << empty_right;
    QTest::newRow("+inf") << "value" << inf << 4 << false << 0.0 << collapsed << full_right;
    QTest::newRow("-inf") << "value" << -inf << 4 << true << 0.0 << full_left << collapsed;
    QTest::newRow("1e300 at the smallest range") << "value" << 1e300 << 0 << true << 0.0 << collapsed << full_right;
    QTest::newRow("-1e300 without full scale") << "value" << -1e300 << -1 << false << 0.0 << full_left << collapsed;
    // Angle bars are full at 180 degrees, so -90 fills half the left bar: 60 px from x 65.
    QTest::newRow("angle -90") << "angle" << -90.0 << 0 << false << 0.0 << QRect(65, 66, 60, 15) << collapsed;
    QTest::newRow("angle NaN") << "angle" << not_a_number << 0 << false << 0.0 << collapsed << empty_right;
    // A frequency bar fills the left over the first half of full scale and the right over the
    // second. For example, 76.5 kHz of 102 kHz is 0.75, so the left bar is full and the right is
    // (0.75 - 0.5) × 2 × 120 = 60 px.
    QTest::newRow("51 kHz") << "frequency" << 51000.0 << 0 << false << 102000.0 << full_left << collapsed;
    QTest::newRow("76.5 kHz") << "frequency" << 76500.0 << 0 << false << 102000.0 << full_left << QRect(125, 66, 60, 15);
    QTest::newRow("102 kHz") << "frequency" << 102000.0 << 0 << false << 102000.0 << full_left << full_right;
    QTest::newRow("1e300 Hz") << "frequency" << 1e300 << 0 << false << 102000.0 << full_left << full_right;
    // A negative or NaN frequency leaves the left bar at zero width from x 5 and collapses the
    // right.
    QTest::newRow("negative frequency") << "frequency" << -5.0 << 0 << false << 102000.0 << QRect(5, 66, 0, 15) << collapsed;
    QTest::newRow("frequency NaN") << "frequency" << not_a_number << 0 << false << 102000.0 << QRect(5, 66, 0, 15)
                                   << collapsed;
    // 60M: frequency bars full at 60 MHz.
    QTest::newRow("60M 0.75 mV") << "value" << 0.00075 << 18 << false << 0.0 << collapsed << QRect(125, 66, 90, 15);
    // Widths drop their fraction. For example, 12.3 mV of 20 mV is 0.615 × 120 = 73.8, drawn as 73
    // px from x 52, and 3.3 V of 10 V is 39.6, drawn as 39.
    QTest::newRow("60M -12.3 mV") << "value" << -0.0123 << 22 << false << 0.0 << QRect(52, 66, 73, 15) << collapsed;
    QTest::newRow("60M 1 uV exactly") << "value" << 1e-6 << 9 << false << 0.0 << collapsed << full_right;
    QTest::newRow("60M ADC 3.3 V") << "value" << 3.3 << 28 << false << 0.0 << collapsed << QRect(125, 66, 39, 15);
    QTest::newRow("60M phase +180") << "angle" << 180.0 << 0 << false << 0.0 << collapsed << full_right;
    QTest::newRow("60M 30 MHz") << "frequency" << 30e6 << 0 << false << 60e6 << full_left << collapsed;
    QTest::newRow("60M 45 MHz") << "frequency" << 45e6 << 0 << false << 60e6 << full_left << QRect(125, 66, 60, 15);
    QTest::newRow("60M 70 MHz") << "frequency" << 70e6 << 0 << false << 60e6 << full_left << full_right;
}

void tst_panel_value_texts::panel_bars()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, step);
    QFETCH(bool, current);
    QFETCH(double, full_scale);
    QFETCH(QRect, left);
    QFETCH(QRect, right);

    const level_bar_rects bars = kind == "angle" ? angle_bars(value)
        : kind == "frequency"                    ? frequency_bars(value, full_scale)
                                                 : value_bars(value, step, current);
    QCOMPARE(bars.bar_a, left);
    QCOMPARE(bars.bar_b, right);
}

void tst_panel_value_texts::sync_filter_switch_off_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("sync_on");
    QTest::addColumn<bool>("switches_off");

    // QK5140: 200 Hz.
    QTest::newRow("200.000 Hz stays on") << 200.0 << 200.000 << true << false;
    QTest::newRow("200.01 Hz switches off") << 200.0 << 200.01 << true << true;
    QTest::newRow("already off") << 200.0 << 200.01 << false << false;
    QTest::newRow("100 kHz") << 200.0 << 1e5 << true << true;
    // NaN and negative frequencies never switch it off, while +inf does.
    QTest::newRow("NaN") << 200.0 << not_a_number << true << false;
    QTest::newRow("+inf") << 200.0 << inf << true << true;
    QTest::newRow("-300 Hz") << 200.0 << -300.0 << true << false;
    // QK5230: 20.2 Hz.
    QTest::newRow("QK5230 20.2 Hz stays on") << 20.2 << 20.2 << true << false;
    QTest::newRow("QK5230 20.3 Hz switches off") << 20.2 << 20.3 << true << true;
}

void tst_panel_value_texts::sync_filter_switch_off()
{
    QFETCH(double, limit);
    QFETCH(double, frequency);
    QFETCH(bool, sync_on);
    QFETCH(bool, switches_off);

    QCOMPARE(sync_filter_switches_off(frequency, sync_on, limit), switches_off);
}

QTEST_MAIN(tst_panel_value_texts)
#include "tst_panel_value_texts.moc"
