// Help topics taking the user to their place in the editor.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/help_topics.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::FakeEditorHost;
using testing::named;
using testing::project_with;
using testing::solid_layer;

struct HelpTopicsTest : EditorFixture {};

TEST_F(HelpTopicsTest, ThePlayheadSnapsDownToAFrame) {
    model::Project project = project_with({solid_layer(1)});
    model::mut(project.comps, 0).rate = {25, 1};
    open(project);
    HelpPlace place;
    // At 25 frames a second 3.41 s is frame 85.25, and frame 85 starts at 3.4 s. Moving the
    // playhead is no edit, so no step is added.
    place.time = 3.41;
    show_help_topic(editor, host, place);
    EXPECT_DOUBLE_EQ(session().playhead, 3.4);
    EXPECT_EQ(steps(), 0u);
}

TEST_F(HelpTopicsTest, SelectsTheFirstLayerWithExactlyThatName) {
    open(project_with(
        {named(solid_layer(1), "title"), named(solid_layer(2), "Title"), named(solid_layer(3), "Title")}));
    select({1});
    struct Case {
        const char* name;
        std::vector<std::uint64_t> selected;
    };
    // The selection is not reset between cases, so the two names that match nothing, one by its
    // capitals and one by a trailing space, have to come before the one that does. Layers 2 and 3
    // both fit "Title" and the lower one wins.
    for (const Case& c : {Case{"TITLE", {1}}, Case{"Title ", {1}}, Case{"Title", {2}}}) {
        HelpPlace place;
        place.layer_name = c.name;
        show_help_topic(editor, host, place);
        EXPECT_EQ(session().selection.layers, c.selected) << c.name;
    }
}

// The tool member is the number a help topic carries, which may name no tool; the last three
// members are what the editor should hold once the topic is shown.
struct ToolCase {
    const char* name;
    std::uint8_t tool;
    Tool tool_after;
    bool pen_path_kept;
    bool region_mode_after;
};

struct HelpToolTest : EditorFixture, ::testing::WithParamInterface<ToolCase> {};

// The editor holds the pen tool with a path under way and the region mode on.
TEST_P(HelpToolTest, SwitchingToolDropsThePenPath) {
    const ToolCase& c = GetParam();
    editor.tool = Tool::Pen;
    editor.pen_points = {{1, 2}, {3, 4}};
    editor.region_mode = true;
    HelpPlace place;
    place.tool = c.tool;
    show_help_topic(editor, host, place);
    EXPECT_EQ(editor.tool, c.tool_after);
    EXPECT_EQ(editor.pen_points.size(), c.pen_path_kept ? 2u : 0u);
    EXPECT_EQ(editor.region_mode, c.region_mode_after);
}

// Number 13 names no tool and changes nothing, like kKeepChoice. Naming the pen again, 11, keeps
// its path but still ends the region mode; the rectangle tool, 7, ends both.
INSTANTIATE_TEST_SUITE_P(Cases, HelpToolTest,
                         ::testing::Values(ToolCase{"Keep", kKeepChoice, Tool::Pen, true, true},
                                           ToolCase{"NoToolKeeps", 13, Tool::Pen, true, true},
                                           ToolCase{"SameTool", 11, Tool::Pen, true, false},
                                           ToolCase{"OtherTool", 7, Tool::Rectangle, false, false}),
                         testing::case_name<ToolCase>);

// Without a document there is no playhead nor layer, but the panels, the export and the
// hint still follow the topic.
TEST_F(HelpTopicsTest, WithoutADocumentPanelsAndHintStillFollow) {
    // No document is open, so the time and the layer name have nothing to act on and must be
    // passed over without stopping the rest.
    HelpPlace place;
    place.time = 2;
    place.layer_name = "Title";
    place.left_tab = 2;
    place.inspector_tab = 1;
    place.open_export = true;
    place.hint_target = "presets";
    place.hint_texts = model::help_step_texts::effects;
    show_help_topic(editor, host, place);
    EXPECT_EQ(editor.left_tab, 2);
    EXPECT_EQ(editor.inspector_tab, 1);
    EXPECT_EQ(host.exports_invoked, 1u);
    // The place holds the function, not its texts, so the expected hint is made by calling the
    // same one.
    const model::TitleAndTip texts = model::help_step_texts::effects();
    const FakeEditorHost::TourHint hint{"presets", std::string(texts.title), std::string(texts.tip),
                                              std::chrono::milliseconds(350)};
    EXPECT_EQ(host.tour_hints, std::vector<FakeEditorHost::TourHint>{hint});
}

TEST_F(HelpTopicsTest, KeptChoicesLeaveThePanelsAndShowNoHint) {
    open(project_with({named(solid_layer(1), "Title")}));
    // A default HelpPlace means keep. The tabs start at different numbers so that a stray write
    // shows, and the layer stays unselected because the place names none.
    editor.left_tab = 0;
    editor.inspector_tab = 2;
    show_help_topic(editor, host, HelpPlace{});
    EXPECT_EQ(editor.left_tab, 0);
    EXPECT_EQ(editor.inspector_tab, 2);
    EXPECT_EQ(host.exports_invoked, 0u);
    EXPECT_TRUE(host.tour_hints.empty());
    EXPECT_TRUE(session().selection.layers.empty());
}

}  // namespace
}  // namespace editor::commands
