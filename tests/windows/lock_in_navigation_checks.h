#pragma once

// What the tests of the diagram windows (QK5140, 60M) check alike: the page button row, the
// hover look of the tool panel handles, and mouse events sent to the drag handle and the handles.

#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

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

// A row per page button: the page, its caption, its width and the others' while chosen, and the
// separators that hide beside it.
inline void add_page_button_rows()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chosen_width");
    QTest::addColumn<int>("other_width");
    QTest::addColumn<QList<int>>("hidden_separators");
    QTest::newRow("input") << 0 << "&Input" << 80 << 40 << QList<int>{1};
    QTest::newRow("reference") << 1 << "&Reference" << 120 << 30 << QList<int>{1, 2};
    QTest::newRow("output") << 2 << "&Output" << 100 << 35 << QList<int>{2, 3};
    QTest::newRow("demodulator") << 3 << "&Demodulator" << 120 << 30 << QList<int>{3, 4};
    QTest::newRow("sample") << 4 << "&Sample" << 80 << 40 << QList<int>{4};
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

// Hovering a handle colours the tool bar's left edge green; leaving it greys it again.
inline void check_tool_panel_hover(QWidget *handle, const QWidget *tool_bar)
{
    QEvent hover_enter(QEvent::HoverEnter);
    QApplication::sendEvent(handle, &hover_enter);
    QVERIFY(tool_bar->styleSheet().startsWith("QWidget#ToolBar_widget{"));
    QVERIFY(tool_bar->styleSheet().contains("border-left:2px solid rgb(3, 183, 83)"));
    QEvent hover_leave(QEvent::HoverLeave);
    QApplication::sendEvent(handle, &hover_leave);
    QVERIFY(tool_bar->styleSheet().contains("border-left:2px solid rgb(226, 226, 226)"));
}
