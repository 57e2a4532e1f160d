// Filling "{name}" placeholders pair by pair.

#include "platform/placeholders.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Placeholder;

struct Fill {
    const char* text;
    // Applied in this order, each to the text the pairs before it left.
    std::vector<Placeholder> pairs;
    const char* filled;
};

TEST(FillPlaceholders, ReplacesEveryNamedPlaceholderAndLeavesTheRest) {
    // A name has to match whole and in case, so neither "name" nor "N" fills "{n}". With a = "{b}"
    // and b = "1", "{a} and {b}" first becomes "{b} and {b}", then "1 and 1". In "{{x}}" the inner
    // "{x}" is replaced and the outer braces stay.
    const Fill cases[] = {
        {"Step {current} of {total}", {{"current", "2"}, {"total", "5"}}, "Step 2 of 5"},
        {"Step {current} of {total}", {}, "Step {current} of {total}"},
        {"{size}, once.", {{"size", "48 MB"}}, "48 MB, once."},
        {"{n} of {n}", {{"n", "3"}}, "3 of 3"},
        {"{n}{n}", {{"n", ""}}, ""},
        {"", {{"n", "3"}}, ""},
        {"{n} files, {current} now", {{"current", "2"}}, "{n} files, 2 now"},
        {"{n}", {{"name", "x"}, {"N", "x"}}, "{n}"},
        {"{N} {nn} {n", {{"n", "3"}}, "{N} {nn} {n"},
        {"{x}{x}", {{"x", "{x}"}}, "{x}{x}"},  // a value is not filled again by its own pair
        {"{a} and {b}", {{"a", "{b}"}, {"b", "1"}}, "1 and 1"},  // but a later pair fills it
        {"{{x}}", {{"x", "y"}}, "{y}"},
        {"Größe {w}", {{"w", "Breite «{w}»"}}, "Größe Breite «{w}»"},
    };
    for (const Fill& c : cases) EXPECT_EQ(platform::fill_placeholders(c.text, c.pairs), c.filled) << c.text;
}

}  // namespace
