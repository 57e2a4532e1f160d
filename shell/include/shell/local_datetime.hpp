#pragma once
// A moment on the clock as the process's time zone shows it: the log file's conversion, for
// the dates the start screen writes.

#include <cstdint>
#include <string>

#include "platform/expected.hpp"

namespace shell {

struct LocalDateTime {
    std::int64_t year = 1970;
    std::uint8_t month = 1;  // 1 to 12
    std::uint8_t day = 1;  // 1 to 31
    std::uint8_t hours = 0;  // 0 to 23
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;  // 0 to 60
    bool operator==(const LocalDateTime&) const = default;
};

// A time the system cannot turn into a local date (its year does not fit the calendar's
// fields).
struct [[nodiscard]] LocalTimeError {
    std::string display() const { return "the time has no local date"; }
};

// `seconds` and `nanoseconds` since 1970-01-01 UTC in the local time zone; the nanoseconds
// never move the minute.
[[nodiscard]] tl::expected<LocalDateTime, LocalTimeError> to_local_datetime(std::int64_t seconds,
                                                                            std::uint32_t nanoseconds);

}  // namespace shell
