#pragma once

// What a simulated instrument writes back for one command line, gathered.

#include "simulated_instrument.h"

#include <QByteArray>
#include <QObject>

// Everything the instrument transmits for `line` (without its "\r"), as one byte array: the
// next frame for "RALL?".
inline QByteArray answer_of(simulated_instrument &instrument, const QByteArray &line = "RALL?")
{
    QByteArray answer;
    const QMetaObject::Connection log = QObject::connect(&instrument, &simulated_instrument::transmit,
                                                         [&](const QByteArray &bytes) { answer += bytes; });
    instrument.receive(line + '\r');
    QObject::disconnect(log);
    return answer;
}
