#ifndef CIRCLE_PROCEES_BAR_H
#define CIRCLE_PROCEES_BAR_H

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// Ring geometry derived at each resize: the square (offset, offset, diameter, diameter) holds ring
// and arc; centre_x and bottom_y place the start dot.
struct circle_ring_geometry
{
    int minimum_side = 0;
    float offset = 0;
    float diameter = 0;
    int centre_x = 0;
    int bottom_y = 0;
};

circle_ring_geometry circle_ring_geometry_for(int width, int height, float arc_width, float outer_ring_width);
// Arc span in sixteenths of a degree; 0 for an empty or non-finite range or value.
int circle_arc_span(float value, float minimum, float maximum, bool clockwise);
// "37.50%": value relative to the maximum alone; "0.00%" when the maximum is 0.
QString circle_percentage_text(float value, float maximum);

// Circular progress indicator: outer ring, value arc, start dot and percentage text.
class Circle_Procees_Bar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Curve_Start_Value READ curve_start_value WRITE set_curve_start_value)

public:
    enum draw_flag { draw_text = 1, draw_outer_ring = 2, draw_gradient = 4, draw_start_dot = 8 };

    explicit Circle_Procees_Bar(QWidget *parent = nullptr);

    float curve_start_value() const { return value; }
    void set_curve_start_value(float new_value);

    void set_start_angle_and_direction(int degrees, bool is_clockwise);
    void set_arc_width(float width);
    void set_outer_ring_width(float width);
    void set_value_range(float minimum_value, float maximum_value);
    void set_outer_ring_color(const QColor &color);
    void set_arc_gradient_colors(const QColor &arc, const QColor &gradient_end);
    void set_text_color(const QColor &color);
    void set_text_font(const QFont &font);
    void add_draw_flags(int bits);

    const circle_ring_geometry &ring_geometry() const { return ring; }

public slots:
    void set_outside_circle_dynamicvalue(int target);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    float value = 0;
    bool clockwise = false;
    int start_angle = 0;
    float arc_width = 0;
    float outer_ring_width = 0;
    float minimum = 0;
    float maximum = 0;
    circle_ring_geometry ring;
    int draw_flags = 0;
    QColor outer_ring_color;
    QColor arc_color;
    QColor gradient_end_color;
    QColor text_color;
    QFont text_font;
};

#endif
