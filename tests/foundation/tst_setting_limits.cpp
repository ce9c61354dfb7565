// Values that are no number, and numbers beyond what a field or setting holds, through the shared
// texts of the panels' monitors and lamps and through the setting limits every panel's reader,
// typed entry and reply or status path ask; and the rule that sets a refused list choice back.

#include "lock_in_panel_pairs.h"
#include "numeric_monitor_rules.h"
#include "panel_field_values.h"
#include "panel_value_texts.h"
#include "setting_limits.h"
#include "unit_format.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

class tst_setting_limits : public QObject
{
    Q_OBJECT

private slots:
    void texts_of_values_no_field_holds_data();
    void texts_of_values_no_field_holds();
    void limits_data();
    void limits();
    void settings_values_read_within_limits_data();
    void settings_values_read_within_limits();
    void saved_amounts_within_the_shared_limits_data();
    void saved_amounts_within_the_shared_limits();
    void lists_that_stray_from_the_kept_setting();
};

// Every text a monitor, lamp or label shows: "--" for NaN and infinities; a finite value beyond
// the range keeps the clamp where the text has one.
void tst_setting_limits::texts_of_values_no_field_holds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("texts");  // scaled (1 uV step), lamp frequency, monitor, monitor frequency

    QTest::newRow("NaN") << nan_value << QStringList{"--", "--", "--", "--"};
    QTest::newRow("+inf") << infinity << QStringList{"--", "--", "--", "--"};
    QTest::newRow("-inf") << -infinity << QStringList{"--", "--", "--", "--"};
    QTest::newRow("1e300") << 1e300 << QStringList{"+9.9999 uV", "--", "", ""};
    QTest::newRow("-2 Hz") << -2.0 << QStringList{"-9.9999 uV", "--", "", ""};
    QTest::newRow("2.5 kHz") << 2500.0 << QStringList{"+9.9999 uV", "2.500 kHz", "+2.5000 kV", "2.5000 kHz"};
}

void tst_setting_limits::texts_of_values_no_field_holds()
{
    QFETCH(double, value);
    QFETCH(QStringList, texts);

    QCOMPARE(scaled_value_text(value, 9, false), texts.at(0));
    QCOMPARE(frequency_value_text(value, three_decimal_frequency_text), texts.at(1));
    if (!texts.at(2).isEmpty()) {
        QCOMPARE(monitor_value_text(value, si_prefix_multiplier(value), value_text_mode::prefixed, "V"), texts.at(2));
        QCOMPARE(monitor_frequency_text(value, si_prefix_multiplier(value)), texts.at(3));
        // A QK6160 R monitor and its frequency monitor.
        QCOMPARE(numeric_monitor_value_text(0, value, false), texts.at(2));
        QCOMPARE(numeric_monitor_value_text(48, value, false), texts.at(3));
    }
}

void tst_setting_limits::limits_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("shape");  // 0 both taken, 1 below the highest, 2 whole, 3 magnitude below
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("admitted");

    QTest::newRow("NaN") << -10.0 << 10.0 << 0 << nan_value << false;
    QTest::newRow("infinity") << -10.0 << 10.0 << 0 << infinity << false;
    QTest::newRow("lowest taken") << -10.0 << 10.0 << 0 << -10.0 << true;
    QTest::newRow("highest taken") << -10.0 << 10.0 << 0 << 10.0 << true;
    QTest::newRow("above") << -10.0 << 10.0 << 0 << 50.0 << false;
    QTest::newRow("below") << 0.0 << 1e9 << 1 << -1.0 << false;
    QTest::newRow("below the limit") << 0.0 << 1e9 << 1 << 999999999.0 << true;
    QTest::newRow("at the limit") << 0.0 << 1e9 << 1 << 1e9 << false;
    QTest::newRow("1e300") << 0.0 << 1e9 << 1 << 1e300 << false;
    QTest::newRow("whole") << 1.0 << 65535.0 << 2 << 3.0 << true;
    QTest::newRow("whole 0") << 1.0 << 65535.0 << 2 << 0.0 << false;
    QTest::newRow("fraction") << 1.0 << 65535.0 << 2 << 2.5 << false;
    QTest::newRow("beyond 16 bits") << 1.0 << 65535.0 << 2 << 1234567.0 << false;
    QTest::newRow("magnitude") << 0.0 << 1000.0 << 3 << -999.5 << true;
    QTest::newRow("magnitude at the limit") << 0.0 << 1000.0 << 3 << -1000.0 << false;
}

void tst_setting_limits::limits()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(int, shape);
    QFETCH(double, value);
    QFETCH(bool, admitted);

    const setting_limits made[] = {number_limits(lowest, highest), numbers_below(lowest, highest),
                                   whole_number_limits(lowest, highest), magnitudes_below(highest)};
    const setting_limits &limits = made[shape];
    QCOMPARE(limits.admits(value), admitted);
    QCOMPARE(::admitted(std::optional<double>(value), limits).has_value(), admitted);
}

void tst_setting_limits::settings_values_read_within_limits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("read");

    const int real = int(number_kind::double_precision);
    const int word = int(number_kind::unsigned_16);
    QTest::newRow("in range") << "2.5" << real << true;
    QTest::newRow("negative") << "-2.5" << real << false;
    QTest::newRow("far beyond") << "1e300" << real << false;
    QTest::newRow("nan") << "nan" << real << false;
    QTest::newRow("empty") << "" << real << false;
    QTest::newRow("word") << "7" << word << true;
    QTest::newRow("word 0") << "0" << word << false;
}

void tst_setting_limits::settings_values_read_within_limits()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, read);

    const setting_limits limits = kind == int(number_kind::unsigned_16) ? whole_number_limits(1, 65535)
                                                                         : numbers_below(0, 1e9);
    QCOMPARE(read_setting(text, number_kind(kind), limits).has_value(), read);
}

// A saved frequency or amplitude that the panels' shared limits take is kept in the unit of its
// size; any other text keeps the defaults (here 7 x 3).
void tst_setting_limits::saved_amounts_within_the_shared_limits_data()
{
    QTest::addColumn<bool>("frequency");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("unit");

    QTest::newRow("2.5 MHz in kHz") << true << "2500000" << 2500.0 << 1000.0;
    QTest::newRow("0.5 Hz in mHz") << true << "0.5" << 500.0 << 0.001;
    QTest::newRow("0 Hz") << true << "0" << 0.0 << 0.001;
    QTest::newRow("1000 MHz") << true << "1e9" << 7.0 << 3.0;
    QTest::newRow("negative frequency") << true << "-5" << 7.0 << 3.0;
    QTest::newRow("frequency 1e300") << true << "1e300" << 7.0 << 3.0;
    QTest::newRow("500 uVrms") << false << "0.0005" << 500.0 << double(0.000001f);
    QTest::newRow("7 Vrms") << false << "7" << 7.0 << 1.0;
    QTest::newRow("1000 Vrms") << false << "1000" << 7.0 << 3.0;
    QTest::newRow("negative amplitude") << false << "-1" << 7.0 << 3.0;
    QTest::newRow("amplitude beyond single precision") << false << "1e39" << 7.0 << 3.0;
}

void tst_setting_limits::saved_amounts_within_the_shared_limits()
{
    QFETCH(bool, frequency);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(double, unit);

    if (frequency) {
        double number = 0;
        double factor = 0;
        read_saved_frequency(text, panel_limits::frequency, number, factor, 7.0, 3.0);
        QCOMPARE(number, value);
        QCOMPARE(factor, unit);
    } else {
        float number = 0;
        float factor = 0;
        read_saved_amplitude(text, panel_limits::sine_amplitude, number, factor, 7.0f, 3.0f);
        QCOMPARE(number, float(value));
        QCOMPARE(factor, float(unit));
    }
    // The same limits for a setting of another type: the value, or the fallback.
    const bool refused = value == 7.0 && unit == 3.0;
    const setting_limits &limits = frequency ? panel_limits::frequency : panel_limits::sine_amplitude;
    QCOMPARE(read_setting_or(text, number_kind::double_precision, limits, -1.0f),
             refused ? -1.0f : text.toFloat());
}

// A list whose item is not the kept setting strays; one the setting names no item of is not
// judged. A reported value with no item leaves a list showing none.
void tst_setting_limits::lists_that_stray_from_the_kept_setting()
{
    QComboBox diagram;
    QComboBox tab;
    diagram.addItems({"A", "B", "C"});
    tab.addItems({"A", "B"});
    QSignalSpy changes(&tab, qOverload<int>(&QComboBox::currentIndexChanged));
    diagram.setCurrentIndex(1);
    tab.setCurrentIndex(1);
    changes.clear();

    QVERIFY(!lists_stray_from(1, {&diagram, &tab}));
    QVERIFY(lists_stray_from(0, {&diagram, &tab}));
    diagram.setCurrentIndex(2);
    QVERIFY(lists_stray_from(1, {&diagram, &tab}));
    QVERIFY(lists_stray_from(2, {&diagram, &tab}) == false);

    set_list_item_or_none_silently(2, &tab);
    QCOMPARE(tab.currentIndex(), -1);
    set_list_item_or_none_silently(0, &tab);
    QCOMPARE(tab.currentIndex(), 0);
    QCOMPARE(changes.count(), 0);
}

QTEST_MAIN(tst_setting_limits)
#include "tst_setting_limits.moc"
