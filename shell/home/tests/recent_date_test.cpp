/*
 * Checks the short date text for a file time as seen from a given present moment. The fixture pins
 * the time zone and builds times from local clock readings, so the results do not depend on the
 * machine's zone. One test walks the calendar's edges in the default language, the other switches
 * languages.
 */
#include "shell/home/recent_date.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "platform/ui_language.hpp"
#include "scoped_env.hpp"

namespace shell::home {
namespace {

// Central European time, one hour ahead of UTC in winter and two in summer.
class RecentFileDate : public ::testing::Test {
protected:
    // `zone_` is a member and so has set TZ before this body runs; tzset then makes the C library
    // take it up.
    RecentFileDate() { ::tzset(); }
    ~RecentFileDate() override {
        platform::set_current_ui_language(0);
        // The old TZ must be back before tzset reads it again, which is why the member is an
        // optional that can be ended early.
        zone_.reset();
        ::tzset();
    }

    // A local wall-clock time in that zone; `utc_offset` hours ahead of UTC.
    static FileTime local(int year, int month, int day, int hours, int minutes, int utc_offset = 1) {
        std::tm utc{};
        utc.tm_year = year - 1900;
        utc.tm_mon = month - 1;
        utc.tm_mday = day;
        // May go below zero, which timegm carries over: 00:30 on 1 January 2025 becomes hour -1,
        // that is 23:30 UTC on 31 December 2024.
        utc.tm_hour = hours - utc_offset;
        utc.tm_min = minutes;
        return {static_cast<std::int64_t>(::timegm(&utc)), 500000000};
    }

    // The switching rules are spelled out in POSIX form, so no installed zone database is needed.
    std::optional<platform::testing::ScopedEnv> zone_{std::in_place, "TZ", "CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(RecentFileDate, NamesTheDayByTheLocalCalendar) {
    const FileTime now = local(2025, 1, 1, 0, 30);  // still 31 December in UTC
    const FileTime summer_now = local(2024, 7, 10, 9, 0, 2);
    // Days are counted by the calendar, not in spans of 24 hours: 28 February is yesterday on 1
    // March 2023, but not in 2024, when the 29th lies between. The last two cases use 2^60
    // seconds, some 36 billion years, which no int year can hold.
    const struct {
        const char* name;
        FileTime file;
        FileTime now;
        std::optional<std::string> date;
    } cases[] = {
        {"earlier today", local(2025, 1, 1, 0, 5), now, "Today, 00:05"},
        {"23:59 yesterday", local(2024, 7, 9, 23, 59, 2), summer_now, "Yesterday, 23:59"},
        {"31 December seen on 1 January", local(2024, 12, 31, 23, 59), now, "Yesterday, 23:59"},
        {"two days ago", local(2024, 7, 8, 12, 0, 2), summer_now, "8 Jul"},
        {"earlier this year", local(2024, 2, 29, 8, 0), summer_now, "29 Feb"},
        {"28 February seen on 1 March of a leap year", local(2024, 2, 28, 12, 0), local(2024, 3, 1, 9, 0), "28 Feb"},
        {"28 February seen on 1 March", local(2023, 2, 28, 12, 0), local(2023, 3, 1, 9, 0), "Yesterday, 12:00"},
        {"2 January of the year before", local(2024, 1, 2, 10, 0), now, "2 Jan 2024"},
        {"later today", local(2024, 7, 10, 18, 45, 2), summer_now, "Today, 18:45"},
        {"tomorrow", local(2024, 7, 11, 8, 0, 2), summer_now, "11 Jul"},
        {"next year", local(2026, 3, 1, 8, 0), now, "1 Mar 2026"},
        {"a file time past the calendar", {std::int64_t{1} << 60, 0}, now, std::nullopt},
        {"a clock past the calendar", now, {std::int64_t{1} << 60, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recent_file_date(c.file, c.now), c.date);
    }
}

TEST_F(RecentFileDate, SpeaksTheCurrentLanguage) {
    const FileTime now = local(2025, 6, 1, 12, 0, 2);
    platform::set_current_ui_language(1);
    EXPECT_EQ(recent_file_date(local(2025, 3, 5, 9, 30), now), "5. März");
    EXPECT_EQ(recent_file_date(local(2024, 12, 24, 9, 30), now), "24. Dez. 2024");
    EXPECT_EQ(recent_file_date(local(2025, 5, 31, 9, 30, 2), now), "Gestern, 09:30");
    // The order of the parts follows the language as well: here the year comes first.
    platform::set_current_ui_language(4);
    EXPECT_EQ(recent_file_date(local(2024, 12, 24, 9, 30), now), "2024. dec. 24.");
}

}  // namespace
}  // namespace shell::home
