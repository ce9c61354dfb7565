/*
 * Builds and drives the collapse and expand buttons of a collapsible tool bar. create() makes both
 * buttons and installs a caller-supplied object as their event filter, and handle_event decides
 * what their events do. A press toggles the collapsed flag, and place() lays the buttons out again
 * from that same flag on resize.
 */
#include "tool_bar_handles.h"

#include "lock_in_windows_auxiliary_tools.h"
#include "panel_style_texts.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QWidget>

void tool_bar_handles::create(QWidget *collapse_parent, int tool_bar_height, QWidget *window, QObject *filter)
{
    lock_in_windows_auxiliary_tools tools;
    const QRect collapse = tool_bar_collapse_button_rect(tool_bar_height);
    const QRect expand = tool_bar_expand_button_rect(window->size());
    collapse_button = tools.create_tool_bar_button(collapse.x(), collapse.y(), collapse.width(), collapse.height(),
                                                   QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign.png")), false,
                                                   collapse_parent);
    expand_button = tools.create_tool_bar_button(expand.x(), expand.y(), expand.width(), expand.height(),
                                                 QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign1.png")), true,
                                                 window);
    expand_button->hide();
    collapse_button->show();
    // create() always starts expanded, matching the hidden expand button and the shown collapse
    // button.
    collapsed = false;
    for (QPushButton *button : {collapse_button, expand_button}) {
        // Without WA_Hover the buttons get no hover enter or leave events, so the tool bar edge
        // style would not change.
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(filter);
    }
}

bool tool_bar_handles::handle_event(QObject *watched, QEvent *event, QWidget *tool_bar, QWidget *window)
{
    if (!watched || (watched != collapse_button && watched != expand_button))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        toggle(tool_bar, window);
        // Returning true consumes the press, so the button itself never handles it.
        return true;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        if (tool_bar)
            tool_bar->setStyleSheet(tool_bar_style(event->type() == QEvent::HoverEnter, tool_bar->objectName()));
        return false;
    default:
        return false;
    }
}

void tool_bar_handles::toggle(QWidget *tool_bar, QWidget *window)
{
    // The flag flips first, and the helper then gets the new expanded state, !collapsed.
    collapsed = !collapsed;
    lock_in_windows_auxiliary_tools().set_tool_bar_expanded(!collapsed, collapse_button, expand_button, tool_bar,
                                                            window, expand_offset_after_collapse);
}

void tool_bar_handles::place(QWidget *tool_bar, QWidget *window)
{
    lock_in_windows_auxiliary_tools().set_tool_bar_geometry(collapsed, collapse_button, expand_button, tool_bar,
                                                            window);
}
