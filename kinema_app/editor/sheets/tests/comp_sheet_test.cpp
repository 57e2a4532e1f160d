// The composition sheet over an editor window: the values it opens with, its presets and
// rates, the name as typed, and what Create and Apply leave in the project.

#include "editor/sheets/comp_sheet.hpp"

#include <gtest/gtest.h>

#include <string>

#include "editor/commands/testing/editor_fixture.hpp"
#include "sheet_fixture.hpp"

namespace editor::sheets {
namespace {

namespace drive = gui::testing;

// The last case, 48/2, equals the listed 24/1 in value. It pins down that rates are matched by
// their two numbers and not by their quotient.
TEST(CompSheetRates, AnyRateOutsideTheChoicesShowsAs30) {
    const struct {
        model::Rate rate;
        std::size_t index;
    } cases[] = {{{24000, 1001}, 0}, {{24, 1}, 1},       {{25, 1}, 2}, {{30000, 1001}, 3}, {{30, 1}, 4},
                 {{50, 1}, 5},       {{60000, 1001}, 6}, {{60, 1}, 7}, {{12, 1}, 4},       {{48, 2}, 4}};
    for (const auto& c : cases) EXPECT_EQ(rate_index_of(c.rate), c.index) << c.rate.num << "/" << c.rate.den;
}

// Drives the sheet in a test window. After a click on OK, a test must call next_cycle before it
// reads the project, because the change is applied one cycle later.
class CompSheetTest : public testing::SheetTest {
protected:
    // Calls open_comp_sheet directly, without the host's openers, and settles the window so that
    // elements can be found by id.
    gui::Window& open_sheet(CompSheetMode mode) {
        gui::Window& w = show();
        open_comp_sheet(w, app, weak, mode);
        settle(w);
        return w;
    }
    // The sheet must be drawn and `id` must name one of its sliders, since the result is read
    // without a check.
    static double slider(gui::Window& w, const std::string& id) { return *w.find(id + "/track")->numeric_value; }
    // Selects all the text first, so that typing replaces the name instead of adding to it.
    void type_name(gui::Window& w, const std::string& text) {
        drive::click(w, bounds_of(w, "comp-name").center());
        settle(w);
        drive::key(w, "a", {.control = true});
        drive::type(w, text);
        settle(w);
    }
    // A document whose composition runs at 12 fps on a half-transparent background, with
    // 40 dizore-blur samples and a work area from 6 to 8 s.
    void open_twelve_fps_document() {
        model::Project p = editor::testing::project_with({editor::testing::solid_layer(1)});
        model::Composition& c = model::mut(p.comps, 0);
        c.name = "Loop";
        // Not among the rate choices, so the sheet cannot show it and has to carry it through.
        c.rate = {12, 1};
        // The alpha of 0.5 has no place in the sheet's three channels, so an unwanted write of the
        // background would show up.
        c.background = {0.2, 0.4, 0.6, 0.5};
        // The sheet has no control for samples. 40 differs from the 16 a new composition gets, so
        // a reset would be noticed.
        c.dizore_blur.samples = 40;
        c.work_area = std::pair{6.0, 8.0};
        open_document(p);
    }
};

TEST_F(CompSheetTest, ANewCompositionOpensWithThePreferencesAndCreatesThem) {
    gui::Window& w = open_sheet(CompSheetMode::NewProject);
    EXPECT_TRUE(painted(w, "New composition"));
    EXPECT_EQ(w.find("sheet-ok")->label, "Create");
    EXPECT_EQ(slider(w, "comp-w"), 1920);
    EXPECT_EQ(slider(w, "comp-h"), 1080);
    EXPECT_EQ(slider(w, "comp-seconds"), 10);
    EXPECT_EQ(slider(w, "comp-shutter"), 180);
    // Index 4 is 30 fps, and preset 0 matches the 1920 by 1080 read above.
    EXPECT_TRUE(w.find("comp-rate/4")->selected);
    EXPECT_TRUE(w.find("comp-preset:0")->selected);

    click_and_draw(w, "sheet-ok");
    EXPECT_EQ(layer(w), nullptr);
    // The click has closed the layer, but the step is still waiting in its task.
    EXPECT_TRUE(read_editor().documents.sessions.empty()) << "created on the next cycle";
    next_cycle(w);
    ASSERT_EQ(read_editor().documents.sessions.size(), 1u);
    EXPECT_EQ(session().name, "Composition 1.bkinema");
    const model::Composition& c = comp_in_view();
    EXPECT_EQ(c.name, "Composition 1");
    EXPECT_EQ((std::pair{c.width, c.height}), (std::pair{1920u, 1080u}));
    EXPECT_EQ(c.rate, (model::Rate{30, 1}));
    EXPECT_EQ(c.duration, 10);
    EXPECT_EQ(c.background, (model::Color{0, 0, 0, 1}));
    EXPECT_EQ(c.dizore_blur.shutter_angle, 180);
    EXPECT_EQ(c.dizore_blur.samples, 16u);
}

TEST_F(CompSheetTest, APresetSetsTheSizeAndKeepsTheRate) {
    host().documents.prefs.comp_preset = 9;  // past the table: the last preset
    host().documents.prefs.comp_seconds = 4;
    gui::Window& w = open_sheet(CompSheetMode::NewProject);
    EXPECT_EQ(slider(w, "comp-w"), 1280);
    EXPECT_EQ(slider(w, "comp-seconds"), 4);
    // The rate is picked before the preset, to show that a preset leaves it alone. Index 2 is 25
    // fps, which the created composition must have.
    click_and_draw(w, "comp-rate/2");
    click_and_draw(w, "comp-preset:1");
    EXPECT_TRUE(w.find("comp-preset:1")->selected);
    EXPECT_FALSE(w.find("comp-preset:5")->selected);
    EXPECT_TRUE(w.find("comp-rate/2")->selected);
    EXPECT_EQ(slider(w, "comp-w"), 1080);
    EXPECT_EQ(slider(w, "comp-h"), 1920);

    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    EXPECT_EQ((std::pair{comp_in_view().width, comp_in_view().height}), (std::pair{1080u, 1920u}));
    EXPECT_EQ(comp_in_view().rate, (model::Rate{25, 1}));
}

// Three spaces trim to nothing, and the command then falls back to the default name. The sheet is
// opened afresh for each case.
TEST_F(CompSheetTest, TheNameIsTrimmedAndSpacesOnlyBecomeComposition1) {
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {{"  Intro  ", "Intro"}, {"   ", "Composition 1"}};
    for (const auto& c : cases) {
        gui::Window& w = open_sheet(CompSheetMode::NewProject);
        type_name(w, c.typed);
        click_and_draw(w, "sheet-ok");
        next_cycle(w);
        EXPECT_EQ(comp_in_view().name, c.name) << c.typed;
    }
}

TEST_F(CompSheetTest, ApplyKeepsTheRateAndBackgroundTheUserLeftAlone) {
    open_twelve_fps_document();
    gui::Window& w = open_sheet(CompSheetMode::CompositionSettings);
    EXPECT_TRUE(painted(w, "Composition settings"));
    EXPECT_EQ(w.find("sheet-ok")->label, "Apply");
    // 12 fps is not offered, so none of the eight segments may appear selected, not even the
    // fallback at index 4.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(w.find("comp-rate/" + std::to_string(i))->selected) << i;
    // Only the size is touched, so a different rate or background afterwards could come only from
    // Apply.
    click_and_draw(w, "comp-preset:2");
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    EXPECT_EQ(last_label(), "Composition settings");
    EXPECT_EQ(comp_in_view().name, "Loop");
    EXPECT_EQ(comp_in_view().width, 1080u);
    EXPECT_EQ(comp_in_view().rate, (model::Rate{12, 1}));
    EXPECT_EQ(comp_in_view().background, (model::Color{0.2, 0.4, 0.6, 0.5}));
    EXPECT_EQ(comp_in_view().dizore_blur.samples, 40u);

    // The second round presses 30 fps while the index is already 4. Only rate_touched tells this
    // from the first round, and the background must still be kept.
    open_comp_sheet(w, app, weak, CompSheetMode::CompositionSettings);
    settle(w);
    click_and_draw(w, "comp-rate/4");
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    EXPECT_EQ(comp_in_view().rate, (model::Rate{30, 1}));
    EXPECT_EQ(comp_in_view().background, (model::Color{0.2, 0.4, 0.6, 0.5}));
}

// The outer spaces are the point: trimming an unedited name would turn " Loop " into "Loop".
TEST_F(CompSheetTest, ApplyKeepsAnUntouchedNameAsItIs) {
    model::Project p = editor::testing::project_with({editor::testing::solid_layer(1)});
    model::mut(p.comps, 0).name = " Loop ";
    open_document(p);
    gui::Window& w = open_sheet(CompSheetMode::CompositionSettings);
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    EXPECT_EQ(comp_in_view().name, " Loop ");
}

// The picked colour carries no alpha, so the old 0.5 becomes 1. The rate stays at 12 fps because
// rate and background are tracked by separate flags.
TEST_F(CompSheetTest, APickedBackgroundIsOpaque) {
    open_twelve_fps_document();
    gui::Window& w = open_sheet(CompSheetMode::CompositionSettings);
    click_and_draw(w, "comp-sheet-bg");
    drive::click(w, bounds_of(w, "color-hex").center());
    drive::key(w, "a", {.control = true});
    app.write_to_clipboard("FF0000");
    drive::key(w, "v", {.control = true});
    drive::pump();
    settle(w);
    // Two confirmations are needed: this one hands the colour to the sheet, and the sheet's OK
    // hands it to the project.
    click_and_draw(w, "color-apply");
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    EXPECT_EQ(comp_in_view().background, (model::Color{1, 0, 0, 1}));
    EXPECT_EQ(comp_in_view().rate, (model::Rate{12, 1}));
}

// Changes the name, size and rate before cancelling, then compares the whole project, the step
// count and the number of sessions, so a change that slipped through would show.
TEST_F(CompSheetTest, CancelChangesNothing) {
    open_twelve_fps_document();
    const model::Project before = project();
    const std::size_t steps_before = steps();
    gui::Window& w = open_sheet(CompSheetMode::CompositionSettings);
    type_name(w, "Other");
    click_and_draw(w, "comp-preset:4");
    click_and_draw(w, "comp-rate/7");
    click_and_draw(w, "sheet-cancel");
    EXPECT_EQ(layer(w), nullptr);
    next_cycle(w);
    EXPECT_EQ(project(), before);
    EXPECT_EQ(steps(), steps_before);
    EXPECT_EQ(read_editor().documents.sessions.size(), 1u);
}

TEST_F(CompSheetTest, SettingsWithoutACompositionInViewOpenAsNewAndAreRefused) {
    open_twelve_fps_document();
    // Points the session at a composition the project does not have, so the sheet finds none in
    // view and opens with a new composition's 1920 width.
    change([](Editor& e, EditorHost&) { document::current_session(e.documents)->comp_in_view = 9; });
    gui::Window& w = open_sheet(CompSheetMode::CompositionSettings);
    EXPECT_TRUE(painted(w, "Composition settings"));
    EXPECT_EQ(slider(w, "comp-w"), 1920);
    click_and_draw(w, "sheet-ok");
    next_cycle(w);
    EXPECT_EQ(host().toasts(), std::vector<std::string>{"That composition is gone."});
}

TEST_F(CompSheetTest, OkOnceTheEditorIsGoneAppliesNothing) {
    gui::Window& w = open_sheet(CompSheetMode::NewProject);
    click_and_draw(w, "sheet-ok");
    // Drops the editor between the click and the task it queued. The sheet's weak handle must not
    // keep it alive, and the waiting step must be skipped.
    editor.reset();
    next_cycle(w);
    EXPECT_FALSE(weak.upgrade().has_value());
    EXPECT_EQ(layer(w), nullptr);
}

}  // namespace
}  // namespace editor::sheets
