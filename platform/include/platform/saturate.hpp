#pragma once
// Double to integer conversions that saturate: NaN gives 0, values beyond the range
// give its ends.

#include <cmath>
#include <cstdint>

namespace platform {

inline std::int64_t saturate_i64(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 9223372036854775808.0) return INT64_MAX;
    if (x < -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(x);
}

inline std::uint32_t saturate_u32(double x) {
    if (std::isnan(x) || x <= 0) return 0;
    if (x >= 4294967295.0) return UINT32_MAX;
    return static_cast<std::uint32_t>(x);
}

inline std::uint64_t saturate_u64(double x) {
    if (std::isnan(x) || x <= 0) return 0;
    if (x >= 18446744073709551616.0) return UINT64_MAX;  // 2^64
    return static_cast<std::uint64_t>(x);
}

}  // namespace platform
