/*
 * Tests WindowFramelessHelper as a QML type inside a frameless QQuickWindow. Most tests build the
 * window from windowSource through create() and showWindow(); showWindow() keeps the root object
 * in `root`, so each test replaces the window of the one before it. The tests cover use without a
 * window, change-only notification from every margin and title-bar setter, attachment of a
 * NativeWindowHelper to the window, and dragging in the title strip with excluded and re-included
 * items. They also drive the maximise, restore, minimise and close actions.
 */
#include "recording_window_mover.h"
#include "window_frameless_helper.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A frameless window whose 40-pixel title strip holds a button item and, inside an excluded
// container, an item that is included again.
const char *const windowSource = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Norvane.Window 1.0
Window {
    width: 640; height: 480
    flags: Qt.Window | Qt.FramelessWindowHint
    Item {
        width: 640; height: 40
        FramelessHelper { objectName: "helper"; titleBarHeight: 40 }
        Rectangle { objectName: "button"; x: 500; width: 60; height: 30 }
        Item {
            objectName: "container"; x: 200; width: 200; height: 40
            Rectangle { objectName: "included"; x: 100; width: 50; height: 40 }
        }
    }
}
)";

} // namespace

class tst_window_frameless_helper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void instantiates_from_qml_without_a_window();
    void setters_notify_only_on_change_data();
    void setters_notify_only_on_change();
    void attaches_to_its_window();
    void title_strip_drags_except_excluded_items_data();
    void title_strip_drags_except_excluded_items();
    void maximise_restore_and_minimise();

private:
    std::unique_ptr<QObject> create(const QByteArray &source);
    QQuickWindow *showWindow();

    QQmlEngine engine;
    std::unique_ptr<QObject> root;
};

void tst_window_frameless_helper::initTestCase()
{
    // The software scene graph lets the windows show and be exposed without a hardware graphics
    // context.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Registers the QML type that the sources import as Norvane.Window 1.0.
    registerWindowFramelessHelperType();
}

// Returns null when the component fails, after printing the component's errors so the failing
// QVERIFY has a cause.
std::unique_ptr<QObject> tst_window_frameless_helper::create(const QByteArray &source)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}

QQuickWindow *tst_window_frameless_helper::showWindow()
{
    root = create(windowSource);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return nullptr;
    window->setPosition(100, 100);
    window->show();
    // Null when the window is never exposed, so the callers' QVERIFY fails instead of sending
    // input to an unshown window.
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// With no window to act on, the scale factor is 1 and the three button actions return without
// crashing.
void tst_window_frameless_helper::instantiates_from_qml_without_a_window()
{
    const std::unique_ptr<QObject> object = create("import Norvane.Window 1.0\nFramelessHelper {}");
    auto *helper = qobject_cast<WindowFramelessHelper *>(object.get());
    QVERIFY(helper);
    QCOMPARE(helper->scaleFactor(), 1.0);
    helper->triggerMinimizeButtonAction();
    helper->triggerMaximizeButtonAction();
    helper->triggerCloseButtonAction();
}

void tst_window_frameless_helper::setters_notify_only_on_change_data()
{
    QTest::addColumn<QByteArray>("property");
    for (const char *name : {"topDraggableMargin", "leftDraggableMargin", "rightDraggableMargin",
                             "bottomDraggableMargin", "topMaximizedMargin", "leftMaximizedMargin",
                             "rightMaximizedMargin", "bottomMaximizedMargin", "titleBarHeight"})
        QTest::newRow(name) << QByteArray(name);
}

// Each property is set to 7 twice: only the first set may emit its notify signal.
// titleBarHeightChanged must fire only on the titleBarHeight row, so no margin setter emits it.
void tst_window_frameless_helper::setters_notify_only_on_change()
{
    QFETCH(QByteArray, property);
    WindowFramelessHelper helper;
    const QMetaObject *meta = helper.metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
    QVERIFY(metaProperty.hasNotifySignal());
    QSignalSpy notified(&helper, metaProperty.notifySignal());
    QSignalSpy others(&helper, SIGNAL(titleBarHeightChanged()));

    QVERIFY(helper.setProperty(property, 7));
    QVERIFY(helper.setProperty(property, 7));
    QCOMPARE(notified.count(), 1);
    QCOMPARE(helper.property(property).toInt(), 7);
    QCOMPARE(others.count(), property == "titleBarHeight" ? 1 : 0);
}

void tst_window_frameless_helper::attaches_to_its_window()
{
    root = create(windowSource);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    // Building the helper inside a window gives that window a NativeWindowHelper child.
    QVERIFY(window->findChild<NativeWindowHelper *>());
    auto *helper = root->findChild<WindowFramelessHelper *>(QStringLiteral("helper"));
    QVERIFY(helper);
    QCOMPARE(helper->scaleFactor(), 1.0);
    QCOMPARE(helper->titleBarHeight(), 40);
}

void tst_window_frameless_helper::title_strip_drags_except_excluded_items_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("moves");

    // The strip covers y 0 to 39 because titleBarHeight is 40, and x 100 lies outside every child
    // item.
    QTest::newRow("bare title strip at y 39") << QPoint(100, 39) << 1;
    QTest::newRow("y 40 is below the strip") << QPoint(100, 40) << 0;
    // The button covers x 500 to 560, and the container covers x 200 to 400.
    QTest::newRow("excluded button") << QPoint(520, 10) << 0;
    QTest::newRow("excluded container") << QPoint(250, 10) << 0;
    // The included rectangle sits at x 100 inside the container at x 200, so it covers window x
    // 300 to 350. Point 320 lies there, and the re-inclusion wins over the container's exclusion.
    QTest::newRow("included inside the excluded container") << QPoint(320, 10) << 1;
}

void tst_window_frameless_helper::title_strip_drags_except_excluded_items()
{
    QQuickWindow *window = showWindow();
    QVERIFY(window);
    auto *helper = root->findChild<WindowFramelessHelper *>(QStringLiteral("helper"));
    helper->addExcludeItem(root->findChild<QQuickItem *>(QStringLiteral("button")));
    helper->addExcludeItem(root->findChild<QQuickItem *>(QStringLiteral("container")));
    helper->addIncludeItem(root->findChild<QQuickItem *>(QStringLiteral("included")));
    // The recording mover counts the window moves that the helper starts, and the expected count
    // per row is 0 or 1.
    RecordingWindowMover *mover = installRecordingMover(window);
    QVERIFY(mover);

    QFETCH(QPoint, point);
    dragInWindow(window, point, QPoint(30, 30));
    QTEST(mover->moves, "moves");
}

void tst_window_frameless_helper::maximise_restore_and_minimise()
{
    QQuickWindow *window = showWindow();
    QVERIFY(window);
    auto *helper = root->findChild<WindowFramelessHelper *>(QStringLiteral("helper"));

    helper->triggerMaximizeButtonAction();
    QCOMPARE(window->visibility(), QWindow::Maximized);
    helper->triggerMaximizeButtonAction();
    QCOMPARE(window->visibility(), QWindow::Windowed);

    // Minimising a maximised window keeps the maximised state alongside the minimised one.
    helper->triggerMaximizeButtonAction();
    helper->triggerMinimizeButtonAction();
    QCOMPARE(window->windowStates(), Qt::WindowMaximized | Qt::WindowMinimized);

    // The close action hides the window.
    helper->triggerCloseButtonAction();
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(tst_window_frameless_helper)
#include "tst_window_frameless_helper.moc"
