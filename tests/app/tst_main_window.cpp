/*
 * Tests the main window: its form widgets and title bar, the help menu, the animated logo, the
 * function panel, the card list rebuilt from each port scan, the dialogs it centres and opens, and
 * the route of function data to the packet store. init builds a fresh MainWindow with scanning
 * stopped. cleanup destroys it, removes any settings file and resets the web page opener, so each
 * case starts from the same state. The device connect window is reached through a shared instance,
 * so cases that set an instrument type set it back to none at their end. Timing runs scaled for
 * the whole run, and the link seams list no serial ports.
 */
#include "main_window_test_support.h"
#include "text_fit_check.h"

#include "about_window.h"
#include "debug_menu.h"
#include "debug_menu_pxie.h"
#include "device_connect_window.h"
#include "frameless_helper.h"
#include "instrument_type_widget.h"
#include "link_seams.h"
#include "logo_animation.h"
#include "main_window.h"
#include "maker_web_page.h"
#include "posted_events.h"
#include "lock_in_data_packet_manager.h"
#include "settings_file.h"
#include "sim_function_service.h"
#include "timing_test_support.h"
#include "upgrade.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QElapsedTimer>
#include <QTimeLine>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

QImage icon_image(const QIcon &icon)
{
    // A fixed size and pixel format make two icons comparable as images.
    return icon.pixmap(QSize(34, 25)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The cards in display order.
QList<instrument_type_widget *> cards_of(MainWindow &window)
{
    QList<instrument_type_widget *> cards;
    // Walks the layout rather than findChildren, so the cards come in display order; items without
    // a card widget, such as spacers, are skipped.
    QLayout *layout = child(window, "instrument_type_widget_contents")->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *card = qobject_cast<instrument_type_widget *>(layout->itemAt(i)->widget()))
            cards.append(card);
    }
    return cards;
}

QStringList ports_of(MainWindow &window)
{
    QStringList ports;
    for (instrument_type_widget *card : cards_of(window))
        ports.append(card->get_usb_port_name());
    return ports;
}

// The paint events that reach the widgets it watches, with their regions.
struct paint_recorder : QObject
{
    // A multi-hash keeps one entry per paint event, so count() tells how often a widget painted.
    QMultiHash<QWidget *, QRegion> regions;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.insert(static_cast<QWidget *>(watched), static_cast<QPaintEvent *>(event)->region());
        // Returning false lets the paint go on to the widget.
        return false;
    }
};

// Where a widget stands after each frame of the logo, and the time since the recorder was made.
// (The layer hides the dot widgets, and hidden widgets get no move events.)
struct frame_recorder
{
    QList<QPoint> places;
    QElapsedTimer clock;

    frame_recorder(QTimeLine *frames, QWidget *dot)
    {
        clock.start();
        // The lambda captures this, so the recorder must live as long as the time line sends
        // frames; one position is appended per valueChanged.
        QObject::connect(frames, &QTimeLine::valueChanged, frames, [this, dot] { places.append(dot->pos()); });
    }

    // How often the widget went back towards its start (leftwards).
    int restarts() const
    {
        int count = 0;
        // A restart shows as x dropping between two frames; places at x 40, 50 and then 7 count
        // one.
        for (int i = 1; i < places.size(); ++i)
            count += places[i].x() < places[i - 1].x();
        return count;
    }
};

// One port scan, as three parallel lists; some rows give them different lengths on purpose.
struct scan
{
    QStringList names;
    QList<int> types;
    QStringList serials;
};

} // namespace

// Lets scan be a QTest data column.
Q_DECLARE_METATYPE(scan)

class tst_main_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form_widgets();
    void title_bar_positions();
    void home_page_and_window_facts();
    void help_menu_order_and_states();
    void max_button_follows_maximized_state();
    void logo_dots_move();
    void texts_fit();
    void logo_runs_only_on_screen_data();
    void logo_runs_only_on_screen();
    void logo_frames_repaint_only_the_dots();
    void function_panel_opens_and_closes();

    void card_list_follows_scan_data();
    void card_list_follows_scan();
    void appended_card_shows_its_own_entry();
    void card_count_is_bounded();

    void connection_enables_update_firmware();
    void about_shows_model_and_closes_on_disconnect_data();
    void about_shows_model_and_closes_on_disconnect();
    void service_shortcut_by_type_data();
    void service_shortcut_by_type();
    void service_window_goes_with_the_main_window();
    void dialog_centring_data();
    void dialog_centring();
    void connect_dialog_opens_centred();
    void website_entry_needs_an_address();
    void function_data_reaches_the_store_data();
    void function_data_reaches_the_store();

private:
    std::unique_ptr<MainWindow> window;
    QTemporaryDir settings_directory;
};

void tst_main_window::initTestCase()
{
    init_console_resources();
    qRegisterMetaType<connect_instrument_type>();
    // No real serial port is ever probed, and no settings file of the build tree is read.
    link_seams::set_system_serial_ports_listed(false);
    link_seams::set_extra_serial_ports({});
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
    // Every timing runs at a twentieth of its value.
    install_scaled_timing(0.05);
}

void tst_main_window::init()
{
    window = std::make_unique<MainWindow>();
    // With scanning stopped, the card tests see only the lists they pass in.
    stop_scanning(*window);
}

void tst_main_window::cleanup()
{
    window.reset();
    // Per case, because website_entry_needs_an_address sets both the opener and the settings file.
    maker_web_page::set_opener({});
    QFile::remove(settings_directory.filePath(QStringLiteral("Kelvara_Console.ini")));
}

// One window for all the names: building a window per row costs more than the checks.
void tst_main_window::form_widgets()
{
    // Each name must match exactly one widget, and that widget must inherit the class named beside
    // it.
    const char *const widgets[][2] = {
        {"centralwidget", "QWidget"}, {"LeftTool_Widget", "QWidget"}, {"Title_Logo", "QLabel"},
        {"Connect_pushButton", "QPushButton"}, {"Function_pushButton", "QPushButton"},
        {"Help_pushButton", "QPushButton"}, {"Return_pushButton", "QPushButton"}, {"Title_Widget", "QWidget"},
        {"QK6151_DebugWindow_pushButton", "QPushButton"}, {"RightTool_Widget", "QWidget"},
        {"Min_Button", "QPushButton"}, {"Max_Button", "QPushButton"}, {"Close_Button", "QPushButton"},
        {"Workpace_Main", "QStackedWidget"}, {"Menu_Page", "QWidget"}, {"Workpace_Child", "QStackedWidget"},
        {"page", "QWidget"}, {"page_3", "QWidget"}, {"Search_Widget", "QWidget"}, {"Tips_label_3", "QLabel"},
        {"Left_Space_Widget", "QWidget"}, {"middle_space_widget", "QWidget"}, {"Right_Space_Widget", "QWidget"},
        {"lineEdit", "QLineEdit"}, {"instrument_type_scrollArea", "QScrollArea"},
        {"instrument_type_widget_contents", "QWidget"}, {"Logo_Widget", "QWidget"},
        {"logo_animation_widget", "QWidget"}, {"Logo_label_4", "QLabel"}, {"logo_point_1", "QWidget"},
        {"logo_point_2", "QWidget"}, {"logo_point_3", "QWidget"}, {"Version_label_4", "QLabel"},
        {"page_2", "QWidget"},
    };
    for (const auto &entry : widgets) {
        const QList<QWidget *> found = window->findChildren<QWidget *>(QLatin1String(entry[0]));
        QVERIFY2(found.size() == 1, entry[0]);
        QVERIFY2(found.first()->inherits(entry[1]), entry[0]);
    }
}

void tst_main_window::title_bar_positions()
{
    const struct
    {
        const char *name;
        QRect geometry;
    } positions[] = {
        {"Title_Logo", QRect(5, 4, 20, 20)},
        {"Connect_pushButton", QRect(35, 3, 55, 25)},
        {"Function_pushButton", QRect(115, 3, 60, 25)},
        // Help takes the hidden Function button's place while nothing is connected.
        {"Help_pushButton", QRect(115, 3, 50, 25)},
        {"Return_pushButton", QRect(20, -30, 35, 25)},
        {"QK6151_DebugWindow_pushButton", QRect(-80, 0, 1, 1)},
        {"Min_Button", QRect(0, 0, 50, 25)},
        {"Max_Button", QRect(50, 0, 50, 25)},
        {"Close_Button", QRect(100, 0, 50, 25)},
    };
    for (const auto &position : positions) {
        QWidget *widget = child(*window, position.name);
        QVERIFY2(widget->geometry() == position.geometry, position.name);
    }
    for (const char *name : {"Min_Button", "Max_Button", "Close_Button"}) {
        auto *button = child<QPushButton>(*window, name);
        // The three window buttons show icons only and take no focus.
        QVERIFY2(button->text().isEmpty() && button->focusPolicy() == Qt::NoFocus, name);
        QVERIFY2(button->iconSize() == QSize(34, 25), name);
    }
}

void tst_main_window::home_page_and_window_facts()
{
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("DEV_Ozuvivo"));
    QCOMPARE(window->minimumSize(), QSize(1350, 760));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!window->isAnimated());

    auto *stack = child<QStackedWidget>(*window, "Workpace_Main");
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("Menu_Page"));
    QVERIFY(child(*window, "Function_pushButton")->isHidden());
    QVERIFY(!child(*window, "Return_pushButton")->isEnabled());

    QCOMPARE(child<QLabel>(*window, "Tips_label_3")->text(), QStringLiteral("Kelvara Console"));
    auto *devices = child<QLineEdit>(*window, "lineEdit");
    QCOMPARE(devices->text(), QStringLiteral("Devices:"));
    QVERIFY(!devices->isEnabled());
    const QString version = child<QLabel>(*window, "Version_label_4")->text();
    QVERIFY2(version.startsWith(QStringLiteral("Software Version: ")) && version.size() > 18, qPrintable(version));

    auto *service = child<QPushButton>(*window, "QK6151_DebugWindow_pushButton");
    QVERIFY(service->text().isEmpty());
    // The first key of the shortcut joins its modifiers and a letter; the mask splits them, so the
    // check holds whichever letter is used.
    const int key = service->shortcut()[0];
    QCOMPARE(key & Qt::KeyboardModifierMask, int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    QVERIFY((key & ~Qt::KeyboardModifierMask) >= Qt::Key_A && (key & ~Qt::KeyboardModifierMask) <= Qt::Key_Z);

    auto *cards = qobject_cast<QBoxLayout *>(child(*window, "instrument_type_widget_contents")->layout());
    QVERIFY(cards);
    QCOMPARE(cards->direction(), QBoxLayout::LeftToRight);
    QCOMPARE(cards->spacing(), 50);
    // No cards until the first scan arrives.
    QCOMPARE(cards->count(), 0);
}

void tst_main_window::help_menu_order_and_states()
{
    QMenu *menu = child<QPushButton>(*window, "Help_pushButton")->menu();
    QVERIFY(menu);
    QCOMPARE(menu->font().family(), QStringLiteral("Microsoft New Tai Lue"));
    QCOMPARE(menu->font().pixelSize(), 13);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->text(), QStringLiteral("KVA Instruments Website"));
    QCOMPARE(actions[1]->text(), QStringLiteral("Update Firmware"));
    QCOMPARE(actions[2]->text(), QStringLiteral("About"));
    // No built-in web address, nothing connected.
    QVERIFY(!actions[0]->isEnabled());
    QVERIFY(!actions[1]->isEnabled());
    QVERIFY(actions[2]->isEnabled());
}

void tst_main_window::max_button_follows_maximized_state()
{
    auto *max_button = child<QPushButton>(*window, "Max_Button");
    const QImage maximize = icon_image(QIcon(QStringLiteral(":/Icon/Icon/maximize-button1.png")));
    const QImage restore = icon_image(QIcon(QStringLiteral(":/Icon/Icon/maximize-button2.png")));
    QVERIFY(!maximize.isNull() && maximize != restore);
    QCOMPARE(icon_image(max_button->icon()), maximize);

    auto *helper = window->findChild<FramelessHelper *>();
    QVERIFY(helper);
    // The icon and tool tip follow the helper's maximizedChanged signal, so emitting it alone is
    // enough.
    emit helper->maximizedChanged(true);
    QCOMPARE(icon_image(max_button->icon()), restore);
    QCOMPARE(max_button->toolTip(), QStringLiteral("Restore"));
    emit helper->maximizedChanged(false);
    QCOMPARE(icon_image(max_button->icon()), maximize);
    QCOMPARE(max_button->toolTip(), QStringLiteral("Maximize"));

    // The button itself goes through the helper.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The click goes through the helper, so the window state and the tool tip change a moment
    // later, hence the waits.
    max_button->click();
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(max_button->toolTip(), QStringLiteral("Restore"));
    max_button->click();
    QTRY_COMPARE(max_button->toolTip(), QStringLiteral("Maximize"));
}

void tst_main_window::logo_dots_move()
{
    QWidget *dot = child(*window, "logo_point_1");
    auto *time_line = window->findChild<QTimeLine *>(QStringLiteral("logo_time_line"));
    QVERIFY(time_line);
    frame_recorder moves(time_line, dot);
    window->show();

    // The dot runs its edge of the triangle, and at the end starts again by itself.
    QTRY_VERIFY_WITH_TIMEOUT(moves.restarts() >= 2, 20000);
    for (const QPoint &at : moves.places) {
        QVERIFY2(at.x() >= 7 && at.x() <= 50, qPrintable(QString::number(at.x())));
        // On the line from (7, 2) to (50, 27), give or take the rounding to whole pixels.
        QVERIFY(std::abs((at.y() - 2) * 43 - (at.x() - 7) * 25) <= 43);
    }
    QVERIFY(window->findChild<logo_animation *>()->is_running());

    // However often the system could draw, the dots move at most 30 times a second.
    const int frames = moves.places.size();
    const qint64 elapsed_ms = moves.clock.elapsed();
    // The number of frames is bounded by the elapsed time times the frame rate, plus 2 for the
    // first frame and rounding; 1000 ms at 30 frames a second allows 32.
    QVERIFY2(frames <= elapsed_ms * logo_animation::frames_per_second / 1000 + 2,
             qPrintable(QStringLiteral("%1 moves in %2 ms").arg(frames).arg(elapsed_ms)));
}

void tst_main_window::logo_runs_only_on_screen_data()
{
    QTest::addColumn<QString>("away");
    QTest::newRow("window minimised") << "minimised";
    QTest::newRow("window hidden") << "hidden";
    QTest::newRow("home page left") << "page";
}

// Nothing of the logo runs while it is off screen; it goes on when it is back.
void tst_main_window::logo_runs_only_on_screen()
{
    QFETCH(QString, away);
    auto *logo = window->findChild<logo_animation *>();
    QVERIFY(logo);
    QVERIFY(!logo->is_running());  // not shown yet
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(logo->is_running());

    auto *stack = child<QStackedWidget>(*window, "Workpace_Main");
    // Each row takes the logo off screen its own way: minimising, hiding, or switching the main
    // stack to index 1.
    if (away == "minimised")
        window->showMinimized();
    else if (away == "hidden")
        window->hide();
    else
        stack->setCurrentIndex(1);
    QVERIFY(!logo->is_running());
    QWidget *dot = child(*window, "logo_point_2");
    const QPoint resting = dot->pos();
    // Any frame already posted would move the dot here, and none may.
    run_posted_events();
    QCOMPARE(dot->pos(), resting);

    if (away == "minimised")
        window->showNormal();
    else if (away == "hidden")
        window->show();
    else
        stack->setCurrentIndex(0);
    QVERIFY(logo->is_running());
    QTRY_VERIFY(dot->pos() != resting);
    // is_enabled stays true throughout, so stopping off screen is apart from disabling the logo.
    QVERIFY(logo->is_enabled());
}

// A frame repaints only the layer that draws the dots, only where they were and are, and the
// layer looks exactly like the dot widgets over the logo.
void tst_main_window::logo_frames_repaint_only_the_dots()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget *area = child(*window, "logo_animation_widget");
    QWidget *layer = child(*window, "logo_dot_layer");
    QTRY_VERIFY(layer->testAttribute(Qt::WA_OpaquePaintEvent));  // it has its pictures
    layer->repaint();  // the whole layer once, now: from here on only the frames paint

    paint_recorder paints;
    QList<QWidget *> others{child(*window, "Logo_label_4"), area, child(*window, "Logo_Widget"),
                            child(*window, "Menu_Page"), window.get()};
    for (const char *name : {"logo_point_1", "logo_point_2", "logo_point_3"})
        others.append(child(*window, name));
    for (QWidget *widget : others + QList<QWidget *>{layer})
        widget->installEventFilter(&paints);
    // At least five frames must paint the layer while none of the other widgets paints.
    QTRY_VERIFY(paints.regions.count(layer) >= 5);
    for (QWidget *widget : others)
        QVERIFY2(!paints.regions.contains(widget), qPrintable(widget->objectName()));
    const QRect dots_travel(QPoint(7, 2), QPoint(57, 57));  // the triangle's corners and a dot's size
    // Each layer repaint must lie inside that rectangle, so a frame never repaints the whole
    // layer.
    for (const QRegion &region : paints.regions.values(layer))
        QVERIFY(dots_travel.contains(region.boundingRect()));

    // Stopped where they are, the dots look the same drawn by the layer and as widgets.
    window->findChild<logo_animation *>()->set_enabled(false);
    const QRect logo(area->mapTo(window.get(), QPoint()), area->size());
    const QImage drawn_by_layer = window->grab(logo).toImage();
    QEvent style_change(QEvent::StyleChange);
    QCoreApplication::sendEvent(area, &style_change);  // the layer lets the widgets show
    QVERIFY(!layer->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(child(*window, "logo_point_1")->isVisible());
    // Equal pixels over the logo area show that the layer draws the dots exactly as the widgets
    // do.
    QCOMPARE(window->grab(logo).toImage(), drawn_by_layer);
}

void tst_main_window::function_panel_opens_and_closes()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget *panel = nullptr;
    for (QWidget *candidate : child(*window, "Workpace_Main")->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The panel has no name, so it is found among the stack's direct children by its size:
        // window width minus 2, and 95 high.
        if (candidate->size() == QSize(window->width() - 2, 95))
            panel = candidate;
    }
    QVERIFY(panel);
    // Closed, it sits one height above the top, out of view.
    QCOMPARE(panel->pos(), QPoint(0, -95));

    window->on_Function_pushButton_clicked();
    QTRY_COMPARE(panel->pos(), QPoint(0, 0));
    // A press on the window itself closes it.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    QTRY_COMPARE(panel->pos(), QPoint(0, -95));
    window->on_Function_pushButton_clicked();
    QTRY_COMPARE(panel->pos(), QPoint(0, 0));
    window->on_Function_pushButton_clicked();
    // A second button click closes it again.
    QTRY_COMPARE(panel->pos(), QPoint(0, -95));

    // The panel spans the window.
    window->resize(1500, 800);
    // Resizing the window resizes the panel, which stays 2 pixels narrower.
    QTRY_COMPARE(panel->width(), window->width() - 2);
}

void tst_main_window::card_list_follows_scan_data()
{
    // next is the second scan. ports are the cards' ports after it, in display order. kept are the
    // ports whose card must be the same object as after the first scan.
    QTest::addColumn<scan>("next");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("kept");

    const QStringList abc{"ttyUSB0", "ttyUSB1", "ttyUSB2"};
    QTest::newRow("same ports") << scan{abc, {2, 3, 7}, {"S0", "S1", "S2"}} << abc << abc;
    QTest::newRow("one fewer") << scan{{"ttyUSB0", "ttyUSB2"}, {2, 7}, {"S0", "S2"}}
                               << QStringList{"ttyUSB0", "ttyUSB2"} << QStringList{"ttyUSB0", "ttyUSB2"};
    QTest::newRow("one more") << scan{abc + QStringList{"ttyACM0"}, {2, 3, 7, 12}, {"S0", "S1", "S2", "S3"}}
                              << abc + QStringList{"ttyACM0"} << abc;
    // The old cards stay in their places, so the order follows the cards and not the scan.
    QTest::newRow("new order keeps the cards' order")
        << scan{{"ttyUSB2", "ttyUSB0"}, {7, 2}, {"S2", "S0"}} << QStringList{"ttyUSB0", "ttyUSB2"}
        << QStringList{"ttyUSB0", "ttyUSB2"};
    QTest::newRow("empty") << scan{} << QStringList{} << QStringList{};
    // Type 0 gets no card, and neither do types 17 and -1 in the next row.
    QTest::newRow("type 0 gets no card") << scan{abc + QStringList{"ttyS0"}, {2, 3, 7, 0}, {"S0", "S1", "S2", ""}}
                                         << abc << abc;
    QTest::newRow("unknown type gets no card")
        << scan{abc + QStringList{"ttyS0", "ttyS1"}, {2, 3, 7, 17, -1}, {"S0", "S1", "S2", "X", "Y"}} << abc << abc;
    // In these rows a card is made only for an index that all three lists have; here ttyUSB1 takes
    // type 3 from index 0.
    QTest::newRow("fewer types than names")
        << scan{abc + QStringList{"ttyACM0"}, {2, 3, 7}, {"S0", "S1", "S2", "S3"}} << abc << abc;
    QTest::newRow("fewer names than types")
        << scan{{"ttyUSB1"}, {3, 2, 7}, {"S1", "S0", "S2"}} << QStringList{"ttyUSB1"} << QStringList{"ttyUSB1"};
    // With no serial numbers no card is made, even for known types, and all three old cards go.
    QTest::newRow("no serial numbers") << scan{abc, {2, 3, 7}, {}} << QStringList{} << QStringList{};
}

void tst_main_window::card_list_follows_scan()
{
    QFETCH(scan, next);
    QFETCH(QStringList, ports);
    QFETCH(QStringList, kept);

    window->connect_instrument_widget_slot_set({"ttyUSB0", "ttyUSB1", "ttyUSB2"}, {2, 3, 7}, {"S0", "S1", "S2"});
    QCOMPARE(ports_of(*window), (QStringList{"ttyUSB0", "ttyUSB1", "ttyUSB2"}));
    // QPointer turns null when its card is deleted, which the last loop relies on.
    QMap<QString, QPointer<instrument_type_widget>> before;
    for (instrument_type_widget *card : cards_of(*window))
        before.insert(card->get_usb_port_name(), card);

    window->connect_instrument_widget_slot_set(next.names, next.types, next.serials);
    QCOMPARE(ports_of(*window), ports);
    for (instrument_type_widget *card : cards_of(*window)) {
        const QString port = card->get_usb_port_name();
        // A kept port must show the very same card object, and any other port a new one.
        QCOMPARE(card == before.value(port).data(), kept.contains(port));
    }
    // The cards that went are deleted.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.value().isNull(), !ports.contains(it.key()));
}

void tst_main_window::appended_card_shows_its_own_entry()
{
    window->connect_instrument_widget_slot_set({"ttyUSB1"}, {2}, {"QK5140-B"});
    // Two instruments of one model; the later one already has its card.
    window->connect_instrument_widget_slot_set({"ttyUSB0", "ttyUSB1"}, {2, 2}, {"QK5140-A", "QK5140-B"});
    const QList<instrument_type_widget *> cards = cards_of(*window);
    QCOMPARE(cards.size(), 2);
    // The card that existed stays first and the new one is appended after it, though the scan
    // lists it first; each card keeps its own serial number.
    QCOMPARE(cards[0]->get_usb_port_name(), QStringLiteral("ttyUSB1"));
    QCOMPARE(cards[0]->get_serial_number_text(), QStringLiteral("QK5140-B"));
    QCOMPARE(cards[1]->get_usb_port_name(), QStringLiteral("ttyUSB0"));
    QCOMPARE(cards[1]->get_serial_number_text(), QStringLiteral("QK5140-A"));
    QCOMPARE(cards[1]->get_instrument_type(), instrument_qk5140);

    // Selecting by serial number marks that card only.
    window->connect_instrument_widget_selected_event_slot_set(QStringLiteral("QK5140-A"));
    // The flag on a card's frame shows its selection.
    QCOMPARE(child(*cards[0], "instrument_widget")->property("flag"), QVariant(false));
    QCOMPARE(child(*cards[1], "instrument_widget")->property("flag"), QVariant(true));
}

void tst_main_window::card_count_is_bounded()
{
    QStringList names;
    QList<int> types;
    QStringList serials;
    // Five ports beyond the bound. Cards are made in scan order up to the bound, so the last card
    // has the port at index maximum_card_count - 1, which the check names as pts/254.
    for (int i = 0; i < MainWindow::maximum_card_count + 5; ++i) {
        names << QStringLiteral("pts/%1").arg(i);
        types << instrument_qk5140;
        serials << QStringLiteral("S%1").arg(i);
    }
    window->connect_instrument_widget_slot_set(names, types, serials);
    QCOMPARE(cards_of(*window).size(), MainWindow::maximum_card_count);
    QCOMPARE(cards_of(*window).last()->get_usb_port_name(), QStringLiteral("pts/254"));
}

void tst_main_window::connection_enables_update_firmware()
{
    QAction *update = child<QPushButton>(*window, "Help_pushButton")->menu()->actions().at(1);
    // instrument_none creates no function widget, so Update Firmware stays off, while a real type
    // turns it on.
    emit device_connect_window_instance->Send_Creator_Function_Widget(instrument_none);
    QVERIFY(!update->isEnabled());
    emit device_connect_window_instance->Send_Creator_Function_Widget(instrument_qk5140);
    QVERIFY(update->isEnabled());

    update->trigger();
    QVERIFY(upgrade_instance->isVisible());
    // Removing the function widget disables the entry and hides the upgrade window that it opened.
    emit device_connect_window_instance->Send_Delte_Function_Widget(instrument_qk5140);
    QVERIFY(!update->isEnabled());
    QVERIFY(!upgrade_instance->isVisible());
}

void tst_main_window::about_shows_model_and_closes_on_disconnect_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "No instrument";
    QTest::newRow("QK6151") << 7 << "QK6151";
    QTest::newRow("hub") << 11 << "QK5360-HUB";
    QTest::newRow("QK6131") << 16 << "QK6131";
}

void tst_main_window::about_shows_model_and_closes_on_disconnect()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    window->show();
    // The About window takes the model from the connect window's instrument type.
    device_connect_window_instance->set_instrument_type(connect_instrument_type(type));
    child<QPushButton>(*window, "Help_pushButton")->menu()->actions().at(2)->trigger();

    QPointer<About_Window> about = window->findChild<About_Window *>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->parentWidget(), window.get());
    QCOMPARE(child<QLabel>(*about, "Instrument_Name_Lable")->text(), text);
    // Placed by the same centring function as the other dialogs, over the main window's geometry.
    QCOMPARE(about->pos(), MainWindow::centred_dialog_position(window->geometry(), about->geometry()));

    emit device_connect_window_instance->Send_Device_Disconnect();
    // Hidden at once on disconnect and deleted later, so the QPointer is awaited until it turns
    // null.
    QVERIFY(!about->isVisible());
    QTRY_VERIFY(about.isNull());
    device_connect_window_instance->set_instrument_type(instrument_none);
}

void tst_main_window::service_shortcut_by_type_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("opens");
    // In the sampled types, only 5 to 7 and 8 to 10 open a service window, one window class per
    // range.
    for (int type : {0, 2, 4, 11, 12, 16})
        QTest::addRow("type %d", type) << type << QString();
    for (int type = 5; type <= 7; ++type)
        QTest::addRow("type %d", type) << type << "Debug_Menu";
    for (int type = 8; type <= 10; ++type)
        QTest::addRow("type %d", type) << type << "debug_menu_pxie";
}

void tst_main_window::service_shortcut_by_type()
{
    QFETCH(int, type);
    QFETCH(QString, opens);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    device_connect_window_instance->set_instrument_type(connect_instrument_type(type));

    // A shortcut clicks its button a moment later.
    QSignalSpy clicked(child<QPushButton>(*window, "QK6151_DebugWindow_pushButton"), &QPushButton::clicked);
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // The shortcut clicks the button later, so the spy waits for the click for up to 5 s.
    QVERIFY(clicked.wait(5000));
    // The windows are top-level, without a parent.
    QList<QWidget *> opened;
    // Service windows have no parent, so they are sought among the top-level widgets rather than
    // among the main window's children.
    for (QWidget *w : top_level_widgets_of<QWidget>()) {
        if (qobject_cast<Debug_Menu *>(w) || qobject_cast<debug_menu_pxie *>(w))
            opened << w;
    }
    QCOMPARE(opened.size(), opens.isEmpty() ? 0 : 1);
    if (!opens.isEmpty()) {
        QPointer<QWidget> service = opened.first();
        QCOMPARE(QString(service->metaObject()->className()), opens);
        QCOMPARE(service->parent(), nullptr);
        QVERIFY(service->isVisible());
        QVERIFY(service->isWindow());
        QCOMPARE(service->windowModality(), Qt::ApplicationModal);
        QCOMPARE(service->pos(), MainWindow::centred_dialog_position(window->geometry(), service->geometry()));
        // Disconnect deletes the service window.
        emit device_connect_window_instance->Send_Device_Disconnect();
        QTRY_VERIFY(service.isNull());
    }
    device_connect_window_instance->set_instrument_type(instrument_none);
}

// A service window still open when the main window goes is deleted with it: it works on the main
// window's data store and threads.
void tst_main_window::service_window_goes_with_the_main_window()
{
    window->show();
    device_connect_window_instance->set_instrument_type(instrument_qk6151);
    child<QPushButton>(*window, "QK6151_DebugWindow_pushButton")->click();
    const QList<Debug_Menu *> opened = top_level_widgets_of<Debug_Menu>();
    QCOMPARE(opened.size(), 1);
    QPointer<Debug_Menu> service = opened.first();
    QVERIFY(service->isVisible());
    window.reset();
    // Destroying the main window deletes the open service window at once, before any event loop
    // runs.
    QVERIFY(service.isNull());
}

void tst_main_window::dialog_centring_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("dialog");
    QTest::addColumn<QPoint>("position");
    // right = left + width - 1; each half truncates towards zero.
    QTest::newRow("origin") << QRect(0, 0, 1350, 760) << QRect(0, 0, 490, 205) << QPoint(430, 277);
    QTest::newRow("offset") << QRect(100, 50, 1350, 760) << QRect(7, 9, 491, 206) << QPoint(529, 327);
    QTest::newRow("odd sizes") << QRect(1, 1, 3, 3) << QRect(0, 0, 2, 2) << QPoint(2, 2);
    // Here (-1351 + -2) / 2 = -1353 / 2 truncates to -676, and -676 - 244 = -920.
    QTest::newRow("negative, truncated towards zero") << QRect(-1351, -761, 1350, 760) << QRect(0, 0, 490, 205)
                                                      << QPoint(-920, -483);
    // A dialog wider than the window gets a position left of the window: 99 / 2 = 49 minus 300 / 2
    // = 150 gives -101.
    QTest::newRow("dialog larger than window") << QRect(0, 0, 100, 100) << QRect(0, 0, 301, 201)
                                               << QPoint(-101, -51);
}

void tst_main_window::dialog_centring()
{
    QFETCH(QRect, window);
    QFETCH(QRect, dialog);
    QFETCH(QPoint, position);
    // Only the dialog's size counts and its own position is ignored, as the offset row shows.
    QCOMPARE(MainWindow::centred_dialog_position(window, dialog), position);
}

void tst_main_window::connect_dialog_opens_centred()
{
    window->show();
    QVERIFY(!device_connect_window_instance->isVisible());
    QTest::mouseClick(child(*window, "Connect_pushButton"), Qt::LeftButton);
    QVERIFY(device_connect_window_instance->isVisible());
    QCOMPARE(device_connect_window_instance->pos(),
             MainWindow::centred_dialog_position(window->geometry(), device_connect_window_instance->geometry()));
    // Closed here because the connect window is shared and outlives this case's main window.
    device_connect_window_instance->close();
}

void tst_main_window::website_entry_needs_an_address()
{
    {
        // Its own scope, so the QSettings destructor writes the file before the new window reads
        // it.
        QSettings settings(settings_directory.filePath(QStringLiteral("Kelvara_Console.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Maker/Website"), QStringLiteral("https://www.example.org/kva"));
    }
    window.reset();
    // The window from init read the settings before they existed, so a new one is built.
    window = std::make_unique<MainWindow>();
    QList<QUrl> opened;
    // The opener is replaced so nothing is really opened; cleanup resets it.
    maker_web_page::set_opener([&opened](const QUrl &url) { opened.append(url); });
    QAction *website = child<QPushButton>(*window, "Help_pushButton")->menu()->actions().at(0);
    QVERIFY(website->isEnabled());
    website->trigger();
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/kva"))});
}

// With the console's fonts, every text of the main window fits, with the function panel open.
void tst_main_window::texts_fit()
{
    const console_look look;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    check_design_font_in_use(*window);
    check_texts_fit(*window);
}

void tst_main_window::function_data_reaches_the_store_data()
{
    QTest::addColumn<QString>("data");
    QTest::newRow("oscilloscope block") << "oscilloscope";
    QTest::newRow("spectrum block") << "spectrum";
    QTest::newRow("QK6160 converter packet") << "converter";
    QTest::newRow("PID reading") << "PID";
    QTest::newRow("sweep reading") << "sweep";
}

// The function steps' data go to the store's decoders like the lock-in frames: each one moves
// the write index of its buffer.
void tst_main_window::function_data_reaches_the_store()
{
    QFETCH(QString, data);
    // The communication thread object is found among the window's children, and its signals are
    // emitted here as if data had come in.
    auto *link = window->findChild<Communication_Process_Thread *>();
    QVERIFY(link);
    lock_in_data_packet_manager &store = *lock_in_data_packet_manager_instance;
    const int samples = 16;
    // One block of 16 samples serves the oscilloscope and spectrum rows; the other rows send their
    // own packet or reading text.
    const QByteArray block = sim_function_service::sample_block_for(instrument_qk6151, samples, 1);
    // Each kind of data moves a different index: the scope buffer, the spectrum buffer, the
    // converter blocks, or the ring index that the PID and sweep rows read.
    const auto written = [&store, &data] {
        if (data == QLatin1String("oscilloscope"))
            return store.scope_buffer().write_index.load();
        if (data == QLatin1String("spectrum"))
            return store.spectrum_buffer().write_index.load();
        if (data == QLatin1String("converter"))
            return store.adc_blocks().adc_block_index.load();
        return store.ring_write_index();
    };
    const int before = written();
    if (data == QLatin1String("oscilloscope"))
        emit link->Send_Oscilloscope_Data_Buffer_Signal(block, samples, uchar(instrument_qk6151));
    else if (data == QLatin1String("spectrum"))
        emit link->Send_Fft_Data_Buffer_Signal(block, samples, uchar(instrument_qk6151));
    else if (data == QLatin1String("converter"))
        emit link->adc_scope_data_buffer_signal_send(sim_function_service::scope_packet(1));
    else if (data == QLatin1String("PID"))
        emit link->Send_Pid_Data_Buffer_Signal(QStringLiteral("1"), connect_instrument_type(0));
    else
        emit link->Send_Sweeper_Data_Buffer_Signal(QStringLiteral("1"), connect_instrument_type(0));
    // Any change of the index counts, not a set amount, and the change is awaited rather than read
    // once.
    QTRY_VERIFY(written() != before);
}

QTEST_MAIN(tst_main_window)
#include "tst_main_window.moc"
