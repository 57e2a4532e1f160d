/*
 * Runs argument lists through parse_options and compares the memory size and self-test path, or
 * expects a usage error.
 */
#include "evalbox/options.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace evalbox;

namespace {

// Numbers outside 16 to 8192 are clamped, even those too long for 64 bits, while text that is not
// a whole number is an error. The last of repeated options wins, but a bad earlier value still
// fails the list. The self-test option takes the next argument as its path, even one that looks
// like an option.
TEST(Options, MemoryValuesAndUsage) {
    struct Row {
        std::vector<std::string_view> args;
        std::int64_t memory_mb;  // -1: usage error
        const char* self_test = nullptr;
    } rows[] = {
        {{}, 256},
        {{"--memory-mb", "0"}, 16},
        {{"--memory-mb", "100000"}, 8192},
        {{"--memory-mb", "+64"}, 64},
        {{"--memory-mb", "-1"}, -1},
        {{"--memory-mb", "12a"}, -1},
        {{"--memory-mb", "99999999999999999999"}, 8192},
        {{"--memory-mb", "18446744073709551615"}, 8192},
        {{"--memory-mb", ""}, -1},
        {{"--memory-mb", "+"}, -1},
        {{"--memory-mb", " 64"}, -1},
        {{"--memory-mb", "64", "--memory-mb", "32"}, 32},
        {{"--memory-mb"}, -1},
        {{"--verbose"}, -1},
        {{"--verbose", "1"}, -1},
        {{"--memory-mb", "64", "extra"}, -1},
        {{"--memory-mb", "abc", "--memory-mb", "64"}, -1},
        {{"--sandbox-self-test", "--memory-mb"}, 256, "--memory-mb"},
        {{"--memory-mb", "64", "--sandbox-self-test", ""}, 64, ""},
    };
    for (const auto& row : rows) {
        auto r = parse_options(row.args);
        std::string shown;
        for (auto a : row.args) shown += std::string(a) + " ";
        if (row.memory_mb < 0) {
            EXPECT_FALSE(r) << shown;
            continue;
        }
        ASSERT_TRUE(r) << shown;
        EXPECT_EQ(r->memory_mb, static_cast<std::uint64_t>(row.memory_mb)) << shown;
        // An empty path is still a given path, so presence is compared apart from the text.
        EXPECT_EQ(r->self_test_path.has_value(), row.self_test != nullptr) << shown;
        if (row.self_test) {
            EXPECT_EQ(*r->self_test_path, row.self_test) << shown;
        }
    }
}

}  // namespace
