/*
 * Checks the pure geometry helpers for frameless windows: edge hit codes, scaled resize zones,
 * maximised and resized rectangles, DPI scale factors and the widget title-bar drag test. Each
 * pair of slots follows the QtTest data-driven pattern: the `_data` slot declares columns and adds
 * named rows, and the matching slot reads one row with QFETCH and compares with QTEST. Every case
 * is independent, so no state is shared between rows.
 */
#include "native_window_geometry.h"
#include "title_bar_test.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <limits>

using namespace NativeWindowGeometry;

// Registers these types with the meta-type system so they can be used as QTest::addColumn columns
// and read back with QFETCH.
Q_DECLARE_METATYPE(HitCode)
Q_DECLARE_METATYPE(QMargins)
Q_DECLARE_METATYPE(Qt::Edges)

class tst_native_window_geometry : public QObject
{
    Q_OBJECT

private slots:
    void edge_hit_code_data();
    void edge_hit_code();
    void zones_from_margins_data();
    void zones_from_margins();
    void maximized_geometry_data();
    void maximized_geometry();
    void scale_factor_for_dpi_data();
    void scale_factor_for_dpi();
    void resized_geometry_data();
    void resized_geometry();
    void widget_title_bar_data();
    void widget_title_bar();
};

// With margins 3 on an 800 x 600 frame, the left zone covers x 0..2, the right zone x 797..799,
// the top zone y 0..2 and the bottom zone y 597..599; a point in two zones is a corner.
void tst_native_window_geometry::edge_hit_code_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<HitCode>("expected");

    const QRect frame(0, 0, 800, 600); // (0, 0) to (799, 599)
    QTest::newRow("left") << QPoint(1, 300) << frame << true << true << HitCode::Left;
    QTest::newRow("bottom-right") << QPoint(798, 598) << frame << true << true << HitCode::BottomRight;
    QTest::newRow("top") << QPoint(400, 2) << frame << true << true << HitCode::Top;
    QTest::newRow("title goes to the tester") << QPoint(400, 10) << frame << true << true << HitCode::Nowhere;
    // 799 - 3 + 1 = 797 is the first column of the right zone, so 796 falls outside it.
    QTest::newRow("right zone starts after 796") << QPoint(797, 300) << frame << true << true << HitCode::Right;
    QTest::newRow("796 is inside") << QPoint(796, 300) << frame << true << true << HitCode::Nowhere;
    QTest::newRow("top-left") << QPoint(0, 0) << frame << true << true << HitCode::TopLeft;
    QTest::newRow("top-right") << QPoint(799, 0) << frame << true << true << HitCode::TopRight;
    QTest::newRow("bottom-left") << QPoint(0, 599) << frame << true << true << HitCode::BottomLeft;
    // With horizontal resizing off, left, right and corner points report Client instead of a
    // resize code, while the top edge still resizes.
    QTest::newRow("fixed width: side is client") << QPoint(1, 300) << frame << false << true << HitCode::Client;
    QTest::newRow("fixed width: corner is client") << QPoint(798, 598) << frame << false << true << HitCode::Client;
    QTest::newRow("fixed width: top resizes") << QPoint(400, 2) << frame << false << true << HitCode::Top;
    QTest::newRow("fixed height: bottom is client") << QPoint(400, 598) << frame << true << false << HitCode::Client;
    // In a 5-pixel-wide frame, x 2 lies in both the left zone (0..2) and the right zone (2..4),
    // and the expected answer is Nowhere rather than either side.
    QTest::newRow("narrower than both zones") << QPoint(2, 300) << QRect(0, 0, 5, 600) << true << true << HitCode::Nowhere;
    // Zones are measured from the frame's own left edge: 1001 is one pixel in from x 1000.
    QTest::newRow("frame off the origin") << QPoint(1001, 550) << QRect(1000, 200, 800, 600) << true << true << HitCode::Left;
    QTest::newRow("off-origin inside") << QPoint(1400, 550) << QRect(1000, 200, 800, 600) << true << true << HitCode::Nowhere;
}

void tst_native_window_geometry::edge_hit_code()
{
    QFETCH(QPoint, point);
    QFETCH(QRect, frame);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    // Every row uses margins of 3 on all sides.
    QTEST(edgeHitCode(point, frame, QMargins(3, 3, 3, 3), horizontal, vertical), "expected");
}

void tst_native_window_geometry::zones_from_margins_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QMargins>("zones");

    const int huge = std::numeric_limits<int>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("as given") << QMargins(3, 3, 3, 3) << 1.0 << QMargins(3, 3, 3, 3);
    QTest::newRow("scale 2") << QMargins(3, 3, 3, 3) << 2.0 << QMargins(6, 6, 6, 6);
    // 3 x 1.5 = 4.5 gives 5, 1 x 1.5 = 1.5 gives 2, 5 x 1.5 = 7.5 gives 8, and 2 x 1.5 = 3 stays
    // 3.
    QTest::newRow("halves round upwards") << QMargins(3, 1, 5, 2) << 1.5 << QMargins(5, 2, 8, 3);
    // Sides that are zero or negative fall back to the system frame passed to resizeZones: 8 on
    // the left and right, 6 on the top and bottom.
    QTest::newRow("zero and negative take the system frame") << QMargins(0, 0, -2, 0) << 1.0 << QMargins(8, 6, 8, 6);
    // -3 x 1.5 is still negative, so the left side takes 8 while the others scale 3 to 5.
    QTest::newRow("scaled negative takes the system frame") << QMargins(-3, 3, 3, 3) << 1.5 << QMargins(8, 5, 5, 5);
    // Scaling int max by 2 would overflow, so those sides are expected to equal MarginLimit.
    QTest::newRow("huge margins are bounded") << QMargins(huge, 3, 3, huge) << 2.0
                                              << QMargins(MarginLimit, 6, 6, MarginLimit);
    QTest::newRow("factor not finite counts as 1") << QMargins(3, 4, 5, 6) << nan << QMargins(3, 4, 5, 6);
}

void tst_native_window_geometry::zones_from_margins()
{
    QFETCH(QMargins, margins);
    QFETCH(double, factor);
    // QSize(8, 6) is the system frame used as the fallback width and height for unusable margins.
    QTEST(resizeZones(scaledMargins(margins, factor), QSize(8, 6)), "zones");
}

void tst_native_window_geometry::maximized_geometry_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QRect>("expected");

    // The work area grows by the margin on each side: origin (0,0) moves to (-3,-3), and the size
    // grows by 6 to 1926 x 1046.
    QTest::newRow("work area 1920x1040, margins 3") << QRect(0, 0, 1920, 1040) << QMargins(3, 3, 3, 3)
                                                    << QRect(QPoint(-3, -3), QSize(1926, 1046));
    QTest::newRow("second monitor") << QRect(1920, 0, 1280, 984) << QMargins(3, 3, 3, 3)
                                    << QRect(QPoint(1917, -3), QSize(1286, 990));
    QTest::newRow("no margins") << QRect(0, 40, 1920, 1040) << QMargins() << QRect(0, 40, 1920, 1040);
}

void tst_native_window_geometry::maximized_geometry()
{
    QFETCH(QRect, workArea);
    QFETCH(QMargins, margins);
    QFETCH(QRect, expected);
    const QRect maximized = maximizedGeometry(workArea, margins);
    QCOMPARE(maximized, expected);
    // The Win32 client rectangle is exclusive: right = work right + margin + 1.
    QCOMPARE(maximized.left() + maximized.width(), workArea.right() + margins.right() + 1);
    QCOMPARE(maximized.top() + maximized.height(), workArea.bottom() + margins.bottom() + 1);
    // Concrete check for the first row: -3 + 1926 = 1923 = 1919 + 3 + 1, and -3 + 1046 = 1043 =
    // 1039 + 3 + 1.
    if (workArea == QRect(0, 0, 1920, 1040)) {
        QCOMPARE(maximized.left() + maximized.width(), 1923);
        QCOMPARE(maximized.top() + maximized.height(), 1043);
    }
}

void tst_native_window_geometry::scale_factor_for_dpi_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("factor");
    QTest::newRow("96") << 96 << 1.0;
    // 143 / 96 is about 1.49 and maps to 1, while 144 / 96 = 1.5 maps to 2, so the rows pin the
    // rounding threshold.
    QTest::newRow("143") << 143 << 1.0;
    QTest::newRow("144") << 144 << 2.0;
    QTest::newRow("192") << 192 << 2.0;
}

void tst_native_window_geometry::scale_factor_for_dpi()
{
    QFETCH(int, dpi);
    QTEST(scaleFactorForDpi(dpi), "factor");
    // A relative difference of 1e-13 counts as the same factor, but 1e-9 does not.
    QVERIFY(sameScaleFactor(2.0, 2.0 * (1 + 1e-13)));
    QVERIFY(!sameScaleFactor(2.0, 2.0 * (1 + 1e-9)));
}

void tst_native_window_geometry::resized_geometry_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<Qt::Edges>("edges");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    const QRect start(100, 100, 400, 300);
    // Only the x part of the delta affects a right-edge drag; the 9 in y is ignored.
    QTest::newRow("right grows") << start << Qt::Edges(Qt::RightEdge) << QPoint(50, 9) << QRect(100, 100, 450, 300);
    QTest::newRow("left grows leftwards") << start << Qt::Edges(Qt::LeftEdge) << QPoint(-30, 0) << QRect(70, 100, 430, 300);
    // Moving the left edge by 300 would leave a width of 100, so the width is held at the 200
    // minimum and the right edge stays at 500, which puts the left at 300.
    QTest::newRow("left stops at the minimum") << start << Qt::Edges(Qt::LeftEdge) << QPoint(300, 0) << QRect(300, 100, 200, 300);
    // 400 + 500 and 300 + 500 exceed the maximum, so the size is clamped to 600 x 500 with the
    // top-left corner fixed.
    QTest::newRow("bottom-right stops at the maximum") << start << (Qt::BottomEdge | Qt::RightEdge) << QPoint(500, 500)
                                                       << QRect(100, 100, 600, 500);
    QTest::newRow("top-left shrinks") << start << (Qt::TopEdge | Qt::LeftEdge) << QPoint(10, 20) << QRect(110, 120, 390, 280);
    // The height is clamped to 150 while the bottom stays at 400, so the top becomes 400 - 150 =
    // 250.
    QTest::newRow("top stops at the minimum") << start << Qt::Edges(Qt::TopEdge) << QPoint(0, 1000) << QRect(100, 250, 400, 150);
}

void tst_native_window_geometry::resized_geometry()
{
    QFETCH(QRect, start);
    QFETCH(Qt::Edges, edges);
    QFETCH(QPoint, delta);
    // Every row uses a minimum of 200 x 150 and a maximum of 600 x 500.
    QTEST(resizedGeometry(start, edges, delta, QSize(200, 150), QSize(600, 500)), "expected");
    // Without a minimum a window keeps one pixel.
    QCOMPARE(resizedGeometry(QRect(0, 0, 10, 10), Qt::LeftEdge, QPoint(50, 0), QSize(), QSize(100, 100)),
             QRect(9, 0, 1, 10));
}

void tst_native_window_geometry::widget_title_bar_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("drags");

    // The strip is the top `height` x `scale` logical pixels: with 30 at scale 1, y 29 is inside
    // and y 30 is not.
    QTest::newRow("plain title area at y 29") << QPoint(50, 29) << 30 << 1.0 << true;
    QTest::newRow("y 30 is below the strip") << QPoint(50, 30) << 30 << 1.0 << false;
    // The button spans x 300..349, y 0..24, and it is in the exclude set.
    QTest::newRow("excluded button") << QPoint(310, 10) << 30 << 1.0 << false;
    // The label covers x 100..149 inside the excluded container, so exclusion reaches the
    // container's children.
    QTest::newRow("label inside an excluded container") << QPoint(110, 10) << 30 << 1.0 << false;
    // The included widget covers x 170 (160..209), and being in the include set wins over its
    // excluded parent.
    QTest::newRow("included inside an excluded container") << QPoint(170, 10) << 30 << 1.0 << true;
    // The title widget ends at x 379, so (390, 10) hits only the top-level window.
    QTest::newRow("no widget under the point") << QPoint(390, 10) << 30 << 1.0 << true;
    // At scale 2 the strip is 60 pixels tall.
    QTest::newRow("scale 2: y 59 drags") << QPoint(50, 59) << 30 << 2.0 << true;
    QTest::newRow("scale 2: y 60 does not") << QPoint(50, 60) << 30 << 2.0 << false;
    QTest::newRow("height 0: nothing drags") << QPoint(50, 5) << 0 << 1.0 << false;
    // A negative height removes the lower limit, so y 200, over the lower child widget, still
    // drags.
    QTest::newRow("negative height: no lower limit") << QPoint(50, 200) << -1 << 1.0 << true;
}

void tst_native_window_geometry::widget_title_bar()
{
    // Builds a 400 x 300 window with a 380 x 30 title widget holding a button and a container (a
    // label and an included widget), plus a widget filling everything below y 30.
    QWidget window;
    window.resize(400, 300);
    auto *title = new QWidget(&window);
    title->setGeometry(0, 0, 380, 30);
    auto *button = new QPushButton(QStringLiteral("x"), title);
    button->setGeometry(300, 0, 50, 25);
    auto *container = new QWidget(title);
    container->setGeometry(100, 0, 150, 30);
    auto *label = new QLabel(QStringLiteral("label"), container);
    label->setGeometry(0, 0, 50, 30);
    auto *included = new QWidget(container);
    included->setGeometry(60, 0, 50, 30);
    (new QWidget(&window))->setGeometry(0, 30, 400, 270);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QSet<QWidget *> include{included};
    const QSet<QWidget *> exclude{button, container};
    QFETCH(QPoint, point);
    QFETCH(int, height);
    QFETCH(double, scale);
    QTEST(TitleBarTest::widgetDrags(&window, point, height, scale, include, exclude), "drags");
    // A null window never drags, whatever the other arguments are.
    QVERIFY(!TitleBarTest::widgetDrags(nullptr, point, height, scale, include, exclude));
}

QTEST_MAIN(tst_native_window_geometry)
#include "tst_native_window_geometry.moc"
