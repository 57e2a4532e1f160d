#include <fmt/format.h>

#include <algorithm>

#include "shell/local_datetime.hpp"
#include "shell/log_sink.hpp"

namespace shell {

namespace {

// The stamp of a time that cannot be shown.
LogStamp zero_stamp() {
    constexpr std::string_view zero = "0000-00-00 00:00:00 ";
    LogStamp stamp;
    zero.copy(stamp.bytes.data(), zero.size());
    stamp.size = zero.size();
    return stamp;
}

// The stamp of a local date and time; the zero stamp for a year past four digits.
LogStamp stamp_of(long long year, int month, int day, int hours, int minutes, int seconds) {
    if (year < -9999 || year > 9999) return zero_stamp();
    LogStamp stamp;
    const auto end = fmt::format_to_n(stamp.bytes.data(), stamp.bytes.size(), "{:04}-{:02}-{:02} {:02}:{:02}:{:02} ",
                                      year, month, day, hours, minutes, seconds);
    stamp.size = std::min(end.size, stamp.bytes.size());
    return stamp;
}

}  // namespace

std::string log_text(Level level, std::string_view target, std::string_view message) {
    return fmt::format("[{} {}] {}\n", platform::log::level_name(level), target, message);
}

LogStamp log_stamp(const std::tm& time) {
    return stamp_of(1900LL + time.tm_year, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

LogStamp log_stamp_at(std::time_t seconds) {
    const auto local = to_local_datetime(seconds, 0);
    if (!local) return zero_stamp();
    return stamp_of(local->year, local->month, local->day, local->hours, local->minutes, local->seconds);
}

}  // namespace shell
