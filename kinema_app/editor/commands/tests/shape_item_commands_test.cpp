// The item row buttons of the shape contents inspector: the items after the edit, its undo
// step, the selected item and each refusal's text.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_feedback.hpp"
#include "control_in_view.hpp"
#include "editor/commands/shape_item_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "shape_test_layers.hpp"

namespace editor::commands {
namespace {

using testing::control_in_view;
using testing::EditorFixture;
using testing::ellipse;
using testing::group;
using testing::Items;
using testing::items_of;
using testing::rect;
using testing::shape_layer;
using testing::white_fill;

using Path = std::vector<std::size_t>;

struct ShapeItemCommandsTest : EditorFixture {
    // Shape layer 1: a group of three rectangles, an ellipse, a group of one rectangle and a
    // fill; 2 a text layer; 3 a locked shape layer.
    void open_shapes() {
        open(testing::project_with({shape_layer(1, layer_one()), testing::layer_of(2, model::TextLayer{}),
                                    testing::locked(shape_layer(3, {rect(1)}))}));
        select({1});
    }
    // Builds the list anew at each call, so it serves both as the layer's contents and as the
    // expected list after an undo. The group's items are {0, 0} to {0, 2}, the ellipse {1}, the
    // lone rectangle {2, 0} and the fill {3}.
    static Items layer_one() {
        return {group("G", {rect(1), rect(2), rect(3)}), ellipse(), group("H", {rect(4)}), white_fill()};
    }
};

struct ItemEdit {
    const char* name;
    bool duplicate;
    Path path;
    Items items;  // of layer 1 after the edit
};

TEST_F(ShapeItemCommandsTest, DuplicatesBeforeTheItemAndDeletesIt) {
    // The two groups as they stand before an edit, for the cases that leave them whole.
    const model::ShapeItem g = layer_one()[0];
    const model::ShapeItem h = layer_one()[2];
    // The copy equals its original, so these lists cannot tell whether it went before or after;
    // the test of the selected item shows that. Deleting the only item of a group leaves the empty
    // group in place.
    const std::vector<ItemEdit> cases = {
        {"duplicate a top-level item", true, {1}, {g, ellipse(), ellipse(), h, white_fill()}},
        {"duplicate a group", true, {0}, {g, g, ellipse(), h, white_fill()}},
        {"duplicate inside a group",
         true,
         {0, 0},
         {group("G", {rect(1), rect(1), rect(2), rect(3)}), ellipse(), h, white_fill()}},
        {"delete inside a group", false, {0, 2}, {group("G", {rect(1), rect(2)}), ellipse(), h, white_fill()}},
        {"delete a top-level item", false, {3}, {g, ellipse(), h}},
        {"delete a group's last item", false, {2, 0}, {g, ellipse(), group("H", {}), white_fill()}},
    };
    for (const ItemEdit& c : cases) {
        SCOPED_TRACE(c.name);
        open_shapes();
        if (c.duplicate) duplicate_shape_item(editor, host, control_in_view(editor, 1), c.path);
        else delete_shape_item(editor, host, control_in_view(editor, 1), c.path);
        EXPECT_EQ(items_of(layer(1)), c.items);
        EXPECT_EQ(steps(), 1u);
        EXPECT_EQ(last_label(), "Change shape");
        // Neither button changes which layers are selected.
        EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{1});
        // With true the call undoes. One undo has to bring back the whole original list, which
        // proves that the edit was a single complete step.
        ASSERT_TRUE(document::undo_redo(session(), true, host.now(), false));
        EXPECT_EQ(items_of(layer(1)), layer_one());
    }
}

struct ItemRefusal {
    const char* name;
    std::uint64_t layer;
    Path path;
    std::string toast;
    // Composition 1 is the one in view, so only the case about a missing composition names
    // another.
    std::uint64_t comp = 1;
};

TEST_F(ShapeItemCommandsTest, RefusalsChangeNothing) {
    const std::string nothing = "There is nothing to do here.";
    // The paths fail at different depths: {4} is one past the four top-level items, {0, 3} one
    // past the group's three, and {1, 0} tries to enter the ellipse.
    const std::vector<ItemRefusal> cases = {
        {"empty path", 1, {}, nothing},
        {"past the list", 1, {4}, nothing},
        {"past a group's items", 1, {0, 3}, nothing},
        {"through an item that is not a group", 1, {1, 0}, nothing},
        {"text layer", 2, {0}, "Select a shape layer first."},
        {"locked layer", 3, {0}, "This layer is locked. Unlock it to change it."},
        {"layer gone", 9, {0}, "Select a layer first."},
        {"composition gone", 1, {0}, "That composition is gone.", 99},
    };
    for (const ItemRefusal& c : cases) {
        // Both buttons have to refuse with the same text, so every case runs twice on a newly
        // opened project.
        for (const bool duplicate : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (duplicate ? ", duplicate" : ", delete"));
            open_shapes();
            const model::Project before = project();
            // Built by hand instead of with control_in_view(), because a case may name a
            // composition that is not the one in view.
            const LayerControl control{session().session_number, c.comp, c.layer};
            const auto edit = [&] {
                if (duplicate) duplicate_shape_item(editor, host, control, c.path);
                else delete_shape_item(editor, host, control, c.path);
            };
            EXPECT_EQ(testing::feedback_of(host, edit), testing::frame_refusal(c.toast));
            EXPECT_EQ(project(), before);
            EXPECT_EQ(steps(), 0u);
        }
    }
}

TEST_F(ShapeItemCommandsTest, TheSelectedShapeItemFollowsItsItemOrGoesWithIt) {
    // All the paths are equal, so the test can compare only where the selection points, not what
    // it points at.
    const model::ShapeItem path{model::shape::Path{}};
    // Deleting {0, 1} moves a selected {0, 2} to {0, 1}, and deleting the selected item or its
    // group clears the selection. Duplicating {1} turns a selected {2, 0} into {3, 0}, since only
    // the index at the edited depth shifts. A selected {1} that is itself duplicated becomes {2}:
    // the copy goes in front.
    const struct {
        Path selected;
        bool duplicate;
        Path edited;
        std::optional<Path> after;
    } cases[] = {
        {{0, 2}, false, {0, 1}, Path{0, 1}}, {{0, 1}, false, {0, 1}, std::nullopt},
        {{0, 0}, false, {0, 1}, Path{0, 0}}, {{0, 2}, false, {0}, std::nullopt},
        {{1}, false, {0}, Path{0}},          {{1}, false, {0, 0}, Path{1}},
        {{2, 0}, true, {1}, Path{3, 0}},     {{1}, true, {1}, Path{2}},
        {{0, 1}, true, {2}, Path{0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.duplicate ? "duplicate " : "delete ") << ::testing::PrintToString(c.edited) << " with "
                     << ::testing::PrintToString(c.selected) << " selected");
        open(testing::project_with({shape_layer(1, {group("G", {path, path, path}), path, group("H", {path})})}));
        session().selection.shape_item = document::ShapeItemRef{1, c.selected};
        if (c.duplicate) duplicate_shape_item(editor, host, control_in_view(editor, 1), c.edited);
        else delete_shape_item(editor, host, control_in_view(editor, 1), c.edited);
        ASSERT_EQ(steps(), 1u);
        const std::optional<document::ShapeItemRef>& item = session().selection.shape_item;
        // Reduces the reference to its path, with nullopt for a cleared selection, so that both
        // outcomes fit one comparison.
        EXPECT_EQ(item ? std::optional<Path>(item->path) : std::nullopt, c.after);
    }
}

// The selection names layers of the composition in view only: a control drawn for another
// one leaves it alone.
TEST_F(ShapeItemCommandsTest, PointEditingTogglesOnlyInTheLayersCompositionInView) {
    const model::ShapeItem path{model::shape::Path{}};
    open(testing::project_with({shape_layer(1, {path, group("G", {path})})}));
    const LayerControl control = control_in_view(editor, 1);
    toggle_point_editing(editor, host, control, Path{1, 0});
    EXPECT_EQ(session().selection.shape_item, (document::ShapeItemRef{1, {1, 0}}));
    // The same session and layer number, but another composition. Path {0} would have moved the
    // selection, so an unchanged {1, 0} shows that the press was ignored.
    toggle_point_editing(editor, host, {control.session_number, control.comp + 1, 1}, Path{0});
    EXPECT_EQ(session().selection.shape_item, (document::ShapeItemRef{1, {1, 0}}));
    toggle_point_editing(editor, host, control, Path{0});
    EXPECT_EQ(session().selection.shape_item, (document::ShapeItemRef{1, {0}})) << "moved to the other path";
    // A second press on the path already being edited ends point editing.
    toggle_point_editing(editor, host, control, Path{0});
    EXPECT_FALSE(session().selection.shape_item.has_value());
    // Point editing lives in the selection and not in the project, so there is nothing to undo.
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
