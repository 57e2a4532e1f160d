// What a drag of layers needs of each: its parent's world transform at the playhead.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/moved_layers.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Checks the parent transform collected for dragged layers, using a project with a parent, its
// child, a layer whose parent id leads nowhere and a layer without a parent.
struct MovedLayers : EditorFixture {};

TEST_F(MovedLayers, EachIdGetsItsParentsTransformOrTheIdentityInOrder) {
    model::Layer parent = solid_layer(1);
    parent.transform.position.value = model::Vec3{100, 50, 0};
    parent.transform.anchor.value = model::Vec3{0, 0, 0};
    model::Layer child = solid_layer(2);
    child.parent = 1;
    model::Layer orphan = solid_layer(3);
    orphan.parent = 99;  // its parent was removed
    open(project_with({parent, child, orphan, solid_layer(4)}));

    // Id 77 names no layer but still gets an entry with the identity, so the results match the ids
    // index by index. The ids are out of project order to show that the order asked for is kept.
    const std::uint64_t ids[] = {2, 77, 3, 4, 1};
    const std::vector<document::MovedLayer> moved = collect_moved_layers(editor, ids);
    ASSERT_EQ(moved.size(), std::size(ids));
    for (std::size_t i = 0; i < moved.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(moved[i].layer, ids[i]);
        // Layer 2 is the one id here with a parent that exists. That parent has its anchor at 0, 0
        // and its position at 100, 50, so its transform carries the origin to 100, 50.
        if (ids[i] == 2) {
            const platform::geometry::Point origin = platform::geometry::apply(moved[i].parent_world, {0, 0});
            EXPECT_DOUBLE_EQ(origin.x, 100);
            EXPECT_DOUBLE_EQ(origin.y, 50);
        } else {
            EXPECT_EQ(moved[i].parent_world, document::Affine2{});
        }
    }
}

// No project is opened, so the result is empty instead of one identity per id.
TEST_F(MovedLayers, NoneWithoutADocument) {
    const std::uint64_t ids[] = {1, 2, 3};
    EXPECT_TRUE(collect_moved_layers(editor, ids).empty());
}

}  // namespace
}  // namespace editor::commands
