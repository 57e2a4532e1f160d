// The Settings controls in a window: the dropdown shows its current option, opens the menu
// "dropdown-menu:{id}" with that option checked and hands over what is chosen; the switch
// hands over its new state.
#include "shell/settings/preference_controls.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "test_icons.hpp"

namespace shell::settings {
namespace {

namespace drive = gui::testing;

class PreferenceControls : public gui::testing::GuiTest {
protected:
    PreferenceControls() {
        gui_kit::init(app);
        ui::testing::use_test_icons(app);
    }

    // The dropdown "size" over 10, 20 and 30, showing `current` of each frame.
    gui::Window& show_dropdown() {
        return open([this](gui::Window&, auto&) {
            const std::vector<DropdownOption<std::uint32_t>> options{{"Ten", 10}, {"Twenty", 20}, {"Thirty", 30}};
            return gui::div().size_full().child(preference_dropdown<std::uint32_t>(
                "size", options, current, [this](std::uint32_t v, gui::App&) { chosen.push_back(v); }));
        });
    }
    void click(gui::Window& w, const std::string& id) {
        ASSERT_NE(w.find(id), nullptr) << "no element " << id;
        drive::click(w, bounds_of(w, id).center());
        w.refresh();
        frame(w);
    }
    // Whether the menu's item `index` shows the check mark.
    bool checked(gui::Window& w, int index) {
        const std::string id = "dropdown-menu:size/popover-content/popup-menu/menu-item:" + std::to_string(index);
        return !ui::testing::painted_in<gui::IconPrimitive>(w, bounds_of(w, id)).empty();
    }

    std::uint32_t current = 20;
    std::vector<std::uint32_t> chosen;
};

TEST_F(PreferenceControls, TheDropdownShowsAndChecksTheCurrentOption) {
    gui::Window& w = show_dropdown();
    EXPECT_EQ(w.find("size")->label, "Twenty");
    click(w, "size");
    ASSERT_NE(w.find("dropdown-menu:size/popover-content/popup-menu"), nullptr);
    EXPECT_EQ(w.find("menu-item:2")->label, "Thirty");
    EXPECT_FALSE(checked(w, 0));
    EXPECT_TRUE(checked(w, 1));
    EXPECT_FALSE(checked(w, 2));
    click(w, "menu-item:2");
    EXPECT_EQ(chosen, std::vector<std::uint32_t>{30});
    EXPECT_EQ(w.find("popup-menu"), nullptr);  // chosen: the menu closed
}

TEST_F(PreferenceControls, AValueOfNoOptionShowsNoLabelAndNoCheck) {
    current = 25;
    gui::Window& w = show_dropdown();
    EXPECT_EQ(w.find("size")->label, "");
    click(w, "size");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(checked(w, i)) << i;
    click(w, "menu-item:0");
    EXPECT_EQ(chosen, std::vector<std::uint32_t>{10});
}

TEST_F(PreferenceControls, TheSwitchHandsOverItsNewState) {
    std::vector<bool> changes;
    bool on = false;
    gui::Window& w = open([&](gui::Window&, auto&) {
        return gui::div().child(preference_switch("gpu", on, [&](bool next, gui::App&) { changes.push_back(next); }));
    });
    EXPECT_FALSE(w.find("gpu")->selected);
    click(w, "gpu");
    on = true;
    w.refresh();
    frame(w);
    EXPECT_TRUE(w.find("gpu")->selected);
    click(w, "gpu");
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace shell::settings
