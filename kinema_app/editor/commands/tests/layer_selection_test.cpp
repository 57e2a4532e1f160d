// Selection, playhead and row-click commands: none makes a history step.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/layer_selection.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;
using Ids = std::vector<std::uint64_t>;

// Drives the commands behind selecting, clicking rows and moving the playhead, and reads the
// result from the session and the editor. The selection of layers, mask focus and shape item
// belongs to the session, while the rename, the graph property and the refocus request belong to
// the editor. A document has to be open before a test touches the session.
struct LayerSelectionTest : EditorFixture {
    void open_three() {
        // The stack order 2, 1, 3 differs from the order of the ids, so a result sorted by id
        // would be noticed.
        model::Layer named = solid_layer(3);
        named.name = "title";
        open(project_with({solid_layer(2), solid_layer(1), named}));
    }
};

TEST_F(LayerSelectionTest, SelectAllTakesTheLayersBackToFront) {
    open_three();
    session().selection.focus = document::MaskFocus{1, 0};
    select_all(editor, host);
    EXPECT_EQ(session().selection.layers, (Ids{2, 1, 3}));
    EXPECT_EQ(session().selection.focus, std::nullopt);
    // No composition 9 exists, so selecting all empties the selection instead of keeping the old
    // one.
    session().comp_in_view = 9;
    select_all(editor, host);
    EXPECT_TRUE(session().selection.layers.empty());
    EXPECT_EQ(steps(), 0u);
}

TEST_F(LayerSelectionTest, ClickingALayerRowSelectsOrToggles) {
    struct Case {
        Ids before;
        gui::Modifiers modifiers;
        Ids after;
    };
    const gui::Modifiers none;
    const gui::Modifiers control{.control = true};
    const gui::Modifiers function{.function = true};
    const gui::Modifiers shift{.shift = true};
    // Layer 2 is clicked each time. Plain and shift clicks replace the selection; control and
    // function toggle the layer, so {2, 1} becomes {1} and {1} becomes {1, 2}.
    const Case cases[] = {
        {{1, 3}, none, {2}},      {{1, 3}, shift, {2}},        {{1}, control, {1, 2}},
        {{2, 1}, control, {1}},   {{1}, function, {1, 2}},     {{}, control, {2}},
    };
    open_three();
    for (const Case& c : cases) {
        select(c.before);
        // Cleared before each click, so a request left by the previous case cannot pass for a new
        // one.
        editor.refocus = false;
        click_layer_row(editor, host, 2, gui::MouseDownEvent{.modifiers = c.modifiers});
        EXPECT_EQ(session().selection.layers, c.after);
        EXPECT_TRUE(editor.refocus);
    }
    EXPECT_EQ(steps(), 0u);
}

TEST_F(LayerSelectionTest, DoubleClickingALayerRowStartsARename) {
    open_three();
    select({1});
    click_layer_row(editor, host, 3, gui::MouseDownEvent{.click_count = 2});
    EXPECT_EQ(editor.rename, (LayerRename{3, "title"}));
    EXPECT_EQ(session().selection.layers, (Ids{1}));
    // A layer that cannot be found still starts a rename, with empty text.
    click_layer_row(editor, host, 9, gui::MouseDownEvent{.click_count = 2});
    EXPECT_EQ(editor.rename, (LayerRename{9, ""}));
}

TEST_F(LayerSelectionTest, ClickingAPropertyRowShowsItsGraph) {
    open_three();
    select({1, 2});
    click_property_row(editor, host, 2, "/transform/position");
    EXPECT_EQ(editor.graph_property, (GraphProperty{2, "/transform/position"}));
    EXPECT_EQ(session().selection.layers, (Ids{1, 2}));
    // Layer 2 was already selected and left the selection alone; layer 3 is not, so it replaces
    // it.
    click_property_row(editor, host, 3, "/transform/opacity");
    EXPECT_EQ(session().selection.layers, (Ids{3}));
    EXPECT_EQ(editor.graph_property, (GraphProperty{3, "/transform/opacity"}));
}

TEST_F(LayerSelectionTest, GoToLayerEdgesSnapsToFrames) {
    model::Project project = project_with({solid_layer(1)});
    model::Composition& c = model::mut(project.comps, 0);
    c.rate = {25, 1};
    model::mut(c.layers, 0).in_point = 1.5;
    model::mut(c.layers, 0).out_point = 5;
    open(std::move(project));
    go_layer_out(editor, host);
    // With no layer selected the playhead stays where it was.
    EXPECT_EQ(session().playhead, 0);
    select({1});
    go_layer_out(editor, host);
    // At 25 frames a second the out point 5 is frame 125, and the last frame shown is 124, at 4.96
    // s.
    EXPECT_DOUBLE_EQ(session().playhead, 4.96);
    go_layer_in(editor, host);
    // The in point 1.5 falls at frame 37.5 and snaps down to 37, at 1.48 s.
    EXPECT_DOUBLE_EQ(session().playhead, 1.48);
}

TEST_F(LayerSelectionTest, PickingAShapeItemKeepsTheRestOfTheSelection) {
    model::content::Shape shape;
    shape.items.push_back(model::ShapeItem{model::shape::Path{}});
    open(project_with({testing::layer_of(1, shape)}));
    select({1});
    pick_shape_item(editor, host, document::ShapeItemRef{1, {0}});
    EXPECT_EQ(session().selection.shape_item, (document::ShapeItemRef{1, {0}}));
    EXPECT_EQ(session().selection.layers, (Ids{1}));
    pick_shape_item(editor, host, std::nullopt);
    EXPECT_EQ(session().selection.shape_item, std::nullopt);
}

}  // namespace
}  // namespace editor::commands
