/*
 * Tests FramelessHelper on a frameless widget: its settings, its maximizedChanged and
 * titleBarHeightChanged signals, and how it routes presses, drags and double clicks. A
 * NativeWindowHelper is attached to the window handle, and the handle exists only once the window
 * is shown. So each test that watches the window manager shows the window first and then installs
 * a RecordingWindowMover on the handle. The mover records the moves, resize edges and maximised or
 * restored rectangles that the helper asks for, and its accept flag decides whether a move is left
 * to the helper. TitleBarWindow is the shared fixture: 3-pixel drag and maximised margins, a
 * 30-pixel title height and one excluded button.
 */
#include "frameless_helper.h"
#include "native_window_helper.h"
#include "recording_window_mover.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// Lets Qt::Edges be stored in QTest data columns and read back with QFETCH in
// press_is_routed_by_zone.
Q_DECLARE_METATYPE(Qt::Edges)

namespace {

// A frameless 800 x 600 window with a 30-pixel title strip holding an excluded button, set up
// the way the main window sets up its title bar.
struct TitleBarWindow
{
    // The children are placed before the helper is made, and all margins and the exclude item are
    // set before show(), so the native helper starts with the final settings.
    TitleBarWindow()
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 800, 600);
        auto *title = new QWidget(&window);
        title->setGeometry(0, 0, 800, 30);
        button = new QPushButton(title);
        // This button rectangle holds the press point (720, 10) that press_is_routed_by_zone_data
        // expects to reach the button rather than drag.
        button->setGeometry(700, 0, 50, 25);
        (new QWidget(&window))->setGeometry(0, 30, 800, 570);
        helper = new FramelessHelper(&window);
        helper->setDraggableMargins(3, 3, 3, 3);
        helper->setMaximizedMargins(3, 3, 3, 3);
        helper->setTitleBarHeight(30);
        // Presses on an excluded item reach the item itself instead of starting a title-bar move.
        helper->addExcludeItem(button);
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The window owns the title, the button and the helper as children, so they go when the
    // fixture goes.
    QWidget window;
    QPushButton *button = nullptr;
    FramelessHelper *helper = nullptr;
};

} // namespace

class tst_frameless_helper : public QObject
{
    Q_OBJECT

private slots:
    void settings_and_title_height_signal();
    void native_helper_comes_with_the_native_window();
    void maximise_and_restore_signal_once_each();
    void maximising_by_the_system_is_signalled();
    void minimise_and_close();
    void press_is_routed_by_zone_data();
    void press_is_routed_by_zone();
    void refused_move_is_done_by_hand();
    void double_click_on_title_signals_maximised();
    void native_helper_outlives_the_helper();
};

void tst_frameless_helper::settings_and_title_height_signal()
{
    QWidget window;
    FramelessHelper helper(&window);
    QSignalSpy heights(&helper, &FramelessHelper::titleBarHeightChanged);
    QCOMPARE(helper.titleBarHeight(), 0);
    QCOMPARE(helper.draggableMargins(), QMargins());

    helper.setTitleBarHeight(30);
    // Setting the same height again must not emit, so the spy keeps a count of 1.
    helper.setTitleBarHeight(30);
    QCOMPARE(heights.count(), 1);
    QCOMPARE(heights.first().first().toInt(), 30);
    QCOMPARE(helper.titleBarHeight(), 30);

    helper.setDraggableMargins(QMargins(1, 2, 3, 4));
    helper.setMaximizedMargins(5, 6, 7, 8);
    QCOMPARE(helper.draggableMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(helper.maximizedMargins(), QMargins(5, 6, 7, 8));
    QCOMPARE(helper.scaleFactor(), 1.0);
    QVERIFY(!helper.isMaximized());

    // Without a window the actions do nothing.
    FramelessHelper orphan(nullptr);
    orphan.triggerMinimizeButtonAction();
    orphan.triggerMaximizeButtonAction();
    orphan.triggerCloseButtonAction();
    QVERIFY(!orphan.isMaximized());
}

void tst_frameless_helper::native_helper_comes_with_the_native_window()
{
    TitleBarWindow w;
    QCOMPARE(w.window.windowHandle(), nullptr);
    QCOMPARE(w.helper->scaleFactor(), 1.0);
    QVERIFY(w.show());
    QVERIFY(w.window.windowHandle()->findChild<NativeWindowHelper *>());
    QCOMPARE(w.helper->scaleFactor(), 1.0);
}

// The maximise button maximises as a double click does: onto the work area grown by the
// maximised margins, and back where the window was.
void tst_frameless_helper::maximise_and_restore_signal_once_each()
{
    TitleBarWindow w;
    QVERIFY(w.show());
    RecordingWindowMover *mover = installRecordingMover(w.window.windowHandle());
    QSignalSpy maximized(w.helper, &FramelessHelper::maximizedChanged);

    w.helper->triggerMaximizeButtonAction();
    QTRY_VERIFY(w.window.isMaximized());
    // Drains pending events so that a late second maximizedChanged would be counted and fail the
    // once-each check.
    QCoreApplication::processEvents();
    QCOMPARE(maximized.count(), 1);
    QCOMPARE(maximized.last().first().toBool(), true);
    QVERIFY(w.helper->isMaximized());
    // The maximised rectangle is the screen's work area grown by 3 on each side, so a 1920 x 1040
    // area at the origin gives (-3, -3, 1926, 1046).
    QCOMPARE(mover->maximized, QList<QRect>{w.window.screen()->availableGeometry().adjusted(-3, -3, 3, 3)});

    w.helper->triggerMaximizeButtonAction();
    QTRY_VERIFY(!w.window.isMaximized());
    QCoreApplication::processEvents();
    QCOMPARE(maximized.count(), 2);
    QCOMPARE(maximized.last().first().toBool(), false);
    QVERIFY(!w.helper->isMaximized());
    // Restoring returns to the 800 x 600 geometry at (100, 100) that was set in the fixture's
    // constructor.
    QCOMPARE(mover->restored, QList<QRect>{QRect(100, 100, 800, 600)});
}

void tst_frameless_helper::maximising_by_the_system_is_signalled()
{
    TitleBarWindow w;
    QVERIFY(w.show());
    QSignalSpy maximized(w.helper, &FramelessHelper::maximizedChanged);
    // The native window changes state without the widget asking, as a window manager does.
    w.window.windowHandle()->showMaximized();
    QTRY_COMPARE(maximized.count(), 1);
    QCOMPARE(maximized.last().first().toBool(), true);
    w.window.windowHandle()->showNormal();
    QTRY_COMPARE(maximized.count(), 2);
    QCOMPARE(maximized.last().first().toBool(), false);
}

void tst_frameless_helper::minimise_and_close()
{
    TitleBarWindow w;
    QVERIFY(w.show());
    w.helper->triggerMinimizeButtonAction();
    QVERIFY(w.window.isMinimized());
    w.helper->triggerCloseButtonAction();
    QVERIFY(!w.window.isVisible());
}

void tst_frameless_helper::press_is_routed_by_zone_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("moves");
    QTest::addColumn<Qt::Edges>("resize");
    QTest::addColumn<int>("buttonPresses");

    // The last three columns and rows are the margins: x 798 is within 3 of both the 800 right
    // edge and the 600 bottom edge, so both edges resize.
    QTest::newRow("bottom-right corner") << QPoint(798, 598) << 0 << (Qt::BottomEdge | Qt::RightEdge) << 0;
    // x 797 is the innermost column of the 3-pixel right margin, so it still resizes.
    QTest::newRow("right edge") << QPoint(797, 300) << 0 << Qt::Edges(Qt::RightEdge) << 0;
    // y 29 is the last row of the 30-pixel strip and moves the window, while y 30 is the first row
    // below it and does nothing.
    QTest::newRow("title strip at y 29") << QPoint(300, 29) << 1 << Qt::Edges() << 0;
    QTest::newRow("below the strip") << QPoint(300, 30) << 0 << Qt::Edges() << 0;
    QTest::newRow("excluded button") << QPoint(720, 10) << 0 << Qt::Edges() << 1;
}

void tst_frameless_helper::press_is_routed_by_zone()
{
    TitleBarWindow w;
    QVERIFY(w.show());
    RecordingWindowMover *mover = installRecordingMover(w.window.windowHandle());
    QVERIFY(mover);
    QSignalSpy presses(w.button, &QPushButton::pressed);
    QFETCH(QPoint, point);
    QFETCH(Qt::Edges, resize);

    // Each zone gets the same drag of (-30, 30) from its point, so only the zone decides between
    // move, resize, button press or nothing.
    dragInWindow(w.window.windowHandle(), point, QPoint(-30, 30));
    QTEST(mover->moves, "moves");
    QCOMPARE(mover->resizes, resize ? QList<Qt::Edges>{resize} : QList<Qt::Edges>{});
    QTEST(int(presses.count()), "buttonPresses");
}

void tst_frameless_helper::refused_move_is_done_by_hand()
{
    TitleBarWindow w;
    QVERIFY(w.show());
    RecordingWindowMover *mover = installRecordingMover(w.window.windowHandle());
    // With the move refused, the helper must shift the window itself by the drag offset.
    mover->accept = false;
    const QPoint start = w.window.pos();
    dragInWindow(w.window.windowHandle(), QPoint(300, 10), QPoint(40, 25));
    QCOMPARE(mover->moves, 1);
    // QTRY because the position follows asynchronously, ending 40 right and 25 down from the
    // start.
    QTRY_COMPARE(w.window.pos(), start + QPoint(40, 25));
}

void tst_frameless_helper::double_click_on_title_signals_maximised()
{
    TitleBarWindow w;
    QVERIFY(w.show());
    QSignalSpy maximized(w.helper, &FramelessHelper::maximizedChanged);
    QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    QTRY_COMPARE(maximized.count(), 1);
    QVERIFY(w.helper->isMaximized());
}

void tst_frameless_helper::native_helper_outlives_the_helper()
{
    TitleBarWindow w;
    QVERIFY(w.show());
    RecordingWindowMover *mover = installRecordingMover(w.window.windowHandle());
    delete w.helper;
    // The native helper no longer asks the deleted tester: without one the window drags.
    dragInWindow(w.window.windowHandle(), QPoint(300, 300), QPoint(40, 25));
    QCOMPARE(mover->moves, 1);
}

QTEST_MAIN(tst_frameless_helper)
#include "tst_frameless_helper.moc"
