#include "lock_in_panel_navigation.h"

#include "lock_in_component_tools.h"
#include "page_button_looks.h"
#include "panel_geometry.h"
#include "panel_style_texts.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

void show_lock_in_page(const lock_in_page_row &row, int page)
{
    const auto apply = [&](int button) {
        const page_button_look look = page_button_look_of(lock_in_page_buttons(), button, page);
        QPushButton *shown = row.buttons[std::size_t(button)];
        shown->setText(look.text);
        shown->setIcon(QIcon(look.icon));
        shown->setStyleSheet(look.style);
    };
    const int count = int(row.buttons.size());
    for (int button = 0; button < count; ++button) {
        if (button != page)
            apply(button);
    }
    if (page >= 0 && page < count)
        apply(page);
    for (std::size_t i = 0; i < row.separators.size(); ++i)
        row.separators[i]->setVisible(!page_separator_hidden(int(i) + 1, page));
    row.pages->setCurrentIndex(page);
}

void show_first_lock_in_page(const lock_in_page_row &row)
{
    row.pages->tabBar()->hide();
    show_lock_in_page(row, 0);
    row.buttons[0]->setText(first_input_page_button_text());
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
        last = qobject_cast<QGraphicsDropShadowEffect *>(shown->graphicsEffect());
    }
    return last;
}

QWidget *diagram_popups::panel(int which) const
{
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
    if (open && !open->isHidden() && cursor_outside(open))
        open->hide();
}

void diagram_popups::show_panel(int which)
{
    QWidget *opened = panel(which);
    if (!opened)
        return;
    opened->show();
    for (int other = 0; other < int(panels.size()); ++other) {
        if (other != which)
            close_if_outside_cursor(other);
    }
}

bool diagram_popups::close_outside_cursor()
{
    for (int which = 0; which < int(panels.size()); ++which)
        close_if_outside_cursor(which);
    return true;
}

void tool_panel_handles::create(QWidget *collapse_parent, QWidget *panel, QWidget *owner, QObject *filter)
{
    tool_bar = panel;
    window = owner;
    lock_in_windows_auxiliary_tools tools;
    const QRect collapse_rect = tool_bar_collapse_button_rect(collapse_parent->height());
    const QRect expand_rect = tool_bar_expand_button_rect(window->size());
    collapse = tools.create_tool_bar_button(collapse_rect.x(), collapse_rect.y(), collapse_rect.width(),
                                            collapse_rect.height(), QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign.png")),
                                            false, collapse_parent);
    expand = tools.create_tool_bar_button(expand_rect.x(), expand_rect.y(), expand_rect.width(), expand_rect.height(),
                                          QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign1.png")), true, window);
    expand->hide();
    collapse->show();
    for (QPushButton *button : {collapse, expand}) {
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(filter);
    }
}

void tool_panel_handles::set_expand_offset_after_collapse(int offset)
{
    expand_offset_after_collapse = offset;
}

bool tool_panel_handles::is_handle(const QObject *watched) const
{
    return watched && (watched == collapse || watched == expand);
}

bool tool_panel_handles::handle_event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        toggle();
        return true;
    case QEvent::HoverEnter:
        highlight_edge(true);
        return false;
    case QEvent::HoverLeave:
        highlight_edge(false);
        return false;
    default:
        return false;
    }
}

void tool_panel_handles::highlight_edge(bool on)
{
    if (tool_bar)
        tool_bar->setStyleSheet(tool_bar_style(on, tool_bar->objectName()));
}

void tool_panel_handles::toggle()
{
    is_collapsed = !is_collapsed;
    lock_in_windows_auxiliary_tools().set_tool_bar_expanded(!is_collapsed, collapse, expand, tool_bar, window,
                                                            expand_offset_after_collapse);
}

void tool_panel_handles::place()
{
    lock_in_windows_auxiliary_tools().set_tool_bar_geometry(is_collapsed, collapse, expand, tool_bar, window);
}
