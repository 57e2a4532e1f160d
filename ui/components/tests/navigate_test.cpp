/*
 * Runs navigate_index over a table of key, current index and count, where an empty optional means
 * the key moves nothing.
 */
#include "ui/components/navigate.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace ui::components {
namespace {

struct Step {
    const char* key;
    std::size_t current;
    std::size_t count;
    std::optional<std::size_t> next;
};

TEST(NavigateIndex, MovesClampedWithoutWrappingAround) {
    // With index 9 of 5, left gives 3 as if it started from 4, and right gives 4 because clamping
    // alone already changes the index.
    const Step steps[] = {
        {"left", 2, 5, 1}, {"up", 2, 5, 1},     {"right", 2, 5, 3},  {"down", 2, 5, 3},  {"home", 3, 5, 0},
        {"end", 1, 5, 4},  {"left", 0, 5, {}},  {"right", 4, 5, {}}, {"home", 0, 5, {}}, {"end", 4, 5, {}},
        {"tab", 2, 5, {}}, {"right", 0, 0, {}}, {"end", 0, 0, {}},   {"Left", 2, 5, {}}, {"right", 9, 5, 4},
        {"left", 9, 5, 3}, {"tab", 9, 5, {}},  // a stale index stays in range
    };
    for (const Step& s : steps)
        EXPECT_EQ(navigate_index(s.key, s.current, s.count), s.next) << s.key << " " << s.current << "/" << s.count;
}

}  // namespace
}  // namespace ui::components
