/*
 * Drives NativeWindowHelper on a real shown window and checks how presses, drags and double clicks
 * are routed. A press on a resize edge is handed to the recording mover as a resize with its
 * edges, a press on the title strip becomes a move, and anything else reaches the window's own
 * mouse handling. When the mover refuses, the helper moves or resizes the window itself. Other
 * tests cover maximise and restore, cursor shapes, registration of the helper by native window
 * handle in NativeWindowFilter, and windows without the frameless flag or without a tester.
 */
#include "native_window_filter.h"
#include "native_window_helper.h"
#include "native_window_tester.h"
#include "recording_window_mover.h"

#include <QMouseEvent>
#include <QScreen>
#include <QtTest>

Q_DECLARE_METATYPE(Qt::Edges)

namespace {

// Margins 3; the top 30 pixels are title bar.
struct StripTester : NativeWindowTester
{
    // Resize zones of 3 pixels on each side, matching the margins used in the geometry tests.
    QMargins draggableMargins() const override { return QMargins(3, 3, 3, 3); }
    QMargins maximizedMargins() const override { return QMargins(3, 3, 3, 3); }
    // Reports the title bar for every point above y 30, regardless of x.
    bool hitTest(const QPoint &pos) const override { return pos.y() < 30; }
};

// Counts the presses that reach the window's own handling.
class ProbeWindow : public QWindow
{
public:
    // Incremented once for each press that the helper lets through to the window.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// A shown frameless 800 x 600 window at (100, 100) with a helper and a recording mover.
struct Fixture
{
    // The exposure result is stored rather than asserted, because QVERIFY only works inside a test
    // slot; each test checks `exposed` first.
    explicit Fixture(Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint)
    {
        window.setFlags(flags);
        window.setGeometry(100, 100, 800, 600);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        helper = new NativeWindowHelper(&window, &tester);
        // The mover records the move, resize, maximise and restore requests that the tests
        // inspect.
        mover = installRecordingMover(&window);
    }

    // Declared before the window, so the tester is constructed first and destroyed last.
    StripTester tester;
    ProbeWindow window;
    NativeWindowHelper *helper = nullptr;
    RecordingWindowMover *mover = nullptr;
    bool exposed = false;
};

} // namespace

class tst_native_window_helper : public QObject
{
    Q_OBJECT

private slots:
    void press_is_routed_by_zone_data();
    void press_is_routed_by_zone();
    void refused_move_and_resize_are_done_by_hand();
    void double_click_on_title_maximises_and_restores();
    void fixed_size_window_ignores_double_click();
    void maximised_window_has_no_resize_edges();
    void edges_show_resize_cursor();
    void registration_follows_the_handle();
    void window_without_frameless_flag_is_left_alone();
    void without_tester_the_whole_window_drags();
};

void tst_native_window_helper::press_is_routed_by_zone_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("moves");
    QTest::addColumn<Qt::Edges>("resize");
    QTest::addColumn<int>("presses");

    // Corners report both edges as one resize request and never reach the window.
    QTest::newRow("bottom-right corner") << QPoint(798, 598) << 0 << (Qt::BottomEdge | Qt::RightEdge) << 0;
    QTest::newRow("top-left corner") << QPoint(1, 1) << 0 << (Qt::TopEdge | Qt::LeftEdge) << 0;
    QTest::newRow("left edge") << QPoint(1, 300) << 0 << Qt::Edges(Qt::LeftEdge) << 0;
    QTest::newRow("top edge") << QPoint(400, 1) << 0 << Qt::Edges(Qt::TopEdge) << 0;
    // The title strip starts a single move.
    QTest::newRow("title bar") << QPoint(400, 10) << 1 << Qt::Edges() << 0;
    QTest::newRow("client area") << QPoint(400, 300) << 0 << Qt::Edges() << 1;
}

void tst_native_window_helper::press_is_routed_by_zone()
{
    Fixture f;
    QVERIFY(f.exposed);
    QVERIFY(f.mover);
    QFETCH(QPoint, point);
    QFETCH(Qt::Edges, resize);
    // The same drag of (-40, -20) is used for every zone, so only the routing differs between
    // rows.
    dragInWindow(&f.window, point, QPoint(-40, -20));
    QTEST(f.mover->moves, "moves");
    // Exactly one resize request with the row's edges is expected, or none when the row has no
    // edges.
    QCOMPARE(f.mover->resizes, resize ? QList<Qt::Edges>{resize} : QList<Qt::Edges>{});
    QTEST(f.window.presses, "presses");
    QCOMPARE(f.window.geometry(), QRect(100, 100, 800, 600)); // the window manager moves it
}

void tst_native_window_helper::refused_move_and_resize_are_done_by_hand()
{
    Fixture f;
    QVERIFY(f.exposed);
    // With the mover refusing, the helper applies the drag to the window geometry itself.
    f.mover->accept = false;
    f.window.setMinimumSize(QSize(300, 200));

    dragInWindow(&f.window, QPoint(400, 10), QPoint(40, 20));
    QCOMPARE(f.mover->moves, 1);
    // The title drag of (40, 20) moves the window from (100, 100) to (140, 120) at the same size.
    QCOMPARE(f.window.geometry(), QRect(140, 120, 800, 600));

    dragInWindow(&f.window, QPoint(1, 300), QPoint(-50, 0));
    // The left-edge drag of -50 moves the left to 90 and widens the window to 850, keeping the
    // right edge fixed.
    QCOMPARE(f.window.geometry(), QRect(90, 120, 850, 600));

    // (848, 598) lies in the right and bottom zones of the 850-wide window; 150 x 100 would be
    // below the 300 x 200 minimum, so the minimum is kept.
    dragInWindow(&f.window, QPoint(848, 598), QPoint(-700, -500));
    QCOMPARE(f.window.geometry(), QRect(90, 120, 300, 200));

    // After the release the pointer moves freely again.
    QTest::mouseMove(&f.window, QPoint(150, 150));
    // A move after the release changes nothing, so no drag is left active.
    QCOMPARE(f.window.geometry(), QRect(90, 120, 300, 200));
    QCOMPARE(f.window.presses, 0);
}

// Maximised onto the work area grown by the maximised margins; restored where it was.
void tst_native_window_helper::double_click_on_title_maximises_and_restores()
{
    Fixture f;
    QVERIFY(f.exposed);
    // The expected maximised rectangle is the screen's work area grown by the 3-pixel maximised
    // margins.
    const QRect work = f.window.screen()->availableGeometry();
    QTest::mouseDClick(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    QVERIFY(f.window.windowStates() & Qt::WindowMaximized);
    QCOMPARE(f.mover->maximized, QList<QRect>{work.adjusted(-3, -3, 3, 3)});
    QTest::mouseDClick(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    QVERIFY(!(f.window.windowStates() & Qt::WindowMaximized));
    QCOMPARE(f.mover->restored, QList<QRect>{QRect(100, 100, 800, 600)});

    // The same through the helper's own calls.
    f.helper->showMaximized();
    QVERIFY(f.window.windowStates() & Qt::WindowMaximized);
    QCOMPARE(f.mover->maximized.size(), 2);
    QCOMPARE(f.mover->maximized.last(), work.adjusted(-3, -3, 3, 3));
    f.helper->showNormal();
    QCOMPARE(f.mover->restored.last(), QRect(100, 100, 800, 600));

    // A double click in the client area is the client's.
    QTest::mouseDClick(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QVERIFY(!(f.window.windowStates() & Qt::WindowMaximized));
    // Both presses of the client-area double click reach the window, and no move starts.
    QCOMPARE(f.window.presses, 2);
    QCOMPARE(f.mover->moves, 0);
}

void tst_native_window_helper::fixed_size_window_ignores_double_click()
{
    Fixture f;
    QVERIFY(f.exposed);
    // Equal minimum and maximum sizes make the window fixed-size.
    f.window.setMinimumSize(QSize(800, 600));
    f.window.setMaximumSize(QSize(800, 600));
    QTest::mouseDClick(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    QVERIFY(!(f.window.windowStates() & Qt::WindowMaximized));
    QCOMPARE(f.window.presses, 0);

    // Its edges do not resize either.
    QTest::mousePress(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(798, 598));
    QTest::mouseRelease(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(798, 598));
    QVERIFY(f.mover->resizes.isEmpty());
    // The corner press falls through to the window as an ordinary press.
    QCOMPARE(f.window.presses, 1);
}

void tst_native_window_helper::maximised_window_has_no_resize_edges()
{
    Fixture f;
    QVERIFY(f.exposed);
    f.window.showMaximized();
    // Maximising is asynchronous, so the test waits until the geometry changes.
    QTRY_VERIFY(f.window.geometry() != QRect(100, 100, 800, 600));
    QTest::mousePress(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 300));
    QTest::mouseRelease(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 300));
    QVERIFY(f.mover->resizes.isEmpty());
    QCOMPARE(f.window.presses, 1);

    // The top rows still belong to the title bar.
    dragInWindow(&f.window, QPoint(400, 1), QPoint(30, 30));
    QCOMPARE(f.mover->moves, 1);
    QVERIFY(f.mover->resizes.isEmpty());
}

void tst_native_window_helper::edges_show_resize_cursor()
{
    Fixture f;
    QVERIFY(f.exposed);
    // Edge hover replaces the cursor, and leaving the edges restores the cursor the window set.
    f.window.setCursor(Qt::IBeamCursor);
    QTest::mouseMove(&f.window, QPoint(1, 300));
    QCOMPARE(f.window.cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(&f.window, QPoint(798, 1));
    // (798, 1) is in the top and right zones, so it gets the diagonal cursor for the top-right
    // corner.
    QCOMPARE(f.window.cursor().shape(), Qt::SizeBDiagCursor);
    QTest::mouseMove(&f.window, QPoint(400, 300));
    QCOMPARE(f.window.cursor().shape(), Qt::IBeamCursor);
}

void tst_native_window_helper::registration_follows_the_handle()
{
    Fixture f;
    QVERIFY(f.exposed);
    const WId first = f.window.winId();
    // The helper is found under the window's current native handle.
    QCOMPARE(NativeWindowFilter::registeredHelper(first), f.helper);

    f.window.destroy();
    // Destroying the native window removes the helper's entry under the old handle.
    QCOMPARE(NativeWindowFilter::registeredHelper(first), nullptr);

    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const WId second = f.window.winId();
    // Showing the window again creates a new handle, and the helper is registered under it.
    QVERIFY(second != first);
    QCOMPARE(NativeWindowFilter::registeredHelper(second), f.helper);

    delete f.helper;
    // Deleting the helper removes its registration.
    QCOMPARE(NativeWindowFilter::registeredHelper(second), nullptr);
    // With no helper registered, a fresh filter returns false for this event type and null
    // pointers.
    QVERIFY(!NativeWindowFilter().nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), nullptr, nullptr));
}

void tst_native_window_helper::window_without_frameless_flag_is_left_alone()
{
    // Without Qt::FramelessWindowHint no helper is registered, so the drags below reach the window
    // as plain presses.
    Fixture f(Qt::Window);
    QVERIFY(f.exposed);
    QCOMPARE(NativeWindowFilter::registeredHelper(f.window.winId()), nullptr);
    dragInWindow(&f.window, QPoint(400, 10), QPoint(40, 20));
    dragInWindow(&f.window, QPoint(1, 300), QPoint(40, 20));
    QCOMPARE(f.mover->moves, 0);
    QVERIFY(f.mover->resizes.isEmpty());
    QCOMPARE(f.window.presses, 2);
}

void tst_native_window_helper::without_tester_the_whole_window_drags()
{
    Fixture f;
    QVERIFY(f.exposed);
    // Without a tester, every point outside the edges counts as title bar, including the window's
    // centre.
    f.helper->setTester(nullptr);
    dragInWindow(&f.window, QPoint(400, 300), QPoint(40, 20));
    QCOMPARE(f.mover->moves, 1);
    QCOMPARE(f.window.presses, 0);
    // The edges fall back to the default width.
    dragInWindow(&f.window, QPoint(3, 300), QPoint(-10, 0));
    QCOMPARE(f.mover->resizes, QList<Qt::Edges>{Qt::LeftEdge});
}

QTEST_MAIN(tst_native_window_helper)
#include "tst_native_window_helper.moc"
