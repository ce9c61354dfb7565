#ifndef SAMPLE_INTERVAL_H
#define SAMPLE_INTERVAL_H

#include <QString>

// The sample interval of a lock-in window's live data: the operator types seconds, and the
// window keeps one reading in `decimation` of those that arrive one step apart. Pure, apart from
// the countdown's own count.

// What one window allows. The step is both the time between two readings and the shortest
// interval; longer texts than `longest_seconds` are held to it, so the decimation always fits.
struct sample_interval_limits
{
    double step_seconds;
    float longest_seconds;
    // The decimation divides in single precision (seconds / step as floats) rather than in double.
    bool single_precision_quotient = false;
    // Added to the typed number before anything else, so that a typed interval just below a
    // whole number of steps keeps that number (0.00001 s: "0.01" keeps one reading in 10).
    double added_seconds = 0.0;
    // The text is read as a single-precision number; widened, the interval stays in double
    // precision up to the decimation ("0.00299" and 0.00001 s keep one reading in 2 steps of
    // 0.001 s, not 3).
    bool single_precision_text = false;
};

struct sample_interval
{
    float seconds = 0;
    qint32 decimation = 1;   // always 1 or more
    QString text;            // for the field: three decimals
};

// The operator's text (plus the limits' added seconds) as an interval. A text that is no finite
// number, or below the step, gives the step itself with a decimation of 1. Held in single precision, as the decimation follows
// from it: with 0.1 s steps "0.7" keeps one reading in 6, "2.5" one in 25.
sample_interval parse_sample_interval(const QString &text, const sample_interval_limits &limits);

// Keeps one reading in `decimation`; the first reading after a restart of the count is kept only
// `decimation` readings later. A new countdown keeps its very first reading.
class sample_countdown
{
public:
    void restart(qint32 decimation);   // values below 1 count as 1
    bool keep_reading();               // counts one reading; true when it is kept

private:
    qint32 decimation = 1;
    qint32 remaining = 1;
};

#endif
