// New documents from the start screen and the composition sheet's confirmation.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/sessions/session_view.hpp"
#include "editor/commands/comp_sheet.hpp"
#include "editor/commands/new_documents.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Creates documents from guided tasks, templates, size presets and the composition sheet, then
// reads the outcome through the fixture. Creating a document brings it into view, so session(),
// project() and comp_in_view() refer to the newest one after each command. The sheet tests start
// from the settings that sheet() builds and pass them to confirm_comp_sheet(), whose mode decides
// between a new project, a new composition in the open document and a change to the composition in
// view. Refused settings are checked by comparing the document count and the view before and
// after.
struct GuidedTaskCase {
    const char* name;
    std::size_t task;
    std::string document;
    std::string tour;
    std::vector<std::string> step_keys;
};

struct GuidedTaskTest : EditorFixture, ::testing::WithParamInterface<GuidedTaskCase> {};

TEST_P(GuidedTaskTest, OpensTheTemplateWithItsChecklist) {
    const GuidedTaskCase& c = GetParam();
    start_guided_task(editor, host, c.task);
    EXPECT_EQ(session().name, c.document);
    EXPECT_EQ(session().template_origin, c.task);
    // The new document has a name but no path, as it has not been saved anywhere.
    EXPECT_FALSE(session().path);
    ASSERT_EQ(host.checklist_tours.size(), 1u);
    const ChecklistTour& tour = host.checklist_tours[0];
    EXPECT_EQ(tour.id, c.tour);
    std::vector<std::string> keys;
    // Steps are pairs, and the first member alone is compared, so their other text can change
    // without touching these cases.
    for (const auto& step : tour.steps) keys.push_back(step.first);
    EXPECT_EQ(keys, c.step_keys);
    ASSERT_EQ(session().selection.layers.size(), 1u);  // the template's text to change
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, GuidedTaskTest,
    ::testing::Values(
        GuidedTaskCase{"Logo", 0, "Animate a logo.bkinema", "kinema-logo", {"text", "colour", "play", "export"}},
        GuidedTaskCase{"VideoTitle",
                       2,
                       "Animate a video title.bkinema",
                       "kinema-video-title",
                       {"text", "animate", "play", "export"}},
        GuidedTaskCase{
            "Lottie", 5, "Export a Lottie for the web.bkinema", "kinema-lottie", {"colour", "play", "export"}}),
    testing::case_name<GuidedTaskCase>);

struct NewDocumentsTest : EditorFixture {
    const model::Composition& main_comp() { return comp_in_view(); }
};

TEST_F(NewDocumentsTest, GuidedTasksBuildTheirTemplatesAndStartNoChecklistWithGuidesOff) {
    // Turning guides off holds back the checklist but not the document, which is still built from
    // its template.
    host.guides = false;
    start_guided_task(editor, host, 5);
    EXPECT_TRUE(host.checklist_tours.empty());
    // The width is copied now because the next command brings another document into view, and
    // main_comp() would then read that one.
    const std::uint32_t lottie_width = main_comp().width;
    new_from_template(editor, host, document::TemplateKind::Lottie);
    EXPECT_EQ(session().name, "Web logo.bkinema");
    // A plain template leaves 255 here, where a guided task leaves its own index.
    EXPECT_EQ(session().template_origin, 255);
    EXPECT_EQ(main_comp().width, lottie_width);

    start_guided_task(editor, host, 2);
    // A clone is kept for the same reason: project() refers to the new document after the next
    // command.
    const model::Project from_task = model::clone_project(project());
    new_from_template(editor, host, document::TemplateKind::VideoTitle);
    EXPECT_EQ(session().name, "Title animation.bkinema");
    EXPECT_EQ(project().comps[0].layers.size(), from_task.comps[0].layers.size());

    // Task 6 opens nothing. The two guided tasks and two templates before it account for the four
    // sessions.
    start_guided_task(editor, host, 6);
    EXPECT_EQ(editor.documents.sessions.size(), 4u);
}

TEST_F(NewDocumentsTest, ASizePresetMakesAnUntitledProjectOfThatSizeAndThePreferredLength) {
    // The length comes from the preferences and the size from the preset, so 7 is set here to tell
    // the two sources apart.
    host.documents.prefs.comp_seconds = 7;
    new_from_size(editor, host, 1);
    EXPECT_EQ(session().name, "Untitled.bkinema");
    EXPECT_EQ(main_comp().width, 1080u);
    EXPECT_EQ(main_comp().height, 1920u);
    EXPECT_EQ(main_comp().duration, 7);
    EXPECT_EQ(main_comp().name, "Composition 1");
}

// Settings shared by the sheet tests. Rate choice 2 is expected back as 25/1, and the background
// channels are divided by 255, so {255, 0, 51} becomes 1, 0, 0.2. Width is a double, which lets
// the cases pass fractions, NaN and values too large for a pixel count.
CompSheetSettings sheet(CompSheetMode mode, std::string name = "Main", double width = 640) {
    return {.mode = mode,
            .name = std::move(name),
            .rate_choice = 2,
            .width = width,
            .height = 360,
            .duration = 5,
            .shutter_angle = 90,
            .background = {255, 0, 51}};
}

TEST_F(NewDocumentsTest, ANewProjectIsNamedAfterItsCompositionWithTheSheetsSettings) {
    // An empty name falls back to "Composition 1", and the document takes its file name from the
    // composition after that fallback.
    confirm_comp_sheet(editor, host, sheet(CompSheetMode::NewProject, ""));
    EXPECT_EQ(session().name, "Composition 1.bkinema");
    const model::Composition& c = main_comp();
    EXPECT_EQ(project().main, c.id);
    EXPECT_EQ(c.name, "Composition 1");
    EXPECT_EQ((std::pair{c.width, c.height}), (std::pair{640u, 360u}));
    EXPECT_EQ(c.rate, (model::Rate{25, 1}));
    EXPECT_EQ(c.duration, 5);
    EXPECT_EQ(c.dizore_blur.shutter_angle, 90);
    EXPECT_EQ(c.background, (model::Color{1, 0, 0.2, 1}));

    // The new composition joins the open document, so there is still one session. Its name of 300
    // characters is cut to 200 instead of being refused.
    confirm_comp_sheet(editor, host, sheet(CompSheetMode::NewComposition, std::string(300, 'a')));
    EXPECT_EQ(editor.documents.sessions.size(), 1u);
    EXPECT_EQ(comp_in_view().name, std::string(200, 'a'));
    EXPECT_EQ(last_label(), "New composition");
    EXPECT_TRUE(session().selection.layers.empty());
}

TEST_F(NewDocumentsTest, TheRateChoiceNamesARateAndAChoicePastTheLastCountsAsTheLast) {
    struct Case {
        std::uint8_t choice;
        model::Rate rate;
    };
    // Choice 7 is the last rate, 60/1, so 8 and 255 give the same. Each turn makes another
    // project, and main_comp() reads the newest.
    for (const Case& c :
         {Case{0, {24000, 1001}}, Case{6, {60000, 1001}}, Case{7, {60, 1}}, Case{8, {60, 1}}, Case{255, {60, 1}}}) {
        SCOPED_TRACE(int{c.choice});
        CompSheetSettings settings = sheet(CompSheetMode::NewProject);
        settings.rate_choice = c.choice;
        confirm_comp_sheet(editor, host, settings);
        EXPECT_EQ(main_comp().rate, c.rate);
    }
}

// `document` says whether a project is open before the sheet is confirmed.
struct RefusedSheetCase {
    const char* name;
    bool document;
    CompSheetSettings settings;
};

struct RefusedSheetTest : EditorFixture, ::testing::WithParamInterface<RefusedSheetCase> {};

TEST_P(RefusedSheetTest, IsReportedAndAddsOrChangesNothing) {
    const RefusedSheetCase& c = GetParam();
    if (c.document) open(project_with({solid_layer(1)}));
    // Both baselines are taken after the optional open, so that opening the project does not count
    // as a change.
    const std::size_t documents = editor.documents.sessions.size();
    const std::optional<CompView> view = current_view(editor);
    confirm_comp_sheet(editor, host, c.settings);
    EXPECT_EQ(toasts(), std::vector<std::string>{"That value cannot be used."});
    EXPECT_EQ(editor.documents.sessions.size(), documents);
    EXPECT_EQ(current_view(editor), view);
    // Steps and compositions belong to a document, so they are checked when the case opened one.
    if (c.document) {
        EXPECT_EQ(steps(), 0u);
        EXPECT_EQ(project().comps.size(), 1u);
    }
}

// Width 0 is below the range, 5e12 does not fit the 32-bit width of a composition, and NaN has no
// whole-number value, so all three have to be refused before the conversion. The last row has no
// document to add a composition to and is expected to give the same toast.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedSheetTest,
    ::testing::Values(
        RefusedSheetCase{"NewCompositionWidth0", true, sheet(CompSheetMode::NewComposition, "b", 0)},
        RefusedSheetCase{"SettingsTooWide", true, sheet(CompSheetMode::CompositionSettings, "b", 5e12)},
        RefusedSheetCase{"SettingsNaN", true, sheet(CompSheetMode::CompositionSettings, "b", std::nan(""))},
        RefusedSheetCase{"NewProjectWidth0", false, sheet(CompSheetMode::NewProject, "b", 0)},
        RefusedSheetCase{"NewCompositionWithoutDocument", false, sheet(CompSheetMode::NewComposition, "b", 20000)}),
    testing::case_name<RefusedSheetCase>);

TEST_F(NewDocumentsTest, SettingsChangeTheCompositionInViewAndAskForAFit) {
    open(project_with({solid_layer(1)}));
    select({1});
    // Cleared first, so that finding it set afterwards is the work of the confirmation.
    editor.fit_pending = false;
    // The fraction is dropped and not rounded: 1280.9 gives 1280.
    confirm_comp_sheet(editor, host, sheet(CompSheetMode::CompositionSettings, "Renamed", 1280.9));
    EXPECT_EQ(comp_in_view().name, "Renamed");
    EXPECT_EQ(comp_in_view().width, 1280u);
    EXPECT_EQ(last_label(), "Composition settings");
    EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{1});
    EXPECT_TRUE(editor.fit_pending);

    editor.fit_pending = false;
    // No composition has id 9, so the change is refused, yet a fit is still asked for.
    session().comp_in_view = 9;
    confirm_comp_sheet(editor, host, sheet(CompSheetMode::CompositionSettings));
    EXPECT_EQ(toasts().back(), "That composition is gone.");
    EXPECT_TRUE(editor.fit_pending);
}

TEST_F(NewDocumentsTest, SettingsKeepWhatTheSheetLeftUntouched) {
    model::Project p = project_with({solid_layer(1)});
    model::Composition& c = model::mut(p.comps, 0);
    // These values differ from what sheet() would write, 25/1 and an opaque 1, 0, 0.2, so the test
    // can tell kept values from overwritten ones. sheet() sets no sample count, so 40 has to
    // survive both confirmations.
    c.rate = {12, 1};
    c.background = {0.5, 0.25, 0.1, 0};
    c.dizore_blur.samples = 40;
    open(std::move(p));
    CompSheetSettings kept = sheet(CompSheetMode::CompositionSettings);
    // With these flags set, the rate choice and background in the same settings are ignored, while
    // the width of 640 still applies.
    kept.keep_rate = true;
    kept.keep_background = true;
    confirm_comp_sheet(editor, host, kept);
    EXPECT_EQ(comp_in_view().rate, (model::Rate{12, 1}));
    EXPECT_EQ(comp_in_view().background, (model::Color{0.5, 0.25, 0.1, 0}));
    EXPECT_EQ(comp_in_view().dizore_blur.samples, 40u);
    EXPECT_EQ(comp_in_view().width, 640u) << "the rest is the sheet's";

    // The same settings without the flags now replace both values, and the alpha goes from 0 to 1
    // because the sheet's background has three channels.
    confirm_comp_sheet(editor, host, sheet(CompSheetMode::CompositionSettings));
    EXPECT_EQ(comp_in_view().rate, (model::Rate{25, 1}));
    EXPECT_EQ(comp_in_view().background, (model::Color{1, 0, 0.2, 1}));
    EXPECT_EQ(comp_in_view().dizore_blur.samples, 40u);
}

TEST_F(NewDocumentsTest, ANewCompositionComesIntoViewAndAShorterOneLosesItsWorkArea) {
    model::Project p = project_with({solid_layer(1)});
    // The area from 6 to 8 lies wholly past the sheet's duration of 5, so nothing of it is left
    // once the composition is shortened.
    model::mut(p.comps, 0).work_area = std::pair{6.0, 8.0};
    open(std::move(p));
    confirm_comp_sheet(editor, host, sheet(CompSheetMode::NewComposition));
    EXPECT_EQ(session().comp_in_view, 2u);
    EXPECT_EQ(comp_in_view().name, "Main");
    // Composition 2 came into view when it was made, and the settings mode edits the one in view,
    // so the view has to return to 1 first.
    session().comp_in_view = 1;
    confirm_comp_sheet(editor, host, sheet(CompSheetMode::CompositionSettings));
    EXPECT_FALSE(comp_in_view().work_area);
}

}  // namespace
}  // namespace editor::commands
