// The process-wide UI language cell.

#include <gtest/gtest.h>

#include "platform/ui_language.hpp"

namespace {

TEST(UiLanguage, IsEnglishUntilStoredAndNeverHoldsMoreThanSix) {
    EXPECT_EQ(platform::current_ui_language(), 0);
    platform::set_current_ui_language(3);
    EXPECT_EQ(platform::current_ui_language(), 3);
    platform::set_current_ui_language(9);
    EXPECT_EQ(platform::current_ui_language(), 6);
    // The cell outlives the test, so 0 goes back in: the first check above holds only while
    // nothing else is stored.
    platform::set_current_ui_language(0);
}

}  // namespace
