#pragma once

// What the tests of the diagram windows (QK5140, 60M, PXIe) check alike: the page button row. The
// hover look of the tool panel handles is tests/common/tool_panel_checks.h's.

#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <array>

inline QString unchosen_page_sheet(int width)
{
    return QString("QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);border-style:none;"
                   "text-align : center;width:%1px;}")
        .arg(width);
}

inline QString chosen_page_sheet(int width)
{
    return QString("QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);border-style:none;"
                   "text-align : center;width:%1px;font-size:13px;font-weight:700px;"
                   "font-family:\"Microsoft New Tai Lue\";}")
        .arg(width);
}

// The width of the chosen page button and that of the others while it is chosen.
struct page_button_widths
{
    int chosen;
    int other;
};

// The lock-in row's widths by page (Input, Reference, Output, Demodulator, Sample).
inline const std::array<page_button_widths, 5> lock_in_page_button_widths{
    {{80, 40}, {120, 30}, {100, 35}, {120, 30}, {80, 40}}};

// A row per page button of the lock-in row: the page, its caption, its width and the others'
// while chosen (by page, from `widths`), and the separators that hide beside it.
inline void add_page_button_rows(const std::array<page_button_widths, 5> &widths = lock_in_page_button_widths)
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chosen_width");
    QTest::addColumn<int>("other_width");
    QTest::addColumn<QList<int>>("hidden_separators");
    const auto row = [&widths](const char *name, int page, const char *text, const QList<int> &hidden) {
        QTest::newRow(name) << page << text << widths[std::size_t(page)].chosen << widths[std::size_t(page)].other
                            << hidden;
    };
    row("input", 0, "&Input", {1});
    row("reference", 1, "&Reference", {1, 2});
    row("output", 2, "&Output", {2, 3});
    row("demodulator", 3, "&Demodulator", {3, 4});
    row("sample", 4, "&Sample", {4});
}

// From another page, then the row's button twice: the same look each time.
inline void check_page_buttons(const QList<QPushButton *> &buttons, const QList<QWidget *> &separators,
                               const QTabWidget *pages)
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(int, chosen_width);
    QFETCH(int, other_width);
    QFETCH(QList<int>, hidden_separators);

    buttons[(page + 2) % buttons.size()]->click();
    for (int round = 0; round < 2; ++round) {
        buttons[page]->click();
        QCOMPARE(pages->currentIndex(), page);
        for (int b = 0; b < buttons.size(); ++b) {
            QCOMPARE(buttons[b]->text(), b == page ? text : QString());
            QCOMPARE(buttons[b]->styleSheet(),
                     b == page ? chosen_page_sheet(chosen_width) : unchosen_page_sheet(other_width));
        }
        for (int s = 0; s < separators.size(); ++s)
            QCOMPARE(separators[s]->isHidden(), hidden_separators.contains(s + 1));
    }
}
