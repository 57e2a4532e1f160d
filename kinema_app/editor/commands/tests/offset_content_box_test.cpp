// The canvas edits that read a layer's drawn box, on content that does not start at the
// layer's (0, 0), as a shape's or a text's does.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "editor/commands/box_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/viewer_drag.hpp"
#include "editor/commands/viewer_press.hpp"

namespace editor::commands {
namespace {

using animation::Vec3;
using testing::EditorFixture;

// The default view with its canvas at (0, 0) lets the tests give mouse positions in composition
// units. The viewport is large enough to contain the furthest drag, to (1300, 850).
struct OffsetContentBoxTest : EditorFixture {
    OffsetContentBoxTest() {
        host.canvas_origin = ViewerPoint{0, 0};
        host.view = canvas::surface::ViewTransform{};
        host.viewport = ViewerPoint{4000, 4000};
    }
    void press(float x, float y) { viewer_press(editor, host, gui::MouseDownEvent{gui::MouseButton::Left, {x, y}}); }
    // Call `press` first, since this only continues and ends a gesture. The release event carries
    // no position, so the one move decides where the drag ends.
    void drag_to(float x, float y) {
        gui::MouseMoveEvent event;
        event.position = {x, y};
        event.pressed_button = gui::MouseButton::Left;
        viewer_drag_move(editor, host, event);
        viewer_drag_end(editor, host, gui::MouseUpEvent{});
    }
    Vec3 now(const model::Prop<Vec3>& prop) { return animation::animated_value_at(prop.value, 0); }
};

// Layer 1 sits at (100, 50) with its anchor at (0, 0); its content runs from (200, 100) to
// (600, 400) in its own units, so from (300, 150) to (700, 450) in the composition. A box
// read as starting at (0, 0) would lie from (100, 50) to (500, 350).
TEST_F(OffsetContentBoxTest, EditsFindTheContentWhereItLies) {
    // `act` and `check` take the fixture as an argument because the table is built once, while the
    // editor is replaced before every case.
    struct Case {
        const char* name;
        std::vector<std::uint64_t> selected;
        std::function<void(OffsetContentBoxTest&)> act;
        std::function<void(OffsetContentBoxTest&)> check;
    };
    const auto picked = [](std::vector<std::uint64_t> ids) {
        return [ids](OffsetContentBoxTest& t) { EXPECT_EQ(t.session().selection.layers, ids); };
    };
    const Case cases[] = {
        {"a click on the content picks the layer", {}, [](auto& t) { t.press(650, 400); }, picked({1})},
        {"a click off the content picks nothing", {}, [](auto& t) { t.press(150, 100); }, picked({})},
        {"the corner handle lies on the content's corner and scales from the pivot",
         {1},
         [](auto& t) {
             // The pivot is the layer's anchor, at (100, 50) in the composition. The pressed
             // corner is (600, 400) away from it and the drag ends (1200, 800) away, so both axes
             // scale by 2 and the position stays.
             t.press(700, 450);
             t.drag_to(1300, 850);
         },
         [](auto& t) {
             EXPECT_EQ(t.now(t.layer(1).transform.scale), (Vec3{2, 2, 1}));
             EXPECT_EQ(t.now(t.layer(1).transform.position), (Vec3{100, 50, 0}));
         }},
        {"move pivot takes the content's centre and keeps the picture",
         {1},
         [](auto& t) { center_anchor(t.editor, t.host); },
         [](auto& t) {
             // The centre in layer units is 200 + 400 / 2 = 400 and 100 + 300 / 2 = 250. Moving
             // the anchor there alone would shift the picture, so the position grows by the same
             // amount, to (100 + 400, 50 + 250).
             EXPECT_EQ(t.now(t.layer(1).transform.anchor), (Vec3{400, 250, 0}));
             EXPECT_EQ(t.now(t.layer(1).transform.position), (Vec3{500, 300, 0}));
         }},
        {"fill composition centres the content and scales by its tighter side",
         {1},
         [](auto& t) { fit_to_comp(t.editor, t.host); },
         [](auto& t) {
             EXPECT_EQ(t.now(t.layer(1).transform.anchor), (Vec3{400, 250, 0}));
             EXPECT_EQ(t.now(t.layer(1).transform.position), (Vec3{960, 540, 0}));
             // The width would allow 1920 / 400 = 4.8 and the height 1080 / 300 = 3.6. The smaller
             // factor wins, so the content fits without being cropped.
             EXPECT_EQ(t.now(t.layer(1).transform.scale), (Vec3{3.6, 3.6, 1}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A whole new editor also drops the drawn boxes and selection of the previous case.
        editor = Editor{};
        open(testing::project_with({testing::placed(testing::solid_layer(1), 100, 50)}));
        // The box starts at (200, 100), measures 400 by 300 and is drawn with the layer's offset
        // of (100, 50), which has to match the placement in the line above.
        add_drawn_box(testing::content_box_at(1, 200, 100, 400, 300, 100, 50));
        select(c.selected);
        c.act(*this);
        EXPECT_EQ(toasts(), std::vector<std::string>{});
        c.check(*this);
    }
}

}  // namespace
}  // namespace editor::commands
