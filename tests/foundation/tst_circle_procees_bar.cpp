/*
 * Checks the ring progress widget and the free helpers it relies on. The helpers cover ring
 * geometry from a size and two stroke widths, the arc span of a value within a range, and the
 * percentage label; those tests are data-driven and call the functions directly. The widget tests
 * then show three things: geometry is recomputed only when the widget is resized, successive value
 * targets animate to the last one given, and nothing is painted until a non-empty value range is
 * set.
 */
#include "circle_procees_bar.h"
#include "timing_test_support.h"

#include <QtTest>

#include <limits>

class tst_circle_procees_bar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void arc_span_data();
    void arc_span();
    void percentage_text_data();
    void percentage_text();
    void resize_sets_minimum_size_and_keeps_widths_until_next_resize();
    void slot_animates_to_target();
    void paints_without_a_range();
};

void tst_circle_procees_bar::geometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("arc");
    QTest::addColumn<float>("ring");
    QTest::addColumn<int>("minimum_side");
    QTest::addColumn<float>("offset");
    QTest::addColumn<float>("diameter");
    QTest::addColumn<int>("centre_x");
    QTest::addColumn<int>("bottom_y");

    // In each finite row the diameter is the shorter side less twice the offset, and the offset is
    // half the wider of the two widths plus one: 100 − 2 × (8.8 / 2 + 1) = 89.2. A wider widget
    // does not move the centre, which stays at half the shorter side.
    QTest::newRow("wide widget keeps ring left") << QSize(200, 100) << 8.8f << 8.8f << 70 << 5.4f << 89.2f << 50 << 95;
    QTest::newRow("widths 15") << QSize(120, 120) << 15.0f << 15.0f << 120 << 8.5f << 103.0f << 60 << 112;
    QTest::newRow("ring wider than arc") << QSize(100, 150) << 2.0f << 4.0f << 32 << 3.0f << 94.0f << 50 << 98;
    // An infinite stroke width yields zero for every field rather than carrying infinity into the
    // sizes.
    QTest::newRow("infinite width") << QSize(100, 100) << std::numeric_limits<float>::infinity() << 1.0f << 0 << 0.0f << 0.0f << 0 << 0;
}

void tst_circle_procees_bar::geometry()
{
    QFETCH(QSize, size);
    QFETCH(float, arc);
    QFETCH(float, ring);
    // No widget is involved here: the free function gets the size and widths directly, so each row
    // exercises the arithmetic alone.
    const circle_ring_geometry g = circle_ring_geometry_for(size.width(), size.height(), arc, ring);
    QTEST(g.minimum_side, "minimum_side");
    QTEST(g.offset, "offset");
    QTEST(g.diameter, "diameter");
    QTEST(g.centre_x, "centre_x");
    QTEST(g.bottom_y, "bottom_y");
}

void tst_circle_procees_bar::arc_span_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("span");

    // Spans are in sixteenths of a degree, as Qt's arc drawing uses, so a full turn is 5760;
    // clockwise flips the sign, giving −1440 for a quarter.
    QTest::newRow("full circle") << 100.0f << 0.0f << 100.0f << false << 5760;
    QTest::newRow("quarter clockwise") << 25.0f << 0.0f << 100.0f << true << -1440;
    // Values outside the range scale linearly: 150 % gives 1.5 × 5760 = 8640 and −10 % gives −576,
    // while 0.01 % gives 0.576, truncated to 0.
    QTest::newRow("above maximum not clamped") << 150.0f << 0.0f << 100.0f << false << 8640;
    QTest::newRow("below minimum turns back") << -10.0f << 0.0f << 100.0f << false << -576;
    QTest::newRow("truncated towards zero") << 0.01f << 0.0f << 100.0f << false << 0;
    // An empty range or a NaN value yields 0 rather than the result of a division.
    QTest::newRow("empty range") << 50.0f << 0.0f << 0.0f << false << 0;
    QTest::newRow("NaN value") << std::numeric_limits<float>::quiet_NaN() << 0.0f << 100.0f << false << 0;
}

void tst_circle_procees_bar::arc_span()
{
    QFETCH(float, value);
    QFETCH(float, minimum);
    QFETCH(float, maximum);
    QFETCH(bool, clockwise);
    QTEST(circle_arc_span(value, minimum, maximum, clockwise), "span");
}

void tst_circle_procees_bar::percentage_text_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<QString>("text");

    // The text is value over maximum times 100 with two decimals, not clamped above 100 %, and a
    // zero maximum gives 0.00 %.
    QTest::newRow("partial") << 37.5f << 100.0f << "37.50%";
    QTest::newRow("full") << 100.0f << 100.0f << "100.00%";
    QTest::newRow("over") << 120.0f << 100.0f << "120.00%";
    QTest::newRow("no maximum") << 5.0f << 0.0f << "0.00%";
}

void tst_circle_procees_bar::percentage_text()
{
    QFETCH(float, value);
    QFETCH(float, maximum);
    QTEST(circle_percentage_text(value, maximum), "text");
}

void tst_circle_procees_bar::resize_sets_minimum_size_and_keeps_widths_until_next_resize()
{
    Circle_Procees_Bar bar;
    bar.set_arc_width(8.8f);
    bar.set_outer_ring_width(8.8f);
    // Showing the widget and waiting for exposure lets the resize reach it before the checks; the
    // 70 × 70 minimum and the 89.2 diameter match the first geometry row.
    bar.resize(200, 100);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.minimumSize(), QSize(70, 70));
    QCOMPARE(bar.ring_geometry().diameter, 89.2f);

    // Changing a width alone keeps the stored geometry. Only the next resize recomputes it, and
    // QTRY_COMPARE waits because that resize may arrive later through the event loop.
    bar.set_arc_width(15);
    QCOMPARE(bar.ring_geometry().diameter, 89.2f);
    bar.resize(120, 120);
    QTRY_COMPARE(bar.ring_geometry().diameter, 103.0f);
    QCOMPARE(bar.minimumSize(), QSize(120, 120));
}

void tst_circle_procees_bar::initTestCase()
{
    // QtTest runs initTestCase before every other test slot regardless of its declared position,
    // so the scaled timing is in place for the animation test.
    install_scaled_timing(0.1);   // a turn takes 50 ms
}

void tst_circle_procees_bar::slot_animates_to_target()
{
    Circle_Procees_Bar bar;
    bar.set_value_range(0, 100);
    // The second target replaces the first before it finishes. The test waits until every
    // QPropertyAnimation child is gone, then requires the curve property to sit at the last
    // target, 100.
    bar.set_outside_circle_dynamicvalue(40);
    bar.set_outside_circle_dynamicvalue(100);
    QTRY_COMPARE(bar.findChildren<QPropertyAnimation *>().size(), 0);
    QCOMPARE(bar.property("Curve_Start_Value").toFloat(), 100.0f);
}

// An unset or empty range leaves the ring unconfigured: nothing is painted. Once a range is
// set, the same ring paints.
void tst_circle_procees_bar::paints_without_a_range()
{
    Circle_Procees_Bar bar;
    bar.add_draw_flags(31);
    bar.set_arc_width(8.8f);
    bar.set_outer_ring_color(Qt::blue);
    bar.set_arc_gradient_colors(Qt::red, Qt::green);
    bar.set_text_color(Qt::black);
    bar.set_curve_start_value(50);
    bar.resize(80, 80);
    // Renders into a fully transparent image and reports whether any pixel gained alpha, so any
    // drawing at all counts as painted.
    const auto painted = [&bar] {
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(!painted());
    // A range whose two bounds are equal counts as empty, just like no range at all.
    bar.set_value_range(5, 5);
    QVERIFY(!painted());
    bar.set_value_range(0, 100);
    QVERIFY(painted());
}

QTEST_MAIN(tst_circle_procees_bar)
#include "tst_circle_procees_bar.moc"
