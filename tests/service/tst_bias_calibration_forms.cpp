// The bias windows' forms on bare widgets: objects, geometry, the page titles and captions, the
// edit names, the disabled edits, the button's text and that every text fits.
//
// Screenshots of the bare forms go to $KELVARA_TEST_OUTPUT_DIR, or to the working directory.

#include "ui_Debug_Menu.h"
#include "ui_debug_menu_pxie.h"
#include "debug_menu_form.h"
#include "debug_menu_pxie_form.h"

#include "bias_table_entries.h"
#include "form_checks.h"
#include "text_fit_check.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

using table_form = form_on_window<Ui_Debug_Menu, QWidget>;
using single_form = form_on_window<Ui_debug_menu_pxie, QWidget>;

// Label names of each page, gain rows 0 to 6.
const int label_numbers[bias_rows][bias_gains] = {
    {9, 14, 10, 13, 8, 12, 11},  {1, 2, 3, 4, 5, 6, 7},       {16, 21, 17, 20, 15, 19, 18},
    {23, 28, 24, 27, 22, 26, 25}, {30, 33, 31, 29, 35, 32, 34}, {37, 36, 41, 40, 42, 38, 39},
    {45, 44, 47, 46, 49, 43, 48}, {52, 53, 56, 50, 51, 54, 55}, {58, 63, 61, 60, 62, 59, 57},
    {68, 70, 67, 66, 64, 69, 65},
};
// Caption of each gain row 0 to 6, in the order of label_numbers' columns; the comparison is
// exact, so the leading space of the first caption counts.
const char *const captions[bias_gains] = {" x0.4", "x2", "x8", "x40", "x200", "x600", "x1000"};
// Top edge of each gain row's label; the row's edit sits one pixel lower.
const int label_y[bias_gains] = {15, 49, 84, 119, 154, 189, 224};

// The first label has no numeric suffix, so number 1 gives "label" and 9 gives "label_9".
QString label_name(int number)
{
    return number == 1 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(number);
}

} // namespace

// Every test builds its own form, so nothing one row changes can reach the next.
class tst_bias_calibration_forms : public QObject
{
    Q_OBJECT

private slots:
    void table_form_objects_data();
    void table_form_objects();
    void table_form_frame();
    void table_pages_data();
    void table_pages();
    void disabled_edits();
    void table_texts_fit();
    void single_form_objects_data();
    void single_form_objects();
    void single_form_texts_fit();
};

// A sample of objects: both ends of the tab list, the first and last label numbers, and edits on
// several pages, each with its class and containing object.
void tst_bias_calibration_forms::table_form_objects_data()
{
    static const form_object objects[] = {
        {"groupBox", "QGroupBox", "Debug_Menu"},
        {"tabWidget", "QTabWidget", "groupBox"},
        {"tab", "QWidget", "tabWidget"},
        {"tab_10", "QWidget", "tabWidget"},
        {"label_9", "QLabel", "tab"},
        {"label", "QLabel", "tab_2"},
        {"label_65", "QLabel", "tab_10"},
        {"x0_4_50AC_lineEdit", "QLineEdit", "tab"},
        {"x2_DC_50R_A__lineEdit", "QLineEdit", "tab_7"},
        {"x40_DC_50R_A_lineEdit", "QLineEdit", "tab_7"},
        {"x1000_DC_50R_AB__lineEdit", "QLineEdit", "tab_8"},
        {"x1000_DC_10M_AB_lineEdit", "QLineEdit", "tab_10"},
        {"auto_configure_bias_pushButton", "QPushButton", "Debug_Menu"},
    };
    add_form_object_rows(objects);
}

// The object name is the row's data tag, which add_form_object_rows sets from each entry's first
// string.
void tst_bias_calibration_forms::table_form_objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    table_form form;
    check_form_object(form.window, QTest::currentDataTag(), cls, container);
}

// Pins the window's name, size, title and style sheet, the group box and tab widget geometry and
// fonts, and the button, then saves a screenshot of the bare form.
void tst_bias_calibration_forms::table_form_frame()
{
    table_form form;
    QCOMPARE(form.window.objectName(), QStringLiteral("Debug_Menu"));
    QCOMPARE(form.window.size(), QSize(423, 382));
    QCOMPARE(form.window.windowTitle(), QStringLiteral("Debug"));
    check_style_sheet(&form.window, "font-family:\"Microsoft New Tai Lue\";");
    QCOMPARE(form.ui.groupBox->geometry(), QRect(15, 10, 400, 331));
    QCOMPARE(form.ui.groupBox->title(), QStringLiteral("BIAS Debug"));
    // The family and bold weight are checked on both widgets, so each must match on its own.
    for (QWidget *w : {static_cast<QWidget *>(form.ui.groupBox), static_cast<QWidget *>(form.ui.tabWidget)}) {
        QCOMPARE(w->font().family(), QStringLiteral("Microsoft New Tai Lue"));
        QVERIFY(w->font().bold());
    }
    QCOMPARE(form.ui.tabWidget->geometry(), QRect(10, 20, 381, 301));
    check_style_sheet(form.ui.tabWidget, "font-size:12px;");
    // One tab per bias row, with the first tab current.
    QCOMPARE(form.ui.tabWidget->count(), bias_rows);
    QCOMPARE(form.ui.tabWidget->currentIndex(), 0);
    QCOMPARE(form.ui.auto_configure_bias_pushButton->geometry(), QRect(170, 350, 75, 23));
    check_text(form.ui.auto_configure_bias_pushButton, "Auto ");
    QVERIFY(form.by_name_warnings.isEmpty());
    save_screenshot(form.window, "debug_menu_form.png");
}

// Page 0's object is "tab" and every other page's is "tab_N" with N = page + 1, so page 9 gives
// "tab_10"; titles are stored as UTF-8 bytes and decoded with fromUtf8 when compared.
void tst_bias_calibration_forms::table_pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("title");
    const char *const titles[bias_rows] = {"AC-50R-低频-A", "AC-50R-低频-AB", "AC-50R-高频-A", "AC-50R-高频-AB",
                                           "AC-10M-A",      "AC-10M-AB",      "DC-50R-A",      "DC-50R-AB",
                                           "DC-10M-A",      "DC-10M-AB"};
    for (int page = 0; page < bias_rows; ++page) {
        const QString object = page == 0 ? QStringLiteral("tab") : QStringLiteral("tab_%1").arg(page + 1);
        QTest::newRow(qPrintable(object)) << page << object << QByteArray(titles[page]);
    }
}

// Each page's title, its labels by row and its edits, named by entry, at their rows with "0".
void tst_bias_calibration_forms::table_pages()
{
    QFETCH(int, page);
    QFETCH(QString, object);
    QFETCH(QByteArray, title);
    table_form form;
    QWidget *tab = form.ui.tabWidget->widget(page);
    QCOMPARE(tab->objectName(), object);
    QCOMPARE(form.ui.tabWidget->tabText(page), QString::fromUtf8(title));
    // Page 0, gain 0 expects label_9 captioned " x0.4" at y 15, and the edit named for
    // bias_entry(0, 0) at x 190, y 16, 113 by 25, reading "0" and with no validator.
    for (int gain = 0; gain < bias_gains; ++gain) {
        const auto *label = tab->findChild<QLabel *>(label_name(label_numbers[page][gain]));
        QVERIFY(label);
        QCOMPARE(label->text(), QString(captions[gain]));
        QCOMPARE(label->geometry(), QRect(60, label_y[gain], 100, 25));
        const auto *edit = tab->findChild<QLineEdit *>(bias_entry_edit_name(bias_entry(page, gain)));
        QVERIFY2(edit, bias_entry_edit_name(bias_entry(page, gain)));
        QCOMPARE(edit->geometry(), QRect(190, label_y[gain] + 1, 113, 25));
        QCOMPARE(edit->text(), QStringLiteral("0"));
        QVERIFY(!edit->validator());
    }
    // Exactly seven edits and seven labels per page, so any extra widget on a page fails here.
    QCOMPARE(tab->findChildren<QLineEdit *>().size(), bias_gains);
    QCOMPARE(tab->findChildren<QLabel *>().size(), bias_gains);
}

// Disabled edits are collected over the whole window and sorted, so the order findChildren returns
// does not matter; exactly the x600 and x1000 edits of the two DC-10M pages must be disabled.
void tst_bias_calibration_forms::disabled_edits()
{
    table_form form;
    QStringList disabled;
    for (const QLineEdit *edit : form.window.findChildren<QLineEdit *>()) {
        if (!edit->isEnabled())
            disabled << edit->objectName();
    }
    disabled.sort();
    QCOMPARE(disabled, QStringList({"x1000_DC_10M_AB_lineEdit", "x1000_DC_10M_A_lineEdit", "x600_DC_10M_AB_lineEdit",
                                    "x600_DC_10M_A_lineEdit"}));
}

// The page titles need the fallback font's CJK glyphs.
void tst_bias_calibration_forms::table_texts_fit()
{
    check_bare_form_texts_fit<table_form>();
}

// Rows are tagged by object name; an empty text column means no text check for that row, since the
// group box title is compared separately below.
void tst_bias_calibration_forms::single_form_objects_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("groupBox") << "QGroupBox" << "debug_menu_pxie" << QRect(10, 10, 291, 81) << "";
    QTest::newRow("label") << "QLabel" << "groupBox" << QRect(30, 29, 100, 25) << "偏置值";
    QTest::newRow("offset_lineEdit") << "QLineEdit" << "groupBox" << QRect(160, 30, 113, 25) << "127";
}

// The window-level checks after the object check repeat in every row, so a failure in any of them
// fails every row.
void tst_bias_calibration_forms::single_form_objects()
{
    QFETCH(QString, cls);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    single_form form;
    const QString name = QTest::currentDataTag();
    check_form_object(form.window, name, cls, container);
    const auto *widget = form.window.findChild<QWidget *>(name);
    QCOMPARE(widget->geometry(), geometry);
    if (!text.isEmpty())
        check_text(widget, text);
    QCOMPARE(form.window.size(), QSize(310, 100));
    QCOMPARE(form.window.windowTitle(), QStringLiteral("Debug"));
    QCOMPARE(form.ui.groupBox->title(), QStringLiteral("BIAS Debug"));
    QCOMPARE(form.ui.groupBox->font().family(), QStringLiteral("Microsoft New Tai Lue"));
    QVERIFY(form.ui.groupBox->font().bold());
    // Unlike the table form, this form carries no style sheet at all.
    QVERIFY(form.window.styleSheet().isEmpty());
    QVERIFY(form.by_name_warnings.isEmpty());
}

// The form must be shown before the design font and text fit are checked on it; the screenshot is
// taken of the shown form.
void tst_bias_calibration_forms::single_form_texts_fit()
{
    const console_look look;
    single_form form;
    QVERIFY(form.show());
    check_design_font_in_use(*form.ui.groupBox);
    check_texts_fit(form.window);
    save_screenshot(form.window, "debug_menu_pxie_form.png");
}

QTEST_MAIN(tst_bias_calibration_forms)
#include "tst_bias_calibration_forms.moc"
