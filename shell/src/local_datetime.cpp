/*
 * Breaks seconds since 1970 into a local date and time through localtime_r, ignoring the
 * nanoseconds; a time it cannot represent comes back as LocalTimeError.
 */
#include "shell/local_datetime.hpp"

#include <ctime>
#include <optional>

namespace shell {

tl::expected<LocalDateTime, LocalTimeError> to_local_datetime(std::int64_t seconds, std::uint32_t /*nanoseconds*/) {
    static_assert(sizeof(std::time_t) >= sizeof(std::int64_t));
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr) return tl::unexpected(LocalTimeError{});
    const auto field = [](int value) { return static_cast<std::uint8_t>(value); };
    // tm_year counts from 1900, so 125 gives 2025; it is widened before the addition, which then
    // cannot overflow int.
    return LocalDateTime{.year = 1900 + std::int64_t{local.tm_year},
                         .month = field(local.tm_mon + 1),
                         .day = field(local.tm_mday),
                         .hours = field(local.tm_hour),
                         .minutes = field(local.tm_min),
                         .seconds = field(local.tm_sec)};
}

}  // namespace shell
