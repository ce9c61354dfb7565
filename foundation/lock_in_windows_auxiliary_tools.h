#ifndef LOCK_IN_WINDOWS_AUXILIARY_TOOLS_H
#define LOCK_IN_WINDOWS_AUXILIARY_TOOLS_H

#include "panel_geometry.h"
#include "panel_style_texts.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

class QEvent;
class QIcon;
class QMenu;
class QObject;
class QPushButton;
class QWidget;

// The drag handle between a window's upper panel and the display area below it: a press starts
// the drag, the release ends it, and each move while it runs gives the panel its minimum height
// by the window's limits (drag_panel_height) and the window the panel's new share of its height.
// GUI thread.
struct panel_split_drag
{
    bool dragging = false;

    // True for the handle's own events (press, release and every move), which the window's
    // event filter consumes; false for any other. A taken move stores the share in `ratio`.
    bool handle_event(QEvent *event, QWidget *panel, QWidget *window, const panel_drag_limits &limits,
                      double &ratio);
};

// Widget chores shared by the lock-in, spectrum and oscilloscope windows: drop shadows, unit
// menus, the collapsible tool bar at the window's right edge, the dragged panel height, value
// readouts and the style-sheet reader. No state: every operation acts only on what it is given,
// and a null widget is skipped. Widget operations run on the GUI thread; the unit scale and the
// formatters are pure and also run on the display thread.
class lock_in_windows_auxiliary_tools
{
public:
    // Gives `target` (a widget) a new drop-shadow effect owned by it; anything else is ignored.
    void set_widget_drop_shadow(qreal dx, qreal dy, const QColor &colour, qreal blur_radius,
                                QObject *target);

    // A menu of `texts` (actions owned by the menu) with a fixed width and style sheet, and a
    // separator after the item at `separator_index` unless that is 0; set on `button`.
    QMenu *create_push_button_drop_menu(const QStringList &texts, qint8 menu_width,
                                        qint8 separator_index, const QString &style_sheet,
                                        QPushButton *button, QWidget *parent);

    double unit_text_to_scale(const QString &text);

    // Tool bar handle: pointing-hand cursor, icon and the left- or right-rounded style with the
    // window's form of the hover selector.
    QPushButton *create_tool_bar_button(int x, int y, int width, int height, const QIcon &icon,
                                        bool left_rounded, QWidget *parent,
                                        handle_hover_selector hover = handle_hover_selector::single_colon);
    // On a resize: places the expand handle while collapsed (`expand_offset` above the window's
    // middle, `expand_gap` from its right edge: tool_bar_expand_button_rect), the collapse handle
    // otherwise.
    void set_tool_bar_geometry(bool collapsed, QPushButton *collapse_button,
                               QPushButton *expand_button, QWidget *tool_bar, QWidget *window,
                               int expand_offset = tool_bar_expand_offset,
                               int expand_gap = tool_bar_expand_right_gap);
    // Expands (240 px, collapse handle shown) or collapses (2 px, expand handle shown) the bar.
    void set_tool_bar_expanded(bool expand, QPushButton *collapse_button,
                               QPushButton *expand_button, QWidget *tool_bar, QWidget *window,
                               int expand_offset = tool_bar_expand_offset,
                               int expand_gap = tool_bar_expand_right_gap);
    void set_tool_bar_style(bool hovered, QWidget *tool_bar);

    // Drag of the handle under `panel` by the limits' rule (drag_panel_height): returns the new
    // height ratio of the panel in the window and raises its minimum height, or returns -1 and
    // changes nothing.
    double drag_resize_panel_height(const QPoint &pointer, QWidget *panel, QWidget *window,
                                    const panel_drag_limits &limits = default_panel_drag_limits);
    // Panel minimum height = integer part of ratio x window height.
    void set_widget_minimum_height(double ratio, QWidget *panel, QWidget *window);

    QString format_voltage_text(double volts);
    QString format_time_text(double seconds);
    QString format_frequency_text(double hertz);
    QString format_dbm_text(double dbm);

    // Whole file up to the first zero byte, as Latin-1; empty when it cannot be opened.
    QString read_style_sheet_file(const QString &path);

    // Posts (does not send) a left-button press at the window's centre, ((width - 1) / 2,
    // (height - 1) / 2), to the window: what the windows do on each press on their chart.
    void post_centre_press(QWidget *window);
};

#endif
