/*
 * Runs a table of texts through fill_placeholder and compares the results, covering repeated,
 * adjacent, unclosed and differently spelled placeholders as well as empty text and an empty
 * value.
 */
#include "shell/placeholder.hpp"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(FillPlaceholder, ReplacesEveryPlaceholderOfTheNameAndNothingElse) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
        const char* want;
    };
    const Case cases[] = {
        {"{size}, once.", "size", "48 MB", "48 MB, once."},
        {"Animator {n}", "n", "10", "Animator 10"},
        {"{n} of {n}", "n", "3", "3 of 3"},
        {"{n}{n}", "n", "", ""},
        {"no placeholder", "n", "3", "no placeholder"},  // left as it is, no failure
        {"{N} {nn} {n", "n", "3", "{N} {nn} {n"},
        {"{n}", "n", "{n}", "{n}"},  // the value is not filled again
        {"", "n", "3", ""},
    };
    // The text is printed with a failure because all rows report the same source line.
    for (const Case& c : cases) EXPECT_EQ(fill_placeholder(c.text, c.name, c.value), c.want) << c.text;
}

}  // namespace
}  // namespace shell
