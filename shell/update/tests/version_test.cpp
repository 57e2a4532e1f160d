/*
 * Checks `parse_version` against a table of accepted and refused strings: three dot-separated
 * decimal parts must make up the whole text, with no sign, space, prefix or suffix around them.
 */
#include <gtest/gtest.h>

#include "shell/update/fetch_update.hpp"

namespace shell::update {
namespace {

using Version = std::array<std::uint32_t, 3>;

TEST(Version, ParsesThreeDecimalParts) {
    // A part has at most nine digits, so 999999999 passes and 1000000000 does not, though both fit
    // 32 bits. Zero is written "0"; "00" and "01" are refused.
    const std::pair<const char*, std::optional<Version>> rows[] = {
        {"1.2.1", Version{1, 2, 1}},
        {"0.0.0", Version{0, 0, 0}},
        {"1.2.10", Version{1, 2, 10}},
        {"999999999.0.999999999", Version{999999999, 0, 999999999}},
        {"1000000000.0.0", std::nullopt},  // ten digits
        {"01.2.3", std::nullopt},
        {"1.00.3", std::nullopt},
        {"1.2", std::nullopt},
        {"1.2.1.0", std::nullopt},
        {"1.2.", std::nullopt},
        {".1.2", std::nullopt},
        {"1..2", std::nullopt},
        {"1.3.0-beta", std::nullopt},
        {"v1.3.0", std::nullopt},
        {"+1.2.3", std::nullopt},
        {"1.2.3 ", std::nullopt},
        {" 1.2.3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, version] : rows) EXPECT_EQ(parse_version(text), version) << text;
}

}  // namespace
}  // namespace shell::update
