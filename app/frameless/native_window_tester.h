#ifndef NATIVE_WINDOW_TESTER_H
#define NATIVE_WINDOW_TESTER_H

#include <QMargins>
#include <QPoint>

// What a frameless window tells its NativeWindowHelper: where its edges resize, how far it
// reaches past the work area when maximised, and which points drag it.
class NativeWindowTester
{
public:
    // Resize zones at the edges, in the window's logical pixels.
    virtual QMargins draggableMargins() const = 0;
    // How far the maximised window reaches beyond the work area.
    virtual QMargins maximizedMargins() const = 0;
    // True when pos (window coordinates) lies in the title bar and drags the window.
    virtual bool hitTest(const QPoint &pos) const = 0;
    virtual ~NativeWindowTester() = default;
};

#endif // NATIVE_WINDOW_TESTER_H
