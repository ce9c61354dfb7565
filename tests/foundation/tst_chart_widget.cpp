/*
 * Tests kelvara_chart and its axis painter on a shown widget. The painter draws tick labels with
 * SI prefixes and units under any default locale, keeps a unit per axis, and sizes the axis margin
 * from the unit labels. It is also attached to axes the library adds, places and colours a zero
 * marker button, and draws a bottom-axis zero as a picture. A resize sends one size signal.
 * shown_chart fixes the widget size and the tick steps so the expected labels are known, and
 * kelvara_chart_axis_painter::of tells whether an axis has a painter.
 */
#include "foundation_resources.h"
#include "kelvara_chart.h"
#include "kelvara_chart_axis_painter.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// A shown chart of a fixed size; tick steps are fixed so the ticks are known.
struct shown_chart
{
    kelvara_chart chart;

    shown_chart()
    {
        chart.resize(600, 400);
        chart.show();
    }
    // A fixed ticker with scaling off puts ticks exactly on multiples of step inside the range.
    // For example, -1..1 with step 0.5 gives -1, -0.5, 0, 0.5 and 1.
    void set_fixed_ticks(QCPAxis *axis, double lower, double upper, double step)
    {
        auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
        ticker->setTickStep(step);
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
        axis->setTicker(ticker);
        axis->setRange(lower, upper);
    }
    // Returns the labels the painter last drew, or an empty list when the axis has no painter yet.
    QStringList drawn_labels(const QCPAxis *axis) const
    {
        const kelvara_chart_axis_painter *painter = kelvara_chart_axis_painter::of(axis);
        return painter ? QStringList(painter->tickLabels.begin(), painter->tickLabels.end())
                       : QStringList();
    }
};

// Pixels of the zero picture's blue; nothing else on a bare chart has that colour.
int zero_picture_pixels(const QImage &image)
{
    // Converting to RGB32 drops alpha, so only the plain colour is compared.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            // A pixel counts when it is within 30 of each channel of the reference blue and its
            // blue exceeds its red by more than 80. Grey pixels, whose channels lie close
            // together, never match.
            if (qAbs(c.red() - 79) < 30 && qAbs(c.green() - 104) < 30 && qAbs(c.blue() - 211) < 30
                && c.blue() - c.red() > 80)
                ++count;
        }
    }
    return count;
}

// Restores the process's default locale when it goes.
struct default_locale_guard
{
    // saved is built before the constructor body changes the default, so it holds the previous
    // locale. The destructor restores it even when a failed check leaves the slot early.
    QLocale saved;
    explicit default_locale_guard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~default_locale_guard() { QLocale::setDefault(saved); }
};

} // namespace

class tst_chart_widget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labels_carry_units_whatever_the_system_locale();
    void unit_stays_with_the_axis_not_the_ticker();
    void axis_margin_follows_the_unit();
    void axes_added_by_the_library_get_the_painter();
    void zero_marker_geometry_data();
    void zero_marker_geometry();
    void zero_marker_absent_or_deleted();
    void zero_marker_colour_data();
    void zero_marker_colour();
    void bottom_zero_drawn_as_picture_data();
    void bottom_zero_drawn_as_picture();
    void one_size_signal_per_resize();
};

void tst_chart_widget::initTestCase()
{
    init_foundation_resources();
    // The picture test can only tell picture from text if this resource loads.
    QVERIFY(!QPixmap(QStringLiteral(":/Chart/Icon/Chart_Icon/ASIX_ZERO.png")).isNull());
}

void tst_chart_widget::labels_carry_units_whatever_the_system_locale()
{
    const default_locale_guard german(QLocale(QLocale::German, QLocale::Germany));
    shown_chart c;
    c.set_fixed_ticks(c.chart.yAxis, -1, 1, 0.5);
    c.set_fixed_ticks(c.chart.xAxis, 0, 20000, 5000);
    set_tick_label_unit(c.chart.yAxis, QStringLiteral("V"));
    c.chart.replot();

    QCOMPARE(tick_label_unit(c.chart.yAxis), QStringLiteral("V"));
    QCOMPARE(c.drawn_labels(c.chart.yAxis),
             QStringList({"-1 V", "-500 mV", "0", "500 mV", "1 V"}));
    QCOMPARE(c.drawn_labels(c.chart.xAxis), QStringList({"0", "5 k", "10 k", "15 k", "20 k"}));
    // The stock labels stay the ticker's.
    QCOMPARE(c.chart.yAxis->tickVectorLabels().at(1), QStringLiteral("-0.5"));
}

// Both axes share one log ticker object, so the unit has to live on the axis. The labels differ
// only in the trailing unit, for example 1 MHz below and 1 Ms above.
void tst_chart_widget::unit_stays_with_the_axis_not_the_ticker()
{
    shown_chart c;
    auto log_ticker = QSharedPointer<QCPAxisTickerLog>::create();
    for (QCPAxis *axis : {c.chart.xAxis, c.chart.xAxis2}) {
        axis->setVisible(true);
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setTicker(log_ticker);
        axis->setRange(1, 1e6);
    }
    set_tick_label_unit(c.chart.xAxis, QStringLiteral("Hz"));
    set_tick_label_unit(c.chart.xAxis2, QStringLiteral("s"));
    c.chart.replot();

    const QStringList bottom = c.drawn_labels(c.chart.xAxis);
    const QStringList top = c.drawn_labels(c.chart.xAxis2);
    QVERIFY(bottom.contains(QStringLiteral("1 MHz")));
    QCOMPARE(top.size(), bottom.size());
    for (int i = 0; i < bottom.size(); ++i) {
        QVERIFY2(bottom.at(i).endsWith(QLatin1String("Hz")), qPrintable(bottom.at(i)));
        // chopped(2) removes Hz from each bottom label before the top unit s is appended.
        QCOMPARE(top.at(i), bottom.at(i).chopped(2) + QLatin1Char('s'));
    }
}

// Adding a unit must move the axis rect's left edge right by more than 20 pixels, which shows the
// margin is sized from the wider unit labels.
void tst_chart_widget::axis_margin_follows_the_unit()
{
    shown_chart c;
    c.set_fixed_ticks(c.chart.yAxis, 0, 0.02, 0.005);
    c.chart.replot();
    const int bare = c.chart.axisRect()->left();

    set_tick_label_unit(c.chart.yAxis, QStringLiteral("V/\u221AHz"));
    c.chart.replot();
    const int with_unit = c.chart.axisRect()->left();
    QVERIFY2(with_unit > bare + 20, "the margin was not measured on the unit labels");

    // Measured again without the unit (the library's label cache may shift it by a pixel or two).
    set_tick_label_unit(c.chart.yAxis, QString());
    c.chart.replot();
    QVERIFY(qAbs(c.chart.axisRect()->left() - bare) <= 2);
}

// An axis added through addAxis has no painter until the next replot. After that it draws prefixed
// labels, such as 1 m for 0.001.
void tst_chart_widget::axes_added_by_the_library_get_the_painter()
{
    shown_chart c;
    QCPAxis *added = c.chart.axisRect()->addAxis(QCPAxis::atLeft);
    c.set_fixed_ticks(added, 0, 0.002, 0.001);
    QVERIFY(!kelvara_chart_axis_painter::of(added));
    c.chart.replot();
    QVERIFY(kelvara_chart_axis_painter::of(added));
    QCOMPARE(c.drawn_labels(added), QStringList({"0", "1 m", "2 m"}));

    // A chart that is not ours gets the painter where a unit is set.
    QCustomPlot plain;
    QVERIFY(!kelvara_chart_axis_painter::of(plain.yAxis));
    // On a plain QCustomPlot, setting a unit attaches a painter on demand, so the unit can be read
    // back.
    set_tick_label_unit(plain.yAxis, QStringLiteral("A"));
    QCOMPARE(tick_label_unit(plain.yAxis), QStringLiteral("A"));
}

// place says where the marker's top edge should be: beside the zero line, at the bottom of the
// axis rect when every tick is above zero, or at 0 when every tick is below it.
void tst_chart_widget::zero_marker_geometry_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("place");   // "zero", "bottom" or "top"

    QTest::newRow("ticks -1 .. 1") << -1.0 << 1.0 << 0.5 << "zero";
    QTest::newRow("zero near the top") << -8.0 << 1.0 << 1.0 << "zero";
    QTest::newRow("ticks 2 .. 8") << 2.0 << 8.0 << 2.0 << "bottom";
    QTest::newRow("ticks -8 .. -2") << -8.0 << -2.0 << 2.0 << "top";
}

void tst_chart_widget::zero_marker_geometry()
{
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, step);
    QFETCH(QString, place);

    shown_chart c;
    QToolButton *marker = create_chart_zero_marker(QStringLiteral("REF"), &c.chart);
    QCOMPARE(marker->parentWidget(), &c.chart);
    c.set_fixed_ticks(c.chart.yAxis, lower, upper, step);
    c.chart.replot();

    const QRect rect = kelvara_chart_axis_painter::of(c.chart.yAxis)->axisRect;
    // The painter's stored rect must match the chart's axis rect after the replot, since the
    // expected geometry is computed from it.
    QCOMPARE(rect, c.chart.axisRect()->rect());
    int top = 0;
    // With zero in range the top sits 9 pixels above the zero pixel. For example, zero at pixel
    // 200 gives a top of 191.
    if (place == QLatin1String("zero"))
        top = int(c.chart.yAxis->coordToPixel(0) - 9);
    else if (place == QLatin1String("bottom"))
        top = rect.bottom() - rect.top() - 37;
    // Every case expects a 20×20 button placed 6 pixels right of the axis rect's left edge.
    QCOMPARE(marker->geometry(), QRect(rect.left() + 6, top, 20, 20));
}

void tst_chart_widget::zero_marker_colour_data()
{
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<QString>("background");

    QTest::newRow("the charts' blue") << false << "background-color:rgb(79, 104, 211);";
    QTest::newRow("a red chart's marker") << true << "background-color:rgb(255, 48, 86);";
}

void tst_chart_widget::zero_marker_colour()
{
    QFETCH(bool, coloured);
    QFETCH(QString, background);

    shown_chart c;
    // Without a colour the marker uses the charts' blue, and a passed colour replaces it. The text
    // is white in both rows.
    QToolButton *marker = coloured ? create_chart_zero_marker(QStringLiteral("OUT"), &c.chart, QColor(255, 48, 86))
                                   : create_chart_zero_marker(QStringLiteral("OSC"), &c.chart);
    QVERIFY(marker->styleSheet().contains(background));
    QVERIFY(marker->styleSheet().contains(QStringLiteral("color:rgb(255, 255, 255);")));
    // Creating a marker registers it with the y axis painter. The pointer reads null once the
    // widget is deleted, as zero_marker_absent_or_deleted checks.
    QCOMPARE(kelvara_chart_axis_painter::of(c.chart.yAxis)->zero_marker.data(), static_cast<QWidget *>(marker));
}

void tst_chart_widget::zero_marker_absent_or_deleted()
{
    shown_chart c;
    c.set_fixed_ticks(c.chart.yAxis, -1, 1, 0.5);
    c.chart.replot();
    QVERIFY(c.drawn_labels(c.chart.yAxis).contains(QStringLiteral("0")));

    auto *marker = new QWidget(&c.chart);
    set_axis_zero_marker(c.chart.yAxis, marker);
    delete marker;   // the window may drop its marker before the chart goes
    c.chart.yAxis->setRange(2, 8);
    c.chart.replot();
    // After the replot with the widget already deleted, the painter's pointer reads null.
    QVERIFY(!kelvara_chart_axis_painter::of(c.chart.yAxis)->zero_marker);
}

// Format g with precision 1 writes zero as 0 and gets the picture. Format f writes 0.0, which
// stays text. A lower bound of 0.5 gives no zero tick, and the top axis always draws zero as text.
void tst_chart_widget::bottom_zero_drawn_as_picture_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<double>("lower");
    QTest::addColumn<char>("format");
    QTest::addColumn<bool>("picture");

    QTest::newRow("bottom zero") << "bottom" << -1.0 << 'g' << true;
    QTest::newRow("bottom 0.0 is text") << "bottom" << -1.0 << 'f' << false;
    QTest::newRow("bottom without zero") << "bottom" << 0.5 << 'g' << false;
    QTest::newRow("top zero is text") << "top" << -1.0 << 'g' << false;
}

void tst_chart_widget::bottom_zero_drawn_as_picture()
{
    QFETCH(QString, axis);
    QFETCH(double, lower);
    QFETCH(char, format);
    QFETCH(bool, picture);

    shown_chart c;
    QCPAxis *ticked = c.chart.xAxis;
    if (axis == QLatin1String("top")) {
        // Bottom labels are switched off so that only the top axis can draw a zero.
        c.chart.xAxis->setTickLabels(false);
        ticked = c.chart.xAxis2;
        ticked->setVisible(true);
    }
    c.set_fixed_ticks(ticked, lower, 1, 0.5);
    ticked->setNumberFormat(QString(QLatin1Char(format)));
    ticked->setNumberPrecision(1);
    c.chart.replot();

    // Both label paths: the label cache of a replot and the direct drawing of an export.
    QCOMPARE(zero_picture_pixels(c.chart.grab().toImage()) > 20, picture);
    // More than 20 matching pixels counts as the picture being drawn.
    QCOMPARE(zero_picture_pixels(c.chart.toPixmap().toImage()) > 20, picture);
}

// Each real resize must emit chart_window_size_send once with the new size, and the viewport must
// already have that size when a slot runs.
void tst_chart_widget::one_size_signal_per_resize()
{
    shown_chart c;
    QSignalSpy spy(&c.chart, &kelvara_chart::chart_window_size_send);
    QSize viewport_at_signal;
    // The lambda runs synchronously on emission, so it records the viewport size exactly as the
    // signal goes out.
    connect(&c.chart, &kelvara_chart::chart_window_size_send, this,
            [&](QSize) { viewport_at_signal = c.chart.viewport().size(); });

    c.chart.resize(500, 300);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toSize(), QSize(500, 300));
    QCOMPARE(viewport_at_signal, QSize(500, 300));

    c.chart.resize(500, 300);   // no change, no resize event
    c.chart.resize(520, 310);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toSize(), QSize(520, 310));
}

// QTEST_MAIN provides the QApplication that the shown widgets need.
QTEST_MAIN(tst_chart_widget)
#include "tst_chart_widget.moc"
