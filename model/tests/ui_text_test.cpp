// A constant table's text is read in the language in force when it is shown.

#include <gtest/gtest.h>

#include <string_view>

#include "model/ui_text.hpp"
#include "platform/ui_language.hpp"

namespace {

TEST(UiText, ReadsItsRowInTheLanguageInForce) {
    constexpr model::UiText light{620};
    platform::set_current_ui_language(1);
    const std::string_view german = light();
    platform::set_current_ui_language(0);
    EXPECT_EQ(german, "Licht");
    EXPECT_EQ(light(), "Light");
    EXPECT_EQ(model::UiText{1130}(), "");
}

}  // namespace
