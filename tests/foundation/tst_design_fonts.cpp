// The design fonts resolve to the packaged substitute, and the fallback behind it has the glyphs
// the forms use that the substitute lacks.

#include "design_fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QtTest>

// Checks that, once the substitutes are installed, each design family resolves to the first
// substitute family, and that the second substitute family covers the characters the first one
// lacks. The data functions supply the families and a few characters. Each character's row also
// records whether the first substitute already has that character.
class tst_design_fonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void design_families_resolve_to_the_substitute_data();
    void design_families_resolve_to_the_substitute();
    void fallback_has_the_glyphs_the_forms_use_data();
    void fallback_has_the_glyphs_the_forms_use();
};

void tst_design_fonts::initTestCase()
{
    // This runs once before every row, so each family lookup below sees the installed substitutes.
    install_design_font_substitutes();
}

void tst_design_fonts::design_families_resolve_to_the_substitute_data()
{
    QTest::addColumn<QString>("family");
    for (const QString &family : design_font_families())
        QTest::newRow(qPrintable(family)) << family;
}

void tst_design_fonts::design_families_resolve_to_the_substitute()
{
    QFETCH(QString, family);
    // QFontInfo reports the family that was actually matched, not the one requested, so this fails
    // if any design family falls through to some other font.
    QCOMPARE(QFontInfo(QFont(family)).family(), design_font_substitutes().first());
}

void tst_design_fonts::fallback_has_the_glyphs_the_forms_use_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<bool>("in_substitute");
    QTest::newRow("full-width colon") << 0xFF1Au << false;
    QTest::newRow("theta") << 0x03B8u << true;
    QTest::newRow("degree") << 0x00B0u << true;
}

void tst_design_fonts::fallback_has_the_glyphs_the_forms_use()
{
    QFETCH(uint, character);
    QFETCH(bool, in_substitute);
    const QStringList families = design_font_substitutes();
    const QRawFont substitute = QRawFont::fromFont(QFont(families.first()));
    QVERIFY(substitute.isValid());
    // The check runs both ways. A character the data marks as missing must really be missing from
    // the substitute, so a row cannot pass through the fallback by accident.
    QCOMPARE(substitute.supportsCharacter(character), in_substitute);
    if (!in_substitute) {
        const QRawFont fallback = QRawFont::fromFont(QFont(families.at(1)));
        // The fallback must resolve to its own name, not to a third font, before its coverage
        // counts.
        QCOMPARE(QFontInfo(QFont(families.at(1))).family(), families.at(1));
        QVERIFY(fallback.supportsCharacter(character));
    }
}

QTEST_MAIN(tst_design_fonts)
#include "tst_design_fonts.moc"
