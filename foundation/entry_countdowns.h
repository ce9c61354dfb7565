#ifndef ENTRY_COUNTDOWNS_H
#define ENTRY_COUNTDOWNS_H

// The pace of a lock-in window's data entry: the numeric values refresh on the 100th record and
// then on every 150th, the lamps (and the status pass) on every 100th. A window keeps one set for
// the whole program, so a new window goes on where the last one stopped. GUI thread.
class entry_countdowns
{
public:
    // One record that counts towards the numeric refresh.
    void count_numeric();
    // True once for each refresh that fell due.
    bool take_numeric_refresh();
    // One record for the lamps: true on the 100th and every 100th after it.
    bool count_lamp();

private:
    int numeric = 100;
    int lamp = 100;
    bool numeric_due = false;
};

#endif
