#pragma once

// The window settings both bias windows share: their form's size, fixed; the title "Debug";
// application-modal; a top-level window whose parent is `parent`; the maker's icon; no help button;
// deleted on close.

#include <QIcon>
#include <QWidget>
#include <QtTest>

inline void check_service_window_settings(const QWidget *window, const QWidget *parent, const QSize &size)
{
    QVERIFY(window);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QCOMPARE(window->windowTitle(), QStringLiteral("Debug"));
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), parent);
    QVERIFY(!(window->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}
