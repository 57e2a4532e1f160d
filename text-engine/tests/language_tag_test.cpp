/*
 * Checks that primary_language_subtag cuts a tag at its first hyphen or underscore and lower-cases
 * ASCII letters only; an empty tag or a leading separator gives an empty string.
 */
#include <gtest/gtest.h>

#include "language_tag.hpp"

namespace text_engine {
namespace {

TEST(PrimaryLanguageSubtag, KeepsThePartBeforeTheFirstSeparator) {
    const struct {
        const char* tag;
        const char* expected;
    } cases[] = {
        {"en_US", "en"}, {"en-US", "en"}, {"EN", "en"}, {"zh-Hant-TW", "zh"},
        {"-US", ""},     {"", ""},        {"DE", "de"}, {"\xC3\x89N-x", "\xC3\x89n"},  // only A to Z are lower-cased
    };
    for (const auto& c : cases) EXPECT_EQ(primary_language_subtag(c.tag), c.expected) << c.tag;
}

}  // namespace
}  // namespace text_engine
