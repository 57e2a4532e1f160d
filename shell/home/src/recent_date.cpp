/*
 * Words a file's time for the recent list in local time: today or yesterday with the clock time,
 * otherwise day and month, with the year added when it is not the current one. The overload taking
 * `now` converts it to a local date and hands over to the other, which compares calendar dates
 * through day numbers.
 */
#include "shell/home/recent_date.hpp"

#include <cstdint>
#include <string_view>

#include "platform/placeholders.hpp"
#include "shell/core_text.hpp"
#include "shell/local_datetime.hpp"

namespace shell::home {

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t days_since_epoch(std::int64_t year, unsigned month, unsigned day) {
    // The year is counted from March, so a leap day falls at its end and shifts no later month;
    // January and February belong to the year before.
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t year_of_era = y - era * 400;
    const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // For 2024-03-01, era is 5, year_of_era 24 and day_of_year 0, so day_of_era is 8766 and the
    // result 730485 + 8766 - 719468 = 19783. For 2024-02-29 it is 19782.
    return era * 146097 + day_of_era - 719468;
}

// The month's entry in the comma-separated list of short month names; empty when the list
// has none for it.
std::string_view month_name(unsigned month) {
    std::string_view names = core_text(CoreText::MonthNames);
    for (unsigned i = 1; i < month; ++i) {
        const std::size_t comma = names.find(',');
        if (comma == std::string_view::npos) return {};
        names.remove_prefix(comma + 1);
    }
    return names.substr(0, names.find(','));
}

// Pads with a zero, so 7 gives "07"; above 99 only the last two digits remain.
std::string two_digits(unsigned value) {
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

std::optional<std::string> recent_file_date(FileTime file, FileTime now) {
    const auto today = to_local_datetime(now.seconds, now.nanoseconds);
    if (!today) return std::nullopt;
    return recent_file_date(file, *today);
}

std::optional<std::string> recent_file_date(FileTime file, const LocalDateTime& today) {
    const auto at = to_local_datetime(file.seconds, file.nanoseconds);
    if (!at) return std::nullopt;
    // Counts dates, not spans of 24 hours: a file saved at 23:59 is from yesterday two minutes
    // later. A file dated tomorrow gives -1 and falls through to the plain date.
    const std::int64_t days_ago =
        days_since_epoch(today.year, today.month, today.day) - days_since_epoch(at->year, at->month, at->day);
    const std::string time = two_digits(at->hours) + ":" + two_digits(at->minutes);
    if (days_ago == 0) return platform::fill_placeholders(core_text(CoreText::TodayAt), {{"time", time}});
    if (days_ago == 1) return platform::fill_placeholders(core_text(CoreText::YesterdayAt), {{"time", time}});
    const std::string day = std::to_string(at->day);
    const std::string_view month = month_name(at->month);
    // The calendar year decides, not the age: on 2 January a file from 31 December is shown with
    // its year.
    if (at->year == today.year) {
        return platform::fill_placeholders(core_text(CoreText::DayMonth), {{"day", day}, {"month", month}});
    }
    const std::string year = std::to_string(at->year);
    return platform::fill_placeholders(core_text(CoreText::DayMonthYear),
                                       {{"day", day}, {"month", month}, {"year", year}});
}

}  // namespace shell::home
