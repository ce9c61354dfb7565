#pragma once

#include <QtGlobal>

// Silences Qt's messages for the whole run: a decoder's complaints about bad input would flood
// the fuzzer's output. Installed once, on the first call.
inline void install_quiet_message_handler()
{
    static const bool installed = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }();
    (void)installed;
}
