/*
 * Tests Function_Menu, the launcher row of up to five function buttons. Each button sits in a
 * holder with a progress ring and a label. The button set given to the constructor decides which
 * holders show and where they stand. A click swaps the button images at once and animates the
 * rings. After launcher_switch_ms it sends Send_Toggle_Interface_Mode for the last button clicked,
 * and nothing is sent if the wait is cancelled or the menu is deleted.
 * lock_in_function_for_instrument gives the mode that the lock-in button sends for each instrument
 * type. initTestCase scales the timing to a tenth, and every wait below is measured against that
 * scaled delay.
 */
#include "app_resources.h"
#include "circle_procees_bar.h"
#include "function_menu.h"
#include "text_fit_check.h"
#include "timing_test_support.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Holder object names in button order, which is the index used by every test: lock-in,
// oscilloscope, frequency response, PID, sweeper.
const char *const holder_names[] = {"LockIn_Function_widget", "Oscilloscoge_Function_widget",
                                    "Frequency_Response_Function_widget", "PID_Function_widget",
                                    "Sweeper_Function_widget"};

// The holder must exist; the button is the first QPushButton found inside it.
QPushButton *button(Function_Menu &menu, const QString &holder)
{
    return menu.findChild<QWidget *>(holder)->findChild<QPushButton *>();
}

// Returns null for a holder without a ring, which is how hidden holders are built.
Circle_Procees_Bar *ring(Function_Menu &menu, const QString &holder)
{
    return menu.findChild<QWidget *>(holder)->findChild<Circle_Procees_Bar *>();
}

// Between a button switching on and its function being sent.
int switch_delay_ms()
{
    return timing_profile::active().windows.launcher_switch_ms;
}

// Collects the first argument of each emission, as an int, in emission order, so rows can compare
// the sent modes as plain numbers.
QList<int> modes(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &call : spy)
        result.append(call.at(0).value<control_interface_serialnum>());
    return result;
}

// Stands in for the main window: counts the presses that reach it.
class press_counter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

}  // namespace

class tst_function_menu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void images_load_data();
    void images_load();
    void lock_in_function_by_type_data();
    void lock_in_function_by_type();
    void button_set_layout_data();
    void button_set_layout();
    void starts_with_lock_in_active();
    void clicks_send_the_last_function_data();
    void clicks_send_the_last_function();
    void switch_moves_rings_and_images();
    void cancelled_or_deleted_launcher_sends_nothing();
    void presses_beside_the_buttons_stop_at_the_launcher();
    void texts_fit();
};

void tst_function_menu::initTestCase()
{
    // Registered so QSignalSpy can record the control_interface_serialnum argument of
    // Send_Toggle_Interface_Mode.
    qRegisterMetaType<control_interface_serialnum>();
    init_app_resources();
    // The switch delay and the rings' turns at a tenth.
    install_scaled_timing(0.1);
}

void tst_function_menu::images_load_data()
{
    QTest::addColumn<QString>("stem");
    for (const char *stem : {"Lock-in_On", "Lock-in_Off", "Oscilloscope_On", "Oscilloscope_Off", "FFT_On",
                             "FFT_Off", "PID_On", "PID_Off", "sweeper_on", "sweeper_off"})
        QTest::newRow(stem) << QString::fromLatin1(stem);
}

void tst_function_menu::images_load()
{
    QFETCH(QString, stem);
    // The images come from the resources registered by init_app_resources, and a failed load gives
    // a null QImage.
    QVERIFY(!QImage(QStringLiteral(":/Menu/Icon/Menu/%1.png").arg(stem)).isNull());
}

void tst_function_menu::lock_in_function_by_type_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    // Indexed by type from 0 to 17; a negative type gives 0 as well.
    const int expected[] = {0, 6, 3, 4, 0, 1, 1, 1, 2, 2, 2, 0, 7, 8, 8, 8, 8, 0};
    for (int type = 0; type <= 17; ++type)
        QTest::addRow("type %d", type) << type << expected[type];
    QTest::newRow("negative") << -1 << 0;
}

void tst_function_menu::lock_in_function_by_type()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QCOMPARE(int(lock_in_function_for_instrument(type)), mode);
}

void tst_function_menu::button_set_layout_data()
{
    QTest::addColumn<int>("set");
    // Holder x of each button in button order; -1: hidden (and without ring).
    QTest::addColumn<QList<int>>("holder_x");
    QTest::addColumn<QList<int>>("label_x");
    // Shown holders are packed from x 10, so in set 1 PID takes the second slot at 120 and the
    // sweeper the third at 235.
    QTest::newRow("0: lock-in only") << 0 << QList<int>{10, -1, -1, -1, -1} << QList<int>{10, -1, -1, -1, -1};
    QTest::newRow("1: lock-in, PID, sweeper")
        << 1 << QList<int>{10, -1, -1, 120, 235} << QList<int>{10, -1, -1, 120, 235};
    QTest::newRow("2: lock-in, sweeper")
        << 2 << QList<int>{10, -1, -1, -1, 120} << QList<int>{10, -1, -1, -1, 120};
    // With all five shown, the oscilloscope label stands at 110 while its holder stands at 120; a
    // set outside 0 to 2, such as 42, lays out like set 3.
    QTest::newRow("3: all") << 3 << QList<int>{10, 120, 235, 350, 465} << QList<int>{10, 110, 235, 350, 465};
    QTest::newRow("other: all")
        << 42 << QList<int>{10, 120, 235, 350, 465} << QList<int>{10, 110, 235, 350, 465};
}

void tst_function_menu::button_set_layout()
{
    QFETCH(int, set);
    QFETCH(QList<int>, holder_x);
    QFETCH(QList<int>, label_x);
    const char *const label_names[] = {"lock_in_label", "oscilloscope_label", "frequency_response_label",
                                       "pid_label", "Sweeper_label"};

    Function_Menu menu(nullptr, instrument_qk6151, set);
    for (int i = 0; i < 5; ++i) {
        auto *holder = menu.findChild<QWidget *>(holder_names[i]);
        auto *label = menu.findChild<QLabel *>(label_names[i]);
        QVERIFY(holder && label);
        const bool shown = holder_x[i] >= 0;
        QCOMPARE(!holder->isHidden(), shown);
        QCOMPARE(!label->isHidden(), shown);
        QCOMPARE(ring(menu, holder_names[i]) != nullptr, shown);
        if (shown) {
            // Every shown holder is 70 x 70 at y 5, and its label sits at y 75, just below it.
            QCOMPARE(holder->geometry(), QRect(holder_x[i], 5, 70, 70));
            QCOMPARE(label->pos(), QPoint(label_x[i], 75));
        }
    }
}

void tst_function_menu::starts_with_lock_in_active()
{
    Function_Menu menu(nullptr, instrument_qk6151, 3);
    QSignalSpy spy(&menu, &Function_Menu::Send_Toggle_Interface_Mode);
    QVERIFY(button(menu, holder_names[0])->styleSheet().startsWith(
        "QPushButton{image: url(:/Menu/Icon/Menu/Lock-in_On.png);"));
    QVERIFY(button(menu, holder_names[1])->styleSheet().startsWith(
        "QPushButton{image: url(:/Menu/Icon/Menu/Oscilloscope_Off.png);"));
    // QTRY because the active ring animates up to 100 after construction.
    QTRY_COMPARE(ring(menu, holder_names[0])->curve_start_value(), 100.0f);
    QCOMPARE(ring(menu, holder_names[1])->curve_start_value(), 0.0f);
    // The main window shows the lock-in page itself: nothing is sent, and clicking it again
    // changes nothing.
    button(menu, holder_names[0])->click();
    // Waiting longer than the switch delay shows that clicking the active button schedules
    // nothing.
    QVERIFY(!spy.wait(switch_delay_ms() + 300));
}

void tst_function_menu::clicks_send_the_last_function_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("set");
    QTest::addColumn<QStringList>("clicks");  // holder names, clicked one after the other at once
    QTest::addColumn<QList<int>>("sent");

    const QString lock_in = holder_names[0], scope = holder_names[1], pid = holder_names[3];
    QTest::newRow("active button") << 7 << 3 << QStringList{lock_in} << QList<int>{};
    QTest::newRow("oscilloscope after lock-in") << 7 << 3 << QStringList{scope} << QList<int>{9};
    // A second click during the wait replaces the first, so only the PID button's 11 is sent.
    QTest::newRow("second click during the wait") << 7 << 3 << QStringList{scope, pid} << QList<int>{11};
    QTest::newRow("same button twice") << 7 << 3 << QStringList{scope, scope} << QList<int>{9};
    // Going from scope to PID and back to scope ends on the scope, so a single 9 is sent.
    QTest::newRow("back and forth") << 7 << 3 << QStringList{scope, pid, scope} << QList<int>{9};
    // These rows match lock_in_function_by_type: type 2 gives 3, which is sent, and type 4 gives
    // 0, for which nothing is sent.
    QTest::newRow("lock-in of the QK5140") << 2 << 1 << QStringList{pid, lock_in} << QList<int>{3};
    QTest::newRow("lock-in of the QK7210") << 4 << 1 << QStringList{pid, lock_in} << QList<int>{};
    // Set 1 hides the oscilloscope holder, so clicking its button sends nothing.
    QTest::newRow("button outside the set") << 2 << 1 << QStringList{scope} << QList<int>{};
}

void tst_function_menu::clicks_send_the_last_function()
{
    QFETCH(int, type);
    QFETCH(int, set);
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, sent);

    Function_Menu menu(nullptr, connect_instrument_type(type), set);
    QSignalSpy spy(&menu, &Function_Menu::Send_Toggle_Interface_Mode);
    QElapsedTimer clock;
    clock.start();
    // All clicks happen back to back, inside a single switch wait.
    for (const QString &holder : clicks)
        button(menu, holder)->click();

    if (!sent.isEmpty()) {
        QVERIFY(spy.wait(5000));
        // The signal may not come more than a tenth before the delay: with a 100 ms delay it must
        // take at least 90 ms.
        QVERIFY2(clock.elapsed() >= switch_delay_ms() - switch_delay_ms() / 10,
                 qPrintable(QString::number(clock.elapsed())));
    }
    // Whatever comes must come within the wait of the last click.
    QVERIFY(!spy.wait(switch_delay_ms() + 300));
    QCOMPARE(modes(spy), sent);
}

void tst_function_menu::switch_moves_rings_and_images()
{
    Function_Menu menu(nullptr, instrument_qk6151, 3);
    QTRY_COMPARE(ring(menu, holder_names[0])->curve_start_value(), 100.0f);

    button(menu, holder_names[1])->click();
    // Images switch at once, rings animate.
    QVERIFY(button(menu, holder_names[0])->styleSheet().contains("Lock-in_Off.png);"));
    QVERIFY(button(menu, holder_names[1])->styleSheet().startsWith(
        "QPushButton{image: url(:/Menu/Icon/Menu/Oscilloscope_On.png);"));
    QTRY_COMPARE(ring(menu, holder_names[0])->curve_start_value(), 0.0f);
    QTRY_COMPARE(ring(menu, holder_names[1])->curve_start_value(), 100.0f);
    QCOMPARE(ring(menu, holder_names[3])->curve_start_value(), 0.0f);
}

void tst_function_menu::cancelled_or_deleted_launcher_sends_nothing()
{
    Function_Menu menu(nullptr, instrument_qk6151, 3);
    QSignalSpy spy(&menu, &Function_Menu::Send_Toggle_Interface_Mode);
    button(menu, holder_names[1])->click();
    // Cancelling inside the wait drops the pending switch.
    menu.cancel_pending_switch_slot_set();
    QVERIFY(!spy.wait(switch_delay_ms() + 300));

    // The link ends during the wait and the main window deletes the launcher.
    auto *doomed = new Function_Menu(nullptr, instrument_qk6151, 3);
    QSignalSpy doomed_spy(doomed, &Function_Menu::Send_Toggle_Interface_Mode);
    button(*doomed, holder_names[2])->click();
    // Deleting the menu during the wait must drop the pending send as well.
    delete doomed;
    QVERIFY(!doomed_spy.wait(switch_delay_ms() + 300));
}

void tst_function_menu::presses_beside_the_buttons_stop_at_the_launcher()
{
    press_counter panel;
    // The menu is a child of the counter, so a press the launcher did not take would propagate up
    // to it.
    auto *menu = new Function_Menu(&panel, instrument_qk6151, 3);
    auto *label = menu->findChild<QLabel *>("pid_label");
    // (900, 40) lies beside all five holders, which end before x 535.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(900, 40));
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(panel.presses, 0);

    QSignalSpy spy(menu, &Function_Menu::Send_Toggle_Interface_Mode);
    // The presses swallowed above must not disturb the buttons, so PID still sends 11.
    QTest::mouseClick(button(*menu, holder_names[3]), Qt::LeftButton);
    QVERIFY(spy.wait(5000));
    QCOMPARE(modes(spy), QList<int>{11});
}

// With the console's fonts, every button text of each button set fits.
void tst_function_menu::texts_fit()
{
    const console_look look;
    for (int set = 0; set <= 3; ++set) {
        Function_Menu menu(nullptr, instrument_qk6151, set);
        // Each set is shown and exposed before the checks, so the fonts and text sizes are
        // measured on a shown widget.
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        check_design_font_in_use(menu);
        check_texts_fit(menu);
    }
}

QTEST_MAIN(tst_function_menu)
#include "tst_function_menu.moc"
