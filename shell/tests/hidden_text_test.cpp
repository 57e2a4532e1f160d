/*
 * Checks that hidden text is stored masked and comes back whole when revealed.
 */
#include "shell/hidden_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

TEST(HiddenText, KeepsOnlyMaskedBytes) {
    constexpr auto hidden = hide("kinema works");
    static_assert(hidden.size() == 12);
    EXPECT_NE(std::string(hidden.masked.begin(), hidden.masked.end()), "kinema works");
    EXPECT_EQ(hidden.reveal(), "kinema works");
    EXPECT_EQ(hidden.reveal_text(), "kinema works");
    // The byte 0xff never occurs in UTF-8: reveal() returns it as it is, while reveal_text() gives
    // an empty text.
    EXPECT_EQ(hide("ok \xff").reveal(), "ok \xff");
    EXPECT_EQ(hide("ok \xff").reveal_text(), "");
}

}  // namespace
}  // namespace shell
