#pragma once

// What the frequency analyser's tests share: the resources, and a window of a model family
// shown at its form's size.

#include "form_checks.h"
#include "frequency_analyser.h"

#include "foundation_resources.h"
#include "instrument_types.h"
#include "tools_resources.h"

#include <QtTest>

#include <memory>

inline void init_frequency_analyser_test_resources()
{
    init_foundation_resources();
    init_tools_resources();
}

// A window for `type`, shown and laid out at 1350 x 730.
inline std::unique_ptr<FrequencyAnalyser> shown_frequency_analyser(int type = instrument_qk6151)
{
    auto window = std::make_unique<FrequencyAnalyser>(nullptr, type);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window was not shown");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return window;
}
