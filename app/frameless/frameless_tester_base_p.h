#pragma once

#include "native_window_helper.h"
#include "native_window_tester.h"

#include <QMargins>
#include <QPointer>
#include <QSet>

// State and tester answers shared by the widget and the QML frameless helpers; each adds
// its own title-bar test over its kind of item.
template <typename Item>
class FramelessTesterBase : public NativeWindowTester
{
public:
    // The native helper outlives neither side: detach so it never calls a dead tester.
    ~FramelessTesterBase() override
    {
        if (nativeHelper)
            nativeHelper->setTester(nullptr);
    }

    QMargins draggableMargins() const override { return draggable; }
    QMargins maximizedMargins() const override { return maximized; }

    double scaleFactor() const { return nativeHelper ? nativeHelper->scaleFactor() : 1.0; }

    // Restores a maximised window, maximises another; through the native helper once there is
    // one, so that a button does what a double click on the title bar does.
    template <typename Window>
    void toggleMaximized(Window *window, bool maximized) const
    {
        if (nativeHelper && maximized)
            nativeHelper->showNormal();
        else if (nativeHelper)
            nativeHelper->showMaximized();
        else if (maximized)
            window->showNormal();
        else
            window->showMaximized();
    }

    QPointer<NativeWindowHelper> nativeHelper;
    QMargins draggable;
    QMargins maximized;
    int titleBarHeight = 0;
    QSet<Item *> includeItems;
    QSet<Item *> excludeItems;
};
