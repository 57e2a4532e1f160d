/*
 * Checks how theme colours are merged and installed, how the light, dark and system settings
 * decide the theme's mode, and that the advanced mode notifies its observers only on a change. The
 * merging test works on plain lists of colour pairs; the others run against the fixture's app,
 * where the settings live as globals and the result is read back from the kit's global theme.
 */
#include "ui/appearance.hpp"

#include <gtest/gtest.h>

#include "gui-kit/theme.hpp"
#include "gui/color.hpp"
#include "gui_fixture.hpp"
#include "ui/theme_colors.hpp"

namespace ui {
namespace {

using Appearance = gui::testing::GuiTest;

gui::Hsla hex(const char* text) { return *gui::parse_hex_color(text); }

TEST(ThemeColors, OverridesThenBrandThenTheCaret) {
    // The caret is in neither input: it is added last, with the value of primary.background.
    const ColorPairs merged =
        merge_theme_colors({{"overlay", "#000000"}}, {{"ring", "#111111"}, {"primary.background", "#222222"}});
    EXPECT_EQ(
        merged,
        (ColorPairs{
            {"overlay", "#000000"}, {"ring", "#111111"}, {"primary.background", "#222222"}, {"caret", "#222222"}}));
    EXPECT_EQ(merge_theme_colors({}, {{"ring", "#111111"}}),
              (ColorPairs{{"ring", "#111111"}}));  // no primary, no caret
    // These sizes change with each override added or removed, so update them together.
    EXPECT_EQ(theme_overrides(false).size(), 6u);
    EXPECT_EQ(theme_overrides(true).size(), 21u);
}

TEST_F(Appearance, TheDarkSettingShowsTheProgramsDarkColours) {
    install_theme_colors(app);
    set_appearance(gui::AppAppearance::Dark, app);
    const gui_kit::Theme& theme = gui_kit::Theme::global(app);
    EXPECT_TRUE(theme.is_dark());
    EXPECT_EQ(theme.color("background"), hex("#1e1e20"));
    EXPECT_EQ(theme.color("primary.background"), hex("#cf3236"));
    EXPECT_EQ(theme.color("caret"), theme.color("primary.background"));
    // Going back to light shows that the switch works both ways and that each mode has its own
    // primary.
    set_appearance(gui::AppAppearance::Light, app);
    EXPECT_FALSE(gui_kit::Theme::global(app).is_dark());
    EXPECT_EQ(gui_kit::Theme::global(app).color("primary.background"), hex("#d70a0f"));
    EXPECT_EQ(app.try_global<AppearanceSetting>()->mode, gui::AppAppearance::Light);
}

TEST_F(Appearance, TheDesktopsAppearanceCountsOnlyWhileTheSettingFollowsIt) {
    struct Case {
        gui::AppAppearance setting;
        gui::WindowAppearance reported;
        bool dark;
    };
    const Case cases[] = {
        {gui::AppAppearance::Light, gui::WindowAppearance::Dark, false},
        {gui::AppAppearance::Dark, gui::WindowAppearance::Light, true},
        {gui::AppAppearance::System, gui::WindowAppearance::VibrantDark, true},
        {gui::AppAppearance::System, gui::WindowAppearance::VibrantLight, false},
    };
    // The order matters: the second case must turn the theme dark after the first left it light,
    // and the fourth must turn it light again after the third.
    for (const Case& c : cases) {
        // Sets the global directly instead of through set_appearance, so the mode checked below is
        // the work of follow_system_appearance.
        app.set_global(AppearanceSetting{c.setting});
        follow_system_appearance(c.reported, app);
        EXPECT_EQ(gui_kit::Theme::global(app).is_dark(), c.dark) << int(c.setting) << " " << int(c.reported);
    }
}

TEST_F(Appearance, SettingTheAdvancedModeItHoldsChangesNothing) {
    EXPECT_FALSE(is_advanced_mode(app));
    int notified = 0;
    // Held in a variable so that the subscription still lives when the pump runs.
    const gui::Subscription watch = app.observe_global<AdvancedMode>([&](gui::App&) { ++notified; });
    set_advanced_mode(true, app);
    set_advanced_mode(true, app);
    gui::testing::pump();
    EXPECT_TRUE(is_advanced_mode(app));
    EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace ui
