#include <gtest/gtest.h>

#include <string>

#include "platform/json.hpp"

using platform::json::deepest_nesting;

namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// `text` after `pad` spaces, so that it starts at a chosen place in a 64-byte block.
std::string at(std::size_t pad, const std::string& text) { return std::string(pad, ' ') + text; }

}  // namespace

TEST(JsonNesting, CountsBracketsOutsideStringsOnly) {
    struct Case {
        std::string text;
        std::size_t depth;
    };
    const Case cases[] = {
        {"", 0},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["[[[", "{{"])", 1},
        {R"(["a\"[[", 1])", 1},  // an escaped quote does not end the string
        {R"(["a\\", [[1]]])", 3},  // an escaped backslash does not hide the closing quote
        {"]]]}[[", 2},  // closers never go below zero
        {"[[]][[[", 3},  // brackets are not matched
        {nested(100), 100},
        // The same across the edges of 64-byte blocks.
        {at(62, R"(["a\"[[", 1])"), 1},
        {at(60, R"(["a\"[[", 1])"), 1},
        {at(61, R"(["a\\", [[1]]])"), 3},
        {at(63, R"(["a\\", [[1]]])"), 3},
        {at(50, "\"" + std::string(100, '[') + "\" [[1]]"), 2},
        {std::string(70, ']') + "[[" + std::string(70, ']') + "[", 2},
        {std::string(64, '[') + std::string(64, ']') + std::string(65, '['), 65},
        {std::string(64, '[') + std::string(60, ']') + std::string(10, '['), 64},
        {at(100, std::string(40, '[') + std::string(40, ']') + std::string(40, '{')), 40},
        {at(30, "\"" + std::string(40, '\\') + "\"" + std::string(70, '[')), 70},
        {at(30, "\"" + std::string(41, '\\') + "\"" + std::string(70, '[') + "\"["), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(deepest_nesting(c.text), c.depth) << c.text;
}
