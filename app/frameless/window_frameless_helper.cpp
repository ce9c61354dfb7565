/*
 * Backs the QML frameless helper: it keeps the draggable and maximised margins, the title-bar
 * height and the include and exclude item sets in a private tester, and once the QML component is
 * complete it finds the window holding it and attaches a NativeWindowHelper with that tester. The
 * native helper then reads the margins from the tester and calls its hitTest, which runs
 * TitleBarTest::quickItemDrags over the window's items. Setters emit their change signal only when
 * the value differs, scaleFactorChanged is forwarded from the native helper, and the button
 * actions do nothing until a window is found.
 */
#include "window_frameless_helper.h"

#include "frameless_tester_base_p.h"
#include "native_window_geometry.h"
#include "native_window_helper.h"
#include "native_window_tester.h"
#include "title_bar_test.h"

#include <QMargins>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

// The tester handed to NativeWindowHelper; margins, height, item sets and toggleMaximized come
// from FramelessTesterBase, and only the title-bar test here is Qt Quick specific.
class WindowFramelessHelperPrivate : public FramelessTesterBase<QQuickItem>
{
public:
    bool hitTest(const QPoint &pos) const override
    {
        return TitleBarTest::quickItemDrags(window, pos, titleBarHeight, scaleFactor(), includeItems,
                                            excludeItems);
    }

    // Guarded pointer: it reads null once the window is destroyed, so the button actions then do
    // nothing.
    QPointer<QQuickWindow> window;
};

namespace {

using Notify = void (WindowFramelessHelper::*)();

// Shared setter: an equal value neither stores nor emits, so a binding sees one change signal per
// real change.
void store(WindowFramelessHelper *helper, int &field, int value, Notify notify)
{
    if (field == value)
        return;
    field = value;
    emit (helper->*notify)();
}

// Same rule for one side of a QMargins, chosen by its getter and setter: setTopDraggableMargin(8)
// on a top of 8 emits nothing, on a top of 6 stores 8 and emits topDraggableMarginChanged.
void storeMargin(WindowFramelessHelper *helper, QMargins &margins, int (QMargins::*get)() const,
                 void (QMargins::*set)(int), int value, Notify notify)
{
    if ((margins.*get)() == value)
        return;
    (margins.*set)(value);
    emit (helper->*notify)();
}

// The window whose content holds object. An item declared in a Window keeps the window object,
// not the window's root item, as its QObject parent; so the first item on the way up that is
// placed in a window tells the window.
QQuickWindow *windowHolding(QObject *object)
{
    for (; object; object = object->parent()) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item && item->window())
            return item->window();
    }
    return nullptr;
}

} // namespace

WindowFramelessHelper::WindowFramelessHelper(QObject *parent)
    : QObject(parent), d(std::make_unique<WindowFramelessHelperPrivate>())
{
}

WindowFramelessHelper::~WindowFramelessHelper() = default;

int WindowFramelessHelper::topDraggableMargin() const { return d->draggable.top(); }
int WindowFramelessHelper::leftDraggableMargin() const { return d->draggable.left(); }
int WindowFramelessHelper::rightDraggableMargin() const { return d->draggable.right(); }
int WindowFramelessHelper::bottomDraggableMargin() const { return d->draggable.bottom(); }

void WindowFramelessHelper::setTopDraggableMargin(int value)
{
    storeMargin(this, d->draggable, &QMargins::top, &QMargins::setTop, value,
                &WindowFramelessHelper::topDraggableMarginChanged);
}

void WindowFramelessHelper::setLeftDraggableMargin(int value)
{
    storeMargin(this, d->draggable, &QMargins::left, &QMargins::setLeft, value,
                &WindowFramelessHelper::leftDraggableMarginChanged);
}

void WindowFramelessHelper::setRightDraggableMargin(int value)
{
    storeMargin(this, d->draggable, &QMargins::right, &QMargins::setRight, value,
                &WindowFramelessHelper::rightDraggableMarginChanged);
}

void WindowFramelessHelper::setBottomDraggableMargin(int value)
{
    storeMargin(this, d->draggable, &QMargins::bottom, &QMargins::setBottom, value,
                &WindowFramelessHelper::bottomDraggableMarginChanged);
}

int WindowFramelessHelper::topMaximizedMargin() const { return d->maximized.top(); }
int WindowFramelessHelper::leftMaximizedMargin() const { return d->maximized.left(); }
int WindowFramelessHelper::rightMaximizedMargin() const { return d->maximized.right(); }
int WindowFramelessHelper::bottomMaximizedMargin() const { return d->maximized.bottom(); }

void WindowFramelessHelper::setTopMaximizedMargin(int value)
{
    storeMargin(this, d->maximized, &QMargins::top, &QMargins::setTop, value,
                &WindowFramelessHelper::topMaximizedMarginChanged);
}

void WindowFramelessHelper::setLeftMaximizedMargin(int value)
{
    storeMargin(this, d->maximized, &QMargins::left, &QMargins::setLeft, value,
                &WindowFramelessHelper::leftMaximizedMarginChanged);
}

void WindowFramelessHelper::setRightMaximizedMargin(int value)
{
    storeMargin(this, d->maximized, &QMargins::right, &QMargins::setRight, value,
                &WindowFramelessHelper::rightMaximizedMarginChanged);
}

void WindowFramelessHelper::setBottomMaximizedMargin(int value)
{
    storeMargin(this, d->maximized, &QMargins::bottom, &QMargins::setBottom, value,
                &WindowFramelessHelper::bottomMaximizedMarginChanged);
}

int WindowFramelessHelper::titleBarHeight() const
{
    return d->titleBarHeight;
}

void WindowFramelessHelper::setTitleBarHeight(int value)
{
    store(this, d->titleBarHeight, value, &WindowFramelessHelper::titleBarHeightChanged);
}

double WindowFramelessHelper::scaleFactor() const
{
    return d->scaleFactor();
}

void WindowFramelessHelper::classBegin()
{
}

// Runs after QML has set the properties and the parent; when no item on the way up is placed in a
// window, the helper stays inactive.
void WindowFramelessHelper::componentComplete()
{
    d->window = windowHolding(parent());
    if (!d->window)
        return;
    // The private part is the tester; the native helper is a child of the window it serves.
    d->nativeHelper = new NativeWindowHelper(d->window, d.get());
    connect(d->nativeHelper, &NativeWindowHelper::scaleFactorChanged, this,
            &WindowFramelessHelper::scaleFactorChanged);
    // The native helper's first scale factor came before this connection, so a factor other than 1
    // is announced here once.
    if (!NativeWindowGeometry::sameScaleFactor(d->nativeHelper->scaleFactor(), 1.0))
        emit scaleFactorChanged();
}

// The sets hold the items as given: adding an item twice has no further effect, and removing an
// absent one does nothing.
void WindowFramelessHelper::addIncludeItem(QQuickItem *item)
{
    d->includeItems.insert(item);
}

void WindowFramelessHelper::removeIncludeItem(QQuickItem *item)
{
    d->includeItems.remove(item);
}

void WindowFramelessHelper::addExcludeItem(QQuickItem *item)
{
    d->excludeItems.insert(item);
}

void WindowFramelessHelper::removeExcludeItem(QQuickItem *item)
{
    d->excludeItems.remove(item);
}

void WindowFramelessHelper::triggerMinimizeButtonAction()
{
    if (d->window)
        d->window->setWindowStates((d->window->windowStates() & ~Qt::WindowActive) | Qt::WindowMinimized);
}

void WindowFramelessHelper::triggerMaximizeButtonAction()
{
    if (d->window)
        d->toggleMaximized(d->window.data(), d->window->visibility() == QWindow::Maximized);
}

void WindowFramelessHelper::triggerCloseButtonAction()
{
    if (d->window)
        d->window->close();
}

// Must run before a QML engine loads a document that imports the module.
void registerWindowFramelessHelperType()
{
    qmlRegisterType<WindowFramelessHelper>("Norvane.Window", 1, 0, "FramelessHelper");
}
