// The blocks of the function windows, in every window that draws them: a block recorded before a
// new sampling rate or length (chosen, or answered by the instrument) is never drawn on the new
// axis, a converter block is read no further than it holds, and a measurement that is no finite
// number shows "--".

#include "window_rule_support.h"

#include "chart_checks.h"
#include "direct_display.h"
#include "form_checks.h"
#include "function_frames.h"
#include "instrument_types.h"
#include "measurement_window.h"

#include "app_resources.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

// Where a function window is registered with the display side, the chart it draws on and whether
// the waveform step (else the spectrum step) feeds it.
struct window_road
{
    display_window_role role;
    const char *chart;
    bool waveform;
};

window_road road_of(model_window_kind kind)
{
    if (kind == model_window_kind::oscilloscope)
        return {display_window_role::oscilloscope, "TopChart", true};
    if (kind == model_window_kind::frequency_analyser)
        return {display_window_role::frequency_analyser, "Chart", false};
    if (kind == model_window_kind::scope)
        return {display_window_role::scope, "chart", true};
    return {display_window_role::fft, "chart", false};
}

// A function window made by the console's factory, fed by the display side of the data road run
// on the test's thread: a display pass hands its block over, and the block reaches the window
// when the test lets events run.
class fed_window
{
public:
    fed_window(model_window_kind kind, int type, bool tcp)
        : kind(kind), road(road_of(kind)), type(type), window(factory_window(kind, type, tcp))
    {
        // A pass waits for nothing.
        d.sleeper.interrupt();
        d.instrument.set(connect_instrument_type(type), tcp ? 1 : 0);
        d.windows.set_window(road.role, window.get());
    }

    QWidget &operator*() const { return *window; }
    bool made() const { return window != nullptr; }

    // The first graph of the window's chart: the trace, the spectrum or channel 1.
    QCPGraph *graph() const { return window->findChild<QCustomPlot *>(road.chart)->graph(0); }

    // A block as the instrument records it with `samples` samples (a converter block always
    // carries 65536 a channel): a ramp of `level` times the codes, with `scale_factor` as the
    // converter block's factor of every source, or as the sample block's second scale factor.
    void record(int samples, double level = 1.0, double scale_factor = 1.0)
    {
        if (type == instrument_qk6160) {
            adc_packet_builder packet;
            for (int i = 0; i < adc_packet_builder::array_samples; ++i)
                packet.set_sample(0, i, qint16((i % 1000 + 1) * 8 * level));
            for (int k = 0; k < adc_packet_builder::trailer_values; ++k)
                packet.set_trailer(k, scale_factor);
            d.store.adc_data_packet_qk6160_analysis(packet.packet());
            return;
        }
        QVector<quint32> codes(samples);
        for (int i = 0; i < samples; ++i)
            codes[i] = quint32(std::lround((i % 1000 + 1) * 4 * level));
        const QByteArray block = sample_block(type, codes, 1, scale_factor, ++tag);
        if (kind == model_window_kind::oscilloscope)
            d.store.oscilloscope_data_packet_analysis(block, samples, uchar(type));
        else
            d.store.fft_data_packet_analysis(block, samples, uchar(type));
    }

    // One display pass of the window's function.
    void pass()
    {
        if (road.waveform)
            d.functions.show_waveform();
        else
            d.functions.show_spectrum();
    }

    // The operator picks `index` in the list `name`; a window that takes the setting only from
    // the instrument's answer gets the answer "<index>".
    void choose_setting(const char *name, int index)
    {
        if (type != instrument_qk6160) {
            choose(window->findChild<QComboBox *>(name), index);
            return;
        }
        QSignalSpy commands(window.get(), SIGNAL(scope_command_signal_send(QString)));
        choose(window->findChild<QComboBox *>(name), index);
        QCOMPARE(commands.count(), 1);
        QVERIFY(QMetaObject::invokeMethod(window.get(), "config_status_update_set_slot",
                                          Q_ARG(QString, commands.first().at(0).toString()),
                                          Q_ARG(QString, QString::number(index) + "\r")));
    }

    void press(const char *button) { window->findChild<QPushButton *>(button)->click(); }

    direct_display d;

private:
    const program_store installed{d.store};
    model_window_kind kind;
    window_road road;
    int type;
    std::unique_ptr<QWidget> window;
    quint8 tag = 0;
};

double key_step(const QCPGraph *graph)
{
    return graph->dataCount() < 2 ? 0 : (graph->data()->constBegin() + 1)->key - graph->data()->constBegin()->key;
}

bool close_to(double value, double expected)
{
    return std::fabs(value - expected) <= 1e-9 * std::fabs(expected);
}

// A new setting of one window.
struct sampling_change
{
    model_window_kind kind;
    int type;
    bool tcp;
    const char *list;
    int index;
    int samples_before;          // per block, as the instrument records at the old and new setting
    int samples_after;
    const char *single_button;   // pressed right after the change; none: left running
    // The graph of a block recorded after the change: drawn on the new axis.
    std::function<bool(const QCPGraph *)> on_new_axis;
};

// One block on its way to the window and one waiting in the store when the setting changes: both
// are dropped. The block recorded after the change is drawn on the new axis; after a Single it is
// the one drawn and the window stops.
void check_sampling_change(const sampling_change &change)
{
    fed_window window(change.kind, change.type, change.tcp);
    QVERIFY(window.made());
    QCPGraph *graph = window.graph();
    const int untouched = graph->dataCount();

    window.record(change.samples_before);
    window.pass();
    window.record(change.samples_before);
    window.choose_setting(change.list, change.index);
    if (change.single_button)
        window.press(change.single_button);
    QCoreApplication::processEvents();
    window.pass();
    QCoreApplication::processEvents();
    QCOMPARE(graph->dataCount(), untouched);

    window.record(change.samples_after, 2.0);
    window.pass();
    QTRY_VERIFY(graph->dataCount() != untouched);
    QVERIFY2(change.on_new_axis(graph), qPrintable(QString("%1 points, keys %2 apart")
                                                       .arg(graph->dataCount())
                                                       .arg(key_step(graph), 0, 'g', 17)));
    if (!change.single_button)
        return;
    const QVector<double> drawn = graph_values(graph);
    window.record(change.samples_after, 3.0);
    window.pass();
    QCoreApplication::processEvents();
    QCOMPARE(graph_values(graph), drawn);
}

std::function<bool(const QCPGraph *)> keys_apart(double step)
{
    return [step](const QCPGraph *graph) { return close_to(key_step(graph), step); };
}

std::function<bool(const QCPGraph *)> points(int count)
{
    return [count](const QCPGraph *graph) { return graph->dataCount() == count; };
}

rule_cases sampling_change_rows()
{
    using kind = model_window_kind;
    const std::vector<std::pair<QString, sampling_change>> changes = {
        // Rate list index 2: every fourth sample at the family's base period.
        {"oscilloscope QK6151: a rate choice",
         {kind::oscilloscope, instrument_qk6151, false, "Sample_Rate_Value_60M", 2, 8192, 8192, nullptr,
          keys_apart(4 * double(4e-9f))}},
        {"oscilloscope PXIe: a rate choice",
         {kind::oscilloscope, instrument_pxie, true, "Sample_Rate_Value_pxie", 2, 8192, 8192, nullptr,
          keys_apart(4 * double(2.5e-7f))}},
        // 4096 shown from blocks of twice as many samples, then 8192.
        {"oscilloscope QK6151: a length choice",
         {kind::oscilloscope, instrument_qk6151, false, "Sample_Length_Value_ComboBox_60m", 2, 8192, 16384, nullptr,
          points(8192)}},
        {"oscilloscope PXIe: a length choice",
         {kind::oscilloscope, instrument_pxie, true, "Sample_Length_Value_ComboBox_pxie", 0, 8192, 16384, nullptr,
          points(8192)}},
        {"oscilloscope QK6151: Single pressed just after a rate choice",
         {kind::oscilloscope, instrument_qk6151, false, "Sample_Rate_Value_60M", 2, 8192, 8192, "Single_Button",
          keys_apart(4 * double(4e-9f))}},
        {"frequency analyser QK6151: a rate choice",
         {kind::frequency_analyser, instrument_qk6151, false, "Sample_Rate_Value_60M", 2, 4096, 4096, nullptr,
          keys_apart(62.5e6 / 4096)}},
        {"frequency analyser PXIe: a rate choice",
         {kind::frequency_analyser, instrument_pxie, true, "Sample_Rate_Value_pxie", 2, 4096, 4096, nullptr,
          keys_apart(1e6 / 4096)}},
        {"frequency analyser QK6151: a length choice",
         {kind::frequency_analyser, instrument_qk6151, false, "Sample_Length_Value_Combox_60m", 2, 4096, 8192, nullptr,
          points(4096)}},
        // Rate index 5 is 31.25 MS/s, length index 2 16384 samples.
        {"scope: a rate answer",
         {kind::scope, instrument_qk6160, false, "sample_rate_value_combobox", 5, 0, 0, nullptr,
          keys_apart(1 / 31.25e6)}},
        {"scope: a length answer",
         {kind::scope, instrument_qk6160, false, "sample_length_value_combobox", 2, 0, 0, nullptr, points(16384)}},
        {"scope: Single pressed just after a length answer",
         {kind::scope, instrument_qk6160, false, "sample_length_value_combobox", 2, 0, 0, "chart_single_button",
          points(16384)}},
        {"QK6160 spectrum: a rate answer",
         {kind::fft, instrument_qk6160, false, "sample_rate_value_combobox", 5, 0, 0, nullptr,
          keys_apart(31.25e6 / 8192)}},
        {"QK6160 spectrum: a length answer",
         {kind::fft, instrument_qk6160, false, "sample_length_value_combobox", 2, 0, 0, nullptr, points(8192)}},
        {"QK6160 spectrum: Single pressed just after a rate answer",
         {kind::fft, instrument_qk6160, false, "sample_rate_value_combobox", 5, 0, 0, "chart_single_button",
          keys_apart(31.25e6 / 8192)}},
    };
    rule_cases rows;
    for (const auto &change : changes)
        rows.push_back({change.first, [c = change.second] { check_sampling_change(c); }});
    return rows;
}

// A converter block of 8192 samples a channel reaches a window that holds 65536: read no further
// than it holds, drawn with its 8192 samples (the scope) or left undrawn (the spectrum).
rule_cases short_block_rows()
{
    const auto check = [](model_window_kind kind, int drawn) {
        fed_window window(kind, instrument_qk6160, false);
        QVERIFY(window.made());
        window.choose_setting("sample_length_value_combobox", 0);
        window.pass();
        const int untouched = window.graph()->dataCount();
        window.d.store.set_converter_record_length(8192);
        window.record(8192);
        window.pass();
        QCoreApplication::processEvents();
        QCOMPARE(window.graph()->dataCount(), drawn < 0 ? untouched : drawn);
        // The same block at its own length is drawn in full.
        window.choose_setting("sample_length_value_combobox", 3);
        window.pass();
        window.record(8192);
        window.pass();
        QCoreApplication::processEvents();
        QCOMPARE(window.graph()->dataCount(), drawn < 0 ? 4096 : 8192);
    };
    return {{"scope: a block shorter than the length in use", [=] { check(model_window_kind::scope, 8192); }},
            {"QK6160 spectrum: a block shorter than the length in use",
             [=] { check(model_window_kind::fft, -1); }}};
}

// The value texts of a window's measurement monitors (the panels with the "OSC" badge) by their
// titles.
QMap<QString, QString> monitor_readings(const QWidget &window)
{
    QMap<QString, QString> readings;
    for (const QToolButton *badge : window.findChildren<QToolButton *>()) {
        const QWidget *panel = badge->parentWidget();
        if (badge->text() != QLatin1String("OSC") || !panel)
            continue;
        const auto *value = panel->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QPushButton *title : panel->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (value && !title->text().isEmpty())
                readings.insert(title->text(), value->text());
        }
    }
    return readings;
}

// Mean, MAX and Peak-Peak monitors measure a block whose scale factor makes its samples no numbers.
rule_cases non_finite_monitor_rows()
{
    const auto check = [](model_window_kind kind, int type, const char *slot, double scale) {
        fed_window window(kind, type, false);
        QVERIFY(window.made());
        for (measurement_mode_enum mode : {Mode_Mean, Mode_Max, Mode_Peak_Peak})
            QVERIFY(QMetaObject::invokeMethod(&*window, slot, Q_ARG(measurement_mode_enum, mode)));
        window.record(8192, 1.0, scale);
        window.pass();
        const QMap<QString, QString> shown{{"Mean", "--"}, {"MAX", "--"}, {"Peak-Peak", "--"}};
        QTRY_COMPARE(monitor_readings(*window), shown);
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The oscilloscope's blocks refuse a factor that is no number; a divisor this small makes
    // the samples infinite.
    return {{"oscilloscope QK6151: samples made infinite by the scale factor",
             [=] { check(model_window_kind::oscilloscope, instrument_qk6151, "new_create_measurement_monitor", 1e-320); }},
            {"scope: a NaN scale factor",
             [=] { check(model_window_kind::scope, instrument_qk6160, "new_create_measure_monitor_slot", nan); }},
            {"scope: an infinite scale factor",
             [=] { check(model_window_kind::scope, instrument_qk6160, "new_create_measure_monitor_slot", inf); }}};
}

} // namespace

class tst_rule_converter_blocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        init_layer_resources();
        qRegisterMetaType<measurement_mode_enum>("measurement_mode_enum");
    }

    void a_block_recorded_before_a_rate_or_length_answer_is_never_drawn_on_the_new_axis_data()
    {
        add_rule_rows(sampling_changes());
    }
    void a_block_recorded_before_a_rate_or_length_answer_is_never_drawn_on_the_new_axis()
    {
        run_rule_row(sampling_changes());
    }

    void a_converter_block_is_read_no_further_than_it_holds_data() { add_rule_rows(short_blocks()); }
    void a_converter_block_is_read_no_further_than_it_holds() { run_rule_row(short_blocks()); }

    void a_non_finite_scale_factor_shows_no_value_in_the_measurement_monitors_data()
    {
        add_rule_rows(non_finite_monitors());
    }
    void a_non_finite_scale_factor_shows_no_value_in_the_measurement_monitors()
    {
        run_rule_row(non_finite_monitors());
    }

private:
    static const rule_cases &sampling_changes()
    {
        static const rule_cases rows = sampling_change_rows();
        return rows;
    }
    static const rule_cases &short_blocks()
    {
        static const rule_cases rows = short_block_rows();
        return rows;
    }
    static const rule_cases &non_finite_monitors()
    {
        static const rule_cases rows = non_finite_monitor_rows();
        return rows;
    }
};

QTEST_MAIN(tst_rule_converter_blocks)
#include "tst_rule_converter_blocks.moc"
