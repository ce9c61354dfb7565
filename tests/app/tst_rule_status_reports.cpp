// A NaN, infinite or out-of-list status report is never taken, in every window that takes the
// settings an instrument reports in its frames, also for a setting that waits for its report
// after a typed entry: the panel keeps what it showed and the settings file keeps numbers.
//
// Each row makes its window through the console's factory, decodes frames of the simulated model
// with the data store's own decoder and hands their ring slots to the window's data entry, as the
// display thread does. The frames first report a status of their own until the window has taken
// what it takes of it; then one field turns hostile.

#include "window_rule_support.h"

#include "app_resources.h"
#include "decoded_frame_feed.h"
#include "display_window_sinks.h"
#include "form_checks.h"
#include "instrument_types.h"
#include "served_instrument_road.h"
#include "settings_file.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>
#include <limits>

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Enough status passes for any window to take every differing setting of a report (three
// reports in a row), and to show that a hostile one is not taken.
constexpr int settle_passes = 6;
constexpr int hostile_passes = 6;

// A window that takes status reports, and how its frames reach it.
struct status_window
{
    const char *name;
    model_window_kind kind;
    int type;
    bool tcp;
    frame_kind frames;
    decoded_frame_feed::decoder decode;
    // Emitted `signals_per_pass` times by each status pass; none (0) when every call of the data
    // entry takes the status (the instrument PID window, at its first sample interval).
    const char *pass_signal;
    int signals_per_pass;
};

const status_window lockin_60m{"60M", model_window_kind::lockin_60m, instrument_qk6151, true, frame_kind::qk6151_tcp,
                               &lock_in_data_packet_manager::ethernet_packet_analysis_60m, "2Send_PLL_State(bool)", 1};
const status_window qk5140d{"QK5140D", model_window_kind::qk5140d, instrument_qk5140d, false,
                            frame_kind::qk5140d_serial, &lock_in_data_packet_manager::usb_packet_analysis_qk5140d,
                            "2Send_PLL_A_State(bool)", 1};
const status_window qk6160{"QK6160", model_window_kind::qk6160, instrument_qk6160, true, frame_kind::qk6160,
                           &lock_in_data_packet_manager::qk6160_data_packet_analysis,
                           "2send_chart_range_overload_signal(bool,QLabel*)", 2};
const status_window qk6120{"QK6120", model_window_kind::qk6120, instrument_qk6120, true, frame_kind::qk6120,
                           &lock_in_data_packet_manager::qk6120_data_packet_analysis,
                           "2send_chart_range_overload_signal(bool,QLabel*)", 1};
const status_window pxie{"PXIe", model_window_kind::pxie, instrument_pxie, true, frame_kind::pxie_tcp,
                         &lock_in_data_packet_manager::ethernet_packet_analysis_pxie,
                         "2harmonic_state_display_send(pxie_harmonic_states)", 1};
const status_window instrument_pid{"instrument PID", model_window_kind::new_pid_control, instrument_qk6160, true,
                                   frame_kind::qk6160, &lock_in_data_packet_manager::qk6160_data_packet_analysis,
                                   nullptr, 0};

// The hostile report, and what comes before it: an entry typed into `typed_field` (null: none),
// whose setting then waits for its report.
struct hostile_report
{
    QString name;
    std::function<void(frame_builder &)> write;
    const char *typed_field = nullptr;
    const char *typed_text = nullptr;
    // A check of the saved settings beyond "numbers only", after the window is gone.
    std::function<void()> check_saved;
};

// The window's data entry, fed frame by frame until `passes` more status passes have run.
class status_feed
{
public:
    status_feed(QWidget &window, const status_window &model, frame_builder &frames, lock_in_data_packet_manager &store)
        : window(window), model(model), feed(store, frames, model.decode)
    {
        if (model.pass_signal)
            pass_signals = std::make_unique<QSignalSpy>(&window, model.pass_signal);
    }

    void run(int passes)
    {
        const int target = pass_count() + passes;
        for (int frame = 0; frame < 100 * passes && pass_count() < target; ++frame) {
            const QVector<int> entries = feed.next_frame();
            QVERIFY(!entries.isEmpty());
            if (auto *pid = dynamic_cast<instrument_pid_data_sink *>(&window)) {
                pid->update_display_from_packet(entries.last());
                ++calls;
            } else if (auto *lock_in = dynamic_cast<lock_in_data_sink *>(&window)) {
                if (model.tcp)
                    lock_in->update_display_from_packet_batch(entries);
                else
                    lock_in->update_display_from_packet(entries);
            } else {
                QFAIL("the window takes no data entries");
            }
        }
        QVERIFY2(pass_count() >= target, "the window ran no status pass");
    }

private:
    int pass_count() const
    {
        if (!pass_signals)
            return calls;
        return pass_signals->count() / model.signals_per_pass;
    }

    QWidget &window;
    const status_window &model;
    decoded_frame_feed feed;
    std::unique_ptr<QSignalSpy> pass_signals;
    int calls = 0;
};

// What the panel shows of its settings: every list's item, and the typed field's text.
QStringList shown_settings(const QWidget &window, const char *typed_field)
{
    QStringList shown;
    for (const QComboBox *box : window.findChildren<QComboBox *>())
        shown << box->objectName() + QLatin1Char('=') + QString::number(box->currentIndex());
    if (typed_field)
        shown << window.findChild<QLineEdit *>(QLatin1String(typed_field))->text();
    return shown;
}

// "nan" or "inf" as a word: a value that is no number.
const QRegularExpression no_number(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);

void check_no_field_shows_no_number(const QWidget &window)
{
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>())
        QVERIFY2(!edit->text().contains(no_number), qPrintable(edit->objectName() + ": " + edit->text()));
}

// Every settings file the window saved holds numbers only.
void check_saved_settings_are_numbers()
{
    const QDir directory(SettingsFile::settings_file_path(QString()));
    for (const QString &name : directory.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
        QFile file(directory.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        QVERIFY2(!text.contains(no_number), qPrintable(name + ":\n" + text));
    }
}

rule_case row(const status_window &model, const hostile_report &report)
{
    return {QLatin1String(model.name) + QStringLiteral(": ") + report.name, [&model, report] {
                const std::unique_ptr<lock_in_data_packet_manager> store = install_data_store();
                frame_builder frames(model.frames);
                {
                    const std::unique_ptr<QWidget> window = factory_window(model.kind, model.type, model.tcp);
                    QVERIFY(window);
                    status_feed feed(*window, model, frames, *store);
                    feed.run(settle_passes);
                    if (report.typed_field) {
                        auto *field = window->findChild<QLineEdit *>(QLatin1String(report.typed_field));
                        QVERIFY2(field, report.typed_field);
                        type_and_finish(field, QLatin1String(report.typed_text));
                    }
                    const QStringList before = shown_settings(*window, report.typed_field);
                    report.write(frames);
                    feed.run(hostile_passes);
                    QCOMPARE(shown_settings(*window, report.typed_field), before);
                    check_no_field_shows_no_number(*window);
                }
                lock_in_data_packet_manager_instance = nullptr;
                check_saved_settings_are_numbers();
                if (report.check_saved)
                    report.check_saved();
            }};
}

// A real field of the frame's status area, or a byte, at an absolute frame offset.
std::function<void(frame_builder &)> real_at(int offset, double value)
{
    return [=](frame_builder &frames) { frames.set_status_real64(offset, value); };
}
std::function<void(frame_builder &)> byte_at(int offset, quint8 value)
{
    return [=](frame_builder &frames) { frames.set_status_byte(offset, value); };
}

// The instrument PID window's saved loop settings: 13 keys, loop 0 then loop 1 each; the rate
// is the last key.
QStringList saved_pid_values()
{
    const SettingsFile file(SettingsFile::settings_file_path(settings_file_names::pxie));
    return file.read_new_pid_parameters().value(0).split(QLatin1Char(','));
}

// Offsets of the frames' status fields (the data store's decoders read them there).
constexpr int lockin_60m_area = 12000;            // TCP frame
constexpr int qk5140d_channel_a = 8200;
constexpr int qk6160_channel_0 = 8000;            // also the instrument PID's loop 0
constexpr int qk6120_group_a = 31300;

} // namespace

class tst_rule_status_reports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { init_layer_resources(); }
    void a_hostile_report_is_never_taken_data() { add_rule_rows(rows()); }
    void a_hostile_report_is_never_taken() { run_rule_row(rows()); }

private:
    static const rule_cases &rows()
    {
        static const rule_cases all = [] {
            rule_cases r;
            // Frequency (real at 19) and input source (list of 3 at 0) of the status area.
            r.push_back(row(lockin_60m, {"a NaN frequency while a typed one waits", real_at(lockin_60m_area + 19, nan_value),
                                         "Internal_Frequency_Value_Tab", "5"}));
            r.push_back(row(lockin_60m, {"an infinite frequency", real_at(lockin_60m_area + 19, infinity)}));
            r.push_back(row(lockin_60m, {"an input source beyond its list", byte_at(lockin_60m_area + 0, 9)}));

            // Channel A's internal frequency (real at 5) and reference source (list of 3 at 4).
            r.push_back(row(qk5140d, {"a NaN frequency while a typed one waits", real_at(qk5140d_channel_a + 5, nan_value),
                                      "Internal_Frequency_Value_Tab", "5"}));
            r.push_back(row(qk5140d, {"an infinite frequency", real_at(qk5140d_channel_a + 5, infinity)}));
            r.push_back(row(qk5140d, {"a reference source beyond its list", byte_at(qk5140d_channel_a + 4, 9)}));

            // Demodulator 1's time constant (real at 98) and filter slope (list at 94).
            r.push_back(row(qk6160, {"a NaN time constant after a typed one", real_at(qk6160_channel_0 + 98, nan_value),
                                     "time_constant_value_a", "2"}));
            r.push_back(row(qk6160, {"an infinite time constant", real_at(qk6160_channel_0 + 98, infinity)}));
            r.push_back(row(qk6160, {"a filter slope beyond its list", byte_at(qk6160_channel_0 + 94, 200)}));

            // Group A's time constant (real at 6) and input source (list at 0).
            r.push_back(row(qk6120, {"a NaN time constant after a typed one", real_at(qk6120_group_a + 6, nan_value),
                                     "time_constant_value_a", "2"}));
            r.push_back(row(qk6120, {"an infinite time constant", real_at(qk6120_group_a + 6, infinity)}));
            r.push_back(row(qk6120, {"an input source beyond its list", byte_at(qk6120_group_a + 0, 200)}));

            // The harmonics of demodulators 2 .. 8 (16-bit words from 29727): 0 is none.
            r.push_back(row(pxie, {"no harmonic reported while a typed one waits",
                                   [](frame_builder &frames) {
                                       for (int d = 0; d < 7; ++d)
                                           frames.set_status_word16(29727 + 2 * d, 0);
                                   },
                                   "Harmonic_Value_Tab", "3"}));

            // Loop 0's proportional coefficient (real at 392), output upper limit (real at 452)
            // and sampling rate (list at 351).
            r.push_back(row(instrument_pid, {"a NaN coefficient while a typed one waits",
                                             real_at(qk6160_channel_0 + 392, nan_value), "p_value", "2"}));
            r.push_back(row(instrument_pid, {"an infinite limit while a typed one waits",
                                             real_at(qk6160_channel_0 + 452, infinity), "up_limit_range_value", "1"}));
            r.push_back(row(instrument_pid, {"a sampling rate beyond its list", byte_at(qk6160_channel_0 + 351, 250),
                                             nullptr, nullptr, [] {
                                                 const QStringList saved = saved_pid_values();
                                                 QCOMPARE(saved.size(), 26);
                                                 QVERIFY(saved.at(24) != QLatin1String("250"));
                                             }}));
            return r;
        }();
        return all;
    }
};

QTEST_MAIN(tst_rule_status_reports)
#include "tst_rule_status_reports.moc"
