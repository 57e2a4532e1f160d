// Stroking a polyline: its points placed at the offset, closed when asked, and its colour
// faded by the opacity in force.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/paint/stroke_polyline.hpp"
#include "paint_fixture.hpp"

namespace editor::paint {
namespace {

using Kind = gui::PathCommand::Kind;

// One stroke and what it should paint. `alpha` is the colour's own 0.8 times the opacity, which is
// capped at 1: 0.5 gives 0.4, and 3 still gives 0.8.
struct StrokeCase {
    std::string what;
    std::vector<platform::geometry::Point> points;
    bool closed;
    float opacity;  // pushed around the stroke
    float width;
    std::vector<Kind> kinds;  // none when nothing is drawn
    float alpha;
};

class StrokePolylineTest : public testing::PaintTest {};

TEST_F(StrokePolylineTest, PlacesClosesAndFadesTheLine) {
    const gui::Hsla colour{0.6f, 1, 0.5f, 0.8f};
    const StrokeCase cases[] = {
        {"a line", {{0, 0}, {10.5, 4}}, false, 1, 1, {Kind::MoveTo, Kind::LineTo}, 0.8f},
        {"a box",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         true,
         1,
         1.5f,
         {Kind::MoveTo, Kind::LineTo, Kind::LineTo, Kind::LineTo, Kind::Close},
         0.8f},
        {"half opacity", {{0, 0}, {1, 1}}, false, 0.5f, 1, {Kind::MoveTo, Kind::LineTo}, 0.4f},
        {"opacity above one is clamped", {{0, 0}, {1, 1}}, false, 3, 1, {Kind::MoveTo, Kind::LineTo}, 0.8f},
        {"no points", {}, true, 1, 1, {}, 0},
        {"a width of zero would fill", {{0, 0}, {1, 1}}, false, 1, 0, {}, 0},
    };
    const gui::Point offset{100, 50};
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const gui::Window& w = open_canvas([&](gui::Bounds, gui::Window& win, gui::App&) {
            // The opacity is in force only between push and pop, so the stroke has to be made
            // inside the pair to be faded.
            win.push_opacity(c.opacity);
            stroke_polyline(win, c.points, c.closed, colour, offset, c.width);
            win.pop_opacity();
        });
        const std::vector<gui::PathPrimitive> paths = painted<gui::PathPrimitive>(w);
        // An empty `kinds` stands for no primitive at all, not for a path without commands.
        if (c.kinds.empty()) {
            EXPECT_TRUE(paths.empty());
            continue;
        }
        ASSERT_EQ(paths.size(), 1u);
        std::vector<Kind> kinds;
        for (const gui::PathCommand& command : paths[0].commands) kinds.push_back(command.kind);
        EXPECT_EQ(kinds, c.kinds);
        // The loop runs over the points, not the commands: a closed box has four points but five
        // commands, and the final Close has no point to compare.
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // Exact comparison works because these sums have exact floats. The 10.5 becomes 110.5,
            // which also shows that points are not rounded to whole pixels.
            EXPECT_EQ(paths[0].commands[i].to.x, offset.x + static_cast<float>(c.points[i].x)) << i;
            EXPECT_EQ(paths[0].commands[i].to.y, offset.y + static_cast<float>(c.points[i].y)) << i;
        }
        EXPECT_EQ(paths[0].stroke_width, c.width);
        // Alpha is a product of floats, so it is compared with a small tolerance, unlike the width
        // and the hue, which pass through unchanged.
        EXPECT_FLOAT_EQ(paths[0].color.a, c.alpha);
        EXPECT_EQ(paths[0].color.h, colour.h);
    }
}

}  // namespace
}  // namespace editor::paint
