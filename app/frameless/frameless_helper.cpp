/*
 * Widget-side frameless handling. FramelessHelper keeps its settings in a FramelessHelperPrivate,
 * and that object is the NativeWindowTester the native helper queries for margins and title-bar
 * hits. Setters only store values, so the native layer sees them at its next query. The event
 * filter on the window makes one NativeWindowHelper once the window has a native handle and a
 * QWindow, forwards its scale-factor signal, and turns window-state changes into maximizedChanged.
 * The button actions act on the guarded window and do nothing once it is gone.
 */
#include "frameless_helper.h"

#include "frameless_tester_base_p.h"
#include "native_window_geometry.h"
#include "native_window_helper.h"
#include "native_window_tester.h"
#include "title_bar_test.h"

#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

class FramelessHelperPrivate : public FramelessTesterBase<QWidget>
{
public:
    explicit FramelessHelperPrivate(QWidget *window) : window(window) {}

    // Takes window-local points. TitleBarTest decides with the unscaled title-bar height, the
    // current scale factor and the include and exclude sets.
    bool hitTest(const QPoint &pos) const override
    {
        return TitleBarTest::widgetDrags(window, pos, titleBarHeight, scaleFactor(), includeItems,
                                         excludeItems);
    }

    QPointer<QWidget> window;
    // The last reported state, so maximizedChanged fires only on a real change.
    bool isMaximized = false;
};

FramelessHelper::FramelessHelper(QWidget *window)
    : QObject(window), d(std::make_unique<FramelessHelperPrivate>(window))
{
    // With no window there is no filter, so no native helper is ever made.
    if (window)
        window->installEventFilter(this);
}

FramelessHelper::~FramelessHelper() = default;

void FramelessHelper::setDraggableMargins(int left, int top, int right, int bottom)
{
    setDraggableMargins(QMargins(left, top, right, bottom));
}

void FramelessHelper::setDraggableMargins(const QMargins &margins)
{
    d->draggable = margins;
}

QMargins FramelessHelper::draggableMargins() const
{
    return d->draggable;
}

void FramelessHelper::setMaximizedMargins(int left, int top, int right, int bottom)
{
    setMaximizedMargins(QMargins(left, top, right, bottom));
}

void FramelessHelper::setMaximizedMargins(const QMargins &margins)
{
    d->maximized = margins;
}

QMargins FramelessHelper::maximizedMargins() const
{
    return d->maximized;
}

void FramelessHelper::setTitleBarHeight(int value)
{
    // Setting the same height again emits nothing.
    if (value == d->titleBarHeight)
        return;
    d->titleBarHeight = value;
    emit titleBarHeightChanged(value);
}

int FramelessHelper::titleBarHeight() const
{
    return d->titleBarHeight;
}

void FramelessHelper::addIncludeItem(QWidget *item)
{
    // A set, so adding a widget twice keeps one entry, and removing one never added does nothing.
    d->includeItems.insert(item);
}

void FramelessHelper::removeIncludeItem(QWidget *item)
{
    d->includeItems.remove(item);
}

void FramelessHelper::addExcludeItem(QWidget *item)
{
    d->excludeItems.insert(item);
}

void FramelessHelper::removeExcludeItem(QWidget *item)
{
    d->excludeItems.remove(item);
}

double FramelessHelper::scaleFactor() const
{
    // Stays 1.0 until the native helper exists.
    return d->scaleFactor();
}

bool FramelessHelper::isMaximized() const
{
    return d->isMaximized;
}

void FramelessHelper::triggerMinimizeButtonAction()
{
    if (d->window)
        d->window->showMinimized();
}

void FramelessHelper::triggerMaximizeButtonAction()
{
    if (d->window)
        d->toggleMaximized(d->window.data(), d->window->windowState() & Qt::WindowMaximized);
}

void FramelessHelper::triggerCloseButtonAction()
{
    if (d->window)
        d->window->close();
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->window)
        return QObject::eventFilter(watched, event);

    if (event->type() == QEvent::WindowStateChange) {
        // Every change passes here, whether made by the window, a double click or the system.
        const bool maximized = d->window->windowState() & Qt::WindowMaximized;
        if (maximized != d->isMaximized) {
            d->isMaximized = maximized;
            emit maximizedChanged(maximized);
        }
    } else if (event->type() == QEvent::WinIdChange && !d->nativeHelper && d->window->internalWinId()
               && d->window->windowHandle()) {
        d->nativeHelper = new NativeWindowHelper(d->window->windowHandle(), d.get());
        connect(d->nativeHelper, &NativeWindowHelper::scaleFactorChanged, this,
                &FramelessHelper::scaleFactorChanged);
        // Before the helper existed, scaleFactor() answered 1.0. If the screen's factor differs,
        // listeners hear it now, because the helper set it at construction without a signal.
        const double factor = d->nativeHelper->scaleFactor();
        if (!NativeWindowGeometry::sameScaleFactor(factor, 1.0))
            emit scaleFactorChanged(factor);
    }
    // Returns false so the window still handles every event.
    return false;
}
