#pragma once

// What the tests of every window with a collapsible tool panel check alike.

#include "form_checks.h"
#include "tool_panel_handles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <functional>

// Hovering a handle colours the tool bar's left edge green; leaving it greys it again. The bar's
// style names the bar widget itself.
inline void check_tool_panel_hover(QWidget *handle, const QWidget *tool_bar)
{
    QEvent hover_enter(QEvent::HoverEnter);
    QApplication::sendEvent(handle, &hover_enter);
    QVERIFY(tool_bar->styleSheet().startsWith(QStringLiteral("QWidget#%1{").arg(tool_bar->objectName())));
    QVERIFY(tool_bar->styleSheet().contains("border-left:2px solid rgb(3, 183, 83)"));
    QEvent hover_leave(QEvent::HoverLeave);
    QApplication::sendEvent(handle, &hover_leave);
    QVERIFY(tool_bar->styleSheet().contains("border-left:2px solid rgb(226, 226, 226)"));
}

// Both handles of `panel` write their own hover rule with `selector`, "QPushButton:hover" or
// "QPushButton::hover".
inline void check_handle_hover_selector(const tool_panel_handles &panel, const QString &selector)
{
    const QString other = selector == QLatin1String("QPushButton:hover") ? QStringLiteral("QPushButton::hover")
                                                                          : QStringLiteral("QPushButton:hover");
    for (const QPushButton *handle : {panel.collapse_button(), panel.expand_button()}) {
        QVERIFY2(handle->styleSheet().contains(selector + QLatin1Char('{')), qPrintable(handle->styleSheet()));
        QVERIFY2(!handle->styleSheet().contains(other + QLatin1Char('{')), qPrintable(handle->styleSheet()));
    }
}

// A press on `handle` toggles the panel (`collapsed` reads whether it is folded); the handle
// itself sees the press (its pressed() signal) only where the window passes the press on.
inline void check_tool_panel_press(QAbstractButton *handle, const std::function<bool()> &collapsed, bool passed_on)
{
    const bool before = collapsed();
    QSignalSpy pressed(handle, &QAbstractButton::pressed);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(collapsed(), !before);
    QCOMPARE(pressed.count(), passed_on ? 1 : 0);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(collapsed(), !before);
}
// A window's tool column of 240 pixels folding and unfolding through its handles: the collapse
// handle in `holder`, the expand handle on the window, hidden. Shown at 1400 x 900: hovering
// lights the edge without taking the event; a press on a handle is taken; folded, a 2-pixel edge
// stays and the expand handle sits at the window's right edge, vertically centred, also after a
// resize; unfolded, the column is 240 pixels wide again with the collapse handle by its middle.
// A window that places the expand handle higher right after folding gives its offset above the
// middle.
inline void check_tool_column_folding(QWidget *window, const tool_panel_handles &panel, QWidget *tool_bar_menu,
                                      const QWidget *holder, int offset_after_collapse = tool_bar_expand_offset)
{
    QPushButton *collapse = panel.collapse_button();
    QPushButton *expand = panel.expand_button();
    QCOMPARE(collapse->parentWidget(), holder);
    QCOMPARE(expand->parentWidget(), window);
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    window->resize(1400, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->size(), QSize(1400, 900));

    check_tool_panel_hover(collapse, tool_bar_menu);
    QEvent hover(QEvent::HoverEnter);
    QVERIFY(!window->eventFilter(expand, &hover));

    QVERIFY(send_mouse(collapse, QEvent::MouseButtonPress, QPoint(5, 5)));
    QVERIFY(panel.collapsed());
    QVERIFY(collapse->isHidden() && !expand->isHidden());
    QTRY_COMPARE(tool_bar_menu->width(), 2);
    QCOMPARE(expand->geometry(), QRect(1400 - 17, 450 - offset_after_collapse, 15, 60));
    window->resize(1500, 1000);
    QTRY_COMPARE(window->height(), 1000);
    QCOMPARE(expand->geometry(), QRect(1500 - 17, 500 - 30, 15, 60));

    QVERIFY(send_mouse(expand, QEvent::MouseButtonPress, QPoint(5, 5)));
    QVERIFY(!panel.collapsed());
    QVERIFY(!collapse->isHidden() && expand->isHidden());
    QTRY_COMPARE(tool_bar_menu->width(), 240);
    QCOMPARE(collapse->geometry(), QRect(0, tool_bar_menu->height() / 2 - 66, 15, 60));
}

