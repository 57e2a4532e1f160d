// Window points on the viewer and the press tolerance.

#include <cmath>
#include <numbers>
#include <optional>

#include <gtest/gtest.h>

#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/commands/viewer_coords.hpp"

namespace editor::commands {
namespace {

using testing::FakeEditorHost;

// The canvas origin comes off first, then the pan, then the zoom and turn are undone. For the
// second case, (110, 220) less the origin (10, 20) is (100, 200), less the pan (50, 20) is (50,
// 180), and halved for zoom 2 is (25, 90).
TEST(ViewerCoordsTest, MapsWindowPointsThroughTheCanvasView) {
    struct Case {
        canvas::surface::ViewTransform view;
        gui::Point window;
        CompPoint expected;
    };
    const Case cases[] = {
        {{0, 0, 1, 0}, {110, 220}, {100, 200}},  // origin (10, 20) only
        {{50, 20, 2, 0}, {110, 220}, {25, 90}},  // pan and zoom
        {{0, 0, 1, std::numbers::pi / 2}, {10, 30}, {10, 0}},  // turned a quarter
        {{0, 0, 0, 0}, {15, 25}, {5, 5}},  // a view that cannot be inverted keeps the point
    };
    for (const Case& c : cases) {
        FakeEditorHost host;
        host.canvas_origin = ViewerPoint{10, 20};
        host.view = c.view;
        const std::optional<CompPoint> p = viewer_point_to_comp(host, c.window);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, c.expected.x, 1e-9);
        EXPECT_NEAR(p->y, c.expected.y, 1e-9);
    }
}

// Both the origin and the view are needed, so each is withheld in turn while the other is set.
TEST(ViewerCoordsTest, HasNoPointBeforeTheCanvasIsLaidOutAndPainted) {
    FakeEditorHost host;
    host.view = canvas::surface::ViewTransform{};
    EXPECT_FALSE(viewer_point_to_comp(host, {1, 1}));  // no origin
    host.canvas_origin = ViewerPoint{0, 0};
    host.view.reset();
    EXPECT_FALSE(viewer_point_to_comp(host, {1, 1}));  // never painted
}

// The viewport covers a half-open range: with origin (10, 20) and size 100 x 50, x = 10 is inside
// and x = 110 is outside. Without an origin no point counts as inside.
TEST(ViewerCoordsTest, TellsPointsOnTheViewportIncludingItsLeftAndTopEdges) {
    FakeEditorHost host;
    EXPECT_FALSE(in_viewer(host, {1, 1}));
    host.canvas_origin = ViewerPoint{10, 20};
    host.viewport = ViewerPoint{100, 50};
    EXPECT_TRUE(in_viewer(host, {10, 20}));
    EXPECT_TRUE(in_viewer(host, {109.5f, 69.5f}));
    EXPECT_FALSE(in_viewer(host, {110, 40}));
    EXPECT_FALSE(in_viewer(host, {50, 19.9f}));
}

TEST(ViewerCoordsTest, ToleranceIsEightViewerPixels) {
    FakeEditorHost host;
    EXPECT_DOUBLE_EQ(hit_tolerance(host), 8.0);  // not painted yet: zoom 1
    // The tolerance is 8 divided by the zoom, in composition units, so zoom 4 gives 2. A zero,
    // negative or NaN zoom is treated as 1e-6, which gives 8e6 instead of an infinite or negative
    // reach.
    const double cases[][2] = {{0.5, 16}, {4, 2}, {0, 8e6}, {-3, 8e6}, {NAN, 8e6}};
    for (const auto& c : cases) {
        host.view = canvas::surface::ViewTransform{0, 0, c[0], 0};
        EXPECT_DOUBLE_EQ(hit_tolerance(host), c[1]) << c[0];
    }
}

}  // namespace
}  // namespace editor::commands
