// Moving the selected layers toward the front or the back.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/layer_order.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;
using Ids = std::vector<std::uint64_t>;

// Checks how reorder_layers moves selected layers in a list that runs from back to front, and when
// it leaves the list alone. Tests open a project from a list of ids, select some, reorder, and
// compare the ids with the expected order. The ids need not rise, so a result sorted by id instead
// of by place would be noticed.
struct LayerOrderTest : EditorFixture {
    void open_layers(const Ids& ids) {
        std::vector<model::Layer> layers;
        for (const std::uint64_t id : ids) layers.push_back(solid_layer(id));
        open(project_with(std::move(layers)));
    }
};

// Moved layers keep their order in the list, not the order of selection: selecting 3 and then 2
// still puts 2 behind 3.
TEST_F(LayerOrderTest, MovesTheSelectedLayersAsOneBlock) {
    // Forward and Backward pass one unselected neighbour: with 2 and 3 selected, 4 drops behind
    // both, giving 1, 4, 2, 3, 5. A layer already at the edge stays while the others move: with 2
    // and 4 selected out of four, only 2 passes 3, giving 1, 3, 2, 4.
    struct Case {
        ReorderMode mode;
        Ids layers, selected, after;
    };
    // 1 is at the back.
    const Case cases[] = {
        {ReorderMode::ToFront, {1, 2, 3, 4, 5}, {3, 2}, {1, 4, 5, 2, 3}},
        {ReorderMode::ToBack, {1, 2, 3, 4, 5}, {3, 2}, {2, 3, 1, 4, 5}},
        {ReorderMode::Forward, {1, 2, 3, 4, 5}, {2, 3}, {1, 4, 2, 3, 5}},
        {ReorderMode::Backward, {1, 2, 3, 4, 5}, {2, 3}, {2, 3, 1, 4, 5}},
        {ReorderMode::Forward, {1, 2, 3, 4}, {2, 4}, {1, 3, 2, 4}},
        {ReorderMode::Backward, {1, 2, 3, 4}, {1, 3}, {1, 3, 2, 4}},
        {ReorderMode::ToFront, {1, 5, 2, 4, 3}, {1, 2, 3}, {5, 4, 1, 2, 3}},
        {ReorderMode::ToBack, {1, 5, 2, 4, 3}, {3, 5}, {5, 3, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Starts each case without earlier sessions.
        editor.documents = {};
        open_layers(c.layers);
        select(c.selected);
        reorder_layers(editor, host, c.mode);
        EXPECT_EQ(layer_ids(), c.after);
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), "Arrange");
        // The selection is left as it was, including its order.
        EXPECT_EQ(session().selection.layers, c.selected);
    }
}

// A lock does not hold a layer in its place in the order, whereas it does stop a delete or a move
// in time.
TEST_F(LayerOrderTest, MovesLockedLayersToo) {
    model::Layer locked = solid_layer(1);
    locked.locked = true;
    open(project_with({locked, solid_layer(2)}));
    select({1});
    reorder_layers(editor, host, ReorderMode::ToFront);
    EXPECT_EQ(layer_ids(), (Ids{2, 1}));
}

// Layer 3 is already at the front and 9 does not exist. Both are silent: no toast and no undo
// step.
TEST_F(LayerOrderTest, NothingToMoveMakesNoStep) {
    open_layers({1, 2, 3});
    for (const Ids& selected : {Ids{3}, Ids{9}}) {
        select(selected);
        reorder_layers(editor, host, ReorderMode::Forward);
        EXPECT_EQ(layer_ids(), (Ids{1, 2, 3}));
        EXPECT_EQ(steps(), 0u);
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(LayerOrderTest, RefusesWithoutASelectionOrAComposition) {
    open_layers({1, 2});
    reorder_layers(editor, host, ReorderMode::ToFront);
    select({1});
    // The selection is valid by now, so the missing composition is what gets reported.
    session().comp_in_view = 9;
    reorder_layers(editor, host, ReorderMode::ToFront);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Select a layer first.", "That composition is gone."}));
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
