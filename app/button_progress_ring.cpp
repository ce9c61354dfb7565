/*
 * Builds the progress ring for a round button. The ring is a child of the holder and covers it, so
 * the holder owns it and deletes it. Its geometry is set once from holder->rect(), so it does not
 * follow later resizes of the holder.
 */
#include "button_progress_ring.h"

#include "circle_procees_bar.h"

Circle_Procees_Bar *create_button_progress_ring(QWidget *holder, const QColor &arc,
                                                const QColor &gradient_end)
{
    auto *ring = new Circle_Procees_Bar(holder);
    ring->setGeometry(holder->rect());
    ring->set_start_angle_and_direction(270, true);
    ring->set_value_range(0, 100);
    ring->set_arc_width(8.8f);
    ring->set_outer_ring_width(8.8f);
    ring->set_outer_ring_color(QColor(250, 250, 240));
    ring->set_arc_gradient_colors(arc, gradient_end);
    ring->add_draw_flags(Circle_Procees_Bar::draw_outer_ring | Circle_Procees_Bar::draw_gradient
                         | Circle_Procees_Bar::draw_start_dot);
    return ring;
}
