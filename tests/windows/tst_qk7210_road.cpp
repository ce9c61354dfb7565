// The chopper window against the simulated QK7210 over TCP, through the console: the console
// makes the window and shows its panel, the communication thread sends the window's configuration
// line and polls the measured frequency, the data store decodes it, the display thread hands the
// ring slots to the window. The configuration goes out once, with its pauses, before the first
// poll; panel changes reach the chopper and its answers come back; the digits and a record carry
// the frequency it runs at; the settings survive the window and go out with the next connection.

#include "chopper_qk7210.h"

#include "data_road.h"
#include "form_checks.h"
#include "record_file_checks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

int road_wait_ms()
{
    return connect_step_wait_ms();
}

} // namespace

class tst_qk7210_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_goes_out_once_before_the_first_poll();
    void blade_reaches_the_chopper_and_its_answers_come_back();
    void running_frequency_reaches_the_digits_and_a_record();
    void settings_survive_the_window_and_go_out_next_time();

private:
    // Connects; the console's new window and the configuration line it downloads are kept as it
    // is made.
    bool connect_chopper();
    QStringList lines() const { return road->instrument->lines(); }
    template <typename Widget>
    Widget *child(const char *name) const
    {
        return required_child<Widget>(window.data(), QString::fromLatin1(name));
    }
    // The key of the chart's newest point: one key per kept entry.
    double newest_key() const;

    std::unique_ptr<data_road> road;
    QPointer<Chopper_QK7210> window;
    QString download;
};

void tst_qk7210_road::initTestCase()
{
    init_console_resources();
}

void tst_qk7210_road::init()
{
    Chopper_QK7210::reset_entry_counters();
    road = std::make_unique<data_road>("QK7210");
    // Connecting and polling run scaled; the set-up keeps its own pauses, which are checked.
    keep_production_timing({&link_timing::setup_long_pause_ms, &link_timing::setup_final_wait_ms});
}

void tst_qk7210_road::cleanup()
{
    road.reset();
}

bool tst_qk7210_road::connect_chopper()
{
    window = nullptr;
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        if (kind != model_window_kind::chopper_qk7210)
            return;
        window = dynamic_cast<Chopper_QK7210 *>(made);
        if (window)
            download = window->build_chopper_configuration_command();
    };
    return road->connect() && window;
}

double tst_qk7210_road::newest_key() const
{
    const QCPGraph *graph = child<QCustomPlot>("Chart")->graph(0);
    return graph->data()->isEmpty() ? -1 : (graph->data()->constEnd() - 1)->key;
}

void tst_qk7210_road::configuration_goes_out_once_before_the_first_poll()
{
    QVERIFY(connect_chopper());
    QCOMPARE(download, QString("REFE=1;FREQ=4.000;BLAD=4"));

    const link_timing timing = timing_profile::active().link;
    check_timed_download(
        *road->instrument, {download}, [](const QString &taken) { return taken == "FRUN?"; },
        timing.setup_long_pause_ms, timing.setup_long_pause_ms + timing.setup_final_wait_ms, road_wait_ms());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lines().count(download), 1);
    QCOMPARE(road->instrument->stored_value("BLAD"), QString("4"));
}

// The blade goes out with its query; its answer selects it and asks the chopper to run at the
// blade's code, whose answer fills the frequency fields.
void tst_qk7210_road::blade_reaches_the_chopper_and_its_answers_come_back()
{
    QVERIFY(connect_chopper());
    QTRY_VERIFY_WITH_TIMEOUT(lines().contains("FRUN?"), road_wait_ms());

    QComboBox *blade = child<QComboBox>("BladeType_Combox_Tab");
    choose(blade, 5);
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "BLAD=120"), road_wait_ms());
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "FREQ=120.000"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("Frequency_Value_Tab")->text(), QString("120.000"), road_wait_ms());
    QCOMPARE(child<QPushButton>("Frequency_Unit_Tab")->text(), QString("Hz"));
    QCOMPARE(blade->currentText(), QString("QKWA60"));
    QCOMPARE(child<QCustomPlot>("Chart")->yAxis->range().upper, 6000.0);
    QCOMPARE(window->build_chopper_configuration_command(), QString("REFE=1;FREQ=120.000;BLAD=120"));
}

// 25 Hz and Run from the panel: the polled frequency reaches the digits; a record made then holds
// the header and one row of it per kept entry.
void tst_qk7210_road::running_frequency_reaches_the_digits_and_a_record()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString record_file = QDir(directory.path()).filePath("chopper.csv");
    QVERIFY(connect_chopper());
    window->set_record_file_chooser([&record_file](QWidget *, const QString &) { return record_file; });
    QStringList notices;
    window->set_record_failure_notice([&notices](QWidget *, const QString &text) { notices << text; });
    // The panel is up once the chopper is polled.
    QTRY_VERIFY_WITH_TIMEOUT(lines().contains("FRUN?"), road_wait_ms());

    type_and_finish(child<QLineEdit>("Frequency_Value_Tab"), "25");
    choose(child<QComboBox>("RunMode_Combox_Tab"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "*STAR"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("Frequency_Value")->text(), QString("25.000"), road_wait_ms());
    QCOMPARE(child<QPushButton>("Frequency_Unit")->text(), QString(" Hz"));
    QCOMPARE(child<QLineEdit>("Frequency_Value_Tab")->text(), QString("25.000"));

    QPushButton *save = child<QPushButton>("SaveFile_Button");
    save->click();
    const double first_key = newest_key();
    QTRY_VERIFY_WITH_TIMEOUT(newest_key() >= first_key + 3, road_wait_ms());
    save->click();
    const int kept = int(newest_key() - first_key);
    road->stop();
    QVERIFY2(notices.isEmpty(), qPrintable(notices.join(" | ")));

    const QStringList written = file_lines(record_file);
    QVERIFY2(written.size() == 2 + kept, qPrintable(QString("%1 entries kept:\n").arg(kept) + written.join('\n')));
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d,\\d\\d:\\d\\d:\\d\\d,Sample Rate\\(S\\):,0\\.100$")
                 .match(written.at(0))
                 .hasMatch(),
             qPrintable(written.at(0)));
    QCOMPARE(written.at(1), QString("Frequency"));
    QStringList rows;
    for (int row = 0; row < kept; ++row)
        rows << "2.5000000000e+01";
    QCOMPARE(written.mid(2), rows);
}

// Confirmed settings are saved when the window goes; the next window's configuration line, sent
// when the chopper connects again, carries them.
void tst_qk7210_road::settings_survive_the_window_and_go_out_next_time()
{
    QVERIFY(connect_chopper());
    QTRY_VERIFY_WITH_TIMEOUT(lines().contains("FRUN?"), road_wait_ms());
    choose(child<QComboBox>("BladeType_Combox_Tab"), 2);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>("Frequency_Value_Tab")->text(), QString("20.000"), road_wait_ms());
    choose(child<QComboBox>("ReferenceSource_Combox_Tab"), 0);
    const QString changed = "REFE=0;FREQ=20.000;BLAD=20";
    QTRY_COMPARE_WITH_TIMEOUT(window->build_chopper_configuration_command(), changed, road_wait_ms());

    QVERIFY(road->disconnect());
    QVERIFY(!window);
    const int lines_before = lines().size();
    QVERIFY(connect_chopper());
    QCOMPARE(child<QComboBox>("ReferenceSource_Combox_Tab")->currentText(), QString("Internal"));
    QCOMPARE(child<QComboBox>("BladeType_Combox_Tab")->currentText(), QString("QKWA10"));
    QCOMPARE(download, changed);
    QTRY_VERIFY_WITH_TIMEOUT(lines().mid(lines_before).contains(changed), road_wait_ms());
    QCOMPARE(road->instrument->stored_value("REFE"), QString("0"));
}

QTEST_MAIN(tst_qk7210_road)
#include "tst_qk7210_road.moc"
