#ifndef NATIVE_WINDOW_FILTER_H
#define NATIVE_WINDOW_FILTER_H

#include <QAbstractNativeEventFilter>
#include <QWindow>

class NativeWindowHelper;

// Routes each native message of the application to the NativeWindowHelper registered for the
// message's window handle. One exists at most: made and installed at the first registration
// while an application object exists, deleted with the application. Only Win32 messages are
// answered; elsewhere the helpers watch their windows' Qt events instead. GUI thread only.
class NativeWindowFilter : public QAbstractNativeEventFilter
{
public:
    // Registers helper for window's current handle; with no helper, removes the window's
    // registration.
    static void deliver(QWindow *window, NativeWindowHelper *helper);

    // The helper registered for a window handle, or nullptr.
    static NativeWindowHelper *registeredHelper(WId handle);

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
};

#endif // NATIVE_WINDOW_FILTER_H
