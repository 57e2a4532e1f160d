#include <fmt/format.h>

#include <algorithm>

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

}  // namespace

std::string log_text(Level level, std::string_view target, std::string_view message) {
    return fmt::format("[{} {}] {}\n", platform::log::level_name(level), target, message);
}

LogStamp log_stamp(const std::tm& time) {
    const long long year = 1900LL + time.tm_year;
    if (year < -9999 || year > 9999) return zero_stamp();
    LogStamp stamp;
    const auto end = fmt::format_to_n(stamp.bytes.data(), stamp.bytes.size(), "{:04}-{:02}-{:02} {:02}:{:02}:{:02} ",
                                      year, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    stamp.size = std::min(end.size, stamp.bytes.size());
    return stamp;
}

LogStamp log_stamp_at(std::time_t seconds) {
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return zero_stamp();
    return log_stamp(local);
}

}  // namespace shell
