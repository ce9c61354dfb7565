#ifndef TOOL_PANEL_HANDLES_H
#define TOOL_PANEL_HANDLES_H

#include "panel_geometry.h"
#include "panel_style_texts.h"

#include <QString>

class QEvent;
class QObject;
class QPushButton;
class QWidget;

// The two handles of a window's collapsible tool bar: the collapse handle inside the bar (in
// `holder`, placed by its height) and the expand handle at the window's right edge, hidden until
// the bar is collapsed. A press on either toggles the bar; hovering either lights the bar's left
// edge. The window is the handles' event filter and hands their events to handle_event. GUI
// thread.
class tool_panel_handles
{
public:
    // Whether the window's filter keeps a handle's press from the handle itself.
    enum class handle_press { consumed, passed_on };

    // `tool_bar` is the bar widget whose object name its hover style names; right after a
    // collapse the expand handle sits `expand_offset_after_collapse` above the window's middle,
    // always `expand_gap` from the window's right edge. `hover` is how the window's style sheet
    // writes the handles' own hover selector.
    void create(QWidget *window, QWidget *tool_bar, QWidget *holder,
                int expand_offset_after_collapse = tool_bar_expand_offset,
                int expand_gap = tool_bar_expand_right_gap, handle_press press = handle_press::consumed,
                handle_hover_selector hover = handle_hover_selector::single_colon);

    bool is_handle(const QObject *watched) const;
    // A handle's event: a press toggles the bar (true when the press is consumed, false when it
    // is passed on); hover enter and leave light or dim the edge (false, passed on); anything
    // else false.
    bool handle_event(QEvent *event);
    void toggle();
    // The edge lit (hovered) or not.
    void highlight(bool on);
    // On a resize: the visible handle follows the window's middle or the bar's.
    void place();

    bool collapsed() const { return is_collapsed; }
    QPushButton *collapse_button() const { return collapse; }
    QPushButton *expand_button() const { return expand; }

private:
    QWidget *window = nullptr;
    QWidget *tool_bar = nullptr;
    QPushButton *collapse = nullptr;
    QPushButton *expand = nullptr;
    int offset_after_collapse = tool_bar_expand_offset;
    int right_gap = tool_bar_expand_right_gap;
    handle_press press_handling = handle_press::consumed;
    bool is_collapsed = false;
};

#endif
