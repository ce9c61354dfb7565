/*
 * Builds the Qt style sheet texts and image paths of the lock-in panels' tool bars, switches and
 * status labels, and runs the overload label's blink. A panel_switch kind selects one switch_look
 * through look_of. Its images and colours feed switch_image_path, switch_button_style and both
 * forms of switch_line_style. The overload label's colour level lives in an overload_blink, which
 * next_overload_label_style reads and then steps. The unit menus share one style built around a
 * border colour, with three named colours to pick from.
 */
#include "panel_style_texts.h"

namespace {

// step_overload_blink turns only at exactly 0 and 200, so a blink's level must start on a multiple
// of 20 within that range.
constexpr quint8 blink_step = 20;
constexpr quint8 blink_top = 200;

// One switch kind's look: its on and off images and the two colours of its line in the diagrams.
struct switch_look
{
    const char *image_on;
    const char *image_off;
    const char *line_start_on;  // the line runs from this colour into the path colour when on
    const char *path_colour;
    Qt::Orientation gradient;   // the way the line is drawn in the diagrams
};

// Each look is a function-local static built once on first use. Output, and any value outside the
// listed cases, gets the output look.
const switch_look &look_of(panel_switch kind)
{
    static const switch_look differential{":/LockIn/Icon/LockIn/Switch_Diff.png",
                                          ":/LockIn/Icon/LockIn/Switch_Single.png", "rgb(3 , 183 , 83)",
                                          "rgb(3 , 183 , 83)", Qt::Horizontal};
    static const switch_look grounding{":/LockIn/Icon/LockIn/Switch_Ground_ON.png",
                                       ":/LockIn/Icon/LockIn/Switch_Ground_OFF.png", "rgb(115 , 201 , 230)",
                                       "rgb(115 , 201 , 230)", Qt::Vertical};
    // Only the output switch has a start colour that differs from its path colour, so only its lit
    // line shades from one colour into another.
    static const switch_look output{":/LockIn/Icon/LockIn/Switch_Sineout_ON.png",
                                    ":/LockIn/Icon/LockIn/Switch_Sineout_OFF.png", "rgb(108 , 135 , 253)",
                                    "rgb(0 , 169 , 174)", Qt::Horizontal};
    static const switch_look pid_loop{":/LockIn/Icon/LockIn/Switch_PID_ON.png",
                                      ":/LockIn/Icon/LockIn/Switch_PID_OFF.png", "rgb(255,48,86)",
                                      "rgb(255,48,86)", Qt::Horizontal};
    static const switch_look instrument_pid{":/pid/Icon/pid/Switch_PID_ON.png", ":/pid/Icon/pid/Switch_PID_OFF.png",
                                            "rgb(255, 48, 86)", "rgb(255, 48, 86)", Qt::Horizontal};
    switch (kind) {
    case panel_switch::differential: return differential;
    case panel_switch::grounding: return grounding;
    case panel_switch::pid_loop: return pid_loop;
    case panel_switch::instrument_pid: return instrument_pid;
    case panel_switch::output: break;
    }
    return output;
}

// Shared font prefix of the overload and PLL labels; each appends its own colour rule after it.
const char *const status_label_font =
    "font-family:\"Microsoft New Tai Lue\";font-size:13px;font-weight: bold;";

} // namespace

QString tool_bar_button_style(bool left_rounded, handle_hover_selector hover)
{
    // side_a gets the rounded corners and side_b loses its border, so a left-rounded button has no
    // right border.
    const QLatin1String side_a(left_rounded ? "left" : "right");
    const QLatin1String side_b(left_rounded ? "right" : "left");
    const QLatin1String hover_selector(hover == handle_hover_selector::single_colon ? "QPushButton:hover"
                                                                                   : "QPushButton::hover");
    return QStringLiteral("QPushButton{border-top-%1-radius:5px;border-bottom-%1-radius:5px;"
                          "border-style:solid;border-%2-style:none;border-width:2px;"
                          "border-color:rgb(238, 238, 238);background-color:rgb(255, 255, 255);}"
                          "%3{border-color:rgb(3, 183, 83);"
                          "background-color:rgb(242, 242, 242);}")
        .arg(side_a, side_b, hover_selector);
}

QString tool_bar_style(bool hovered, const QString &tool_bar)
{
    // Only the left border changes: green while hovered, otherwise the same rgb(226, 226, 226) as
    // the background.
    const QLatin1String border(hovered ? "rgb(3, 183, 83)" : "rgb(226, 226, 226)");
    // The #name selector limits the rule to the widget with that object name, so child widgets do
    // not take it.
    return QStringLiteral("QWidget#%1{background-color:rgb(226, 226, 226);"
                          "border-top:none;border-right:none;border-bottom:none;"
                          "border-left:2px solid %2;}")
        .arg(tool_bar, border);
}

QString switch_image_path(panel_switch kind, bool on)
{
    const switch_look &look = look_of(kind);
    return QLatin1String(on ? look.image_on : look.image_off);
}

QString switch_button_style(panel_switch kind, bool on)
{
    // The switch is drawn by its image alone, with no background and no border.
    return QStringLiteral("QToolButton{image: url(%1);background-color:none;"
                          "border-radius:10px;border:0px;}")
        .arg(switch_image_path(kind, on));
}

QString switch_line_style(panel_switch kind, bool on)
{
    // Uses the kind's own gradient direction; the three-argument form lets a window draw the same
    // line the other way.
    return switch_line_style(kind, on, look_of(kind).gradient);
}

QString switch_line_style(panel_switch kind, bool on, Qt::Orientation gradient)
{
    const switch_look &look = look_of(kind);
    const bool horizontal = gradient == Qt::Horizontal;
    // Horizontal gives (x1 0, y1 0) to (x2 1, y2 0), left to right; vertical gives (1, 0) to (1,
    // 1), top to bottom. When off, the line starts grey and still ends in the path colour.
    return QStringLiteral("background-color: qlineargradient(spread:pad, x1:%1, y1:0, x2:1, y2:%2, "
                          "stop:0 %3, stop:1 %4);")
        .arg(horizontal ? 0 : 1)
        .arg(horizontal ? 0 : 1)
        .arg(QLatin1String(on ? look.line_start_on : "rgb(171 , 171 , 171)"), QLatin1String(look.path_colour));
}

QString overload_label_style(quint8 level)
{
    // Red stays 227 while green and blue both take the level: rgb(227, 0, 0) at level 0, rgb(227,
    // 200, 200) at 200.
    return QLatin1String(status_label_font)
           + QStringLiteral("color:rgb(227,%1,%2);").arg(level).arg(level);
}

QString next_overload_label_style(overload_blink &blink)
{
    // The style is taken before stepping, so starting from level 0 and rising, calls show 0, 20, …
    // 200, 180, … 0, 20.
    const QString style = overload_label_style(blink.level);
    step_overload_blink(blink);
    return style;
}

void step_overload_blink(overload_blink &blink)
{
    // The direction flips on reaching 200 or 0, so each end is shown once per sweep.
    if (blink.rising) {
        blink.level = blink.level + blink_step;
        if (blink.level == blink_top)
            blink.rising = false;
    } else {
        blink.level = blink.level - blink_step;
        if (blink.level == 0)
            blink.rising = true;
    }
}

QString pll_label_text(bool locked)
{
    return locked ? QStringLiteral("Lock") : QStringLiteral("Unlock");
}

QString pll_label_style(bool locked)
{
    // Locked gives rgb(1, 227, 1) and unlocked rgb(227, 1, 1).
    const int red = locked ? 1 : 227;
    const int green = locked ? 227 : 1;
    return QLatin1String(status_label_font)
           + QStringLiteral("color: rgb(%1, %2, %3);").arg(red).arg(green).arg(1);
}

QString unit_menu_style(const QString &border_colour, int item_min_height)
{
    // A height of 0 or less adds no min-height, which leaves the item height to the style.
    const QString item_height =
        item_min_height > 0 ? QStringLiteral("min-height: %1px;").arg(item_min_height) : QString();
    // The border colour also fills the separators. The top, right and bottom borders are 2 pixels
    // wide against 1 on the left.
    return QStringLiteral("QMenu {border-left-width:1px;border-top-width:2px;border-right-width:2px;"
                          "border-bottom-width:2px;border-style: solid;border-color: %1;color:rgb(81 , 90 , 107);"
                          "background-color: rgb(255 , 255 , 255);font-size:12px;} "
                          "QMenu::item{margin:0px 0px;%2} "
                          "QMenu::item:selected{background-color:#0078d7;border-color:#0078d7;color:#FFFFFF;} "
                          "QMenu::separator{background-color:%1;margin:0px 0px;height:1px;}")
        .arg(border_colour, item_height);
}

QString unit_menu_grey()
{
    return QStringLiteral("rgb(225, 225, 225)");
}

QString unit_menu_blue()
{
    return QStringLiteral("rgb(79 , 104 , 211)");
}

QString unit_menu_teal()
{
    return QStringLiteral("rgb(0 , 103 , 106)");
}
