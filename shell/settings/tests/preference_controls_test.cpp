// The Settings controls in a window: the dropdown shows its current option, opens the menu
// "dropdown-menu:{id}" with that option checked and hands over what is chosen; the switch
// hands over its new state.
#include "shell/settings/preference_controls.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"

namespace shell::settings {
namespace {

class PreferenceControls : public ui::testing::ComponentTest {
protected:
    // The kit is set up before a test opens its window.
    PreferenceControls() { gui_kit::init(app); }

    // The dropdown "size" over 10, 20 and 30, showing `current` of each frame.
    gui::Window& show_dropdown() {
        // `current` is read through `this` whenever the content is built, so a test sets it before
        // opening. A choice is only appended to `chosen`; `current` stays as it was, because the
        // dropdown reports a value and leaves storing it to its owner.
        return open([this](gui::Window&, auto&) {
            const std::vector<DropdownOption<std::uint32_t>> options{{"Ten", 10}, {"Twenty", 20}, {"Thirty", 30}};
            return gui::div().size_full().child(preference_dropdown<std::uint32_t>(
                "size", options, current, [this](std::uint32_t v, gui::App&) { chosen.push_back(v); }));
        });
    }
    // Whether the menu's item `index` shows the check mark.
    bool checked(gui::Window& w, int index) {
        // Items are numbered from 0 in the order of the options, so index 1 is "Twenty". An icon
        // of any kind inside the item's bounds counts as the mark.
        const std::string id = "dropdown-menu:size/popover-content/popup-menu/menu-item:" + std::to_string(index);
        return !ui::testing::painted_in<gui::IconPrimitive>(w, bounds_of(w, id)).empty();
    }

    std::uint32_t current = 20;
    std::vector<std::uint32_t> chosen;
};

TEST_F(PreferenceControls, TheDropdownShowsAndChecksTheCurrentOption) {
    gui::Window& w = show_dropdown();
    EXPECT_EQ(w.find("size")->label, "Twenty");
    const gui::Bounds button = bounds_of(w, "size");
    // There must be exactly one icon in the button, checked fatally because `chevron[0]` is read
    // next.
    const std::vector<gui::IconPrimitive> chevron = ui::testing::painted_in<gui::IconPrimitive>(w, button);
    ASSERT_EQ(chevron.size(), 1u);
    EXPECT_GT(chevron[0].bounds.left(), button.center().x) << "the chevron follows the label";
    click_on(w, "size");
    ASSERT_NE(w.find("dropdown-menu:size/popover-content/popup-menu"), nullptr);
    EXPECT_EQ(w.find("menu-item:2")->label, "Thirty");
    EXPECT_FALSE(checked(w, 0));
    EXPECT_TRUE(checked(w, 1));
    EXPECT_FALSE(checked(w, 2));
    // Item 2 is "Thirty", and the handler gets the option's value 30, not its index or label.
    click_on(w, "menu-item:2");
    EXPECT_EQ(chosen, std::vector<std::uint32_t>{30});
    EXPECT_EQ(w.find("popup-menu"), nullptr);  // chosen: the menu closed
}

TEST_F(PreferenceControls, AValueOfNoOptionShowsNoLabelAndNoCheck) {
    // 25 lies between two options, so this also shows that the control does not fall back to the
    // nearest one.
    current = 25;
    gui::Window& w = show_dropdown();
    EXPECT_EQ(w.find("size")->label, "");
    EXPECT_GE(bounds_of(w, "size").size.width, 96) << "an empty label keeps the button's width";
    click_on(w, "size");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(checked(w, i)) << i;
    // With nothing checked the menu still works, and picking item 0 hands over 10.
    click_on(w, "menu-item:0");
    EXPECT_EQ(chosen, std::vector<std::uint32_t>{10});
}

TEST_F(PreferenceControls, TheSwitchHandsOverItsNewState) {
    std::vector<bool> changes;
    // `on` is captured by reference and belongs to the test: the click does not change it, it only
    // reports the opposite of what was shown.
    bool on = false;
    gui::Window& w = open([&](gui::Window&, auto&) {
        return gui::div().child(preference_switch("gpu", on, [&](bool next, gui::App&) { changes.push_back(next); }));
    });
    EXPECT_FALSE(w.find("gpu")->selected);
    click_on(w, "gpu");
    // The owner's part is played here by storing the new state and drawing again. Without it the
    // second click would report true once more, instead of the false expected below.
    on = true;
    w.refresh();
    frame(w);
    EXPECT_TRUE(w.find("gpu")->selected);
    click_on(w, "gpu");
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace shell::settings
