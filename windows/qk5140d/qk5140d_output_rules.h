#ifndef QK5140D_OUTPUT_RULES_H
#define QK5140D_OUTPUT_RULES_H

#include <initializer_list>

// The QK5140D's analogue outputs: which quantity an offset and expand name for an output's
// source, and which sources an output cannot carry at the fast speed. Sources 0..16 are channel
// A's (R, X, Y, θ of the base, H1 and H2, the noise, E1..E4), 17..33 channel B's, 34 the AUX
// voltage.
namespace qk5140d {

constexpr int auxout_source = 34;
constexpr int last_output_source = auxout_source;

// X and Y of one frequency have their own quantity, Y and θ share one, the noise and E1..E4
// share one; A-R, the AUX voltage and any source outside the list give 0.
constexpr int offset_expand_quantity(int source)
{
    constexpr int quantities[] = {0,  1,  2,  2,  3,  4,  5,  5,  6,  7,  8,  8,  9,  9,  9,  9,  9,
                                  10, 11, 12, 12, 13, 14, 15, 15, 16, 17, 18, 18, 19, 19, 19, 19, 19};
    return source >= 1 && source <= 33 ? quantities[source] : 0;
}

// Every θ, the noise and E1..E4 of both channels, and the AUX voltage.
constexpr std::initializer_list<int> slow_only_sources = {3,  7,  11, 12, 13, 14, 15, 16, 20,
                                                          24, 28, 29, 30, 31, 32, 33, 34};

} // namespace qk5140d

#endif
