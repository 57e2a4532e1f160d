// The overlay and the timeline canvas drawn on the offscreen platform, compared with stored
// pictures within two 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1 writes them anew.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "animation/kind_functions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/paint/overlay_of_editor.hpp"
#include "editor/paint/selection_accent.hpp"
#include "editor/paint/timeline_canvas.hpp"
#include "paint_fixture.hpp"
#include "triangle_mask.hpp"
#include "window_golden.hpp"

namespace editor::paint {
namespace {

using Interp = animation::Interp;

constexpr int kTolerance = 2;
const gui::Hsla kGround{0.6f, 0.1f, 0.12f, 1};

void expect_golden(gui::Window& w, const std::string& name) {
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/" + name, kTolerance);
}

// A 1920 x 1080 composition whose selected layer (400 x 200) moves right along two keys,
// with a triangular mask.
model::Project fixture_project() {
    model::Layer layer = editor::testing::solid_layer(1, 400, 200);
    // The track starts at (400, 500), the same offset the fixture gives the drawn box below, so
    // box and motion path agree at time 0. The middle key is off the straight line between the
    // ends, which puts a corner in the path.
    layer.transform.position.value = animation::Animated<animation::Vec3>(
        *animation::track_from_keys_vec3({animation::key_at(0.0, animation::Vec3{400, 500, 0}, Interp::Linear),
                                          animation::key_at(1.0, animation::Vec3{900, 300, 0}, Interp::Linear),
                                          animation::key_at(2.0, animation::Vec3{1300, 600, 0}, Interp::Linear)}));
    testing::add_triangle_mask(layer, {40, 20}, {360, 40}, {200, 180});
    return editor::testing::project_with({layer});
}

class OverlayGoldenTest : public testing::PaintTest {
protected:
    OverlayGoldenTest() {
        host.editor = &editor;
        // The document comes first: `current_session` and `current_view` are dereferenced below,
        // and both need an open document.
        document::add_document(
            editor.documents, host,
            document::new_document_session(std::make_shared<const model::Project>(fixture_project())), 255);
        document::DocumentSession& session = *current_session(editor);
        session.selection.layers = {1};
        const CompView shown = *current_view(editor);
        // The box is 400 x 200 at scale 1 with its origin at (400, 500), the layer's first
        // position key. It is written by hand because no renderer runs in this test.
        editor.layer_boxes = {{0, 0, 400, 200, 1, 0, 0, 1, 400, 500, 1}};
        // Boxes count only for the view they were drawn for. With another view here the selected
        // layer's box would be left out of the picture.
        editor.layer_boxes_of = shown;
        editor.show_grid = true;
        editor.show_safe_areas = true;
        editor.region = render::FrameRect{1200, 150, 500, 300};
        editor.drag = drag::DrawRegion{{1250, 700}, {1650, 950}};
        editor.drag_of = shown;
        TrackerSetup tracker;
        tracker.layer = 1;
        tracker.size = 60;
        // Each point is the centre of a square of side `size`: the first, (200, 150) with 60,
        // covers 170 to 230 across and 120 to 180 down.
        tracker.points = {{{200, 150}, {500, 160}, {480, 380}, {190, 360}}};
        tracker.mode = 2;
        tracker.view = shown;
        editor.tracker = tracker;
    }

    gui::Window& draw(const canvas::surface::ViewTransform& transform) {
        OverlayPainter state{std::nullopt, {}, selection_accent(gui_kit::ThemeMode::Dark), false, nullptr};
        // `state` and `transform` are captured by value because the fixture keeps the closure and
        // runs it for each frame, after this call's locals are gone.
        return open_canvas(
            [this, state, transform](gui::Bounds b, gui::Window& w, gui::App& a) {
                // The ground goes into the scene first so that the overlay lands on top of it.
                w.scene().push(gui::QuadPrimitive{b, gui::Fill::solid(kGround), {}, {}, {}});
                paint_viewer_overlay(state, viewer_overlay(editor), b, transform, w, a);
            },
            {520, 310});
    }

    editor::testing::FakeEditorHost host;
    Editor editor;
};

TEST_F(OverlayGoldenTest, ASelectedLayerWithGuidesRegionMarqueeAndFollowSquares) {
    // At zoom 0.25 the 1920 x 1080 frame is 480 x 270, so with the offset of 20 it leaves a margin
    // of 20 on each side of the 520 x 310 window.
    expect_golden(draw({20, 20, 0.25, 0}), "viewer_overlay.png");
}

TEST_F(OverlayGoldenTest, ARotatedViewTurnsTheFrameButNotTheHandles) {
    expect_golden(draw({60, 0, 0.22, std::numbers::pi / 12}), "viewer_overlay_rotated.png");
}

class TimelineGoldenTest : public testing::PaintTest {};

TEST_F(TimelineGoldenTest, RowsPillKeysAndLinesClippedAtTheCanvas) {
    namespace shape = timeline_shape;
    const gui::Hsla row{0.6f, 0.1f, 0.2f, 1}, row_alt{0.6f, 0.1f, 0.24f, 1}, bar{0.58f, 0.6f, 0.55f, 1},
        key{0.12f, 0.9f, 0.6f, 1}, curve{0.33f, 0.7f, 0.5f, 1};
    std::vector<TimelineShape> shapes;
    // Five rows of 20 fill the canvas height of 100 exactly; rows 1 and 3 take the alternate
    // colour.
    for (int i = 0; i < 5; ++i)
        shapes.push_back(shape::Rect{{0, 20.0f * float(i)}, {300, 20}, i % 2 ? row_alt : row, 0});
    // A radius of 3 on a height of 6 rounds the ends fully, and y 27 to 33 centres the pill in the
    // second row.
    shapes.push_back(shape::Rect{{40, 27}, {150, 6}, bar, 3});
    // Diamonds reach 6 to each side of x, so the last one, at 296, ends at 302, past the canvas
    // width of 300.
    for (const float x : {30.0f, 90.0f, 150.0f, 296.0f})
        shapes.push_back(shape::Polygon{{{x, 44}, {x + 6, 50}, {x, 56}, {x - 6, 50}}, key});
    shapes.push_back(shape::Polygon{{{60, 62}, {72, 62}, {66, 74}}, key});
    shapes.push_back(shape::Polyline{{{60, 62}, {72, 62}, {66, 74}}, curve, 1.5f});
    // This line enters from x -20 and leaves at 330, so it has to be cut at both the left and the
    // right edge.
    shapes.push_back(shape::Polyline{{{-20, 95}, {80, 70}, {180, 90}, {330, 65}}, curve, 2});
    // Spanning x 250 to 330 and y -8 to 8, this bar crosses the top right corner and is cut on two
    // edges at once.
    shapes.push_back(shape::Rect{{250, -8}, {80, 16}, bar, 4});

    gui::Window& w = open_canvas(
        [&](gui::Bounds, gui::Window& win, gui::App& a) {
            // The ground covers the whole window, not just the canvas, so anything painted past
            // the canvas shows up in the border of 20 around it.
            win.scene().push(gui::QuadPrimitive{{{0, 0}, {340, 140}}, gui::Fill::solid(kGround), {}, {}, {}});
            paint_timeline_canvas({shapes, {}}, {{20, 20}, {300, 100}}, win, a);
            // The marker is painted by its own call, in bounds that start at y 120, where the
            // canvas ends.
            paint_key_marker({{10, 0}, {20, 10}, {10, 20}, {0, 10}}, key, {{300, 120}, {20, 20}}, win);
        },
        {340, 140});
    expect_golden(w, "timeline_canvas.png");
}

}  // namespace
}  // namespace editor::paint
