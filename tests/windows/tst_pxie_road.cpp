// The PXIe window against the simulated QK5361 over TCP, through the console: the console makes
// the window and shows its panel, the communication thread downloads the window's configuration
// and polls, the data store decodes the frames, the display thread hands the ring slots to the
// window. The configuration goes out line by line with its pauses before the first poll; a change
// on the panel reaches the instrument and its read-back shows in both copies; the chart, a monitor
// and a recording carry the frames' values.

#include "data_road.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "lockin_amplifier_pxie.h"
#include "numeric_monitor_panels.h"
#include "panel_value_texts.h"
#include "record_file_checks.h"
#include "save_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

constexpr int road_wait_ms = 15000;

// The window's values of a record, in the numeric list of channel 1.
constexpr int numeric_r_base = 16;
constexpr int numeric_theta_base = 24;
constexpr int monitor_angle_decimals = 4;

constexpr int frame_r_column = 2;
constexpr int frame_theta_column = 3;

// The frame record a written line carries, or nothing.
std::optional<int> record_of_line(const frame_builder &frame, const QString &line)
{
    for (int record = 0; record < frame.layout().records; ++record)
        if (pxie_record_line(frame, record) == line)
            return record;
    return std::nullopt;
}

QList<double> column_values(const frame_builder &frame, int column)
{
    QList<double> values;
    for (int record = 0; record < frame.layout().records; ++record)
        values << frame.value(column, record);
    return values;
}

} // namespace

class tst_pxie_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_goes_out_with_its_pauses_and_changes_come_back();
    void chart_monitor_and_record_carry_the_frame_values();

private:
    template <typename Widget>
    Widget *child(const char *name) const
    {
        Widget *widget = window->findChild<Widget *>(name);
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Connects: the console makes the window and shows its lock-in panel. The window's
    // configuration lines are kept as it is made.
    bool open_lock_in_panel();

    std::unique_ptr<data_road> road;
    Lockin_Amplifier_PXIE *window = nullptr;
    QStringList configuration;
};

void tst_pxie_road::initTestCase()
{
    init_console_resources();
}

void tst_pxie_road::init()
{
    road = std::make_unique<data_road>("QK5361");
    // Connecting and polling run scaled; the set-up keeps its own pauses, which are checked.
    keep_production_timing({&link_timing::setup_short_pause_ms, &link_timing::setup_final_wait_ms});
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        if (kind != model_window_kind::pxie)
            return;
        const auto &pxie = dynamic_cast<const Lockin_Amplifier_PXIE &>(*made);
        configuration = QStringList{pxie.build_input_configuration_command(),
                                    pxie.build_reference_configuration_command(),
                                    pxie.build_sineout_configuration_command(),
                                    pxie.build_output_configuration_command(),
                                    pxie.build_demodulator_configuration_command(),
                                    pxie.build_trigger_configuration_command()};
    };
}

void tst_pxie_road::cleanup()
{
    window = nullptr;
    road.reset();
}

bool tst_pxie_road::open_lock_in_panel()
{
    if (!road->connect())
        return false;
    window = road->window<Lockin_Amplifier_PXIE>(model_window_kind::pxie);
    return window != nullptr;
}

void tst_pxie_road::configuration_goes_out_with_its_pauses_and_changes_come_back()
{
    instrument_thread &instrument = *road->instrument;
    QVERIFY(open_lock_in_panel());
    const QStringList expected = configuration;

    // The six lines in order with the pause after each, and the first poll after the final wait.
    const link_timing timing = timing_profile::active().link;
    const auto first_poll = [](const QString &line) { return line.split(';').contains("RALL?"); };
    check_timed_download(*road->instrument, expected, first_poll, timing.setup_short_pause_ms,
                         timing.setup_final_wait_ms, road_wait_ms);
    if (QTest::currentTestFailed())
        return;

    // A time constant typed in the tool page's unit (ms) and a coupling: the exact setting goes
    // out, and the instrument's read-back fills both copies.
    QLineEdit *time_constant_tab = child<QLineEdit>("TimeConstant_Value_Tab");
    QLineEdit *time_constant = child<QLineEdit>("TimeConstant_Value");
    time_constant->clear();
    type_and_finish(time_constant_tab, "2");
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "OFLT0.002000"), road_wait_ms);
    QVERIFY(took_command(instrument.lines(), "OFLT?"));
    QTRY_VERIFY_WITH_TIMEOUT(!time_constant->text().isEmpty(), road_wait_ms);
    QCOMPARE(time_constant->text(), time_constant_tab->text());
    QCOMPARE(time_constant->text().toDouble(), 2.0);
    QCOMPARE(child<QPushButton>("TimeConstant_Unit")->text(), QString("ms"));
    QCOMPARE(instrument.stored_value("OFLT").toDouble(), 0.002);

    QComboBox *coupling_tab = child<QComboBox>("Coupling_Combox_Tab");
    QComboBox *coupling = child<QComboBox>("Coupling_ComboBox");
    QCOMPARE(coupling->currentIndex(), 0);
    coupling_tab->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "ICPL1"), road_wait_ms);
    QVERIFY(took_command(instrument.lines(), "ICPL?"));
    QTRY_COMPARE_WITH_TIMEOUT(coupling->currentIndex(), 1, road_wait_ms);
    QCOMPARE(coupling_tab->currentIndex(), 1);
    QCOMPARE(instrument.stored_value("ICPL"), QString("1"));
}

void tst_pxie_road::chart_monitor_and_record_carry_the_frame_values()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record_file = QDir(dir.path()).filePath("road.csv");
    QVERIFY(open_lock_in_panel());
    window->set_record_file_chooser([&record_file](QWidget *, const QString &) { return record_file; });
    QStringList notices;
    window->set_record_failure_notice([&notices](QWidget *, const QString &text) { notices << text; });
    QSignalSpy numeric(window, &Lockin_Amplifier_PXIE::numericvalue_flush_send);
    QCustomPlot *chart = child<QCustomPlot>("Chart");
    const frame_builder frame(frame_kind::pxie_tcp);

    // The chart draws R of the base demodulator; the numeric list of a record carries the
    // frame's values, and the θ monitor shows it.
    QTRY_VERIFY_WITH_TIMEOUT(chart->graph(0)->dataCount() > 0, road_wait_ms);
    const QList<double> r_values = column_values(frame, frame_r_column);
    for (auto point = chart->graph(0)->data()->constBegin(); point != chart->graph(0)->data()->constEnd(); ++point)
        QVERIFY2(r_values.contains(point->value), qPrintable(QString::number(point->value, 'g', 17)));
    QTRY_VERIFY_WITH_TIMEOUT(!numeric.isEmpty(), road_wait_ms);
    // The latest list is the one the monitors show.
    const QVector<qreal> shown = numeric.last().at(0).value<QVector<qreal>>();
    QVERIFY(shown.size() > numeric_theta_base);
    const int record = r_values.indexOf(shown.at(numeric_r_base));
    QVERIFY(record >= 0);
    const double theta = frame.value(frame_theta_column, record);
    QCOMPARE(shown.at(numeric_theta_base), theta);
    const numeric_monitor_panels *monitors = window->findChild<numeric_monitor_panels *>();
    QVERIFY(monitors);
    QStringList monitor_texts;
    for (const numeric_monitor_node *node = monitors->numeric_monitor_tail(); node && node->previous;
         node = node->previous)
        monitor_texts << node->value->text();
    QVERIFY2(monitor_texts.contains(angle_value_text(theta, monitor_angle_decimals)),
             qPrintable(monitor_texts.join(" | ")));

    // Recording while a few records are kept (each is drawn as it is recorded): the header, then
    // each kept record's line.
    QPushButton *save = child<QPushButton>("SaveFile_Button");
    const int points = chart->graph(0)->dataCount();
    save->click();
    QTRY_VERIFY_WITH_TIMEOUT(chart->graph(0)->dataCount() >= points + 3, road_wait_ms);
    save->click();
    road->stop();
    QVERIFY2(notices.isEmpty(), qPrintable(notices.join(" | ")));

    const QStringList lines = file_lines(record_file);
    QVERIFY2(lines.size() >= 2 + 3, qPrintable(lines.join('\n')));
    const QString rate = child<QLineEdit>("Sample_Rate_Value")->text();
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d,\\d\\d:\\d\\d:\\d\\d,Sample Rate\\(S\\):,"
                                + QRegularExpression::escape(rate) + "$")
                 .match(lines.at(0))
                 .hasMatch(),
             qPrintable(lines.at(0)));
    const QString reference_file = QDir(dir.path()).filePath("reference.csv");
    QVERIFY(SaveFile().write_pxie_record_header(rate, reference_file));
    QCOMPARE(lines.at(1), file_lines(reference_file).value(1));
    for (int line = 2; line < lines.size(); ++line)
        QVERIFY2(record_of_line(frame, lines.at(line)), qPrintable(QString("line %1: %2").arg(line).arg(lines.at(line))));
}

QTEST_MAIN(tst_pxie_road)
#include "tst_pxie_road.moc"
