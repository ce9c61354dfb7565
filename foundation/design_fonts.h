#ifndef DESIGN_FONTS_H
#define DESIGN_FONTS_H

#include <QString>
#include <QStringList>

// The forms name fonts that Linux does not have ("Microsoft New Tai Lue", "Microsoft YaHei UI",
// "SimSun"). Before any window exists the program maps each onto a packaged font whose widths
// are close enough for the forms' fixed-size widgets, followed by a family that has the glyphs
// the Latin font lacks (the full-width colon, CJK). Without those packages Qt falls back as usual.

// The families the forms and style sheets ask for.
QStringList design_font_families();

// The substitutes tried for every design family, in order.
QStringList design_font_substitutes();

// Registers the substitutes with QFont; call once after the application object exists.
void install_design_font_substitutes();

#endif
