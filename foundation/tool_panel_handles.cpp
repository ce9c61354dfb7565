/*
 * Builds and drives the two handles of a collapsible tool bar. create makes the collapse button
 * inside the holder and the expand button on the window, turns hover events on for both, and makes
 * the window their event filter. The window's filter uses is_handle to pick out their events and
 * passes them to handle_event, which toggles on a press and restyles the bar on hover. toggle and
 * place both hand the is_collapsed state to the auxiliary tools, which show the matching handle
 * and lay out the bar. The other members use the pointers that create stores.
 */
#include "tool_panel_handles.h"

#include "lock_in_windows_auxiliary_tools.h"
#include "panel_style_texts.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QWidget>

void tool_panel_handles::create(QWidget *window_widget, QWidget *tool_bar_widget, QWidget *holder,
                                int expand_offset_after_collapse, int expand_gap, handle_press press,
                                handle_hover_selector hover)
{
    window = window_widget;
    press_handling = press;
    tool_bar = tool_bar_widget;
    offset_after_collapse = expand_offset_after_collapse;
    right_gap = expand_gap;
    lock_in_windows_auxiliary_tools tools;
    // The collapse handle's rectangle depends only on the holder's height. The expand handle's
    // rectangle depends on the window size, the right gap and tool_bar_expand_offset.
    const QRect collapse_rect = tool_bar_collapse_button_rect(holder->height());
    // The first placement uses tool_bar_expand_offset; offset_after_collapse is handed on only by
    // toggle.
    const QRect expand_rect = tool_bar_expand_button_rect(window->size(), tool_bar_expand_offset, right_gap);
    collapse = tools.create_tool_bar_button(collapse_rect.x(), collapse_rect.y(), collapse_rect.width(),
                                            collapse_rect.height(),
                                            QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign.png")), false, holder,
                                            hover);
    expand = tools.create_tool_bar_button(expand_rect.x(), expand_rect.y(), expand_rect.width(),
                                          expand_rect.height(),
                                          QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign1.png")), true, window,
                                          hover);
    // This matches the starting is_collapsed of false: the bar is expanded, so only the collapse
    // handle shows.
    expand->hide();
    collapse->show();
    for (QPushButton *button : {collapse, expand}) {
        // Without WA_Hover a button gets no HoverEnter or HoverLeave, and highlight would never
        // run.
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(window);
    }
}

bool tool_panel_handles::is_handle(const QObject *watched) const
{
    // A null object is never a handle, even before create, while both pointers are still null.
    return watched && (watched == collapse || watched == expand);
}

bool tool_panel_handles::handle_event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        toggle();
        // This is the filter's result: true keeps the press from the button itself, and passed_on
        // lets the button handle it as well.
        return press_handling == handle_press::consumed;
    case QEvent::HoverEnter:
        highlight(true);
        // Hover events always go on to the button, so it still gets them itself.
        return false;
    case QEvent::HoverLeave:
        highlight(false);
        return false;
    default:
        return false;
    }
}

void tool_panel_handles::toggle()
{
    // The flag flips first, so the tools get the new state; they take "expanded", which is the
    // negation.
    is_collapsed = !is_collapsed;
    lock_in_windows_auxiliary_tools().set_tool_bar_expanded(!is_collapsed, collapse, expand, tool_bar, window,
                                                            offset_after_collapse, right_gap);
}

void tool_panel_handles::highlight(bool on)
{
    // Without a bar nothing is styled. The style text is built from the hover state and the bar's
    // object name.
    if (tool_bar)
        tool_bar->setStyleSheet(tool_bar_style(on, tool_bar->objectName()));
}

void tool_panel_handles::place()
{
    // Like create, this passes tool_bar_expand_offset rather than offset_after_collapse.
    lock_in_windows_auxiliary_tools().set_tool_bar_geometry(is_collapsed, collapse, expand, tool_bar, window,
                                                            tool_bar_expand_offset, right_gap);
}
