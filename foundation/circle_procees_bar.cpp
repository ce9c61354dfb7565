/*
 * Draws a circular progress ring. circle_ring_geometry_for sizes its square at each resize, and
 * paintEvent draws the outer ring, value arc, start dot and percentage text as the draw flags
 * select. set_outside_circle_dynamicvalue animates the value through the Curve_Start_Value
 * property, whose setter repaints at each step. The other setters do not repaint, and width
 * changes reach the geometry only at the next resize.
 */
#include "circle_procees_bar.h"

#include "timing_profile.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>

#include <cmath>

circle_ring_geometry circle_ring_geometry_for(int width, int height, float arc_width, float outer_ring_width)
{
    // Both ring and arc have to fit, so the wider one sets the geometry.
    const float w = arc_width >= outer_ring_width ? arc_width : outer_ring_width;
    circle_ring_geometry g;
    // A non-finite or huge width leaves the geometry all zero.
    if (!std::isfinite(w) || std::fabs(w) > 1e6f)
        return g;
    // Example: arc 10, ring 6 in a 200×150 widget gives w 10, minimum side 80, m 150, diameter
    // 138, offset 6, centre_x 75, bottom_y 145.
    g.minimum_side = w > 0 ? int(w * 8) : 0;
    const float m = float(qMin(width, height));
    g.diameter = m - w - 2;
    g.offset = 1 + w / 2;
    g.centre_x = int(g.offset + g.diameter / 2);
    g.bottom_y = int(m - w / 2);
    return g;
}

int circle_arc_span(float value, float minimum, float maximum, bool clockwise)
{
    const float range = maximum - minimum;
    if (range == 0 || !std::isfinite(range) || !std::isfinite(value))
        return 0;
    // Sixteenths of a degree: range 0..100 and value 25 gives 0.25 × 360 × 16 = 1440, a quarter
    // turn; clockwise negates it, as positive spans run counter-clockwise.
    float span = ((value - minimum) / range) * 360 * 16;
    if (clockwise)
        span = -span;
    // Far beyond any full turn the painter draws; keeps the conversion defined.
    return int(qBound(-1.0e9f, span, 1.0e9f));
}

QString circle_percentage_text(float value, float maximum)
{
    // The minimum is ignored here: value 5 with maximum 8 reads "62.50%".
    const float percent = maximum == 0 ? 0.0f : value / maximum * 100;
    return QString::number(double(percent), 'f', 2) + QLatin1Char('%');
}

Circle_Procees_Bar::Circle_Procees_Bar(QWidget *parent)
    : QWidget(parent)
{
}

void Circle_Procees_Bar::set_curve_start_value(float new_value)
{
    value = new_value;
    update();
}

void Circle_Procees_Bar::set_start_angle_and_direction(int degrees, bool is_clockwise)
{
    // Kept in degrees and turned into sixteenths only when painting; no repaint is asked for.
    start_angle = degrees;
    clockwise = is_clockwise;
}

void Circle_Procees_Bar::set_arc_width(float width)
{
    arc_width = width;
}

void Circle_Procees_Bar::set_outer_ring_width(float width)
{
    outer_ring_width = width;
}

void Circle_Procees_Bar::set_value_range(float minimum_value, float maximum_value)
{
    minimum = minimum_value;
    maximum = maximum_value;
}

void Circle_Procees_Bar::set_outer_ring_color(const QColor &color)
{
    outer_ring_color = color;
}

void Circle_Procees_Bar::set_arc_gradient_colors(const QColor &arc, const QColor &gradient_end)
{
    arc_color = arc;
    gradient_end_color = gradient_end;
}

void Circle_Procees_Bar::set_text_color(const QColor &color)
{
    text_color = color;
}

void Circle_Procees_Bar::set_text_font(const QFont &font)
{
    text_font = font;
}

void Circle_Procees_Bar::add_draw_flags(int bits)
{
    draw_flags |= bits;
}

void Circle_Procees_Bar::set_outside_circle_dynamicvalue(int target)
{
    // An earlier animation keeps running alongside this one until its own end.
    auto *animation = new QPropertyAnimation(this, "Curve_Start_Value", this);
    animation->setDuration(timing_profile::active().windows.ring_turn_ms);
    // Starting from the current value makes the ring turn from where it stands.
    animation->setStartValue(value);
    animation->setEndValue(float(target));
    animation->setEasingCurve(QEasingCurve::OutQuad);
    // The animation deletes itself once stopped.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Circle_Procees_Bar::resizeEvent(QResizeEvent *event)
{
    ring = circle_ring_geometry_for(width(), height(), arc_width, outer_ring_width);
    // The ring cannot be shrunk below eight times its wider width.
    setMinimumSize(ring.minimum_side, ring.minimum_side);
    QWidget::resizeEvent(event);
}

// Until its user has set a range the ring is not configured, and nothing is drawn.
void Circle_Procees_Bar::paintEvent(QPaintEvent *)
{
    const float range = maximum - minimum;
    if (range == 0 || !std::isfinite(range))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF square(ring.offset, ring.offset, ring.diameter, ring.diameter);

    // The gradient and the start dot also need the outer ring under them, so any of these three
    // flags draws it.
    if (draw_flags & (draw_outer_ring | draw_gradient | draw_start_dot)) {
        painter.setPen(QPen(outer_ring_color, int(outer_ring_width)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(square);
    }

    QPen arc_pen(arc_color, int(arc_width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (draw_flags & draw_gradient) {
        // The gradient runs top to bottom over the diameter in widget coordinates, so it ignores
        // the offset.
        QLinearGradient gradient(0, 0, 0, ring.diameter);
        gradient.setColorAt(0, arc_color);
        gradient.setColorAt(1, gradient_end_color);
        arc_pen.setBrush(gradient);
    }
    painter.setPen(arc_pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(square, start_angle * 16, circle_arc_span(value, minimum, maximum, clockwise));

    // Below width 3 the dot's side, arc_width / 3, would truncate to 0.
    if ((draw_flags & draw_start_dot) && arc_width >= 3) {
        painter.setPen(QPen(Qt::white));
        painter.setBrush(Qt::white);
        const int side = int(arc_width / 3);
        // The dot is a square of side arc_width / 3 centred on (centre_x, bottom_y), the bottom of
        // the ring.
        painter.drawEllipse(QRect(int(ring.centre_x - arc_width / 6), int(ring.bottom_y - arc_width / 6), side, side));
    }

    if (draw_flags & draw_text) {
        painter.setPen(text_color);
        painter.setFont(text_font);
        painter.drawText(QRect(int(ring.offset), int(ring.offset), int(ring.diameter), int(ring.diameter)),
                         Qt::AlignCenter, circle_percentage_text(value, maximum));
    }
}
