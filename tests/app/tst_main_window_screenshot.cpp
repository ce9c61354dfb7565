#include "main_window_test_support.h"
#include "program_test_support.h"

#include "ci_environment.h"
#include "device_connect_window.h"
#include "link_seams.h"
#include "main_window.h"
#include "timing_test_support.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// Set in the child run: where the picture goes.
const char child_variable[] = "KELVARA_SCREENSHOT_FILE";

int colour_count(const QImage &image, int enough)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < enough; y += 2) {
        for (int x = 0; x < image.width() && colours.size() < enough; x += 2)
            colours.insert(image.pixel(x, y) & 0xffffff);
    }
    return colours.size();
}

template <typename T>
T *part(QWidget &widget, const char *name)
{
    auto *found = widget.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

// The console under a real X server (Xvfb): it connects to a simulated QK5140 over TCP through
// its connection dialog and its window is photographed. The test runs itself again under
// xvfb-run for that and checks the picture shows something.
class tst_main_window_screenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connected_window_under_xvfb();
};

void tst_main_window_screenshot::initTestCase()
{
    init_console_resources();
}

void tst_main_window_screenshot::connected_window_under_xvfb()
{
    const QString picture = qEnvironmentVariable(child_variable);
    if (picture.isEmpty()) {
        const QString xvfb_run = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb_run.isEmpty())
            SKIP_OR_FAIL_ON_CI("xvfb-run is not installed (Debian package xvfb)");
        QVERIFY2(is_program(sim_program()), qPrintable(sim_program()));
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("main_window_connected.png"));
        QFile::remove(file);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QString::fromLatin1(child_variable), file);
        // Without a session bus address the X platform's D-Bus client tries to launch a bus
        // (and leaks doing so); the run under Xvfb needs none.
        if (!environment.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        // The console's widgets draw without GL; with an X GL integration Qt loads the system's GL
        // driver, which may leak in ways of its own (a software driver unloaded before exit).
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(xvfb_run, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"),
                               QCoreApplication::applicationFilePath(), QStringLiteral("connected_window_under_xvfb")});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY2(child.waitForFinished(120000), "the run under Xvfb did not end");
        QCOMPARE(child.exitCode(), 0);
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QVERIFY(image.width() >= 1350 && image.height() >= 760);
        QVERIFY2(colour_count(image, 16) >= 16, "the window shows nothing");
        return;
    }

    // The child, on the X server.
    sim_process sim;
    QVERIFY2(sim.start(QStringLiteral("QK5140")), "kelvara-sim did not start");
    link_seams::set_system_serial_ports_listed(false);
    link_seams::set_tcp_port(sim.port);
    install_scaled_timing(0.2);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(part<QPushButton>(window, "Connect_pushButton"), Qt::LeftButton);
    Device_Connect_Window &dialog = *device_connect_window_instance;
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(part<QRadioButton>(dialog, "Ethernet_radioButton"), Qt::LeftButton);
    auto *address = part<QLineEdit>(dialog, "Ethernet_Address_lineEdit");
    address->clear();
    QTest::keyClicks(address, QStringLiteral("127.0.0.1"));
    QSignalSpy connected(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
    QTest::mouseClick(part<QPushButton>(dialog, "Ethernet_Connect_Button"), Qt::LeftButton);
    QVERIFY(connected.wait(20000));
    QCOMPARE(connected.first().first().value<connect_instrument_type>(), instrument_qk5140);
    QTRY_VERIFY(!dialog.isVisible());

    QImage image;
    const auto grab = [&window, &image] {
        image = window.screen()->grabWindow(window.winId()).toImage();
        return !image.isNull() && colour_count(image, 16) >= 16;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(grab(), "the window shows nothing", 20000);
    QVERIFY(image.save(picture));
}

QTEST_MAIN(tst_main_window_screenshot)
#include "tst_main_window_screenshot.moc"
