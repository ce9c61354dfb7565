/*
 * Keeps one FFTW real-to-complex plan per length in a map behind a mutex, made on the first
 * request for that length and destroyed, together with FFTW's cleanup, when the function-local
 * static cache is destroyed at program exit.
 */
#include "fft_plan_cache.h"

#include <map>
#include <mutex>

namespace {

class plan_cache
{
public:
    ~plan_cache()
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto &entry : plans)
            fftw_destroy_plan(entry.second);
        plans.clear();
        fftw_cleanup();
    }

    fftw_plan plan_for(int n)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = plans.find(n);
        if (found != plans.end())
            return found->second;
        // FFTW_ESTIMATE leaves the planning buffers untouched; they only fix the alignment
        // and the out-of-place layout that later fftw_malloc buffers share.
        double *in = fftw_alloc_real(size_t(n));
        fftw_complex *out = fftw_alloc_complex(size_t(n) / 2 + 1);
        fftw_plan plan = nullptr;
        // When either planning buffer cannot be allocated, no plan is made and nothing is cached,
        // so null is returned and a later call for that length tries again.
        if (in && out)
            plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
        fftw_free(in);
        fftw_free(out);
        if (plan)
            plans.emplace(n, plan);
        return plan;
    }

private:
    std::mutex mutex;
    std::map<int, fftw_plan> plans;
};

plan_cache &cache()
{
    static plan_cache instance;
    return instance;
}

} // namespace

fftw_plan fft_r2c_plan(int n)
{
    if (n < 1)
        return nullptr;
    return cache().plan_for(n);
}
