// No reading before the first reading, in every window: a label or lamp that shows a measured
// state (the reference frequency, the lock, the chopper's frequency, the sweeper's value and input
// state) shows no state ("--", no lamp) while the window has had no reading, and the state once a
// reading that carries it has come. Each window is the console's own, made through its factory;
// its readings are the simulated model's answers to the console's poll, decoded by the data
// store's decoder for that model and handed on as the display thread hands them.

#include "model_reading_feed.h"
#include "window_rule_support.h"

#include "app_resources.h"
#include "panel_style_texts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <initializer_list>

namespace {

using store = lock_in_data_packet_manager;

QLabel *label_of(const QWidget *window, const char *name)
{
    QLabel *label = window->findChild<QLabel *>(QLatin1String(name));
    if (!label)
        qFatal("no label %s", name);
    return label;
}

// A label or lamp of a measured state before any reading: "--", and a lamp in neither the lock's
// nor the unlock's look.
void check_no_state(const QWidget *window, std::initializer_list<const char *> labels)
{
    for (const char *name : labels) {
        const QLabel *label = label_of(window, name);
        QVERIFY2(label->text() == QLatin1String("--"), qPrintable(QString("%1: %2").arg(name, label->text())));
        QVERIFY2(label->styleSheet() != pll_label_style(true) && label->styleSheet() != pll_label_style(false), name);
    }
}

bool shows_reading(const QLabel *label)
{
    return !label->text().isEmpty() && label->text() != QLatin1String("--");
}

bool shows_lock_state(const QLabel *label)
{
    return label->text() == pll_label_text(true) || label->text() == pll_label_text(false);
}

// A lock-in panel: its frequency labels and lock lamps before any reading, and after the first
// reading that carries them (the panel's status cadence may want more than one poll). A lamp no
// reading carries stays without a state.
struct panel_labels
{
    std::initializer_list<const char *> frequencies;
    std::initializer_list<const char *> locks;
    std::initializer_list<const char *> never_read = {};
};

void check_panel(model_window_kind kind, int type, const model_poll &poll, const panel_labels &labels,
                 int polls = 300)
{
    const std::unique_ptr<QWidget> window = factory_window(kind, type, poll.link == sim_link::tcp);
    QVERIFY(window);
    check_no_state(window.get(), labels.frequencies);
    check_no_state(window.get(), labels.locks);
    check_no_state(window.get(), labels.never_read);

    reading_feed feed(poll);
    lock_in_data_sink *sink = qobject_cast<lock_in_data_sink *>(window.get());
    QVERIFY(sink);
    const auto all_shown = [&] {
        for (const char *name : labels.frequencies) {
            if (!shows_reading(label_of(window.get(), name)))
                return false;
        }
        for (const char *name : labels.locks) {
            if (!shows_lock_state(label_of(window.get(), name)))
                return false;
        }
        return true;
    };
    feed.read_until(*sink, all_shown, polls);
    for (const char *name : labels.frequencies)
        QVERIFY2(shows_reading(label_of(window.get(), name)), name);
    for (const char *name : labels.locks)
        QVERIFY2(shows_lock_state(label_of(window.get(), name)), name);
    check_no_state(window.get(), labels.never_read);
}

const panel_labels single_panel{{"Frequency_State_label"}, {"PLL_State_label"}};

const model_poll qk5140_poll{"QK5140", sim_link::serial, "RALL?;INOV?;*PLL?;GNOV?",
                             &reading_answers::text<&store::usart_buffer_analysis_qk5140>};

void add_lock_in_panel_rows(rule_cases &rows)
{
    const model_poll qk5230{"QK5230", sim_link::serial, "RALL?;RSTU?", &reading_answers::text<&store::usart_buffer_analysis_qk5230>};
    const model_poll qk6151_serial{"QK6151", sim_link::serial, "RALL?", &reading_answers::frame<&store::usb_packet_analysis_60m>};
    const model_poll pxie_serial{"PXIe", sim_link::serial, "RALL?;OVLD?;*PLL?;HARM?0;HARM?1;HARM?2;HARM?3;HARM?4;HARM?5;HARM?6",
                                 &reading_answers::text<&store::usart_buffer_analysis_pxie>};
    const model_poll pxie_tcp{"PXIe", sim_link::tcp, "RALL?", &reading_answers::frame<&store::ethernet_packet_analysis_pxie>, true};

    using kind = model_window_kind;
    rows.push_back({"QK5140: frequency and lock",
                    [=] { check_panel(kind::qk5140, instrument_qk5140, qk5140_poll, single_panel); }});
    rows.push_back({"QK5230: frequency and lock",
                    [=] { check_panel(kind::qk5230, instrument_qk5230, qk5230, single_panel); }});
    rows.push_back({"QK5140D: frequency and lock of both channels", [=] {
                        check_panel(kind::qk5140d, instrument_qk5140d, frame_polls::qk5140d,
                                    {{"Frequency_State_label", "Frequency_State_label_B"},
                                     {"PLL_State_label", "PLL_State_label_B"}});
                    }});
    rows.push_back({"60M (QK6151, serial): frequency and lock",
                    [=] { check_panel(kind::lockin_60m, instrument_qk6151, qk6151_serial, single_panel); }});
    rows.push_back({"60M (QK6151, TCP): frequency and lock",
                    [=] { check_panel(kind::lockin_60m, instrument_qk6151, frame_polls::qk6151_tcp, single_panel); }});
    rows.push_back({"PXIe (serial): frequency and lock",
                    [=] { check_panel(kind::pxie, instrument_pxie, pxie_serial, single_panel); }});
    rows.push_back({"PXIe (TCP): frequency and lock",
                    [=] { check_panel(kind::pxie, instrument_pxie, pxie_tcp, single_panel); }});
    // No frame byte of the QK6160 carries its lock.
    rows.push_back({"QK6160: frequency, and the lock no frame carries", [=] {
                        check_panel(kind::qk6160, instrument_qk6160, frame_polls::qk6160,
                                    {{"frequency_state_label_a"}, {}, {"pll_state_label_a"}});
                    }});
    for (const auto &[model, type] : {std::pair{"QK6120", instrument_qk6120}, std::pair{"QK6121", instrument_qk6121},
                                      std::pair{"QK6130", instrument_qk6130}, std::pair{"QK6131", instrument_qk6131}}) {
        const model_poll qk6120 = frame_polls::qk6120_family(model);
        rows.push_back({QString("QK6120 family (%1): frequency and lock").arg(model), [=] {
                            check_panel(kind::qk6120, type, qk6120, {{"frequency_state_label_a"}, {"pll_state_label_a"}});
                        }});
    }
}

// The chopper's digits and bar: "--" until the first entry that shows them (every fourth).
void add_chopper_rows(rule_cases &rows)
{
    rows.push_back({"QK7210 chopper: measured frequency", [] {
                        const std::unique_ptr<QWidget> window =
                            factory_window(model_window_kind::chopper_qk7210, instrument_qk7210);
                        QVERIFY(window);
                        QLineEdit *digits = window->findChild<QLineEdit *>(QStringLiteral("Frequency_Value"));
                        QProgressBar *bar = window->findChild<QProgressBar *>(QStringLiteral("Frequency_progressBar"));
                        QVERIFY(digits && bar);
                        QCOMPARE(digits->text(), QString("--"));
                        QCOMPARE(bar->format(), QString("--"));

                        reading_feed feed({"QK7210", sim_link::serial, "FRUN?", &reading_answers::chopper});
                        lock_in_data_sink *sink = qobject_cast<lock_in_data_sink *>(window.get());
                        QVERIFY(sink);
                        feed.read_until(*sink, [&] { return digits->text() != QLatin1String("--"); }, 8);
                        QVERIFY(digits->text() != QLatin1String("--"));
                        QVERIFY(bar->format().endsWith(QLatin1Char('%')));
                    }});
}

// The sweeper's value beside each chart and its input state: no value and neither "None" nor
// "Overload" until the first display pass and the first sweep point.
void add_sweeper_rows(rule_cases &rows)
{
    rows.push_back({"Sweeper: input state and value", [] {
                        const std::unique_ptr<QWidget> window = factory_window(model_window_kind::sweeper, instrument_qk5140);
                        QVERIFY(window);
                        const char *const states[] = {"sweeper_chart_1_intput_none_label",
                                                      "sweeper_chart_1_intput_overload_label",
                                                      "sweeper_chart_2_intput_none_label",
                                                      "sweeper_chart_2_intput_overload_label"};
                        for (const char *name : states)
                            QVERIFY2(label_of(window.get(), name)->isHidden(), name);
                        check_no_state(window.get(), {"sweeper_chart_1_intput_value", "sweeper_chart_2_intput_value"});

                        sweeper_data_sink *sink = qobject_cast<sweeper_data_sink *>(window.get());
                        QVERIFY(sink);
                        sink->update_input_state(0);
                        QVERIFY(!label_of(window.get(), "sweeper_chart_1_intput_none_label")->isHidden());
                        QVERIFY(label_of(window.get(), "sweeper_chart_1_intput_overload_label")->isHidden());

                        // A sweep point: the reading that comes while a single sweep runs.
                        QAbstractButton *single = window->findChild<QAbstractButton *>(QStringLiteral("sweeper_singal_button"));
                        QVERIFY(single);
                        single->click();
                        reading_feed feed(qk5140_poll);
                        const QVector<int> entries = feed.take();
                        QVERIFY(!entries.isEmpty());
                        sink->sweep_data_arrival_step(entries.first());
                        QVERIFY(shows_reading(label_of(window.get(), "sweeper_chart_1_intput_value")));
                    }});
}

} // namespace

class tst_rule_first_reading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_layer_resources(); }
    void no_state_before_the_first_reading_data() { add_rule_rows(rows()); }
    void no_state_before_the_first_reading() { run_rule_row(rows()); }

private:
    static const rule_cases &rows()
    {
        static const rule_cases all = [] {
            rule_cases r;
            add_lock_in_panel_rows(r);
            add_chopper_rows(r);
            add_sweeper_rows(r);
            return r;
        }();
        return all;
    }
};

QTEST_MAIN(tst_rule_first_reading)
#include "tst_rule_first_reading.moc"
