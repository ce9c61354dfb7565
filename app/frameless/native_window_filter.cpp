/*
 * Keeps a process-wide registry from native window handles to NativeWindowHelpers, and owns the
 * single native event filter that uses it. deliver registers or drops a helper. The filter is made
 * on the first deliver with an application object and deleted by a post routine when the
 * application goes. On Windows each message's hwnd is looked up, and the registered helper decides
 * whether to consume it.
 */
#include "native_window_filter.h"

#include "native_window_helper.h"

#include <QCoreApplication>
#include <QHash>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// The three tables are kept in step. helperByHandle routes messages. handleByHelper finds a
// helper's old handle when its window gets a new one. handleByWindow unregisters without asking
// the window for its handle.
struct Registry
{
    QHash<WId, NativeWindowHelper *> helperByHandle;
    QHash<NativeWindowHelper *, WId> handleByHelper;
    QHash<QWindow *, WId> handleByWindow;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

NativeWindowFilter *installedFilter = nullptr;

void deleteFilter()
{
    delete installedFilter;
    installedFilter = nullptr;
}

void installFilter()
{
    // Without an application object nothing is installed, and installedFilter stays null so a
    // later deliver tries again.
    if (installedFilter || !QCoreApplication::instance())
        return;
    installedFilter = new NativeWindowFilter;
    QCoreApplication::instance()->installNativeEventFilter(installedFilter);
    // Resets the pointer at teardown, so a new application object would get a new filter.
    qAddPostRoutine(deleteFilter);
}

} // namespace

void NativeWindowFilter::deliver(QWindow *window, NativeWindowHelper *helper)
{
    if (!window)
        return;
    installFilter();
    Registry &r = registry();
    if (!helper) {
        // The table, not the window, gives the handle: the window may be going away.
        const auto registered = r.handleByWindow.find(window);
        if (registered == r.handleByWindow.end())
            return;
        const WId handle = registered.value();
        r.handleByWindow.erase(registered);
        // If the handle was already gone, take yields nullptr and nothing is removed from
        // handleByHelper.
        r.handleByHelper.remove(r.helperByHandle.take(handle));
        return;
    }
    // Without a platform window nothing is registered, since winId() would create one.
    if (!window->handle())
        return;
    const WId newHandle = window->winId();
    const auto old = r.handleByHelper.constFind(helper);
    if (old != r.handleByHelper.constEnd() && old.value() == newHandle)
        return;
    // A helper whose window went from handle A to B loses A, so a reused A no longer reaches it.
    // The window's entry is overwritten with B.
    if (old != r.handleByHelper.constEnd())
        r.helperByHandle.remove(old.value());
    r.helperByHandle.insert(newHandle, helper);
    r.handleByHelper.insert(helper, newHandle);
    r.handleByWindow.insert(window, newHandle);
}

NativeWindowHelper *NativeWindowFilter::registeredHelper(WId handle)
{
    return registry().helperByHandle.value(handle, nullptr);
}

bool NativeWindowFilter::nativeEventFilter(const QByteArray &, void *message, long *result)
{
#ifdef Q_OS_WIN
    // Returns quickly while nothing is registered, before touching the message.
    if (registry().helperByHandle.isEmpty())
        return false;
    NativeWindowHelper *helper =
        registeredHelper(reinterpret_cast<WId>(static_cast<const MSG *>(message)->hwnd));
    // The helper's true stops Qt's own handling, and result carries the helper's reply.
    return helper && helper->nativeEventFilter(message, result);
#else
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
#endif
}
