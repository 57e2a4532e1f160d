#include <fmt/format.h>

#include <algorithm>
#include <optional>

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

// The one conversion of a clock reading into the local time zone.
std::optional<std::tm> local_time(std::time_t seconds) {
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return std::nullopt;
    return local;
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
    const std::optional<std::tm> local = local_time(seconds);
    return local ? log_stamp(*local) : zero_stamp();
}

tl::expected<LocalDateTime, LocalTimeError> to_local_datetime(std::int64_t seconds, std::uint32_t /*nanoseconds*/) {
    static_assert(sizeof(std::time_t) >= sizeof(std::int64_t));
    const std::optional<std::tm> local = local_time(static_cast<std::time_t>(seconds));
    if (!local) return tl::unexpected(LocalTimeError{});
    const auto field = [](int value) { return static_cast<std::uint8_t>(value); };
    return LocalDateTime{.year = 1900 + std::int64_t{local->tm_year},
                         .month = field(local->tm_mon + 1),
                         .day = field(local->tm_mday),
                         .hours = field(local->tm_hour),
                         .minutes = field(local->tm_min),
                         .seconds = field(local->tm_sec)};
}

}  // namespace shell
