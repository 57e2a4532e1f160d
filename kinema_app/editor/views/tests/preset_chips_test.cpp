// The preset chips and the term row of the layer inspector in a test window, and the preset
// tooltips: chip ids and order, what a click applies, and the label of a term row.

#include "editor/views/preset_chips.hpp"
#include "editor/views/term_row.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "platform/ui_language.hpp"
#include "ui/palette.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using document::AnimationPreset;

// Checks the preset tooltips as plain values, without a window, and then draws the chips and a
// term row to look at their ids, places and clicks. The chip tests share a fixture whose editor
// holds a one-layer document with that layer already selected, so a clicked chip has something to
// act on. A click travels from the chip through the weak handle to the editor, and the test reads
// the result from the session's history.
TEST(PresetTipTest, NamesDescribesAndGivesTheOtherName) {
    struct Case {
        AnimationPreset preset;
        const char* title;
        const char* description;
        const char* other;
    };
    // The title is a text of its own and need not match the enumerator: Loop is shown as "Repeat
    // keys".
    const Case cases[] = {
        {AnimationPreset::FadeIn, "Fade in", "Appears gently, starting at the playhead.", "Fade In"},
        {AnimationPreset::Wiggle, "Wiggle", "Moves around a little, at random but repeatable.", "wiggle()"},
        {AnimationPreset::Loop, "Repeat keys", "Plays the layer's keyframes over and over.", "loopOut(\"cycle\")"},
    };
    for (const Case& c : cases) {
        // Compares whole tips, so a wrong title, description or other name each fails the case.
        EXPECT_EQ(preset_tip(c.preset),
                  ui::components::tooltip::Tip(c.title).with_description(c.description).with_other_name(c.other));
    }
}

class PresetChipsTest : public gui::testing::GuiTest {
protected:
    PresetChipsTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        controller::update_editor(app, weak, [](Editor& e, EditorHost& host) {
            document::DocumentSession session = document::new_document_session(std::make_shared<const model::Project>(
                editor::testing::project_with({editor::testing::solid_layer(1)})));
            // Has to happen before the session is moved into the editor's document list below.
            session.selection.layers = {1};
            document::add_document(e.documents, host, std::move(session), 255);
        });
    }
    // The language is set without passing an app, so it is not tied to this fixture's app; putting
    // it back to 0 keeps tests independent of each other.
    void TearDown() override { platform::set_current_ui_language(0); }

    gui::Window& show_chips(std::vector<AnimationPreset> presets) {
        // The list is captured by value because the closure draws again after show_chips() has
        // returned, when its parameter is gone.
        return open([this, presets](gui::Window&, gui::Context<gui::testing::Sketch>& cx) {
            return render_preset_chips(gui::div().id("chips").w(300), ui::current_palette(cx.app()), presets, weak);
        });
    }
    const document::DocumentSession& session() { return *document::current_session(app.read(editor).documents); }

    // Must stay above weak, which is made from it during construction.
    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(PresetChipsTest, OneChipPerPresetInListOrder) {
    struct Case {
        std::vector<AnimationPreset> presets;
        std::vector<const char*> ids;
    };
    const Case cases[] = {
        {{}, {}},
        {{AnimationPreset::Pop}, {"chip-pop"}},
        {{AnimationPreset::SlideDown, AnimationPreset::FadeOut, AnimationPreset::Shrink},
         {"chip-slide-down", "chip-fade-out", "chip-shrink"}},
    };
    for (const Case& c : cases) {
        gui::Window& w = show_chips(c.presets);
        // Starts below zero so that a first chip at the very left edge passes. After that every
        // chip must begin further right than the one before, which expects them side by side in
        // the 300 wide box.
        float left = -1;
        for (const char* id : c.ids) {
            ASSERT_NE(w.find(id), nullptr) << id;
            EXPECT_GT(bounds_of(w, id).left(), left) << id;
            left = bounds_of(w, id).left();
        }
        // Catches chips beyond the expected ones, which the loop above would not notice. The box's
        // own id, "chips", lacks the hyphen and is not counted. For the empty list this count is
        // the whole check.
        const auto chips = std::count_if(w.records().begin(), w.records().end(),
                                         [](const gui::ElementRecord& r) { return r.id.starts_with("chip-"); });
        EXPECT_EQ(static_cast<std::size_t>(chips), c.ids.size());
    }
}

TEST_F(PresetChipsTest, AClickAppliesThePresetToTheSelectionAsOneStep) {
    gui::Window& w = show_chips({AnimationPreset::FadeIn});
    const std::size_t before = session().history.steps.size();
    drive::click(w, bounds_of(w, "chip-fade-in").center());
    frame(w);
    EXPECT_EQ(session().history.steps.size(), before + 1);
    EXPECT_EQ(session().history.steps.back().label.text(), "Fade in");
}

TEST_F(PresetChipsTest, TermRowLabelIdFollowsTheShownTitle) {
    gui::Window& w = open([](gui::Window&, gui::Context<gui::testing::Sketch>& cx) {
        return gui::div().w(300).child(render_term_row(ui::current_palette(cx.app()), "Blend",
                                                       "How the layer mixes with the layers below it.", "Blending Mode",
                                                       gui::div().id("control").h(20)));
    });
    ASSERT_NE(w.find("rel-Blend"), nullptr);
    // With the label starting at 0, it ends at 96 and the control runs from 104 to 300. The
    // control sets no width itself, so reaching 300 shows that the row stretches it over the space
    // left.
    EXPECT_FLOAT_EQ(bounds_of(w, "rel-Blend").size.width, 96);
    EXPECT_FLOAT_EQ(bounds_of(w, "control").left(), bounds_of(w, "rel-Blend").right() + 8);
    EXPECT_FLOAT_EQ(bounds_of(w, "control").right(), 300);
}

}  // namespace
}  // namespace editor::views
