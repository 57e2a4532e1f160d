/*
 * Checks the tooltips built for the editor's controls, both as plain Tip values and as the text a
 * window paints. Builders that return a Tip are compared with hand-written ones. Row and render
 * error tips only take shape in a window, so shown_tip rests the pointer on an element and reads
 * back what was painted. The UI language lives outside the fixture and some tests switch it, so it
 * has to be put back after each test.
 */
#include "editor/controller/editor_tips.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "gui_fixture.hpp"
#include "model/ui_strings.hpp"
#include "model/ui_text.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"

namespace editor::controller {
namespace {

namespace drive = gui::testing;
using ui::components::tooltip::Tip;

struct EditorTipsTest : gui::testing::GuiTest {
    // The literals in these tests are the texts of language 0, so a test that leaves language 1
    // set would make later ones fail.
    void TearDown() override { platform::set_current_ui_language(0); }

    // The lines of the tip shown, run together in paint order, while the pointer rests on an element carrying `tip`.
    std::string shown_tip(TipBuilder tip) {
        // The closure owns the builder, because the window can call it for later frames, after the
        // parameter is gone.
        gui::Window& w = open([tip = std::move(tip)](gui::Window&, auto&) {
            return gui::div().size_full().child(gui::div().id("tipped").w(120).h(30).tooltip(tip));
        });
        drive::mouse_move(w, bounds_of(w, "tipped").center());
        std::string texts;
        // If no tip appears within three seconds the result is empty, so the caller's comparison
        // fails instead of the test hanging.
        if (!app.run_until([&] { return w.tooltip().has_value(); }, std::chrono::seconds(3))) return texts;
        // Draws once more now that the window holds a tip, so the texts read below include it.
        frame(w);
        // The element itself paints no text: every text of the frame is the tip's.
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {400, 300}}))
            texts += gui::testing::painted_text(t);
        return texts;
    }
};

TEST_F(EditorTipsTest, RowTipShowsTitleDescriptionAndOtherName) {
    // The painted texts are joined without a separator, just as the adjacent literals are. "Also
    // called: " comes from the tip, not from the argument.
    EXPECT_EQ(shown_tip(row_tip("Solo", "Shows only this layer", "Isolate")),
              "Solo"
              "Shows only this layer"
              "Also called: Isolate");
}

TEST_F(EditorTipsTest, RenderErrorTipHeadsTheErrorInTheLanguageShownWhenItOpens) {
    // Built while language 0 is current and shown under language 1: the heading must be looked up
    // when the tip opens, while the error text passes through as given.
    const TipBuilder tip = render_error_tip("Out of memory");
    platform::set_current_ui_language(1);
    EXPECT_EQ(shown_tip(tip),
              std::string(model::ui_strings(1).text(model::UiRow::FrameNotDrawnTitle)) + "Out of memory");
}

TEST_F(EditorTipsTest, ControlTipsCarryTheirTextsAndTheNameOtherProgramsUse) {
    struct Case {
        Tip tip;
        Tip expected;
    };
    const auto tip = [](const char* title, std::optional<const char*> description, const char* other) {
        Tip t(title);
        if (description) t.description = *description;
        t.other_name = other;
        return t;
    };
    const char* key_about =
        "Adds a keyframe at the playhead, or removes the one there. Move the playhead and change the value to animate.";
    const char* watch_about =
        "Turns animation on: keyframes are set as you change the value. Click again to turn it off.";
    // For the two animation buttons the flag changes only the title, from "Animate" to "Animated".
    // The "Opacity" row shows that another name is kept even when it equals the title, and that
    // the description stays unset.
    const Case cases[] = {
        {keyframe_button_tip(false), tip("Animate", key_about, "Stopwatch, Keyframe")},
        {keyframe_button_tip(true), tip("Animated", key_about, "Stopwatch, Keyframe")},
        {stopwatch_tip(false), tip("Animate", watch_about, "Stopwatch, Animation On/Off")},
        {stopwatch_tip(true), tip("Animated", watch_about, "Stopwatch, Animation On/Off")},
        {follow_whip_tip(),
         tip("Follow by dragging", "Drag this onto another layer: this layer then follows it.", "Parent, Pick Whip")},
        {movement_tip(), tip("Movement", "How the movement speeds up and slows down.", "Easy Ease, Interpolation")},
        {term_only_tip("Opacity", "Opacity"), tip("Opacity", std::nullopt, "Opacity")},
        {frame_error_tip("Out of memory"), Tip("A frame could not be drawn").with_description("Out of memory")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tip, c.expected) << c.expected.title;
}

TEST_F(EditorTipsTest, EffectTipsComeFromTheCatalogueEntryOfTheExactId) {
    const std::optional<Tip> blur = effect_tip("blur");
    // Stops here if the entry is missing, since the next lines dereference it.
    ASSERT_TRUE(blur.has_value());
    EXPECT_EQ(blur->title, model::ui_strings(0).text(model::UiText{264}.row));
    EXPECT_EQ(blur->other_name, std::optional<std::string>("Gaussian Blur"));
    EXPECT_EQ(effect_tip("sharpen")->other_name, std::optional<std::string>("Sharpen, Unsharp Mask"));
    // The id must match in case as well, and an empty id finds no entry.
    EXPECT_FALSE(effect_tip("Blur").has_value());
    EXPECT_FALSE(effect_tip("").has_value());
}

TEST_F(EditorTipsTest, TitlesFollowTheLanguageAndOtherNamesStay) {
    platform::set_current_ui_language(1);
    const Tip tip = keyframe_button_tip(true);
    EXPECT_EQ(tip.title, model::ui_strings(1).text(model::UiRow::StopwatchAnimated));
    // Without this, a language 1 table that merely repeated the English word would let the line
    // above pass with no switch made.
    EXPECT_NE(tip.title, "Animated");
    EXPECT_EQ(tip.other_name, std::optional<std::string>("Stopwatch, Keyframe"));
}

}  // namespace
}  // namespace editor::controller
