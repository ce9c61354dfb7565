#pragma once

// On CI (the environment says CI=true) a test that cannot run its subject fails; elsewhere it
// is skipped. A subject that is part of the build is never skipped: its test fails.

#include <QtTest>

inline bool running_on_ci()
{
    const QString ci = qEnvironmentVariable("CI");
    return ci.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || ci == QLatin1String("1");
}

#define SKIP_OR_FAIL_ON_CI(reason)   \
    do {                             \
        if (running_on_ci())         \
            QFAIL(reason);           \
        else                         \
            QSKIP(reason);           \
    } while (false)
