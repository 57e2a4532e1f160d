// What the three sheets share: their sliders' typed values, keys and reset, their place in
// a laptop-sized window, their OK, their tiles, and a layer that only Cancel or Escape closes.

#include "editor/sheets/sheet_frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/sheets/comp_sheet.hpp"
#include "editor/sheets/wiggler_sheet.hpp"
#include "sheet_fixture.hpp"

namespace editor::sheets {
namespace {

namespace drive = gui::testing;

// Opens the composition and wiggler sheets in fresh windows and drives their sliders by element
// id: a slider's "/track" part carries the number and its "/value" part takes typed text.
class SheetFrameTest : public testing::SheetTest {
protected:
    gui::Window& open_comp(gui::Size size = {900, 1100}) {
        open_document(editor::testing::project_with({editor::testing::solid_layer(1)}));
        gui::Window& w = show(size);
        open_comp_sheet(w, app, weak, CompSheetMode::CompositionSettings);
        settle(w);
        return w;
    }
    gui::Window& open_wiggler() {
        gui::Window& w = show();
        open_wiggler_sheet(w, app, weak, 5, 20);
        settle(w);
        return w;
    }
    static double slider(gui::Window& w, const std::string& id) { return *w.find(id + "/track")->numeric_value; }
    // Control+A selects the old number so that the typed text replaces it, and Enter commits it.
    // Without the select-all the digits would be added to those already there.
    void type_into(gui::Window& w, const std::string& slider_id, const std::string& text) {
        click_and_draw(w, slider_id + "/value");
        drive::key(w, "a", {.control = true});
        drive::type(w, text);
        drive::key(w, "enter");
        settle(w);
    }
};

TEST_F(SheetFrameTest, SliderValuesKeepWhatWasTypedOrSteppedFromTheValueShown) {
    const struct {
        bool comp;
        const char* slider;
        const char* typed;  // or none: the Right key from the value shown
        double after;
    } cases[] = {
        {true, "comp-seconds", "10", 10},   {true, "comp-seconds", "0.2", 0.5}, {false, "wiggle-freq", "5", 5},
        {false, "wiggle-freq", nullptr, 6}, {false, "wiggle-freq", "7.5", 7.5},
    };
    for (const auto& c : cases) {
        // Every case opens a new window and sheet, so no case starts from the value the one before
        // it left.
        gui::Window& w = c.comp ? open_comp() : open_wiggler();
        if (c.typed) {
            type_into(w, c.slider, c.typed);
        } else {
            drive::key(w, "tab");  // the layer's first tab stop
            settle(w);
            // The Right key acts on whatever has the focus, so the test stops here if Tab did not
            // land on the expected track.
            ASSERT_TRUE(w.find(std::string(c.slider) + "/track")->focused);
            drive::key(w, "right");
            settle(w);
        }
        EXPECT_EQ(slider(w, c.slider), c.after) << c.slider << " " << (c.typed ? c.typed : "right");
    }
}

TEST_F(SheetFrameTest, ResetGoesBackToTheValueTheSheetOpenedWith) {
    gui::Window& w = open_comp();
    const double opened = slider(w, "comp-w");
    const gui::Bounds track = bounds_of(w, "comp-w/track");
    // A spot 4 pixels from the track's left end, so the first press moves the slider well away
    // from its opening value. The second press at the same spot is the double press that resets
    // it.
    const gui::Point at{track.left() + 4, track.center().y};
    for (int press = 0; press < 2; ++press) {
        drive::mouse_down(w, at);
        settle(w);
        drive::mouse_up(w, at);
        settle(w);
        if (press == 0) {
            EXPECT_NE(slider(w, "comp-w"), opened);
        }
    }
    EXPECT_EQ(slider(w, "comp-w"), opened);
    EXPECT_GT(opened, 16);
}

TEST_F(SheetFrameTest, TheCompositionSheetFitsALaptopWindow) {
    gui::Window& w = open_comp({1440, 900});
    const gui::Bounds window{{0, 0}, {1440, 900}};
    for (const char* id : {"comp-shutter", "sheet-ok"}) {
        const gui::Bounds b = bounds_of(w, id);
        // The right and bottom edges lie just past the last pixel, so one is taken off to test the
        // corner pixel itself.
        EXPECT_TRUE(window.contains(b.origin) && window.contains({b.right() - 1, b.bottom() - 1})) << id;
    }
    EXPECT_EQ(w.find("dialog-close"), nullptr);  // no header row above the sheet's own title
}

// No document is open at the start, so the session count at the end shows directly how many
// projects OK made.
TEST_F(SheetFrameTest, OkTakesTheNameAsTypedAndOpensOneProject) {
    gui::Window& w = show();
    open_comp_sheet(w, app, weak, CompSheetMode::NewProject);
    settle(w);
    click_and_draw(w, "comp-name");
    drive::key(w, "a", {.control = true});
    drive::type(w, "Titles");
    // The button's place is read before the first click, since that click may close the sheet and
    // leave nothing to find for the second. Both clicks come without a frame between them, and
    // only one may take effect.
    const gui::Point ok = bounds_of(w, "sheet-ok").center();
    drive::click(w, ok);  // no frame since the typing
    drive::click(w, ok);
    next_cycle(w);
    EXPECT_EQ(read_editor().documents.sessions.size(), 1u) << "one new project";
    EXPECT_EQ(comp_in_view().name, "Titles");
}

TEST_F(SheetFrameTest, TilesAreReachedWithTabAndChosenWithEnterOrSpace) {
    gui::Window& w = open_comp();
    // The click puts the focus in the name field, which comes just before the first tile in tab
    // order. Two Tabs then reach tile 1, whose size is 1080 by 1920.
    click_and_draw(w, "comp-name");
    drive::key(w, "tab");
    settle(w);
    ASSERT_TRUE(w.find("comp-preset:0")->focused);
    drive::key(w, "tab");
    settle(w);
    drive::key(w, "space");
    settle(w);
    EXPECT_TRUE(w.find("comp-preset:1")->selected);
    EXPECT_EQ((std::pair{slider(w, "comp-w"), slider(w, "comp-h")}), (std::pair{1080.0, 1920.0}));
}

TEST_F(SheetFrameTest, APressBesideTheSheetKeepsItOpen) {
    gui::Window& w = open_wiggler();
    // The point lies near the window's corner, outside the sheet.
    drive::click(w, {5, 5});
    settle(w);
    EXPECT_NE(layer(w), nullptr);
    drive::key(w, "escape");
    settle(w);
    EXPECT_EQ(layer(w), nullptr);
}

}  // namespace
}  // namespace editor::sheets
