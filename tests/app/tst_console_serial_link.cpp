// The serial ports an operator names for the console: which of them join the port list, and a
// simulated QK5140 on a pseudo-terminal found by the console's scan and connected through the
// connection dialog's serial panel, its set-up downloaded with the pauses and its polled readings
// drawn on the panel's chart.

#include "main_window_test_support.h"

#include "device_connect_window.h"
#include "extra_serial_ports.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "instrument_type_widget.h"
#include "lockin_amplifier_qk5140.h"
#include "main_window.h"
#include "served_instrument_road.h"
#include "settings_file.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int road_wait_ms = 30000;   // the longest wait for a step of the road, on a loaded machine

QString left_out_warning(const QString &name, const QString &reason)
{
    return QStringLiteral("%1: %2 %3; it is left out of the port list")
        .arg(QLatin1String(extra_serial_ports_variable), name, reason);
}

QStringList port_list_entries(const Device_Connect_Window &dialog)
{
    const auto *ports = dialog.findChild<QComboBox *>(QStringLiteral("USB_Device"));
    QStringList entries;
    for (int i = 0; ports && i < ports->count(); ++i)
        entries << ports->itemText(i);
    return entries;
}

// R of the QK5140's poll reply, as the chart draws it.
double served_r_value()
{
    return reply_builder(reply_kind::qk5140).text().split(QLatin1Char(',')).at(2).toDouble();
}

bool chart_shows_only(const QCustomPlot &chart, double value)
{
    const QCPGraph *graph = chart.graph(0);
    if (!graph || graph->dataCount() == 0)
        return false;
    for (auto point = graph->data()->constBegin(); point != graph->data()->constEnd(); ++point) {
        if (point->value != value)
            return false;
    }
    return true;
}

} // namespace

class tst_console_serial_link : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void only_terminals_join_the_port_list();
    void port_list_without_the_variable_stays();
    void scan_identifies_the_named_terminal();
    void qk5140_connects_sets_up_and_polls_over_the_terminal();

private:
    // A simulated QK5140 on a pseudo-terminal, named in the variable with a path that does not
    // exist, and the console started after the ports were read as the program reads them.
    void start_console();

    QTemporaryDir scratch;
    std::unique_ptr<instrument_thread> qk5140;
    std::unique_ptr<MainWindow> console;
};

void tst_console_serial_link::initTestCase()
{
    init_console_resources();
    QVERIFY(scratch.isValid());
    SettingsFile::set_program_directory(scratch.path());
}

void tst_console_serial_link::init()
{
    install_test_link_timing();
    keep_production_answer_reads();
    qunsetenv(extra_serial_ports_variable);
}

void tst_console_serial_link::cleanup()
{
    console.reset();
    qk5140.reset();
    qunsetenv(extra_serial_ports_variable);
    restore_link_seams();
    install_production_timing();
}

void tst_console_serial_link::start_console()
{
    qk5140 = std::make_unique<instrument_thread>("QK5140", sim_link::serial);
    QVERIFY(qk5140->serve());
    const QString missing = scratch.filePath(QStringLiteral("no-such-port"));
    qputenv(extra_serial_ports_variable, QFile::encodeName(qk5140->port() + ':' + missing));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(left_out_warning(missing, "does not exist")));
    add_serial_ports_from_environment();
    console = std::make_unique<MainWindow>();
}

// A terminal is kept under its full path and as a name under /dev; a path that does not exist, a
// file and a device that is no terminal are left out, each with its own warning line.
void tst_console_serial_link::only_terminals_join_the_port_list()
{
    served_instrument terminal("QK5140", sim_link::serial);
    const QString path = terminal.port();
    QVERIFY2(path.startsWith("/dev/"), qPrintable(path));
    const QString name_under_dev = path.mid(5);
    const QString missing = scratch.filePath(QStringLiteral("no-such-port"));
    const QString file = scratch.filePath(QStringLiteral("plain-file"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    QTest::ignoreMessage(QtWarningMsg, qPrintable(left_out_warning(missing, "does not exist")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(left_out_warning(file, "is not a terminal")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(left_out_warning("/dev/null", "is not a terminal")));
    const QStringList paths{path, missing, "", file, "/dev/null", name_under_dev};
    QCOMPARE(usable_serial_ports(paths.join(':')), (QStringList{path, name_under_dev}));
}

void tst_console_serial_link::port_list_without_the_variable_stays()
{
    link_seams::set_extra_serial_ports({"pts/0"});
    add_serial_ports_from_environment();
    QCOMPARE(link_seams::extra_serial_ports(), QStringList{"pts/0"});
}

// The port list of the dialog holds the terminal, labelled with the model its answer names, and
// not the missing path; the home page gets the instrument's card.
void tst_console_serial_link::scan_identifies_the_named_terminal()
{
    start_console();
    if (QTest::currentTestFailed())
        return;
    const QString path = qk5140->port();
    QTRY_COMPARE_WITH_TIMEOUT(port_list_entries(*device_connect_window_instance), QStringList{path + " -> QK5140"},
                              road_wait_ms);
    QTRY_COMPARE_WITH_TIMEOUT(console->findChildren<instrument_type_widget *>().size(), 1, road_wait_ms);
    const instrument_type_widget *card = console->findChild<instrument_type_widget *>();
    QCOMPARE(card->get_instrument_type(), instrument_qk5140);
    QCOMPARE(card->get_usb_port_name(), path);
}

// Connected through the dialog's serial panel: the window's five set-up lines come in order, with
// the pause after each and the final wait before the first poll, and the polled readings reach the
// panel's chart.
void tst_console_serial_link::qk5140_connects_sets_up_and_polls_over_the_terminal()
{
    // Scanning and connecting run scaled; the set-up keeps its own pauses, which are checked.
    use_timing([](link_timing &timing) {
        timing.setup_short_pause_ms = link_timing().setup_short_pause_ms;
        timing.setup_final_wait_ms = link_timing().setup_final_wait_ms;
    });
    start_console();
    if (QTest::currentTestFailed())
        return;
    Device_Connect_Window &dialog = *device_connect_window_instance;
    QTRY_COMPARE_WITH_TIMEOUT(port_list_entries(dialog), QStringList{qk5140->port() + " -> QK5140"}, road_wait_ms);

    QSignalSpy created(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
    child<QRadioButton>(dialog, "USB_RS232_radioButton")->click();
    choose(child<QComboBox>(dialog, "USB_Device"), 0);
    child<QPushButton>(dialog, "USB_Connect_Button")->click();
    QVERIFY(wait_for_connect_step(dialog, created));
    QCOMPARE(created.first().first().value<connect_instrument_type>(), instrument_qk5140);

    lockin_amplifier_QK5140 *window = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((window = console->findChild<lockin_amplifier_QK5140 *>()) != nullptr, road_wait_ms);
    const QCustomPlot &chart = *child<QCustomPlot>(*window, "Chart");
    QTRY_VERIFY_WITH_TIMEOUT(chart_shows_only(chart, served_r_value()), road_wait_ms);

    // Drawn readings come from polls the instrument has answered, so the download is all there.
    const QStringList download{
        window->build_prime_amplifier_configuration_command(), window->build_frequency_configuration_command(),
        window->build_sineout_configuration_command(), window->build_channel_out_configuration_command(),
        window->build_demodulator_configuration_command()};
    const link_timing timing = timing_profile::active().link;
    const QStringList lines = qk5140->lines();
    const int reset = lines.indexOf("CPLCLUP");
    QVERIFY(reset >= 0 && reset < lines.indexOf(download.first()));
    check_timed_download(
        *qk5140, download, [](const QString &line) { return line.split(';').contains("RALL?"); },
        timing.setup_short_pause_ms, timing.setup_final_wait_ms, road_wait_ms);
}

QTEST_MAIN(tst_console_serial_link)
#include "tst_console_serial_link.moc"
