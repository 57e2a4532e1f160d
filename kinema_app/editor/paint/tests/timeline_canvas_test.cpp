/*
 * Paints timeline shapes and key markers into a test window and compares the primitives of the
 * rendered scene with expected ones. Each fixture test hands open_canvas a callback that calls the
 * paint function, then reads the scene of the window it returns, whole or filtered by type with
 * painted. The tests of bounds and drags also make an editor entity and read its state back
 * through app after a frame or a mouse event. Marker outlines need no window, because
 * key_marker_points just returns points.
 */
#include "editor/paint/timeline_canvas.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "paint_fixture.hpp"

namespace editor::paint {
namespace {

namespace shape = timeline_shape;

const gui::Hsla kRed{0, 1, 0.5f, 1};

class TimelineCanvasTest : public testing::PaintTest {};

TEST_F(TimelineCanvasTest, ShapesArePlacedAtTheCanvasInOrderInsideItsClip) {
    std::vector<TimelineShape> shapes{shape::Rect{{2, 3}, {40, 6}, kRed, 3},
                                      shape::Polygon{{{0, 0}, {10, 0}, {5, 8}}, kRed},
                                      shape::Polyline{{{0, 0}, {10, 0}, {5, 8}}, kRed, 2}, shape::Polygon{{}, kRed}};
    const gui::Bounds at{{20, 30}, {100, 50}};
    gui::Window& w = open_canvas([&](gui::Bounds, gui::Window& win, gui::App& a) {
        // Half opacity around the call shows that fills and strokes both take it: the three
        // colours below are expected as kRed at 0.5.
        win.push_opacity(0.5f);
        paint_timeline_canvas({shapes, {}}, at, win, a);
        win.pop_opacity();
    });
    const std::vector<gui::Primitive>& p = w.rendered_scene().primitives();
    // A wrong count stops the test here, before the indexing below could run past the end.
    ASSERT_EQ(p.size(), 5u);  // the clip, three shapes (the empty polygon makes none), the clip's end
    ASSERT_TRUE(std::holds_alternative<gui::PushClip>(p[0]));
    EXPECT_EQ(std::get<gui::PushClip>(p[0]).bounds, at);

    const auto& rect = std::get<gui::QuadPrimitive>(p[1]);
    // Shape coordinates are relative to the canvas: (2, 3) plus the origin (20, 30) gives (22,
    // 33), and the size is unchanged.
    EXPECT_EQ(rect.bounds, (gui::Bounds{{22, 33}, {40, 6}}));
    EXPECT_EQ(rect.radii, gui::Corners::all(3));
    EXPECT_EQ(rect.background, gui::Fill::solid(kRed.opacity(0.5f)));

    using K = gui::PathCommand::Kind;
    const auto& triangle = std::get<gui::PathPrimitive>(p[2]);
    // Three corners and the closing command. The third corner, (5, 8), lands at (20 + 5, 30 + 8) =
    // (25, 38).
    ASSERT_EQ(triangle.commands.size(), 4u);
    EXPECT_EQ(triangle.commands[0].kind, K::MoveTo);
    EXPECT_EQ(triangle.commands[0].to, (gui::Point{20, 30}));
    EXPECT_EQ(triangle.commands[2].to, (gui::Point{25, 38}));
    EXPECT_EQ(triangle.commands[3].kind, K::Close);
    // Width 0 marks a path as filled, which is what sets the polygon apart from the polyline
    // below.
    EXPECT_EQ(triangle.stroke_width, 0);
    EXPECT_EQ(triangle.color, kRed.opacity(0.5f));

    const auto& line = std::get<gui::PathPrimitive>(p[3]);
    ASSERT_EQ(line.commands.size(), 3u);  // two segments, left open
    EXPECT_EQ(line.commands.back().kind, K::LineTo);
    EXPECT_EQ(line.stroke_width, 2);
    EXPECT_EQ(line.color, kRed.opacity(0.5f));
    EXPECT_TRUE(std::holds_alternative<gui::PopClip>(p[4]));
}

// What the clip would drop wholly is not painted, nor a rect that is not a number or has a
// negative size, nor a line whose width is not a positive number (it would be filled).
TEST_F(TimelineCanvasTest, OnlyShapesThatReachIntoTheCanvasArePainted) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        TimelineShape shape;
        bool painted;
    };
    // The canvas is 100 by 50. The rect at (90, 40) overlaps its last 10 by 10 pixels, while the
    // one at x 101 starts past the right edge. A rect from -inf with width inf has a right edge of
    // -inf + inf, which is NaN. A width of 0 is still painted; only a negative one is refused. The
    // line at y 60 is too thin to reach back up to 50.
    const std::vector<Case> cases{
        {shape::Rect{{90, 40}, {30, 30}, kRed, 0}, true},
        {shape::Rect{{101, 0}, {30, 30}, kRed, 0}, false},
        {shape::Rect{{nan, 0}, {30, 30}, kRed, 0}, false},
        {shape::Rect{{0, 0}, {nan, 30}, kRed, 0}, false},
        {shape::Rect{{-inf, 0}, {inf, 30}, kRed, 0}, false},
        {shape::Rect{{50, 10}, {-20, 30}, kRed, 0}, false},
        {shape::Rect{{50, 10}, {0, 30}, kRed, 0}, true},
        {shape::Polygon{{{-10, 10}, {-2, 10}, {-6, 18}}, kRed}, false},
        {shape::Polyline{{{-10, 10}, {-2, 10}}, kRed, 4}, true},  // its width reaches in
        {shape::Polyline{{{-10, 60}, {200, 60}}, kRed, 1}, false},
        {shape::Polyline{{{0, 10}, {50, 10}}, kRed, 0}, false},
        {shape::Polyline{{{0, 10}, {50, 10}}, kRed, nan}, false},
        {shape::Polyline{{{0, 10}, {50, 10}}, kRed, inf}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TimelineShape one = cases[i].shape;
        gui::Window& w = open_canvas([&](gui::Bounds, gui::Window& win, gui::App& a) {
            paint_timeline_canvas({{one}, {}}, {{0, 0}, {100, 50}}, win, a);
        });
        // The clip's push and pop are in the scene even when the shape is dropped, so 2 means
        // nothing was painted and 3 means the shape was.
        EXPECT_EQ(w.rendered_scene().primitives().size(), cases[i].painted ? 3u : 2u) << i;
    }
}

TEST_F(TimelineCanvasTest, CornerRadiiStayWithinHalfTheShorterSide) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The rect is 40 by 10, so the limit is 10 / 2 = 5: a radius of 50 becomes 5 and 4 stays.
    // Negative and NaN radii become 0.
    const std::vector<std::pair<float, float>> radius_painted{{-3, 0}, {nan, 0}, {4, 4}, {50, 5}};
    for (const auto& [radius, painted_radius] : radius_painted) {
        const TimelineShape one = shape::Rect{{0, 0}, {40, 10}, kRed, radius};
        gui::Window& w = open_canvas([&](gui::Bounds, gui::Window& win, gui::App& a) {
            paint_timeline_canvas({{one}, {}}, {{0, 0}, {100, 50}}, win, a);
        });
        const std::vector<gui::QuadPrimitive> quads = painted<gui::QuadPrimitive>(w);
        ASSERT_EQ(quads.size(), 1u) << radius;
        EXPECT_EQ(quads[0].radii, gui::Corners::all(painted_radius)) << radius;
    }
}

TEST_F(TimelineCanvasTest, KeyMarkersFillTheirPolygonAndEmptyOnesPaintNothing) {
    std::vector<gui::Point> diamond{{4, 0}, {8, 4}, {4, 8}, {0, 4}};
    gui::Window& w = open_canvas([&](gui::Bounds, gui::Window& win, gui::App&) {
        // Marker points are relative to the origin of the given bounds, so the first one, (4, 0),
        // is expected at (14, 10).
        paint_key_marker(diamond, kRed, {{10, 10}, {8, 8}}, win);
        paint_key_marker({}, kRed, {{10, 10}, {8, 8}}, win);
    });
    const std::vector<gui::PathPrimitive> paths = painted<gui::PathPrimitive>(w);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].commands.front().to, (gui::Point{14, 10}));
    EXPECT_EQ(paths[0].commands.back().kind, gui::PathCommand::Kind::Close);
}

TEST(KeyMarkerPoints, OutlinesByInterpolation) {
    using animation::Interp;
    constexpr float c = 7.794f;  // 9 cos 30
    struct Case {
        Interp kind;
        float cx, cy, r;
        std::vector<gui::Point> points;
    };
    // Linear is a diamond with its tips r from the centre. Hold is a square whose half side is 4
    // for r 5. Bezier is a ring of twelve points, 30 degrees apart, at distance 9 for r 10. With r
    // 0 the ring keeps its twelve points, all on the centre.
    const Case cases[] = {
        {Interp::Linear, 10, 20, 6, {{10, 14}, {16, 20}, {10, 26}, {4, 20}}},
        {Interp::Hold, 0, 0, 5, {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}},
        {Interp::Bezier,
         0,
         0,
         10,
         {{9, 0},
          {c, 4.5f},
          {4.5f, c},
          {0, 9},
          {-4.5f, c},
          {-c, 4.5f},
          {-9, 0},
          {-c, -4.5f},
          {-4.5f, -c},
          {0, -9},
          {4.5f, -c},
          {c, -4.5f}}},
        {Interp::Bezier, 3, 3, 0, std::vector<gui::Point>(12, {3, 3})},
    };
    for (const Case& k : cases) {
        const std::vector<gui::Point> got = key_marker_points(k.kind, k.cx, k.cy, k.r);
        const int kind = static_cast<int>(k.kind);
        ASSERT_EQ(got.size(), k.points.size()) << "kind " << kind;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // The tolerance covers c, which is rounded to three decimals.
            EXPECT_NEAR(got[i].x, k.points[i].x, 1e-3) << "kind " << kind << " point " << i;
            EXPECT_NEAR(got[i].y, k.points[i].y, 1e-3) << "kind " << kind << " point " << i;
        }
    }
}

TEST_F(TimelineCanvasTest, OnlyChangedBoundsAskForAnotherFrame) {
    const controller::EditorEntity editor = make_editor();
    gui::Bounds bounds{{0, 40}, {300, 120}};
    // The callback holds bounds by reference, so changing the variable later is enough for the
    // next frame to record the new value.
    gui::Window& w = open_canvas(
        [&](gui::Bounds, gui::Window& win, gui::App& a) { record_canvas_bounds(editor.downgrade(), bounds, win, a); });
    // The first frame recorded them and asked for one more, which records the same.
    EXPECT_TRUE(w.dirty());
    frame(w);
    EXPECT_FALSE(w.dirty());
    EXPECT_EQ(app.read(editor).timeline_bounds, bounds);

    // Painting again with equal bounds must leave the window clean, or it would ask for frames
    // without end.
    w.refresh();
    frame(w);
    EXPECT_FALSE(w.dirty());

    // A change costs two frames: the first records the width 280 and leaves the window dirty, the
    // second finds it equal and settles.
    bounds.size.width = 280;
    w.refresh();
    frame(w);
    EXPECT_TRUE(w.dirty());
    EXPECT_EQ(app.read(editor).timeline_bounds, bounds);
    frame(w);
    EXPECT_FALSE(w.dirty());

    // Bounds that are not numbers are not kept: they would differ from themselves each frame.
    const gui::Bounds kept = bounds;
    bounds.origin.x = std::numeric_limits<float>::quiet_NaN();
    w.refresh();
    frame(w);
    EXPECT_FALSE(w.dirty());
    EXPECT_EQ(app.read(editor).timeline_bounds, kept);
}

TEST_F(TimelineCanvasTest, AReleaseAnywhereInTheWindowEndsTheTimelineDrag) {
    std::optional<controller::EditorEntity> editor = make_editor();
    app.update(*editor, [](Editor& e, gui::Context<Editor>&) { e.drag = drag::Scrub{}; });
    const controller::WeakEditor weak = editor->downgrade();
    gui::Window& w = open_canvas([&](gui::Bounds, gui::Window& win, gui::App& a) {
        paint_timeline_canvas({{}, weak}, {{0, 200}, {400, 100}}, win, a);
    });
    // The canvas starts at y 200, so this release falls outside it and still has to end the drag.
    gui::testing::mouse_up(w, {10, 10});
    EXPECT_FALSE(app.read(*editor).drag);

    // From here the paint callback has only a weak handle. The events below carry no expectation;
    // they just have to pass without touching the editor.
    editor.reset();
    gui::testing::mouse_move(w, {10, 10}, true);
    gui::testing::mouse_up(w, {10, 10});
}

}  // namespace
}  // namespace editor::paint
