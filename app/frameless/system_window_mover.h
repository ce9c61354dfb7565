#ifndef SYSTEM_WINDOW_MOVER_H
#define SYSTEM_WINDOW_MOVER_H

#include <QWindow>

// What the window manager does for a frameless window. startMove and startResize ask it to take
// over an interactive move or resize of a window that the left mouse button holds: false when no
// window manager takes it; the caller then moves or resizes the window itself. showMaximized
// maximises the window and places it on geometry (the work area grown by the maximised margins);
// showNormal shows it normal again and, when geometry is valid, places it there. Tests put their
// own in its place.
class SystemWindowMover
{
public:
    virtual ~SystemWindowMover() = default;
    virtual bool startMove(QWindow *window) = 0;
    virtual bool startResize(QWindow *window, Qt::Edges edges) = 0;
    virtual void showMaximized(QWindow *window, const QRect &geometry) = 0;
    virtual void showNormal(QWindow *window, const QRect &geometry) = 0;
};

// The window state goes to the window manager, the geometry after it: without a window manager
// (a bare X server) that is what maximises and restores the window; a window manager may hold a
// maximised window to the work area itself.
class PlatformWindowMover : public SystemWindowMover
{
public:
    bool startMove(QWindow *window) override { return window->startSystemMove(); }
    bool startResize(QWindow *window, Qt::Edges edges) override { return window->startSystemResize(edges); }
    void showMaximized(QWindow *window, const QRect &geometry) override
    {
        window->showMaximized();
        window->setGeometry(geometry);
    }
    void showNormal(QWindow *window, const QRect &geometry) override
    {
        window->showNormal();
        if (geometry.isValid())
            window->setGeometry(geometry);
    }
};

#endif // SYSTEM_WINDOW_MOVER_H
