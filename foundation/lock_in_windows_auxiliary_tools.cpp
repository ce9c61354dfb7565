/*
 * Builds and adjusts widgets for the lock-in windows: drop shadows, drop-down menus, tool bar
 * handles, the collapsible bar's width and handle placement, panel heights from a drag or a stored
 * ratio, and a style sheet read from file. Unit scaling and the four value formatters forward to
 * free functions of the same names, qualified with :: so that the call does not resolve to the
 * member itself. panel_split_drag holds the only state, its dragging flag, set by a press and
 * cleared by a release; moves between the two resize the panel.
 */
#include "lock_in_windows_auxiliary_tools.h"

#include "panel_geometry.h"
#include "panel_style_texts.h"
#include "unit_format.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

void lock_in_windows_auxiliary_tools::set_widget_drop_shadow(qreal dx, qreal dy,
                                                             const QColor &colour,
                                                             qreal blur_radius, QObject *target)
{
    auto *widget = qobject_cast<QWidget *>(target);
    if (!widget)
        return;
    // The effect is parented to the widget, and setGraphicsEffect replaces and deletes any effect
    // the widget already had.
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setOffset(dx, dy);
    shadow->setColor(colour);
    shadow->setBlurRadius(blur_radius);
    widget->setGraphicsEffect(shadow);
}

QMenu *lock_in_windows_auxiliary_tools::create_push_button_drop_menu(
    const QStringList &texts, qint8 menu_width, qint8 separator_index,
    const QString &style_sheet, QPushButton *button, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setFixedWidth(menu_width);
    menu->setStyleSheet(style_sheet);
    for (int i = 0; i < texts.size(); ++i) {
        menu->addAction(new QAction(texts.at(i), menu));
        // The separator goes after item i, so index 0 means no separator; index 2 puts it between
        // the third and fourth items.
        if (separator_index != 0 && i == separator_index)
            menu->addSeparator();
    }
    // Without a button the menu is still returned, owned by parent.
    if (button)
        button->setMenu(menu);
    return menu;
}

double lock_in_windows_auxiliary_tools::unit_text_to_scale(const QString &text)
{
    return ::unit_text_to_scale(text);
}

QPushButton *lock_in_windows_auxiliary_tools::create_tool_bar_button(int x, int y, int width,
                                                                     int height,
                                                                     const QIcon &icon,
                                                                     bool left_rounded,
                                                                     QWidget *parent,
                                                                     handle_hover_selector hover)
{
    auto *button = new QPushButton(parent);
    button->setGeometry(x, y, width, height);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icon);
    button->setStyleSheet(tool_bar_button_style(left_rounded, hover));
    return button;
}

void lock_in_windows_auxiliary_tools::set_tool_bar_geometry(bool collapsed,
                                                            QPushButton *collapse_button,
                                                            QPushButton *expand_button,
                                                            QWidget *tool_bar, QWidget *window,
                                                            int expand_offset, int expand_gap)
{
    if (collapsed) {
        // Only the handle that will be shown is placed; the expand handle's spot depends on the
        // window size, the collapse handle's on the bar height.
        if (expand_button && window)
            expand_button->setGeometry(tool_bar_expand_button_rect(window->size(), expand_offset, expand_gap));
    } else if (collapse_button && tool_bar) {
        collapse_button->setGeometry(tool_bar_collapse_button_rect(tool_bar->height()));
    }
}

void lock_in_windows_auxiliary_tools::set_tool_bar_expanded(bool expand,
                                                            QPushButton *collapse_button,
                                                            QPushButton *expand_button,
                                                            QWidget *tool_bar, QWidget *window,
                                                            int expand_offset, int expand_gap)
{
    if (tool_bar)
        tool_bar->setFixedWidth(expand ? tool_bar_expanded_width : tool_bar_collapsed_width);
    // Geometry is set before show, so the handle appears at its new place.
    set_tool_bar_geometry(!expand, collapse_button, expand_button, tool_bar, window, expand_offset, expand_gap);
    QPushButton *shown = expand ? collapse_button : expand_button;
    QPushButton *hidden = expand ? expand_button : collapse_button;
    if (shown)
        shown->show();
    if (hidden)
        hidden->hide();
}

void lock_in_windows_auxiliary_tools::set_tool_bar_style(bool hovered, QWidget *tool_bar)
{
    if (tool_bar)
        tool_bar->setStyleSheet(::tool_bar_style(hovered));
}

double lock_in_windows_auxiliary_tools::drag_resize_panel_height(const QPoint &pointer,
                                                                 QWidget *panel,
                                                                 QWidget *window,
                                                                 const panel_drag_limits &limits)
{
    if (!panel || !window)
        return -1;
    // An empty result means the drag is outside the limits; the panel is left as it is and -1
    // tells the caller.
    const auto step = drag_panel_height(pointer.y(), panel->height(), window->height(), limits);
    if (!step)
        return -1;
    panel->setMinimumHeight(step->minimum_height);
    return step->ratio;
}

bool panel_split_drag::handle_event(QEvent *event, QWidget *panel, QWidget *window,
                                    const panel_drag_limits &limits, double &ratio)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        dragging = true;
        return true;
    case QEvent::MouseButtonRelease:
        dragging = false;
        return true;
    case QEvent::MouseMove:
        break;
    default:
        // Other events return false, so the window's filter passes them on.
        return false;
    }
    // Moves with no press in progress are still consumed.
    if (!dragging || !panel || !window)
        return true;
    // localPos is relative to the receiving widget and is rounded to whole pixels for
    // drag_panel_height.
    const int pointer_y = qRound(static_cast<QMouseEvent *>(event)->localPos().y());
    // When drag_panel_height refuses the position, ratio keeps its old value.
    if (const auto step = drag_panel_height(pointer_y, panel->height(), window->height(), limits)) {
        panel->setMinimumHeight(step->minimum_height);
        ratio = step->ratio;
    }
    return true;
}

void lock_in_windows_auxiliary_tools::set_widget_minimum_height(double ratio, QWidget *panel,
                                                                QWidget *window)
{
    if (!panel || !window)
        return;
    // No height comes back when panel_minimum_height rejects the ratio, and the panel's minimum
    // then stays.
    if (const auto height = panel_minimum_height(ratio, window->height()))
        panel->setMinimumHeight(*height);
}

QString lock_in_windows_auxiliary_tools::format_voltage_text(double volts)
{
    return ::format_voltage_text(volts);
}

QString lock_in_windows_auxiliary_tools::format_time_text(double seconds)
{
    return ::format_time_text(seconds);
}

QString lock_in_windows_auxiliary_tools::format_frequency_text(double hertz)
{
    return ::format_frequency_text(hertz);
}

QString lock_in_windows_auxiliary_tools::format_dbm_text(double dbm)
{
    return ::format_dbm_text(dbm);
}

QString lock_in_windows_auxiliary_tools::read_style_sheet_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // Everything from the first zero byte on is dropped; with no zero byte, the whole file is
    // kept.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes);
}

void lock_in_windows_auxiliary_tools::post_centre_press(QWidget *window)
{
    if (!window)
        return;
    // Integer division comes before widening: a 100 x 61 window gives (49, 30).
    const QPointF centre((window->width() - 1) / 2, (window->height() - 1) / 2);
    // postEvent takes ownership of the event and delivers it later through the event loop, so the
    // press arrives after this call returns.
    QCoreApplication::postEvent(
        window, new QMouseEvent(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}
