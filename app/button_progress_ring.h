#ifndef BUTTON_PROGRESS_RING_H
#define BUTTON_PROGRESS_RING_H

#include <QColor>

class Circle_Procees_Bar;
class QWidget;

// The progress ring around a round 50 x 50 button (instrument cards, function launcher): a child
// of the button's 70 x 70 holder, starting at 6 o'clock and growing clockwise over 0 to 100, with
// a light outer ring, a gradient arc from `arc` to `gradient_end` and the start dot; no text.
Circle_Procees_Bar *create_button_progress_ring(QWidget *holder, const QColor &arc,
                                                const QColor &gradient_end);

#endif
