#ifndef LOCK_IN_PANEL_NAVIGATION_H
#define LOCK_IN_PANEL_NAVIGATION_H

#include "lock_in_windows_auxiliary_tools.h"
#include "page_button_looks.h"
#include "panel_geometry.h"
#include "tool_panel_handles.h"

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
// pop-ups that a press outside them closes and the collapsible tool panel (the diagram's drag
// limits are panel_geometry's lock_in_diagram_drag_limits). GUI thread only.

// The page buttons (Input, Reference, Output, Demodulator, Sample) with the separators between
// them, and the tab widget whose pages they choose.
struct lock_in_page_row
{
    std::array<QPushButton *, 5> buttons;
    std::array<QWidget *, 4> separators;
    QTabWidget *pages;
};

// The row of the forms that name its buttons, separators and pages alike (QK5140, QK5230, QK5140D,
// 60M): LockIn_Button .. Sample_Button, Separator_1 .. Separator_4, ToolWidget.
template <typename Ui>
lock_in_page_row lock_in_page_row_of(const Ui &ui)
{
    return {{ui.LockIn_Button, ui.Reference_Button, ui.Output_Button, ui.Demodulator_Button, ui.Sample_Button},
            {ui.Separator_1, ui.Separator_2, ui.Separator_3, ui.Separator_4},
            ui.ToolWidget};
}

// Shows `page`: the other buttons take their narrow looks, the chosen one its caption and wide
// look, the separators beside it hide, and the tab widget turns to it. The looks are the lock-in
// row's unless a window's own row is given.
void show_lock_in_page(const lock_in_page_row &row, int page, const page_button_row &looks = lock_in_page_buttons());
// The tab bar hidden and the input page shown, its button captioned "&Lock-in" until chosen.
void show_first_lock_in_page(const lock_in_page_row &row);

// The collapsible tool bar of a multi-demodulator window (QK6160, QK6120), `tool_bar` with the
// collapse handle in `holder`: right after a collapse the expand handle sits 66 above the window's
// middle (the next resize moves it to the usual place). The tab bar of its `pages` is hidden; the
// window's page buttons choose them.
void create_demodulator_tool_bar(tool_panel_handles &handles, QWidget *window, QWidget *tool_bar, QWidget *holder,
                                 QTabWidget *pages);

// A diagram's pop-up panels, in the order every closing pass takes them. A panel opens through
// its button, which closes every other open panel the mouse is not over (or, by the window's
// rule, only the first other open one); a press elsewhere in the diagram closes every open panel
// the mouse is not over (or, by the window's rule, looks at the first open one only).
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
    // Closes every open panel the mouse is not over (every_other), or only the first open one
    // when the mouse is not over it (first_open_other); always true.
    bool close_outside_cursor(closing rule = closing::every_other);

private:
    void close_if_outside_cursor(int which);

    std::vector<QWidget *> panels;
    cursor_outside_test cursor_outside;
};

// The frame of a diagram window around its pages: the handle that drags the diagram's height
// above the display area, the collapsible tool panel and the diagram's pop-ups. The window is the
// event filter of the handle, the tool panel's handles and the widgets a press may land on. A
// window whose top panel has no pop-ups (the chopper's) gives none.
struct diagram_window_frame
{
    QWidget *window;
    QWidget *separator;      // the drag handle below the diagram
    QWidget *diagram;        // the panel whose height it drags
    panel_split_drag *drag;
    double *height_ratio;    // the diagram's share of the window height
    tool_panel_handles *tool_panel;
    diagram_popups *popups;  // null: none
    panel_drag_limits limits = lock_in_diagram_drag_limits;
    // Which open pop-ups a press elsewhere closes.
    diagram_popups::closing press_closing = diagram_popups::closing::every_other;
};

// The window's event filter: the handle's events drag the diagram, the tool panel handles' toggle
// and light the panel, and a press anywhere else closes pop-ups the mouse is not over. True
// when the event is consumed.
bool diagram_window_event(const diagram_window_frame &frame, QObject *watched, QEvent *event);
// The window's resize: the visible tool panel handle placed, the diagram's minimum height from its
// share of the new height. The window lays out its monitors after it.
void place_diagram_window_frame(const diagram_window_frame &frame);

#endif
