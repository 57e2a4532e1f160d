/*
 * Checks the size text at its rounding and unit boundaries, then in two other UI languages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "platform/ui_language.hpp"
#include "shell/file_size.hpp"

namespace shell {
namespace {

TEST(FileSize, WholeMegabytesBelowAGigabyteThenTenthsOfGigabytes) {
    // The unit is chosen from the byte count before rounding, so 999'999'999 gives 1000 MB and not
    // 1.0 GB. Halves round up, and zero bytes still show as 1 MB.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "1 MB"},
        {1'500'000, "2 MB"},
        {2'500'000, "3 MB"},
        {2'499'999, "2 MB"},
        {999'999'999, "1000 MB"},
        {1'000'000'000, "1.0 GB"},
        {1'234'000'000, "1.2 GB"},
        {1'250'000'000, "1.3 GB"},
        {12'345'678'901, "12.3 GB"},
    };
    for (const auto& [bytes, want] : cases) EXPECT_EQ(format_file_size(bytes), want) << bytes;
}

TEST(FileSize, TakesTheLanguagesUnitAndDecimalComma) {
    platform::set_current_ui_language(2);
    EXPECT_EQ(format_file_size(48'000'000), "48 Mo");
    EXPECT_EQ(format_file_size(1'234'000'000), "1,2 Go");
    platform::set_current_ui_language(1);
    EXPECT_EQ(format_file_size(1'000'000'000), "1,0 GB");
    // Puts back language 0, whose texts the first test expects.
    platform::set_current_ui_language(0);
}

}  // namespace
}  // namespace shell
