#ifndef TIMING_SCALE_H
#define TIMING_SCALE_H

// Scaling of the programs' timing profiles, which tests shrink to run faster.

// A factor that scales a profile: a finite number above 0.
bool is_timing_scale_factor(double factor);

// A time in milliseconds multiplied by factor, rounded, at least 1 ms and at most 1e9 ms.
int scaled_milliseconds(int ms, double factor);

#endif
