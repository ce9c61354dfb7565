// The Oscilloscope window on the console's road: the console connects to the simulated instrument
// over TCP and builds the model's windows; choosing the oscilloscope on the launcher sends the
// window's set-up line, and the sample blocks come through the communication thread, the data
// store and the display thread into the window, which triggers, draws and measures them.

#include "data_road.h"
#include "form_checks.h"
#include "oscilloscope.h"
#include "settings_file.h"
#include "ui_Oscilloscope.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace {

constexpr int settle_timeout_ms = 30000;   // the longest wait for a drawing, on a loaded machine

struct drawn_trace
{
    QVector<double> keys;
    QVector<double> values;
};

drawn_trace trace_of(QCustomPlot *chart)
{
    drawn_trace trace;
    for (const QCPGraphData &point : *chart->graph(0)->data()) {
        trace.keys << point.key;
        trace.values << point.value;
    }
    return trace;
}

// The sample at key 0 is the first one at or above the level, the one before it below.
bool rises_at_key_zero(const drawn_trace &trace, double level)
{
    const int zero = trace.keys.indexOf(0.0);
    return zero > 0 && trace.values[zero - 1] < level && trace.values[zero] >= level
           && std::fabs(trace.values[zero] - 1.0) < 0.01 && std::fabs(trace.values[zero - 1]) < 0.01;
}

// Key step and the key distance between the first two rising crossings of the level.
struct drawn_spacing
{
    double key_step = 0;
    double period = 0;
};

std::optional<drawn_spacing> spacing_of(const drawn_trace &trace, double level)
{
    QVector<int> rises;
    for (int i = 0; i + 1 < trace.values.size() && rises.size() < 2; ++i) {
        if (trace.values[i] < level && level <= trace.values[i + 1])
            rises << i;
    }
    if (rises.size() < 2)
        return std::nullopt;
    return drawn_spacing{trace.keys[1] - trace.keys[0], trace.keys[rises[1]] - trace.keys[rises[0]]};
}

bool near(double value, double expected)
{
    return std::fabs(value - expected) <= 1e-6 * std::fabs(expected);
}

// "500.122 mV" as volts; nothing for another text.
std::optional<double> volts_of(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    bool number = false;
    const double value = parts.value(0).toDouble(&number);
    if (parts.size() != 2 || !number)
        return std::nullopt;
    if (parts[1] == QLatin1String("mV"))
        return value * 1e-3;
    if (parts[1] == QLatin1String("V"))
        return value;
    return std::nullopt;
}

} // namespace

class tst_oscilloscope_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void square_wave_through_the_console_data();
    void square_wave_through_the_console();

private:
    static QString monitor_text(const Oscilloscope &window, measurement_mode_enum mode);

    QTemporaryDir settings_directory;
};

void tst_oscilloscope_road::initTestCase()
{
    init_console_resources();
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
}

QString tst_oscilloscope_road::monitor_text(const Oscilloscope &window, measurement_mode_enum mode)
{
    for (const measure_monitor_node *node = window.last_monitor; node && node->index >= 0; node = node->previous) {
        if (node->type == quint32(mode))
            return node->value->text();
    }
    return QString();
}

void tst_oscilloscope_road::square_wave_through_the_console_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("frequency");   // 100 samples a period at the default rate
    QTest::addColumn<QString>("frequency_text");
    QTest::addColumn<double>("sample_period");
    QTest::addColumn<QString>("rate_list");
    QTest::addColumn<QString>("longest_command");   // the typed 32768
    QTest::addColumn<int>("longest_length");
    QTest::newRow("QK6151") << "QK6151" << 1250000.0 << "1.250 MHz" << double(4e-9f) << "Sample_Rate_Value_60M"
                            << "SPLL65536" << 32768;
    QTest::newRow("PXIe") << "PXIe" << 20000.0 << "20.000 kHz" << double(2.5e-7f) << "Sample_Rate_Value_pxie"
                          << "SPLL16384" << 8192;
}

// The set-up line goes out once, before the first block is asked for; the square wave is drawn
// rising at key 0 and measured; a new rate reaches the instrument as a command without an answer,
// and its blocks come back at the new spacing, drawn with the same period in seconds. The longest
// typed length is the family's longest listed one, whose blocks the link reads whole.
void tst_oscilloscope_road::square_wave_through_the_console()
{
    QFETCH(QString, model);
    QFETCH(double, frequency);
    QFETCH(QString, frequency_text);
    QFETCH(double, sample_period);
    QFETCH(QString, rate_list);
    QFETCH(QString, longest_command);
    QFETCH(int, longest_length);
    data_road road(model);
    road.instrument->set_test_sine(sim_function_service::test_sine{0.5, frequency, 0.5, true});
    QVERIFY(road.connect());
    Oscilloscope *window = road.window<Oscilloscope>(model_window_kind::oscilloscope);
    QVERIFY(window);
    QCustomPlot *chart = window->ui->TopChart;
    QVERIFY(QMetaObject::invokeMethod(window, "new_create_measurement_monitor", Q_ARG(measurement_mode_enum, Mode_Frequency)));
    QVERIFY(QMetaObject::invokeMethod(window, "new_create_measurement_monitor", Q_ARG(measurement_mode_enum, Mode_Mean)));
    // The trigger level half way up the square wave.
    window->ui->Level_Value_Tab->setText(QStringLiteral("0.5"));
    emit window->ui->Level_Value_Tab->editingFinished();
    QCOMPARE(window->ui->Level_Value_Tab->text(), QString("500.000"));

    const int lines_before = road.instrument->lines().size();
    const auto lines = [&road, lines_before] { return road.instrument->lines().mid(lines_before); };
    QVERIFY(road.enter(function_oscilloscope));
    QTRY_VERIFY_WITH_TIMEOUT(rises_at_key_zero(trace_of(chart), 0.5), settle_timeout_ms);
    QCOMPARE(lines().count(QStringLiteral("SPLL8192;INTV1")), 1);
    QVERIFY(lines().indexOf(QStringLiteral("SPLL?")) > lines().indexOf(QStringLiteral("SPLL8192;INTV1")));
    QCOMPARE(trace_of(chart).keys.size(), 4096);
    const std::optional<drawn_spacing> first = spacing_of(trace_of(chart), 0.5);
    QVERIFY(first);
    QVERIFY(near(first->key_step, 2 * sample_period));
    QVERIFY(near(first->period, 1.0 / frequency));
    QTRY_COMPARE_WITH_TIMEOUT(monitor_text(*window, Mode_Frequency), frequency_text, settle_timeout_ms);
    const std::optional<double> mean = volts_of(monitor_text(*window, Mode_Mean));
    QVERIFY2(mean && std::fabs(*mean - 0.5) < 0.02, qPrintable(monitor_text(*window, Mode_Mean)));

    // Rate index 2: every fourth sample.
    choose(window->findChild<QComboBox *>(rate_list), 2);
    QTRY_VERIFY_WITH_TIMEOUT(lines().contains(QStringLiteral("INTV3")), settle_timeout_ms);
    const auto drawn_at_new_spacing = [&] {
        const std::optional<drawn_spacing> now = spacing_of(trace_of(chart), 0.5);
        return now && near(now->key_step, 4 * sample_period) && near(now->period, 1.0 / frequency)
               && rises_at_key_zero(trace_of(chart), 0.5);
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawn_at_new_spacing(), settle_timeout_ms);
    QTRY_COMPARE_WITH_TIMEOUT(monitor_text(*window, Mode_Frequency), frequency_text, settle_timeout_ms);
    QCOMPARE(lines().count(QStringLiteral("SPLL8192;INTV1")), 1);

    const QPointer<Oscilloscope> still_there(window);
    window->ui->Sample_Length_Value->setText(QStringLiteral("32768"));
    emit window->ui->Sample_Length_Value->editingFinished();
    QCOMPARE(window->ui->Sample_Length_Value->text(), QString::number(longest_length));
    QTRY_VERIFY_WITH_TIMEOUT(lines().contains(longest_command), settle_timeout_ms);
    const auto drawn_at_longest = [&] {
        const drawn_trace trace = trace_of(chart);
        return trace.keys.size() == longest_length && rises_at_key_zero(trace, 0.5);
    };
    QTRY_VERIFY_WITH_TIMEOUT(still_there && drawn_at_longest(), settle_timeout_ms);
}

QTEST_MAIN(tst_oscilloscope_road)
#include "tst_oscilloscope_road.moc"
