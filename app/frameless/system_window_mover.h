#ifndef SYSTEM_WINDOW_MOVER_H
#define SYSTEM_WINDOW_MOVER_H

#include <QWindow>

// Asks the window manager to take over an interactive move or resize of a window that the
// left mouse button holds. False when no window manager takes it; the caller then moves or
// resizes the window itself. Tests put their own in its place.
class SystemWindowMover
{
public:
    virtual ~SystemWindowMover() = default;
    virtual bool startMove(QWindow *window) = 0;
    virtual bool startResize(QWindow *window, Qt::Edges edges) = 0;
};

class PlatformWindowMover : public SystemWindowMover
{
public:
    bool startMove(QWindow *window) override { return window->startSystemMove(); }
    bool startResize(QWindow *window, Qt::Edges edges) override { return window->startSystemResize(edges); }
};

#endif // SYSTEM_WINDOW_MOVER_H
