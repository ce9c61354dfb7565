#ifndef NATIVE_WINDOW_HELPER_H
#define NATIVE_WINDOW_HELPER_H

#include <QObject>

#include <memory>

class NativeWindowHelperPrivate;
class NativeWindowTester;
class QWindow;
class SystemWindowMover;

// Gives a frameless top-level window back what a system frame gives: resizing at the edges,
// dragging by the title bar, maximising to the work area. It is a child of the window it serves
// and asks its tester where the edges, the maximised margins and the title bar are.
// On Windows it answers the window's non-client messages, which NativeWindowFilter routes to it.
// Elsewhere it watches the window's mouse events and hands moves and resizes to the window
// manager, doing them itself when no window manager takes them.
// A window without the frameless flag is left alone.
class NativeWindowHelper : public QObject
{
    Q_OBJECT

public:
    NativeWindowHelper(QWindow *window, NativeWindowTester *tester);
    ~NativeWindowHelper() override;

    double scaleFactor() const;

    // A tester that goes away first detaches itself with setTester(nullptr).
    void setTester(NativeWindowTester *tester);

    // Maximises the window to its work area grown by the tester's maximised margins, or shows it
    // normal again where it was before. A double click on the title bar does the same.
    void showMaximized();
    void showNormal();

#ifdef Q_OS_WIN
    // message is a Win32 MSG of the window; true when handled, the answer then in *result.
    bool nativeEventFilter(void *message, long *result);
#else
    // Replaces the one who asks the window manager to move or resize; nullptr restores the default.
    void setSystemMover(std::unique_ptr<SystemWindowMover> mover);
#endif

signals:
    void scaleFactorChanged(double factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<NativeWindowHelperPrivate> d;
};

#endif // NATIVE_WINDOW_HELPER_H
