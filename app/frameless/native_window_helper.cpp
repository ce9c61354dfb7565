/*
 * The platform-independent part of NativeWindowHelper. The public object forwards to a private
 * object that holds the window, the tester, the scale factor and the last styled handle. On a
 * frameless window, construction starts the platform layer, watches the window's events and styles
 * any existing handle. Each new handle, arriving through Show or SurfaceCreated, is registered
 * with NativeWindowFilter and styled once. A destroyed surface unregisters the handle. Margins
 * read from the tester are scaled by the current factor.
 */
#include "native_window_helper.h"

#include "native_window_filter.h"
#include "native_window_helper_p.h"
#include "native_window_tester.h"

#include <QPlatformSurfaceEvent>
#include <QScreen>

using namespace NativeWindowGeometry;

NativeWindowHelperPrivate::NativeWindowHelperPrivate(NativeWindowHelper *owner, QWindow *window,
                                                     NativeWindowTester *tester)
    : owner(owner), window(window), tester(tester)
{
    // Takes the screen's devicePixelRatio without a signal, and FramelessHelper reports it
    // instead.
    if (window && window->screen())
        scaleFactor = window->screen()->devicePixelRatio();
}

NativeWindowHelperPrivate::~NativeWindowHelperPrivate()
{
    // The window may be half destroyed here: it is used only as the registry's key.
    if (window)
        NativeWindowFilter::deliver(window, nullptr);
}

QMargins NativeWindowHelperPrivate::draggableMargins() const
{
    // With the tester detached the margins are empty.
    return tester ? scaledMargins(tester->draggableMargins(), scaleFactor) : QMargins();
}

QMargins NativeWindowHelperPrivate::maximizedMargins() const
{
    return tester ? scaledMargins(tester->maximizedMargins(), scaleFactor) : QMargins();
}

bool NativeWindowHelperPrivate::titleBarContains(const QPoint &windowPos) const
{
    // With no tester every point counts as title bar.
    return !tester || tester->hitTest(windowPos);
}

bool NativeWindowHelperPrivate::resizableBothWays() const
{
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    return resizableHorizontally(minimum, maximum) && resizableVertically(minimum, maximum);
}

void NativeWindowHelperPrivate::setScaleFactor(double factor)
{
    // The tolerant comparison keeps rounding noise from emitting scaleFactorChanged.
    if (sameScaleFactor(factor, scaleFactor))
        return;
    scaleFactor = factor;
    emit owner->scaleFactorChanged(factor);
}

void NativeWindowHelperPrivate::updateWindowStyle()
{
    // Without a platform window nothing happens, since winId() would create one.
    if (!window->handle())
        return;
    const WId handle = window->winId();
    // A repeated Show on the same handle neither registers nor styles again. Registration comes
    // before styling, so the filter routes the handle's messages from then on.
    if (handle == 0 || handle == styledHandle)
        return;
    styledHandle = handle;
    NativeWindowFilter::deliver(window, owner);
    applyPlatformStyle(handle);
}

void NativeWindowHelperPrivate::forgetHandle()
{
    // A handle that is destroyed may be given to another window later.
    NativeWindowFilter::deliver(window, nullptr);
    // Clearing the handle makes the next SurfaceCreated register again, even if the same value
    // comes back.
    styledHandle = 0;
}

NativeWindowHelper::NativeWindowHelper(QWindow *window, NativeWindowTester *tester)
    : QObject(window), d(std::make_unique<NativeWindowHelperPrivate>(this, window, tester))
{
    Q_ASSERT_X(window, "NativeWindowHelper", "a window is required");
    // Release builds continue past a null window. Then, as for a window without the frameless
    // flag, the helper stays idle: no event filter and no registration.
    if (!window || !(window->flags() & Qt::FramelessWindowHint))
        return;
    d->startPlatformLayer();
    window->installEventFilter(this);
    // Covers a window whose platform surface already exists, since no SurfaceCreated will follow
    // for it.
    d->updateWindowStyle();
}

NativeWindowHelper::~NativeWindowHelper() = default;

double NativeWindowHelper::scaleFactor() const
{
    return d->scaleFactor;
}

void NativeWindowHelper::setTester(NativeWindowTester *tester)
{
    d->tester = tester;
}

void NativeWindowHelper::showMaximized()
{
    d->showMaximized();
}

void NativeWindowHelper::showNormal()
{
    d->showNormal();
}

bool NativeWindowHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        d->updateWindowStyle();
        break;
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceCreated)
            d->updateWindowStyle();
        else
            d->forgetHandle();
        break;
    default:
        // The platform layer's answer decides whether the event is consumed.
        return d->filterPlatformEvent(event);
    }
    return false;
}
