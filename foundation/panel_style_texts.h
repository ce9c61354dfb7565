#ifndef PANEL_STYLE_TEXTS_H
#define PANEL_STYLE_TEXTS_H

#include <QString>
#include <Qt>
#include <QtGlobal>

// Style-sheet texts and the overload blink rule of the window tools; pure, no widgets.

// How a window's style sheet writes the tool bar handles' hover selector: "QPushButton:hover" or,
// as some windows have it, "QPushButton::hover". Qt's parser takes the second colon before a
// pseudo-state as the same pseudo-state, so either lights the handle under the pointer.
enum class handle_hover_selector
{
    single_colon,
    double_colon,
};

// Tool bar handle: rounded on the left (the expand handle) or on the right (the collapse handle).
QString tool_bar_button_style(bool left_rounded,
                              handle_hover_selector hover = handle_hover_selector::single_colon);
// "QWidget#<tool_bar>" with a green left border while hovered, a grey one otherwise.
QString tool_bar_style(bool hovered, const QString &tool_bar = QStringLiteral("tool_bar_menu"));

// A unit drop-down menu: a solid border in `border_colour` (1 px on the left, 2 px elsewhere),
// grey-blue 12-pixel text on white, items without margin (at least `item_min_height` pixels high
// when that is above 0), the highlighted item white on #0078d7, 1-pixel separators in the
// border colour.
QString unit_menu_style(const QString &border_colour, int item_min_height = 0);
// The unit menus of the panels and function windows: items at least this high where the menu
// sets one, and no separator between their items.
constexpr int unit_menu_item_height = 20;
constexpr qint8 no_menu_separator = 0;
// The grey of the unit menus' borders: "rgb(225, 225, 225)".
QString unit_menu_grey();
// The borders of the block diagrams' reference unit menus ("rgb(79 , 104 , 211)") and sine
// output unit menus ("rgb(0 , 103 , 106)").
QString unit_menu_blue();
QString unit_menu_teal();

// The three picture switches of the block diagrams and the connecting line behind each.
enum class panel_switch
{
    differential,   // single-ended / differential input
    grounding,      // floating / grounded input
    output,         // sine or TTL output off / on
    pid_loop,       // a PID channel's loop off / on
    instrument_pid, // an instrument PID loop's output off / on
};

QString switch_image_path(panel_switch kind, bool on);
// QToolButton rule showing the switch picture without background or border.
QString switch_button_style(panel_switch kind, bool on);
// Line gradient: the path colour throughout when on, grey fading into it when off; drawn the way
// the diagrams run that line (the grounding line downwards, the others rightwards) unless a
// window's diagram runs it the other way.
QString switch_line_style(panel_switch kind, bool on);
QString switch_line_style(panel_switch kind, bool on, Qt::Orientation gradient);

// Overload lamps pulse between rgb(227,0,0) and rgb(227,200,200) in steps of 20.
struct overload_blink
{
    quint8 level = 0;
    bool rising = true;
};

QString overload_label_style(quint8 level);
void step_overload_blink(overload_blink &blink);
// The style of the blink's level, then one step of it: one entry of a lasting overload.
QString next_overload_label_style(overload_blink &blink);

QString pll_label_text(bool locked);   // "Lock" / "Unlock"
QString pll_label_style(bool locked);  // green / red

#endif
