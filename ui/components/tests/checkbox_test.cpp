/*
 * Drives a checkbox in a test window and compares the states it reports with the states it draws.
 * The fixture plays the caller: a press reports a value, the callback stores it and refreshes, and
 * the next frame builds the checkbox from the stored value.
 */
#include "ui/components/checkbox.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "component_fixture.hpp"
#include "event_driver.hpp"
#include "gui/element/div.hpp"

namespace ui::components::checkbox {
namespace {

class CheckboxTest : public ui::testing::ComponentTest {
protected:
    // A checkbox whose reported states become its state, as a caller would do.
    gui::Window& show() {
        return open([this](gui::Window&, auto&) {
            return gui::div().p(20).child(
                Checkbox("sound", "Include sound", checked)
                    .on_change(value_handler<bool>([this](bool on, gui::Window& w, gui::App&) {
                        changes.push_back(on);
                        checked = on;
                        w.refresh();
                    })));
        });
    }

    bool checked = true;
    std::vector<bool> changes;
};

TEST_F(CheckboxTest, AClickOnTheBoxOrTheLabelReportsTheOtherState) {
    gui::Window& w = show();
    const gui::ElementRecord* box = w.find("sound");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role, "checkbox");
    EXPECT_EQ(box->label, "Include sound");
    EXPECT_TRUE(box->selected);

    click_on(w, "sound");
    EXPECT_FALSE(w.find("sound")->selected);
    const gui::Bounds b = bounds_of(w, "sound");
    gui::testing::click(w, {b.origin.x + 8, b.center().y});  // on the tick box
    frame(w);
    // The checkbox starts checked, so the first click reports false and the click on the tick box
    // reports true again. Two entries mean one report per click.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(w.find("sound")->selected);
}

TEST_F(CheckboxTest, SpaceTogglesWhileFocusedAndOtherKeysDoNot) {
    gui::Window& w = show();
    click_on(w, "sound");
    ASSERT_TRUE(w.find("sound")->focused);
    // The click that gave focus also toggled, from true to false, so its report is dropped first.
    changes.clear();
    gui::testing::key(w, "space");
    frame(w);
    gui::testing::key(w, "enter");
    gui::testing::key(w, "space", gui::Modifiers{.shift = true});
    frame(w);
    // Plain space turns false into true. Enter and shift-space add no second entry.
    EXPECT_EQ(changes, std::vector<bool>{true});
}

}  // namespace
}  // namespace ui::components::checkbox
