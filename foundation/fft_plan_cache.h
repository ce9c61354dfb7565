#ifndef FFT_PLAN_CACHE_H
#define FFT_PLAN_CACHE_H

#include <fftw3.h>

// FFTW's planner is not thread-safe, and planning costs far more than a transform, so every
// real-to-complex plan of the program comes from here: made once per length (FFTW_ESTIMATE),
// under one lock, and kept until the program exits, when all plans are destroyed and FFTW's
// own memory is released.
//
// A plan is run with fftw_execute_dft_r2c(plan, in, out) on buffers of the caller taken from
// fftw_malloc (n doubles in, at least n/2 + 1 complex values out, in != out); that call is
// thread-safe. Returns nullptr for n < 1.
fftw_plan fft_r2c_plan(int n);

#endif
