// The frameless window layer of Windows: the helper answers the window's non-client messages.
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "native_window_helper.h"
#include "native_window_helper_p.h"

#include <QOperatingSystemVersion>
#include <QScreen>

#include <qt_windows.h>
#include <dwmapi.h>
#include <windowsx.h>

#include <cmath>

#ifdef _MSC_VER
#pragma comment(lib, "dwmapi")
#endif

#ifndef WM_DPICHANGED
// Defined here only for SDK headers that do not declare the DPI-change message, so handleMessage
// can switch on it either way.
#define WM_DPICHANGED 0x02E0
#endif

using namespace NativeWindowGeometry;

namespace {

// True only when the DWM call succeeds and reports composition on; a failed call counts as off, so
// applyPlatformStyle then leaves out WS_CAPTION and the frame extension, and WM_NCACTIVATE is
// answered here instead of by default handling.
bool compositionEnabled()
{
    BOOL enabled = FALSE;
    return SUCCEEDED(DwmIsCompositionEnabled(&enabled)) && enabled;
}

// On Windows a WId is the window's HWND, so this only reinterprets the value.
HWND hwndOf(WId handle)
{
    return reinterpret_cast<HWND>(handle);
}

// The system's sizing border, passed to resizeZones as the fallback where the tester's draggable
// margins give none, as FallbackFrameWidth is on the other platforms.
QSize systemSizingFrame()
{
    return QSize(GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME));
}

// A null result slot is skipped rather than written, so callers may pass none.
void setResult(long *result, long value)
{
    if (result)
        *result = value;
}

} // namespace

void NativeWindowHelperPrivate::startPlatformLayer()
{
    // Messages reach the helper through NativeWindowFilter.
}

// Nothing goes through Qt events here; each decision is made in handleMessage, so every event
// passes on.
bool NativeWindowHelperPrivate::filterPlatformEvent(QEvent *)
{
    return false;
}

// Called once per handle through updateWindowStyle; before Windows 8 the style stays as Qt set it.
void NativeWindowHelperPrivate::applyPlatformStyle(WId handle)
{
    if (QOperatingSystemVersion::current() < QOperatingSystemVersion::Windows8)
        return;
    const bool composition = compositionEnabled();
    const Qt::WindowFlags flags = window->flags();
    // WS_THICKFRAME keeps the system resize border, and WS_CAPTION is added only when composition
    // is on.
    DWORD style = WS_POPUP | WS_THICKFRAME;
    if (composition)
        style |= WS_CAPTION;
    // Without CustomizeWindowHint all three boxes are on; with it each follows its own hint, e.g.
    // CustomizeWindowHint | WindowMinimizeButtonHint gives WS_POPUP | WS_THICKFRAME |
    // WS_MINIMIZEBOX, plus WS_CAPTION under composition.
    if (flags.testFlag(Qt::CustomizeWindowHint)) {
        if (flags.testFlag(Qt::WindowSystemMenuHint))
            style |= WS_SYSMENU;
        if (flags.testFlag(Qt::WindowMinimizeButtonHint))
            style |= WS_MINIMIZEBOX;
        if (flags.testFlag(Qt::WindowMaximizeButtonHint))
            style |= WS_MAXIMIZEBOX;
    } else {
        style |= WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    }

    const HWND hwnd = hwndOf(handle);
    // Only these bits are replaced; every other bit of the current style is kept.
    const DWORD replaced = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const DWORD current = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>((current & ~replaced) | style));
    // SWP_FRAMECHANGED makes Windows recompute the frame for the new style, sending WM_NCCALCSIZE;
    // the other flags keep position, size and z-order untouched.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    if (composition) {
        // One pixel of DWM frame on each side, extended only when composition is on.
        const MARGINS frame = {1, 1, 1, 1};
        DwmExtendFrameIntoClientArea(hwnd, &frame);
    }
}

QRect NativeWindowHelperPrivate::availableGeometry() const
{
    MONITORINFO info;
    info.cbSize = sizeof(info);
    // Work area of the monitor nearest the styled handle; Qt's screen is asked only when Windows
    // gives no monitor information.
    const HMONITOR monitor = MonitorFromWindow(hwndOf(styledHandle), MONITOR_DEFAULTTONEAREST);
    if (monitor && GetMonitorInfoW(monitor, &info)) {
        const RECT &work = info.rcWork;
        // RECT's right and bottom are exclusive, QRect's corner inclusive: rcWork {0, 0, 1920,
        // 1040} becomes a 1920x1040 QRect from (0, 0) to (1919, 1039).
        return QRect(QPoint(work.left, work.top), QPoint(work.right - 1, work.bottom - 1));
    }
    return window->screen() ? window->screen()->availableGeometry() : QRect();
}

// Windows maximises to what WM_GETMINMAXINFO answers: the work area and the maximised margins.
void NativeWindowHelperPrivate::showMaximized()
{
    window->showMaximized();
}

void NativeWindowHelperPrivate::showNormal()
{
    window->showNormal();
}

// Reads the native placement of the styled handle; false while the window has no platform handle
// or none has been styled yet.
bool NativeWindowHelperPrivate::isMaximized() const
{
    if (!window->handle() || styledHandle == 0)
        return false;
    WINDOWPLACEMENT placement;
    placement.length = sizeof(placement);
    return GetWindowPlacement(hwndOf(styledHandle), &placement) && placement.showCmd == SW_SHOWMAXIMIZED;
}

int NativeWindowHelperPrivate::hitTest(int screenX, int screenY) const
{
    // The message's screen position is turned into logical pixels by the device pixel ratio, a
    // ratio that is not finite or not positive counting as 1: (3000, 400) at ratio 2 gives (1500,
    // 200).
    qreal ratio = window->devicePixelRatio();
    if (!std::isfinite(ratio) || ratio <= 0)
        ratio = 1.0;
    const QPoint pos(int(screenX / ratio), int(screenY / ratio));
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    // Edge zones are tested against the frame geometry first; only outside them does the tester's
    // title-bar test, in window coordinates, choose Caption or Client.
    const HitCode edge = edgeHitCode(pos, window->frameGeometry(),
                                     resizeZones(draggableMargins(), systemSizingFrame()),
                                     resizableHorizontally(minimum, maximum),
                                     resizableVertically(minimum, maximum));
    if (edge != HitCode::Nowhere)
        return int(edge);
    return int(titleBarContains(window->mapFromGlobal(pos)) ? HitCode::Caption : HitCode::Client);
}

bool NativeWindowHelperPrivate::handleMessage(void *message, long *result)
{
    const MSG &msg = *static_cast<const MSG *>(message);
    switch (msg.message) {
    // Each hit test is answered here, with the HitCode's value as the result.
    case WM_NCHITTEST:
        setResult(result, hitTest(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)));
        return true;

    case WM_NCACTIVATE:
        // Under composition the default handling runs; otherwise answering 1 lets the activation
        // change go ahead without default non-client handling.
        if (compositionEnabled())
            return false;
        setResult(result, 1);
        return true;

    case WM_NCCALCSIZE: {
        // Only wParam TRUE carries NCCALCSIZE_PARAMS in lParam; answering 0 leaves no non-client
        // area.
        if (msg.wParam != TRUE)
            return false;
        // Unchanged, the proposal makes the whole window client area.
        if (isMaximized()) {
            RECT &proposal = reinterpret_cast<NCCALCSIZE_PARAMS *>(msg.lParam)->rgrc[0];
            // A maximised window gets the work area grown by the maximised margins as its client
            // rectangle.
            const QRect client = maximizedGeometry(availableGeometry(), maximizedMargins());
            proposal.left = client.left();
            proposal.top = client.top();
            // RECT's right and bottom are exclusive, so they are left plus width and top plus
            // height, not QRect's inclusive right() and bottom().
            proposal.right = client.left() + client.width();
            proposal.bottom = client.top() + client.height();
        }
        setResult(result, 0);
        return true;
    }

    case WM_GETMINMAXINFO: {
        MINMAXINFO &info = *reinterpret_cast<MINMAXINFO *>(msg.lParam);
        // Built at origin (0, 0) with the work area's size, so ptMaxPosition carries only the
        // margins' offset; the window's own minimum and maximum sizes become the track limits of a
        // system resize.
        const QRect maximized =
            maximizedGeometry(QRect(QPoint(0, 0), availableGeometry().size()), maximizedMargins());
        info.ptMaxPosition.x = maximized.left();
        info.ptMaxPosition.y = maximized.top();
        info.ptMaxSize.x = maximized.width();
        info.ptMaxSize.y = maximized.height();
        info.ptMinTrackSize.x = window->minimumWidth();
        info.ptMinTrackSize.y = window->minimumHeight();
        info.ptMaxTrackSize.x = window->maximumWidth();
        info.ptMaxTrackSize.y = window->maximumHeight();
        setResult(result, 0);
        return true;
    }

    case WM_NCLBUTTONDBLCLK:
        // Windows maximises or restores a resizable window; a fixed one ignores the double click.
        if (resizableBothWays())
            return false;
        // Answering 0 marks the double click handled, so the default maximise or restore does not
        // run.
        setResult(result, 0);
        return true;

    case WM_DPICHANGED: {
        // HIWORD of wParam is the new DPI; the scale factor is updated first, then the window
        // takes the rectangle Windows suggests, and returning false lets Qt handle the message
        // too.
        setScaleFactor(scaleFactorForDpi(HIWORD(msg.wParam)));
        const RECT &suggested = *reinterpret_cast<const RECT *>(msg.lParam);
        SetWindowPos(msg.hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return false;
    }

    default:
        return false;
    }
}

// Entry point for NativeWindowFilter; everything is decided in handleMessage.
bool NativeWindowHelper::nativeEventFilter(void *message, long *result)
{
    return d->handleMessage(message, result);
}

#endif // Q_OS_WIN
