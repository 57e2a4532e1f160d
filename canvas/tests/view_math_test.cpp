// The view mathematics: the forward and inverse transforms, zooming about an anchor and
// fitting a rectangle.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "canvas/view_math.hpp"

namespace {

using canvas::surface::fit_view_rect;
using canvas::surface::forward_view_point;
using canvas::surface::invert_view_point;
using canvas::surface::viewer_transform;
using canvas::surface::ViewPoint;
using canvas::surface::ViewTransform;
using canvas::surface::ZoomLimits;

// Checks the view functions against each other and against numbers worked by hand. Forward and
// inverse are first tested as a pair, and the zoom test then relies on both to follow the point
// under the anchor. The fitting tests work out the expected zoom from the viewport less its
// margin. Results that pass through sines and cosines are compared with a tolerance, while clamped
// or returned values must match exactly.
constexpr double kPi = 3.14159265358979323846;

TEST(ViewMath, PointsRoundTripThroughForwardAndInverse) {
    const ViewTransform views[] = {
        {0, 0, 1, 0},       {10, 20, 2, 0},         {-300.5, 41, 0.01, kPi / 2},
        {5, -7, 128, -kPi}, {123.25, 9, 0.37, 0.3}, {0, 0, 3, 2 * kPi + 0.1},
    };
    const ViewPoint points[] = {{0, 0}, {1, 0}, {0, -1}, {1920, 1080}, {-55.5, 1e4}};
    for (const ViewTransform& view : views) {
        for (const ViewPoint& p : points) {
            const ViewPoint v = forward_view_point(view, p.x, p.y);
            const ViewPoint back = invert_view_point(view, v.x, v.y);
            // The tolerance grows with the coordinate, about 1.9e-6 at 1920, and stays at 1e-9
            // near zero, where a purely relative one would vanish.
            EXPECT_NEAR(back.x, p.x, 1e-9 * std::max(1.0, std::abs(p.x))) << view.zoom << " " << view.rotation;
            EXPECT_NEAR(back.y, p.y, 1e-9 * std::max(1.0, std::abs(p.y))) << view.zoom << " " << view.rotation;
        }
    }
}

TEST(ViewMath, ForwardTurnsThenScalesThenMoves) {
    // The quarter turn takes (3, 0) to (0, 3), the zoom makes it (0, 6) and the pan gives (10,
    // 26). Another order of steps would land elsewhere.
    const ViewPoint v = forward_view_point({10, 20, 2, kPi / 2}, 3, 0);
    EXPECT_NEAR(v.x, 10, 1e-12);
    EXPECT_NEAR(v.y, 26, 1e-12);
}

// A zoom of 1e-160 is not zero, but its square, the determinant of the turn and scale, is about
// 1e-320, below the smallest normal double. The point comes back exactly, without even the pan
// taken off.
TEST(ViewMath, AViewThatCannotBeInvertedGivesThePointBack) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ViewTransform views[] = {
        {10, 20, 0, 0.5},
        {10, 20, 1e-160, 0.5},
        {10, 20, nan, 0.5},
        {10, 20, inf, 0.5},
        // A turn that is not finite leaves no matrix to invert, whatever the zoom.
        {10, 20, 2, nan},
        {10, 20, 2, inf},
    };
    for (const ViewTransform& view : views) {
        const ViewPoint p = invert_view_point(view, 7, -3);
        EXPECT_EQ(p.x, 7) << view.zoom << " " << view.rotation;
        EXPECT_EQ(p.y, -3) << view.zoom << " " << view.rotation;
    }
}

TEST(ViewMath, ZoomingKeepsThePointUnderTheAnchorForAnyRotation) {
    for (const double rotation : {0.0, 0.4, kPi / 2, -2.5, kPi}) {
        const ViewTransform view{37, -12, 1.7, rotation};
        const ViewPoint anchor{412.5, 233};
        const ViewPoint before = invert_view_point(view, anchor.x, anchor.y);
        // The target 5.3 lies inside the default limits, so it must come through unchanged.
        const ViewTransform zoomed = viewer_transform(view, {}, 5.3, anchor);
        EXPECT_EQ(zoomed.zoom, 5.3);
        EXPECT_EQ(zoomed.rotation, rotation);
        const ViewPoint after = forward_view_point(zoomed, before.x, before.y);
        EXPECT_NEAR(after.x, anchor.x, 1e-9);
        EXPECT_NEAR(after.y, anchor.y, 1e-9);
    }
}

TEST(ViewMath, ZoomIsClampedAndANonFiniteZoomKeepsTheCurrentOne) {
    const ViewTransform view{0, 0, 2, 0};
    const ZoomLimits limits;
    EXPECT_EQ(viewer_transform(view, limits, 500, {}).zoom, 128);
    EXPECT_EQ(viewer_transform(view, limits, 0.001, {}).zoom, 0.01);
    EXPECT_EQ(viewer_transform(view, limits, -3, {}).zoom, 0.01);
    EXPECT_EQ(viewer_transform(view, limits, std::numeric_limits<double>::quiet_NaN(), {}).zoom, 2);
    // Infinity is ignored like NaN rather than clamped to 128, whereas the finite -3 above goes to
    // the lower limit.
    EXPECT_EQ(viewer_transform(view, limits, std::numeric_limits<double>::infinity(), {}).zoom, 2);
}

TEST(ViewMath, FitCentresTheRectangleWithItsMargin) {
    const ViewTransform fit = fit_view_rect({3, 4, 1, 0}, {}, 1000, 600, 0, 0, 1920, 1080);
    // The margin is 24 on each side, so 1000 x 600 leaves 952 x 552. The width decides, 0.4958
    // against 0.5111, which puts the pan at (24, 32.25) whatever the pan and zoom passed in.
    const double z = std::min(952.0 / 1920, 552.0 / 1080);
    EXPECT_DOUBLE_EQ(fit.zoom, z);
    EXPECT_NEAR(fit.zoom, 0.4958333, 1e-7);
    EXPECT_DOUBLE_EQ(fit.pan_x, 500 - z * 960);
    EXPECT_DOUBLE_EQ(fit.pan_y, 300 - z * 540);
}

TEST(ViewMath, FitEdgeCases) {
    // A zero-size rectangle: a huge ratio, clamped.
    EXPECT_EQ(fit_view_rect({}, {}, 1000, 600, 5, 5, 5, 5).zoom, 128);
    // A 10 x 10 viewport leaves room 1 x 1, never less.
    EXPECT_DOUBLE_EQ(fit_view_rect({}, {}, 10, 10, 0, 0, 4, 2).zoom, 0.25);
    // Turned a quarter: the rectangle's height meets the viewport's width.
    const ViewTransform turned = fit_view_rect({0, 0, 1, kPi / 2}, {}, 1000, 600, 0, 0, 1920, 1080);
    // 552 / 1920 = 0.2875 is the smaller ratio here, against about 0.88 for the other side.
    EXPECT_NEAR(turned.zoom, std::min(952.0 / 1080, 552.0 / 1920), 1e-12);
    const ViewPoint centre = forward_view_point(turned, 960, 540);
    EXPECT_NEAR(centre.x, 500, 1e-9);
    EXPECT_NEAR(centre.y, 300, 1e-9);
    // A NaN corner stays out of the box.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The width left is 148 - 48 = 100 for a box 100 wide, hence a zoom of 1.
    EXPECT_DOUBLE_EQ(fit_view_rect({}, {}, 148, 1000, 0, 0, 100, nan).zoom, 1);
    // An infinite corner makes the box's size NaN, which the floor of the extent passes over.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_DOUBLE_EQ(fit_view_rect({}, {}, 148, 1000, inf, 0, inf, 100).zoom, 128);
}

}  // namespace
