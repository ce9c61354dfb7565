#ifndef NATURAL_LOG_H
#define NATURAL_LOG_H

#include <cstdint>
#include <cstring>
#include <limits>

// ln x within one unit in the last place, written without branches or tables so that a loop
// over many values vectorises (the spectrum's levels). ln 0 = -inf, ln inf = inf; NaN and
// negative x give NaN.
//
// x = 2^k m with m in [sqrt 2 / 2, sqrt 2), f = m - 1, s = f / (2 + f):
// ln x = k ln 2 + ln(1 + f), ln(1 + f) = f - f^2 / 2 + s (f^2 / 2 + R(s^2)), R a degree-7
// minimax polynomial (error below 2^-58.45 for |s| <= 0.1716), and ln 2 split in two so that
// k ln2_hi is exact.
inline double natural_log(double x)
{
    constexpr double smallest_normal = std::numeric_limits<double>::min();
    constexpr double two_to_54 = 18014398509481984.0;
    constexpr double sqrt_2 = 1.4142135623730951;
    constexpr double ln2_hi = 6.93147180369123816490e-01;
    constexpr double ln2_lo = 1.90821492927058770002e-10;
    constexpr double lg1 = 6.666666666666735130e-01;
    constexpr double lg2 = 3.999999999940941908e-01;
    constexpr double lg3 = 2.857142874366239149e-01;
    constexpr double lg4 = 2.222219843214978396e-01;
    constexpr double lg5 = 1.818357216161805012e-01;
    constexpr double lg6 = 1.531383769920937332e-01;
    constexpr double lg7 = 1.479819860511658591e-01;
    constexpr std::uint64_t mantissa_bits = 0x000fffffffffffffULL;
    constexpr std::uint64_t one_bits = 0x3ff0000000000000ULL;
    // 2^52 as bits: or-ing a small integer into its mantissa gives 2^52 + that integer.
    constexpr std::uint64_t two_to_52_bits = 0x4330000000000000ULL;
    constexpr double two_to_52 = 4503599627370496.0;
    constexpr double exponent_bias = 1023.0;

    // Subnormals are scaled into the normal range first. Both sides of every choice are worked
    // out, so the choices are plain selects.
    const bool subnormal = x < smallest_normal;
    const double scaled = x * two_to_54;
    const double normal = subnormal ? scaled : x;
    std::uint64_t bits;
    std::memcpy(&bits, &normal, sizeof bits);
    const std::uint64_t m_bits = (bits & mantissa_bits) | one_bits;   // m in [1, 2)
    const std::uint64_t e_bits = (bits >> 52) | two_to_52_bits;       // 2^52 + biased exponent
    double m;
    double e;
    std::memcpy(&m, &m_bits, sizeof m);
    std::memcpy(&e, &e_bits, sizeof e);
    const bool high = m > sqrt_2;
    const double half_m = 0.5 * m;
    m = high ? half_m : m;
    const double k = e - (two_to_52 + exponent_bias) + (high ? 1.0 : 0.0) - (subnormal ? 54.0 : 0.0);

    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (lg2 + w * (lg4 + w * lg6));
    const double t2 = z * (lg1 + w * (lg3 + w * (lg5 + w * lg7)));
    const double r = t2 + t1;
    const double half_f_squared = 0.5 * f * f;
    double result = k * ln2_hi - ((half_f_squared - (s * (half_f_squared + r) + k * ln2_lo)) - f);

    result = x == 0.0 ? -std::numeric_limits<double>::infinity() : result;
    result = x < std::numeric_limits<double>::infinity() ? result : x;   // inf and NaN
    result = x < 0.0 ? std::numeric_limits<double>::quiet_NaN() : result;
    return result;
}

#endif
