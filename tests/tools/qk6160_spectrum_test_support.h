#pragma once

// What the QK6160 spectrum window's tests share: the resources, a window (shown at its form's
// size when asked) and its command signal.

#include "form_checks.h"
#include "window_commands.h"

#include "fft.h"
#include "foundation_resources.h"
#include "tools_resources.h"

#include <QtTest>

#include <memory>

inline void init_fft_test_resources()
{
    init_foundation_resources();
    init_tools_resources();
}

inline constexpr auto fft_command_signal = &fft::scope_command_signal_send;

inline std::unique_ptr<fft> make_fft()
{
    return std::make_unique<fft>(nullptr);
}

// A window shown and laid out at 1350 x 730.
inline std::unique_ptr<fft> shown_fft()
{
    auto window = make_fft();
    window->resize(1350, 730);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window was not shown");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return window;
}
