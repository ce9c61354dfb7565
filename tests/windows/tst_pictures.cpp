// The windows' pictures: every picture that the lock-in, function and calibration windows name by
// its resource path loads once the layers' resources are registered, spelled as the windows spell
// it; the diagrams' stage pictures have their own sizes and the run-state lamps name the state; and
// the QK5140 window shows the picture of the reference source it follows.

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

    void pictures_show_their_content_data();
    void pictures_show_their_content();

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

void tst_pictures::pictures_show_their_content_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("mark");
    QTest::addColumn<QColor>("mark_colour");
    QTest::addColumn<QPoint>("ground");
    QTest::addColumn<QColor>("ground_colour");

    const QColor green(3, 183, 83);
    const QColor light_grey(226, 226, 226);
    const QColor link_grey(171, 171, 171);
    const QColor none(0, 0, 0, 0);
    const auto add = [](const QString &path, const QSize &size, const QPoint &mark, const QColor &mark_colour,
                        const QPoint &ground, const QColor &ground_colour) {
        QTest::newRow(qPrintable(path)) << path << size << mark << mark_colour << ground << ground_colour;
    };

    // The diagrams' stage pictures: a green symbol on a light grey tile or disc ...
    const QString lock_in = ":/LockIn/Icon/LockIn/";
    add(lock_in + "Coupling.png", {670, 670}, {288, 335}, green, {335, 600}, light_grey);   // a plate
    add(lock_in + "Notch.png", {650, 650}, {325, 481}, green, {325, 220}, light_grey);      // the dip
    add(lock_in + "Filter.png", {670, 670}, {134, 335}, green, {500, 300}, light_grey);     // the axis
    add(lock_in + "Sync.png", {650, 650}, {325, 170}, green, {325, 560}, light_grey);       // the main lobe
    add(lock_in + "Channel_Output.png", {670, 670}, {375, 308}, green, {470, 470}, light_grey);
    add(lock_in + "Phase.png", {300, 300}, {90, 200}, green, {150, 30}, light_grey);        // the delta
    add(lock_in + "Harm.png", {300, 300}, {150, 150}, green, {150, 60}, light_grey);
    add(lock_in + "TTL.png", {300, 300}, {150, 110}, green, {150, 150}, light_grey);        // under the pulse
    add(":/Chart/Icon/Chart_Icon/Wave_off_Button.png", {300, 300}, {150, 150}, green, {150, 40}, light_grey);
    add(lock_in + "IN1_BUTTON.png", {500, 300}, {115, 150}, green, {250, 40}, light_grey);  // the "I"
    add(lock_in + "IN2_BUTTON.png", {500, 300}, {115, 150}, green, {250, 40}, light_grey);
    // ... and the path pictures.
    add(lock_in + "Gain.png", {650, 700}, {40, 350}, QColor(0, 88, 38), {178, 350}, green);  // outline, "G"
    add(lock_in + "ADC.png", {670, 670}, {335, 168}, green, {335, 80}, none);  // only the middle half
    add(lock_in + "LOCKIN2.png", {1000, 1000}, {250, 250}, QColor(219, 85, 12), {750, 750}, QColor(39, 167, 71));
    add(lock_in + "Current.png", {670, 670}, {30, 335}, green, {335, 335}, none);  // an outline
    add(lock_in + "Ground.png", {1000, 1000}, {480, 40}, QColor(115, 201, 230), {480, 800}, none);
    add(lock_in + "Switch_Single.png", {500, 500}, {60, 370}, green, {250, 250}, link_grey);      // lead, link
    add(lock_in + "Switch_Ground_ON.png", {500, 500}, {180, 250}, link_grey, {400, 250}, none);  // left half

    // The run-state lamps: lit in the state's colour, with the word in white.
    for (const char *folder : {"Oscilloscope/Icon/Oscilloscope_Icon", "Frequency_Analyser/Icon/Frequency_Analyser"}) {
        add(QString(":/%1/Run.png").arg(folder), {70, 70}, {35, 51}, green, {13, 37}, Qt::white);
        add(QString(":/%1/Stop.png").arg(folder), {70, 70}, {35, 51}, QColor(227, 32, 32), {27, 40}, Qt::white);
    }
}

void tst_pictures::pictures_show_their_content()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QPoint, mark);
    QFETCH(QColor, mark_colour);
    QFETCH(QPoint, ground);
    QFETCH(QColor, ground_colour);

    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), size);
    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(picture.pixelColor(mark), mark_colour);
    QCOMPARE(picture.pixelColor(ground), ground_colour);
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
