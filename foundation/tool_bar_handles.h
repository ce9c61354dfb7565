#ifndef TOOL_BAR_HANDLES_H
#define TOOL_BAR_HANDLES_H

#include "panel_geometry.h"

class QEvent;
class QObject;
class QPushButton;
class QWidget;

// The two handles of a lock-in window's collapsible tool bar: the collapse handle at the tool
// bar's left edge and the expand handle at the window's right edge, shown one at a time. A press
// on either toggles the tool bar (240 or 2 pixels wide); hovering over either marks the tool
// bar's left edge in green. GUI thread.
struct tool_bar_handles
{
    QPushButton *collapse_button = nullptr;
    QPushButton *expand_button = nullptr;
    bool collapsed = false;
    // How far above the window's middle the expand handle sits right after a collapse; every
    // resize places it tool_bar_expand_offset above.
    int expand_offset_after_collapse = tool_bar_expand_offset;

    // Makes both handles, the tool bar expanded: the collapse handle inside `collapse_parent`
    // (tool_bar_collapse_button_rect of `tool_bar_height`), the expand handle on `window`,
    // hidden. Both get hover events and `filter` as their event filter.
    void create(QWidget *collapse_parent, int tool_bar_height, QWidget *window, QObject *filter);

    // The window's event filter for the handles: true (consumed) for a press on either, which
    // toggles `tool_bar`; hover enter and leave restyle the tool bar's edge and pass (false),
    // as does everything else and every other object.
    bool handle_event(QObject *watched, QEvent *event, QWidget *tool_bar, QWidget *window);
    void toggle(QWidget *tool_bar, QWidget *window);

    // On every resize: the handle in view moves with the window (or the tool bar).
    void place(QWidget *tool_bar, QWidget *window);
};

#endif
