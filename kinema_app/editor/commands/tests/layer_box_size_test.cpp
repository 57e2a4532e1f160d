// The size a layer takes on the canvas.

#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "editor/commands/layer_box_size.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

using Size = std::pair<double, double>;

// Checks the order in which layer_box_size looks for an answer: a usable box drawn for the layer,
// then the size of the composition in view, then 1920 by 1080.
struct LayerBoxSizeTest : EditorFixture {};

TEST_F(LayerBoxSizeTest, FallsBackFromTheDrawnBoxToTheCompositionToFullHd) {
    // No project is open yet, so there is neither a box nor a composition to ask.
    EXPECT_EQ(layer_box_size(editor, 1), Size(1920, 1080));
    model::Project project = project_with({solid_layer(1), solid_layer(2)});
    model::mut(project.comps, 0).width = 640;
    model::mut(project.comps, 0).height = 360;
    open(std::move(project));
    EXPECT_EQ(layer_box_size(editor, 1), Size(640, 360));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    add_drawn_box({.x = 0, .width = 0, .height = 20, .layer = 1});  // empty: passed over
    add_drawn_box({.x = 0, .width = inf, .height = 20, .layer = 1});
    add_drawn_box({.x = 0, .width = 30, .height = nan, .layer = 1});
    add_drawn_box({.x = 0, .width = 30, .height = -1, .layer = 1});
    add_drawn_box({.x = 5, .width = 30, .height = 20, .layer = 2});
    // One bad side spoils a box: zero, infinite, NaN and negative sizes are all passed over,
    // though the other side is usable each time.
    EXPECT_EQ(layer_box_size(editor, 1), Size(640, 360));
    EXPECT_EQ(layer_box_size(editor, 2), Size(30, 20));
    // The boxes belong to one session; once the number differs, even the good box of layer 2 no
    // longer counts.
    editor.layer_boxes_of.session += 1;  // drawn for another document
    EXPECT_EQ(layer_box_size(editor, 2), Size(640, 360));
    // No composition has this id, so the last fallback applies.
    session().comp_in_view = 7;
    EXPECT_EQ(layer_box_size(editor, 1), Size(1920, 1080));
}

}  // namespace
}  // namespace editor::commands
