#ifndef NATIVE_WINDOW_HELPER_P_H
#define NATIVE_WINDOW_HELPER_P_H

#include "native_window_geometry.h"

#include <QCursor>
#include <QMargins>
#include <QRect>
#include <QWindow>

#include <memory>

#ifndef Q_OS_WIN
#include "system_window_mover.h"
#endif

class NativeWindowHelper;
class NativeWindowTester;
class QMouseEvent;

class NativeWindowHelperPrivate
{
public:
    NativeWindowHelperPrivate(NativeWindowHelper *owner, QWindow *window, NativeWindowTester *tester);
    ~NativeWindowHelperPrivate();

    NativeWindowHelper *owner;
    QWindow *window;
    NativeWindowTester *tester;
    WId styledHandle = 0;
    double scaleFactor = 1.0;

    // The tester's margins times the scale factor; none without a tester.
    QMargins draggableMargins() const;
    QMargins maximizedMargins() const;
    // The tester's title-bar test; without a tester the whole window drags.
    bool titleBarContains(const QPoint &windowPos) const;
    bool resizableBothWays() const;
    void setScaleFactor(double factor);
    // The work area of the window's screen.
    QRect availableGeometry() const;

    // Registers the window's current handle and styles it, once per handle.
    void updateWindowStyle();
    void forgetHandle();

    // Per platform: native_window_helper_win.cpp, native_window_helper_linux.cpp.
    void startPlatformLayer();
    void applyPlatformStyle(WId handle);
    bool filterPlatformEvent(QEvent *event);

    // Per platform as well.
    void showMaximized();
    void showNormal();

#ifdef Q_OS_WIN
    bool handleMessage(void *message, long *result);
    int hitTest(int screenX, int screenY) const;
    bool isMaximized() const;
#else
    enum class Drag {
        None,
        Pending,    // pressed in the title bar, not yet moved far enough to drag
        Moving,     // moved by hand: no window manager took the move
        Resizing,   // resized by hand
        Swallowing, // the window manager took over, or a double click was handled: until release
    };

    std::unique_ptr<SystemWindowMover> mover;
    QRect normalGeometry;  // before the helper maximised the window
    Drag drag = Drag::None;
    Qt::Edges dragEdges;
    QPoint pressGlobalPos;
    QRect pressGeometry;
    bool resizeCursorShown = false;
    QCursor cursorBeforeResize;

    NativeWindowGeometry::HitCode edgeZoneAt(const QPoint &windowPos) const;
    NativeWindowGeometry::HitCode hitCodeAt(const QPoint &windowPos) const;
    bool mousePressed(const QMouseEvent &event);
    bool mouseMoved(const QMouseEvent &event);
    bool mouseReleased(const QMouseEvent &event);
    bool mouseDoubleClicked(const QMouseEvent &event);
    bool hovered(const QPoint &windowPos);
    void restoreCursor();
#endif
};

#endif // NATIVE_WINDOW_HELPER_P_H
