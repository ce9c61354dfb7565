#include "qk6160_scope_tables.h"

#include <array>

std::optional<double> qk6160_scope_sample_rate(int index)
{
    static constexpr std::array<double, qk6160_scope_rate_count> rates{
        1000000000, 500000000, 250000000, 125000000, 62500000, 31250000, 15630000, 7813000,
        3906000,    1953000,   976600,    488300,    244100,   122100,   61040,    30520};
    if (index < 0 || index >= qk6160_scope_rate_count)
        return std::nullopt;
    return rates[std::size_t(index)];
}

std::optional<int> qk6160_scope_sample_length(int index)
{
    if (index < 0 || index >= qk6160_scope_length_count)
        return std::nullopt;
    return 65536 >> index;
}

std::optional<qk6160_scope_acquisition> qk6160_scope_acquisition_of(const QList<quint32> &configure_list)
{
    if (configure_list.size() != 2 || configure_list[0] >= quint32(qk6160_scope_rate_count)
        || configure_list[1] >= quint32(qk6160_scope_length_count))
        return std::nullopt;
    return qk6160_scope_acquisition{int(configure_list[0]), int(configure_list[1])};
}
