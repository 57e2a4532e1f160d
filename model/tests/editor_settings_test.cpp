/*
 * Checks the fixed order, labels and field names of the settings pages and their switches. The
 * first test takes the pages once and then changes the current UI language under them, so it also
 * requires label() to look the language up at each call. Language 0 is put back at the end because
 * later tests share that setting.
 */
#include "model/editor_settings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "platform/ui_language.hpp"

namespace model {
namespace {

TEST(EditorSettingsTest, PagesInOrderWithTheirLabelsInEveryLanguage) {
    const auto pages = editor_settings_pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].id, "Animation");
    EXPECT_EQ(pages[1].id, "Playback");

    const struct {
        std::uint8_t language;
        std::string_view animation, playback;
    } cases[] = {
        {0, "Animation", "Playback"},       {1, "Animation", "Wiedergabe"}, {2, "Animation", "Lecture"},
        {3, "Animación", "Reproducción"},   {4, "Animáció", "Lejátszás"},   {5, "Animácia", "Prehrávanie"},
        {6, "Animație", "Redare"},
    };
    for (const auto& c : cases) {
        platform::set_current_ui_language(c.language);
        EXPECT_EQ(pages[0].label(), c.animation) << int(c.language);
        EXPECT_EQ(pages[1].label(), c.playback) << int(c.language);
    }
    platform::set_current_ui_language(0);
}

TEST(EditorSettingsTest, SwitchesSitOnTheirPagesAndNameTheirFields) {
    const auto switches = editor_preference_switches();
    const PreferenceSwitch expected[] = {
        {"advanced", "General", "advanced"},
        {"backup", "Animation", "backup_on_save"},
        {"gpu", "Playback", "gpu"},
    };
    // A wrong size ends the test here, because the loop runs to switches.size() and would read
    // past the three expected entries.
    ASSERT_EQ(switches.size(), std::size(expected));
    for (std::size_t i = 0; i < switches.size(); ++i) {
        EXPECT_EQ(switches[i].id, expected[i].id);
        EXPECT_EQ(switches[i].page, expected[i].page) << expected[i].id;
        EXPECT_EQ(switches[i].field, expected[i].field) << expected[i].id;
    }
}

}  // namespace
}  // namespace model
