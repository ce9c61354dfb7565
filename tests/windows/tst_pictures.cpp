// The windows' pictures: every picture that the lock-in, function and calibration windows name by
// its resource path loads once the layers' resources are registered, spelled as the windows spell
// it, and the QK5140 window shows the picture of the reference source it follows.

#include "foundation_resources.h"
#include "lockin_amplifier_qk5140.h"
#include "qk5140_test_support.h"
#include "service_resources.h"
#include "tools_resources.h"
#include "ui_lockin_amplifier_QK5140.h"
#include "windows_resources.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// True when some pixel of the picture is not fully transparent: a drawing that ended up outside
// its canvas loads, but shows nothing.
bool shows_something(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                return true;
        }
    }
    return false;
}

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_pictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pictures_load_data();
    void pictures_load();

    void qk5140_frequency_button_shows_the_reference_source_data();
    void qk5140_frequency_button_shows_the_reference_source();
};

void tst_pictures::initTestCase()
{
    init_foundation_resources();
    init_windows_resources();
    init_tools_resources();
    init_service_resources();
}

void tst_pictures::pictures_load_data()
{
    QTest::addColumn<QString>("path");
    const auto add = [](const QString &path) { QTest::newRow(qPrintable(path)) << path; };

    // Shared by several windows: the QK5140 window's pictures, now in foundation.qrc, ...
    const QString lock_in = ":/LockIn/Icon/LockIn/";
    for (const char *name : {"Input_off", "Input_On", "Wave_off", "Output_Off", "Output_On", "Demodulator_Off",
                             "Demodulator_On", "Set_off", "Set_on", "Coupling", "Notch", "Filter", "Sync",
                             "Channel_Output", "Gain", "ADC", "LOCKIN2", "Current", "Ground", "IN1_BUTTON",
                             "IN2_BUTTON", "Oscillator", "TriggerMode", "PLL", "Phase", "Harm", "TTL"})
        add(lock_in + name + ".png");
    for (const char *name : {"Measure_Off", "Measure_On", "Wave_off", "Wave_on"})
        add(QString(":/Icon/Icon/%1.png").arg(name));
    add(":/Chart/Icon/Chart_Icon/Wave_off_Button.png");
    add(":/Chart/Icon/Chart_Icon/Wave_on_Button_A.png");
    // ... and the ones that had no picture yet.
    for (const char *name : {"Extern", "Wave_on", "ADD", "IN+_BUTTON", "IN-_BUTTON", "Impedance", "auto_range"})
        add(lock_in + name + ".png");
    add(":/Icon/Icon/Set_off.png");
    add(":/Icon/Icon/Set_on.png");
    add(":/Chart/Icon/Chart_Icon/Wave_on_Button_B.png");
    // The input switches, zoom buttons and list arrow that the lock-in forms name.
    for (const char *name : {"Switch_Single", "Switch_Ground_ON"})
        add(lock_in + name + ".png");
    add(":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png");
    add(":/Chart/Icon/Chart_Icon/ZOOM_Off.png");
    add(":/Icon/Icon/Down.png");

    // Numeric monitor quantities, with the doubled slash most windows write and the single one
    // of the PXIe window.
    const QString monitor = ":/Numric_Monitor/Icon//Numric_Monitor/Unit_%1.png";
    for (const char *name : {"R", "X", "Y", "XITA", "Noise", "Freq", "X_Noise", "Y_Noise", "ADC1", "ADC2", "ADC3", "ADC4"})
        add(monitor.arg(name));
    for (int demodulator = 1; demodulator <= 7; ++demodulator) {
        for (const char *quantity : {"R", "X", "Y", "XITA_"})
            add(monitor.arg(QString("%1D%2").arg(quantity).arg(demodulator)));
    }
    add(":/Numric_Monitor/Icon/Numric_Monitor/Unit_XITA_D7.png");

    // Each lock-in window's own.
    add(lock_in + "Sensitivity.png");
    add(lock_in + "auto_offset.png");
    add(lock_in + "range.png");
    add(lock_in + "IN_I_BUTTON.png");
    add(lock_in + "Chopper.jpg");

    // The function windows'.
    for (const char *name : {"Trigger_On", "Trigger_Off", "Cursor_On", "Cursor_Off"})
        add(QString(":/Oscilloscope/Icon/Oscilloscope_Icon/%1.png").arg(name));
    for (const char *name : {"Frequency", "Period", "Plus_Width", "Mean", "Rms", "Peak", "Peak-Peak", "Min", "Max"})
        add(QString(":/Measure_Monitor/Icon/Measure_Monitor/%1_On.png").arg(name));
    for (const char *name : {"Trigger_On", "Trigger_Off", "Cursor_On", "Cursor_Off", "Advanced_On", "Advanced_Off",
                             "Run", "Stop"})
        add(QString(":/Frequency_Analyser/Icon/Frequency_Analyser/%1.png").arg(name));
    add(lock_in + "Switch_PID_ON.png");
    add(lock_in + "Switch_PID_OFF.png");
    for (const char *name : {"Switch_PID_ON", "Switch_PID_OFF", "Input_On", "Input_off", "Set_on", "Set_off", "Sigma",
                             "Limit", "pid_sample_rate"})
        add(QString(":/pid/Icon/pid/%1.png").arg(name));
}

void tst_pictures::pictures_load()
{
    QFETCH(QString, path);

    const QPixmap pixmap(path);
    QVERIFY(!pixmap.isNull());
    QVERIFY(shows_something(pixmap.toImage()));
    const QIcon icon(path);
    QVERIFY(!icon.pixmap(pixmap.size()).isNull());
}

void tst_pictures::qk5140_frequency_button_shows_the_reference_source_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("picture");

    QTest::newRow("external") << 0 << ":/LockIn/Icon/LockIn/Extern.png";
    QTest::newRow("internal") << 1 << ":/LockIn/Icon/LockIn/Oscillator.png";
    QTest::newRow("sweep") << 2 << ":/LockIn/Icon/LockIn/Oscillator.png";
}

// The reference source the instrument confirms decides the oscillator button's picture; a row
// whose source the list shows already goes through another one first, so the list really changes.
void tst_pictures::qk5140_frequency_button_shows_the_reference_source()
{
    QFETCH(int, source);
    QFETCH(QString, picture);

    lockin_amplifier_QK5140 window(nullptr);
    const auto commands = command_spy(&window, qk5140_command_signal);
    auto *sources = window.findChild<QComboBox *>("ReferenceSource_Combox");
    auto *button = window.findChild<QToolButton *>("Frequency_Button");
    QVERIFY(sources && button);
    const auto choose = [&](int chosen) {
        sources->setCurrentIndex(chosen);
        answer_last_command(window, qk5140_reply_slot, *commands, QString::number(chosen) + "\r");
    };
    if (sources->currentIndex() == source)
        choose((source + 1) % 3);
    choose(source);

    const QImage expected(picture);
    QVERIFY(!expected.isNull());
    QCOMPARE(premultiplied(button->icon().pixmap(expected.size()).toImage()), premultiplied(expected));
}

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
