#pragma once

// What the tests of every window with a collapsible tool panel check alike.

#include <QAbstractButton>
#include <QApplication>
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
