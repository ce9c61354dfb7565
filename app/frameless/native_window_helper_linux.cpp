// The frameless window layer of the platforms other than Windows: the helper watches the
// window's mouse events, hands moves and resizes to the window manager and does them itself
// when no window manager takes them (a bare X server, for one).
#include <QtGlobal>

#ifndef Q_OS_WIN

#include "native_window_helper.h"
#include "native_window_helper_p.h"
#include "system_window_mover.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>

#include <utility>

using namespace NativeWindowGeometry;

namespace {

// Width of the resize zones where the tester asks for none.
constexpr int FallbackFrameWidth = 4;

Qt::CursorShape resizeCursor(HitCode code)
{
    switch (code) {
    case HitCode::Left:
    case HitCode::Right:
        return Qt::SizeHorCursor;
    case HitCode::Top:
    case HitCode::Bottom:
        return Qt::SizeVerCursor;
    case HitCode::TopLeft:
    case HitCode::BottomRight:
        return Qt::SizeFDiagCursor;
    case HitCode::TopRight:
    case HitCode::BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

bool isResize(HitCode code)
{
    return resizeEdges(code) != Qt::Edges();
}

} // namespace

void NativeWindowHelperPrivate::startPlatformLayer()
{
    mover = std::make_unique<PlatformWindowMover>();
    QObject::connect(window, &QWindow::screenChanged, owner, [this](QScreen *screen) {
        setScaleFactor(screen ? screen->devicePixelRatio() : 1.0);
    });
}

QRect NativeWindowHelperPrivate::availableGeometry() const
{
    return window->screen() ? window->screen()->availableGeometry() : QRect();
}

// A window without the frameless flag has no mover: it maximises as any other.
void NativeWindowHelperPrivate::showMaximized()
{
    if (!mover) {
        window->showMaximized();
        return;
    }
    if (!(window->windowStates() & Qt::WindowMaximized))
        normalGeometry = window->geometry();
    mover->showMaximized(window, maximizedGeometry(availableGeometry(), maximizedMargins()));
}

void NativeWindowHelperPrivate::showNormal()
{
    const QRect normal = std::exchange(normalGeometry, QRect());
    if (mover)
        mover->showNormal(window, normal);
    else
        window->showNormal();
}

void NativeWindowHelperPrivate::applyPlatformStyle(WId)
{
    // The window keeps what Qt gives a frameless window here; there is no frame to restyle.
}

bool NativeWindowHelperPrivate::filterPlatformEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePressed(static_cast<const QMouseEvent &>(*event));
    case QEvent::MouseMove:
        return mouseMoved(static_cast<const QMouseEvent &>(*event));
    case QEvent::MouseButtonRelease:
        return mouseReleased(static_cast<const QMouseEvent &>(*event));
    case QEvent::MouseButtonDblClick:
        return mouseDoubleClicked(static_cast<const QMouseEvent &>(*event));
    case QEvent::Leave:
        restoreCursor();
        return false;
    default:
        return false;
    }
}

HitCode NativeWindowHelperPrivate::edgeZoneAt(const QPoint &windowPos) const
{
    // A maximised window has no resize edges (on Windows they lie beyond the work area).
    if (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return HitCode::Nowhere;
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    const QMargins zones = resizeZones(draggableMargins(), QSize(FallbackFrameWidth, FallbackFrameWidth));
    return edgeHitCode(windowPos, QRect(QPoint(0, 0), window->size()), zones,
                       resizableHorizontally(minimum, maximum), resizableVertically(minimum, maximum));
}

HitCode NativeWindowHelperPrivate::hitCodeAt(const QPoint &windowPos) const
{
    const HitCode edge = edgeZoneAt(windowPos);
    if (edge != HitCode::Nowhere)
        return edge;
    return titleBarContains(windowPos) ? HitCode::Caption : HitCode::Client;
}

bool NativeWindowHelperPrivate::mousePressed(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return drag != Drag::None;
    drag = Drag::None;
    const HitCode code = hitCodeAt(event.pos());
    if (code == HitCode::Client)
        return false;
    pressGlobalPos = event.globalPos();
    pressGeometry = window->geometry();
    if (code == HitCode::Caption) {
        drag = Drag::Pending;
        return true;
    }
    dragEdges = resizeEdges(code);
    drag = mover->startResize(window, dragEdges) ? Drag::Swallowing : Drag::Resizing;
    return true;
}

bool NativeWindowHelperPrivate::mouseMoved(const QMouseEvent &event)
{
    // Without the left button the drag is over, its release gone to the window manager.
    if (!(event.buttons() & Qt::LeftButton))
        drag = Drag::None;
    if (drag == Drag::None)
        return event.buttons() == Qt::NoButton && hovered(event.pos());
    if (drag == Drag::Swallowing)
        return true;

    const QPoint delta = event.globalPos() - pressGlobalPos;
    if (drag == Drag::Pending) {
        if (delta.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return true;
        if (mover->startMove(window)) {
            drag = Drag::Swallowing;
            return true;
        }
        drag = Drag::Moving;
    }
    if (drag == Drag::Moving)
        window->setPosition(pressGeometry.topLeft() + delta);
    else
        window->setGeometry(resizedGeometry(pressGeometry, dragEdges, delta, window->minimumSize(),
                                            window->maximumSize()));
    return true;
}

bool NativeWindowHelperPrivate::mouseReleased(const QMouseEvent &event)
{
    if (drag == Drag::None)
        return false;
    if (event.button() == Qt::LeftButton)
        drag = Drag::None;
    return true;
}

bool NativeWindowHelperPrivate::mouseDoubleClicked(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return drag != Drag::None;
    const HitCode code = hitCodeAt(event.pos());
    if (code == HitCode::Client)
        return false;
    drag = Drag::Swallowing;
    // A double click on the title bar maximises or restores, unless the size is fixed.
    if (code == HitCode::Caption && resizableBothWays()) {
        if (window->windowStates() & Qt::WindowMaximized)
            showNormal();
        else
            showMaximized();
    }
    return true;
}

bool NativeWindowHelperPrivate::hovered(const QPoint &windowPos)
{
    const HitCode code = edgeZoneAt(windowPos);
    if (!isResize(code)) {
        restoreCursor();
        return false;
    }
    if (!resizeCursorShown) {
        cursorBeforeResize = window->cursor();
        resizeCursorShown = true;
    }
    window->setCursor(resizeCursor(code));
    return true;
}

void NativeWindowHelperPrivate::restoreCursor()
{
    if (!resizeCursorShown)
        return;
    resizeCursorShown = false;
    window->setCursor(cursorBeforeResize);
}

void NativeWindowHelper::setSystemMover(std::unique_ptr<SystemWindowMover> mover)
{
    d->mover = mover ? std::move(mover) : std::make_unique<PlatformWindowMover>();
}

#endif // !Q_OS_WIN
