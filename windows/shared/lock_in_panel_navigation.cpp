/*
 * Carries out the lock-in page row, the demodulator tool bar set-up, the diagram pop-ups and the
 * diagram window's event filter and resize. diagram_popups keeps its panels in constructor order,
 * and every closing pass walks them in that order, asking the cursor test whether to hide each
 * open one. The test is the component tools' cursor check unless set_cursor_outside_test replaces
 * it. diagram_window_event sends the separator's events to the split drag and the tool panel
 * handles' events to the tool panel, and turns any other mouse press into a closing pass;
 * place_diagram_window_frame follows each resize.
 */
#include "lock_in_panel_navigation.h"

#include "lock_in_component_tools.h"
#include "page_button_looks.h"
#include "panel_geometry.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

void show_lock_in_page(const lock_in_page_row &row, int page, const page_button_row &looks)
{
    apply_page_button_looks(looks, QList<QAbstractButton *>(row.buttons.begin(), row.buttons.end()),
                            QList<QWidget *>(row.separators.begin(), row.separators.end()), page);
    row.pages->setCurrentIndex(page);
}

void show_first_lock_in_page(const lock_in_page_row &row)
{
    // The tab bar is hidden so that only the page buttons choose pages.
    row.pages->tabBar()->hide();
    show_lock_in_page(row, 0);
    // Set after show_lock_in_page, which gives the chosen button its caption; set before, this
    // text would be overwritten.
    row.buttons[0]->setText(first_input_page_button_text());
}

void create_demodulator_tool_bar(tool_panel_handles &handles, QWidget *window, QWidget *tool_bar, QWidget *holder,
                                 QTabWidget *pages)
{
    // Passed to handles.create as the expand handle's offset right after a collapse.
    constexpr int expand_offset_after_collapse = 66;
    handles.create(window, tool_bar, holder, expand_offset_after_collapse);
    pages->tabBar()->hide();
}

diagram_popups::diagram_popups(std::vector<QWidget *> panels)
    : panels(std::move(panels))
    , cursor_outside([](QWidget *panel) { return lock_in_component_tools().is_cursor_outside_widget(panel); })
{
}

void diagram_popups::set_cursor_outside_test(cursor_outside_test test)
{
    cursor_outside = std::move(test);
}

QGraphicsDropShadowEffect *diagram_popups::hide_with_shadows(const QColor &shadow_colour)
{
    QGraphicsDropShadowEffect *last = nullptr;
    lock_in_windows_auxiliary_tools tools;
    for (QWidget *shown : panels) {
        shown->hide();
        tools.set_widget_drop_shadow(3, 3, shadow_colour, 3, shown);
        // qobject_cast gives null if the widget's effect is not a drop shadow; with no panels the
        // loop never runs and null is returned.
        last = qobject_cast<QGraphicsDropShadowEffect *>(shown->graphicsEffect());
    }
    return last;
}

QWidget *diagram_popups::panel(int which) const
{
    // Negative or past-the-end indices give null, so place, close_if_outside_cursor and show_panel
    // do nothing for them.
    return which >= 0 && std::size_t(which) < panels.size() ? panels[std::size_t(which)] : nullptr;
}

void diagram_popups::place(int which, const QRect &geometry)
{
    if (QWidget *placed = panel(which)) {
        placed->setFixedSize(geometry.size());
        placed->move(geometry.topLeft());
    }
}

void diagram_popups::close_if_outside_cursor(int which)
{
    QWidget *open = panel(which);
    // Hidden panels are skipped, so the cursor test is asked only about open ones.
    if (open && !open->isHidden() && cursor_outside(open))
        open->hide();
}

void diagram_popups::show_panel(int which, closing rule)
{
    QWidget *opened = panel(which);
    if (!opened)
        return;
    opened->show();
    for (int other = 0; other < int(panels.size()); ++other) {
        if (other == which)
            continue;
        // Read before the closing check, so first_open_other stops at the first other panel that
        // was open, whether it closed or stayed. Example: panels 0, 1, 2 with 1 hidden and 2 open
        // under the mouse; show_panel(0, first_open_other) skips 1, keeps 2 open and returns.
        const bool open = !panels[std::size_t(other)]->isHidden();
        close_if_outside_cursor(other);
        if (open && rule == closing::first_open_other)
            return;
    }
}

bool diagram_popups::close_outside_cursor(closing rule)
{
    for (int which = 0; which < int(panels.size()); ++which) {
        const bool open = !panels[std::size_t(which)]->isHidden();
        close_if_outside_cursor(which);
        if (open && rule == closing::first_open_other)
            break;
    }
    // The result is not used as the filter's answer: diagram_window_event ignores it and returns
    // false.
    return true;
}

bool diagram_window_event(const diagram_window_frame &frame, QObject *watched, QEvent *event)
{
    if (watched == frame.separator)
        return frame.drag->handle_event(event, frame.diagram, frame.window, frame.limits, *frame.height_ratio);
    if (frame.tool_panel->is_handle(watched))
        return frame.tool_panel->handle_event(event);
    // The press is not consumed, so the widget under it still receives it.
    if (event->type() == QEvent::MouseButtonPress && frame.popups)
        frame.popups->close_outside_cursor(frame.press_closing);
    return false;
}

void place_diagram_window_frame(const diagram_window_frame &frame)
{
    frame.tool_panel->place();
    // When panel_minimum_height gives no value, the diagram keeps its minimum height.
    if (const std::optional<int> height = panel_minimum_height(*frame.height_ratio, frame.window->height()))
        frame.diagram->setMinimumHeight(*height);
}
