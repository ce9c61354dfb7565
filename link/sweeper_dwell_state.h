#pragma once

#include <atomic>

// What the sweeper window publishes for the sweeper's poll step: whether a sweep runs, the
// dwell of its current step, and how many step settings it has sent. The window writes (GUI
// thread), the communication thread reads; the communication thread owns the state, so it
// outlives every sweeper window. A window that goes away publishes that no sweep runs.
class sweeper_dwell_state
{
public:
    // The dwell the window reports while no sweep runs.
    static constexpr int idle_dwell_ms = 50;

    void set_sweep_running(bool running) { sweep_running.store(running, std::memory_order_relaxed); }
    // Negative dwells are taken as 0.
    void set_step_dwell_milliseconds(int ms) { step_dwell.store(ms < 0 ? 0 : ms, std::memory_order_relaxed); }

    // No sweep runs: what a window that goes away leaves behind.
    void publish_idle()
    {
        set_sweep_running(false);
        set_step_dwell_milliseconds(idle_dwell_ms);
    }

    // One more setting of a sweep's next step (or of its start), counted once its text is
    // queued for the communication thread, so that a count the thread sees has a queued text.
    void count_step_setting() { step_settings.fetch_add(1, std::memory_order_release); }

    bool is_sweep_running() const { return sweep_running.load(std::memory_order_relaxed); }
    int step_dwell_milliseconds() const { return step_dwell.load(std::memory_order_relaxed); }
    unsigned step_setting_count() const { return step_settings.load(std::memory_order_acquire); }

private:
    std::atomic<bool> sweep_running{false};
    std::atomic<int> step_dwell{idle_dwell_ms};
    std::atomic<unsigned> step_settings{0};
};
