#ifndef QK6160_STATUS_FIELDS_H
#define QK6160_STATUS_FIELDS_H

// Status values the QK6160 window reads that no frame byte is known to carry yet: the two
// converter range values of each signal input and the PLL state of each oscillator. The store
// keeps the status area's unnamed bytes as `raw_...` fields; once the bytes are named, only
// these accessors (with the store's field names and the simulator's frame) change. Until then
// both report "not known". Pure.

#include "lock_in_status_records.h"

#include <array>
#include <optional>

namespace qk6160 {

// Lower and upper converter range of signal input 0 or 1.
inline std::optional<std::array<double, 2>> adc_range(const qk6160_status_record &, int input)
{
    Q_UNUSED(input);
    return std::nullopt;
}

// Locked (non-zero) or not, of oscillator 0 or 1.
inline std::optional<quint8> pll_state(const qk6160_status_record &, int oscillator)
{
    Q_UNUSED(oscillator);
    return std::nullopt;
}

} // namespace qk6160

#endif
