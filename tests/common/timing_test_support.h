#pragma once

// The timing profile as tests set it: scaled as a whole, or with changes to its link section.

#include "timing_profile.h"

#include <functional>
#include <initializer_list>

// Every time of the profile multiplied by factor (1: the production profile).
inline void install_scaled_timing(double factor)
{
    timing_profile::set_active(timing_profile().scaled(factor));
}

inline void install_production_timing()
{
    timing_profile::set_active(timing_profile());
}

// The active profile with link as its link section.
inline void set_link_timing(const link_timing &link)
{
    timing_profile profile = timing_profile::active();
    profile.link = link;
    timing_profile::set_active(profile);
}

// Changes the active profile's link section in place.
inline void use_timing(const std::function<void(link_timing &)> &change)
{
    link_timing timing = timing_profile::active().link;
    change(timing);
    set_link_timing(timing);
}

// The active profile with the named times of its link section back at their production values,
// the rest as it is (e.g. set-up pauses a test checks while connecting and polling run scaled).
inline void keep_production_timing(std::initializer_list<int link_timing::*> times)
{
    use_timing([times](link_timing &timing) {
        const link_timing production;
        for (int link_timing::*time : times)
            timing.*time = production.*time;
    });
}
