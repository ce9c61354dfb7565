// The page button row with the lock-in row of the QK5140 (60M, QK5140D) and the PXIe's row of
// four.

#include "page_button_looks.h"

#include <QtTest>

namespace {

// The two numbers of each entry, as the looks rows show, are the width every other button takes
// while this page is chosen, then this button's own width when chosen: with Frequency chosen,
// Sample gets 40 and Frequency 120; with Sample chosen, Input gets 50.
const page_button_row pxie_row{
    {"&Input", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 50, 90},
    {"&Frequency", ":/LockIn/Icon/LockIn/Wave_on.png", ":/LockIn/Icon/LockIn/Wave_off.png", 40, 120},
    {"&Output", ":/LockIn/Icon/LockIn/Output_On.png", ":/LockIn/Icon/LockIn/Output_Off.png", 50, 90},
    {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 50, 90},
};

// Expected style for a button whose page is not chosen: the grey background and plain caption,
// with the width filled into %1, so unchosen(35) gives width:35px.
QString unchosen(int width)
{
    return QStringLiteral("QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);"
                          "border-style:none;text-align : center;width:%1px;}")
        .arg(width);
}

// Expected style for the chosen button under the default palette: a lighter background plus the
// caption font settings, again with the width put into %1.
QString chosen(int width)
{
    return QStringLiteral("QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);"
                          "border-style:none;text-align : center;width:%1px;font-size:13px;font-weight:700px;"
                          "font-family:\"Microsoft New Tai Lue\";}")
        .arg(width);
}

} // namespace

class tst_page_button_looks : public QObject
{
    Q_OBJECT

private slots:
    void looks_data();
    void looks();
    void separators_next_to_the_chosen_button_hide_data();
    void separators_next_to_the_chosen_button_hide();
    void palettes_and_widths_data();
    void palettes_and_widths();
};

// Each row names the row of buttons, the button asked about and the chosen page, then the caption,
// icon and style expected; a chosen button shows its caption and on icon, any other an empty
// caption and its off icon.
void tst_page_button_looks::looks_data()
{
    QTest::addColumn<bool>("pxie");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("chosen_page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("style");

    QTest::newRow("Output chosen") << false << 2 << 2 << "&Output" << ":/LockIn/Icon/LockIn/Output_On.png" << chosen(100);
    QTest::newRow("Input while Output") << false << 0 << 2 << "" << ":/LockIn/Icon/LockIn/Input_off.png" << unchosen(35);
    QTest::newRow("Reference chosen") << false << 1 << 1 << "&Reference" << ":/Icon/Icon/Wave_on.png" << chosen(120);
    QTest::newRow("Sample while Demodulator") << false << 4 << 3 << "" << ":/LockIn/Icon/LockIn/Set_off.png"
                                              << unchosen(30);
    QTest::newRow("Input chosen") << false << 0 << 0 << "&Input" << ":/LockIn/Icon/LockIn/Input_On.png" << chosen(80);
    // An index past either end of a row yields an all-empty look rather than a failure: button 5
    // lies past the lock-in row, page -1 before its first button, and page 4 past the PXIe's four.
    QTest::newRow("button outside the row") << false << 5 << 0 << "" << "" << "";
    QTest::newRow("page outside the row") << false << 0 << -1 << "" << "" << "";
    QTest::newRow("PXIe Frequency chosen") << true << 1 << 1 << "&Frequency" << ":/LockIn/Icon/LockIn/Wave_on.png"
                                           << chosen(120);
    QTest::newRow("PXIe Sample while Frequency") << true << 3 << 1 << "" << ":/LockIn/Icon/LockIn/Set_off.png"
                                                 << unchosen(40);
    QTest::newRow("PXIe Output chosen") << true << 2 << 2 << "&Output" << ":/LockIn/Icon/LockIn/Output_On.png"
                                        << chosen(90);
    QTest::newRow("PXIe Input while Sample") << true << 0 << 3 << "" << ":/LockIn/Icon/LockIn/Input_off.png"
                                             << unchosen(50);
    QTest::newRow("PXIe has no fifth page") << true << 0 << 4 << "" << "" << "";
}

void tst_page_button_looks::looks()
{
    QFETCH(bool, pxie);
    QFETCH(int, button);
    QFETCH(int, chosen_page);

    // Without a palette argument the look uses the palette that chosen() and unchosen() spell out.
    const page_button_look look = page_button_look_of(pxie ? pxie_row : lock_in_page_buttons(), button, chosen_page);
    QTEST(look.text, "text");
    QTEST(look.icon, "icon");
    QTEST(look.style, "style");
}

// Separator k lies between buttons k-1 and k, so chosen page p hides separators p and p+1 where
// they exist; page 0 has nothing on its left, and the last page nothing on its right.
void tst_page_button_looks::separators_next_to_the_chosen_button_hide_data()
{
    QTest::addColumn<int>("separators");
    QTest::addColumn<int>("chosen_page");
    QTest::addColumn<QString>("hidden");   // one letter per separator from 1

    QTest::newRow("Input") << 4 << 0 << "H---";
    QTest::newRow("Output") << 4 << 2 << "-HH-";
    QTest::newRow("Sample") << 4 << 4 << "---H";
    QTest::newRow("PXIe Frequency") << 3 << 1 << "HH-";
    QTest::newRow("PXIe Sample") << 3 << 3 << "--H";
}

// Builds one letter per separator so that a mismatch shows every separator's state at once in the
// failure message.
void tst_page_button_looks::separators_next_to_the_chosen_button_hide()
{
    QFETCH(int, separators);
    QFETCH(int, chosen_page);
    QFETCH(QString, hidden);

    QString seen;
    // Separators count from 1, not 0, in step with the letters of the hidden column.
    for (int separator = 1; separator <= separators; ++separator)
        seen += page_separator_hidden(separator, chosen_page) ? QLatin1Char('H') : QLatin1Char('-');
    QCOMPARE(seen, hidden);
}

void tst_page_button_looks::palettes_and_widths_data()
{
    QTest::addColumn<bool>("chopper");     // the chopper's row of two, widths 0; else the PXIe's
    QTest::addColumn<bool>("function");    // the function windows' palette; else the bold lock-in one
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("style");

    // The function windows' rows write their darker text, and the chosen caption in bold.
    QTest::newRow("function, chosen") << false << true << 1
                                      << "QPushButton{background-color: rgb(250, 250, 250);color: rgb(70, 80, 98);"
                                         "border-style:none;text-align : center;width:120px;font-size:13px;"
                                         "font-weight:bold;font-family:\"Microsoft New Tai Lue\";}";
    // The width 40 is the chosen Frequency entry's first number, which every other button takes,
    // as in the looks rows.
    QTest::newRow("function, other") << false << true << 0
                                     << "QPushButton{background-color: rgb(226, 226, 226);color: rgb(70, 80, 98);"
                                        "border-style:none;text-align : center;width:40px;}";
    // A width of 0 leaves the width out, in both looks.
    QTest::newRow("bold lock-in, no width, chosen")
        << true << false << 1
        << "QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);border-style:none;"
           "text-align : center;font-size:13px;font-weight:bold;font-family:\"Microsoft New Tai Lue\";}";
    QTest::newRow("bold lock-in, no width, other")
        << true << false << 0
        << "QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);border-style:none;"
           "text-align : center;}";
}

// Every row here chooses page 1, so the chosen button is Frequency on the PXIe row and Sample on
// the chopper row, and button 0 is the unchosen one.
void tst_page_button_looks::palettes_and_widths()
{
    QFETCH(bool, chopper);
    QFETCH(bool, function);
    QFETCH(int, button);

    // Both numbers are 0 on each button, so neither the chosen nor the unchosen look writes a
    // width property.
    const page_button_row chopper_row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 0, 0},
        {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 0, 0},
    };
    // The last argument picks the palette, replacing the colours and font weight of the default
    // one used in looks.
    const page_button_look look = page_button_look_of(chopper ? chopper_row : pxie_row, button, 1,
                                                      function ? function_page_palette : lock_in_bold_page_palette);
    QTEST(look.style, "style");
}

// QTEST_MAIN creates the application object and runs each private slot, each data slot feeding its
// test one row at a time; the moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(tst_page_button_looks)
#include "tst_page_button_looks.moc"
