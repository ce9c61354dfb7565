#include "design_fonts.h"

#include <QFont>

QStringList design_font_families()
{
    return {QStringLiteral("Microsoft New Tai Lue"), QStringLiteral("Microsoft YaHei UI"), QStringLiteral("SimSun")};
}

QStringList design_font_substitutes()
{
    // Carlito's widths come closest to the design font's: of the packaged sans fonts it leaves the
    // fewest texts cut in the forms. Droid Sans Fallback has the full-width colon and CJK glyphs.
    return {QStringLiteral("Carlito"), QStringLiteral("Droid Sans Fallback")};
}

void install_design_font_substitutes()
{
    for (const QString &family : design_font_families())
        QFont::insertSubstitutions(family, design_font_substitutes());
}
