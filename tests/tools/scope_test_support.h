#pragma once

// What the scope window tests share: the resources, a window, and its command signal.

#include "form_checks.h"
#include "window_commands.h"

#include "foundation_resources.h"
#include "scope.h"
#include "tools_resources.h"

#include <memory>

inline void init_scope_test_resources()
{
    init_foundation_resources();
    init_tools_resources();
}

inline constexpr auto scope_command_signal = &scope::scope_command_signal_send;

inline std::unique_ptr<scope> make_scope()
{
    return std::make_unique<scope>(nullptr);
}
