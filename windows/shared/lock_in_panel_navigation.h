#ifndef LOCK_IN_PANEL_NAVIGATION_H
#define LOCK_IN_PANEL_NAVIGATION_H

#include "lock_in_windows_auxiliary_tools.h"
#include "page_button_looks.h"

#include <QColor>

#include <array>
#include <functional>
#include <vector>

class QEvent;
class QGraphicsDropShadowEffect;
class QObject;
class QPushButton;
class QRect;
class QTabWidget;
class QWidget;

// Navigation of the lock-in windows whose page is a signal-path diagram with pop-up panels, above
// a display area, beside a tool panel of settings pages (QK5140, 60M, PXIe): the page button row, the
// pop-ups that a press outside them closes, the collapsible tool panel and the diagram's drag
// limits. GUI thread only.

// The diagram is never lower than 363 pixels, more than 70 stay below it, and its share of the
// window height is never below that of the lowest height.
constexpr panel_drag_limits lock_in_diagram_drag_limits{70, false, 363, true};
// The diagram's share of the window height to start with: 363 / 730 in single precision.
constexpr double lock_in_diagram_height_ratio = 0.49726027250289917;

// The page buttons (Input, Reference, Output, Demodulator, Sample) with the separators between
// them, and the tab widget whose pages they choose.
struct lock_in_page_row
{
    std::array<QPushButton *, 5> buttons;
    std::array<QWidget *, 4> separators;
    QTabWidget *pages;
};

// Shows `page`: the other buttons take their narrow looks, the chosen one its caption and wide
// look, the separators beside it hide, and the tab widget turns to it. The looks are the lock-in
// row's unless a window's own row is given.
void show_lock_in_page(const lock_in_page_row &row, int page, const page_button_row &looks = lock_in_page_buttons());
// The tab bar hidden and the input page shown, its button captioned "&Lock-in" until chosen.
void show_first_lock_in_page(const lock_in_page_row &row);

// A diagram's pop-up panels, in the order every closing pass takes them. A panel opens through
// its button, which closes every other open panel the mouse is not over (or, by the window's
// rule, only the first other open one); a press elsewhere in the diagram closes every open panel
// the mouse is not over.
class diagram_popups
{
public:
    enum class closing {
        every_other,       // every other open panel the mouse is not over
        first_open_other,  // the first other open panel, in order, if the mouse is not over it
    };

    // True when the mouse cursor lies outside `panel` (its edges count as inside).
    using cursor_outside_test = std::function<bool(QWidget *panel)>;

    explicit diagram_popups(std::vector<QWidget *> panels);

    // Asks `test` instead of the real cursor (tests).
    void set_cursor_outside_test(cursor_outside_test test);

    // Hides every panel and gives each a drop shadow of its own; returns the last one.
    QGraphicsDropShadowEffect *hide_with_shadows(const QColor &shadow_colour);
    QWidget *panel(int which) const;
    // Gives `which` its fixed size and its place in its parent.
    void place(int which, const QRect &geometry);
    // Opens `which` (kept open when it already is) and closes others the mouse is not over.
    void show_panel(int which, closing rule = closing::every_other);
    // Closes every open panel the mouse is not over; always true.
    bool close_outside_cursor();

private:
    void close_if_outside_cursor(int which);

    std::vector<QWidget *> panels;
    cursor_outside_test cursor_outside;
};

#endif
