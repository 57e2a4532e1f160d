/*
 * Checks the stamp that records the last update check: reading its JSON text, writing it, the
 * round trip through the data folder, and the decision whether a check is due. Text that cannot be
 * used reads as 0, the same as a missing file, and a stamp of 0 counts as long ago. A damaged
 * stamp therefore leads to a new check, not to an error.
 */
#include "shell/update/stamp.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "test_app.hpp"
#include "temporaries.hpp"

namespace shell::update {
namespace {

TEST(StampFile, ReadsOnlyAnObjectWithOneNonNegativeIntegerLastCheck) {
    struct Case {
        const char* text;
        std::uint64_t last_check;
    };
    // 18446744073709551615 is the largest 64-bit value and is still read; one more gives 0 instead
    // of wrapping. 7.0 is refused although it is whole, and so are a repeated key and anything but
    // white space after the object.
    const Case cases[] = {
        {"{\n  \"last_check\": 1700000000\n}", 1700000000},
        {R"({"last_check": 5, "channel": "beta"})", 5},
        {" \t{\"last_check\":0}\r\n ", 0},
        {R"({"last_check": 18446744073709551615})", std::numeric_limits<std::uint64_t>::max()},
        {R"({"last_check": -1})", 0},
        {R"({"last_check": 1.5})", 0},
        {R"({"last_check": 7.0})", 0},
        {R"({"last_check": "7"})", 0},
        {R"({"last_check": 18446744073709551616})", 0},
        {R"({})", 0},
        {R"({"last_check": 5, "last_check": 6})", 0},
        {R"({"last_check": 5} x)", 0},
        {R"({"last_check": 5}{})", 0},
        {R"([5])", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_stamp_text(c.text), c.last_check);
    }
}

TEST(StampFile, IsWrittenIndentedWithoutAFinalLineBreak) {
    EXPECT_EQ(stamp_text(0), "{\n  \"last_check\": 0\n}");
    EXPECT_EQ(stamp_text(1767000000), "{\n  \"last_check\": 1767000000\n}");
}

TEST(StampFile, LivesInTheDataFolderAndMissingReadsAsZero) {
    testing::test_app();
    auto data = platform::PrivateFolder::create("stamp");
    ASSERT_TRUE(data.has_value());
    // Points the data folder at a private one, so the test neither reads nor replaces the user's
    // own stamp.
    const platform::testing::ScopedEnv xdg("XDG_DATA_HOME", data->path().c_str());
    const auto file = data->path() / "works.kinema.tests" / "update-check.json";

    EXPECT_EQ(read_stamp(), 0u);
    write_stamp(1767000000);  // creates the application's folder
    EXPECT_EQ(platform::testing::text_of(file), "{\n  \"last_check\": 1767000000\n}");
    // The write must leave no temporary file beside the stamp.
    EXPECT_EQ(shell::testing::temporaries_of(file), std::vector<std::string>{});
    EXPECT_EQ(read_stamp(), 1767000000u);
}

TEST(StampFile, DueOnceADayPassedAndNeverForAClockBefore1970OrAStampAhead) {
    struct Case {
        std::optional<std::uint64_t> now;
        std::uint64_t last_check;
        bool due;
    };
    // A day is 86400 seconds: a difference of 86399 is not due, 86400 is. For the stamp ahead, an
    // unsigned 100000 - 100001 would wrap to a huge age and look due, so that order has to be
    // handled apart.
    const Case cases[] = {
        {100000, 100000 - 86399, false},
        {100000, 100000 - 86400, true},
        {100000, 0, true},  // no stamp
        {100000, 100001, false},  // the stamp lies ahead
        {std::numeric_limits<std::uint64_t>::max(), 0, true},
        {std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.now) + " " + std::to_string(c.last_check));
        EXPECT_EQ(check_due(c.now, c.last_check), c.due);
    }
}

TEST(StampFile, CountsWholeSecondsSince1970) {
    using std::chrono::system_clock;
    // 1999 ms is cut down to 1 second. Cutting -1 ms towards zero would give 0, the same as 1970
    // itself, so a time before it gives no value.
    EXPECT_EQ(unix_seconds(system_clock::time_point(std::chrono::milliseconds(1999))), 1u);
    EXPECT_EQ(unix_seconds(system_clock::time_point()), 0u);
    EXPECT_EQ(unix_seconds(system_clock::time_point(std::chrono::milliseconds(-1))), std::nullopt);
}

}  // namespace
}  // namespace shell::update
