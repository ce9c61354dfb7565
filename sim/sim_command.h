#pragma once

#include <QString>
#include <QVector>

// One ";"-separated item of a command line.
//   setting  "FREQ1000"          mnemonic FREQ, value 1000
//            "FREQD1,1000"       mnemonic FREQD, selector 1 (the channel), value 1000
//            ":SCOP:RATE 4"      mnemonic :SCOP:RATE, value 4 (a blank separates)
//            "FREQ=25.000"       mnemonic FREQ, value 25.000 (the chopper's "=" separates)
//   query    "FREQ?"             mnemonic FREQ
//            "SYNCD?2"           mnemonic SYNCD, selector 2
//            "*PID?0,16"         mnemonic *PID, selector 0,16
struct sim_command_item
{
    QString mnemonic;
    QString selector;
    QString value;
    bool query = false;

    // Where a setting keeps its value and a query finds it: the mnemonic, with the
    // selector when there is one.
    QString key() const;
};

sim_command_item parse_command_item(const QString &item);
// The items of one line (without its "\r"); blank items are skipped.
QVector<sim_command_item> parse_command_line(const QString &line);
