#include "editor/views/key_marker.hpp"

#include <cstddef>
#include <iterator>

#include "editor/paint/timeline_canvas.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"

namespace editor::views {

namespace {

// cos and sin of k * 30 degrees for k = 0..11, exact where they are 0 or 1.
constexpr float kCos30 = 0.8660254f;
constexpr gui::Point kTwelfths[] = {
    {1, 0},  {kCos30, 0.5f},   {0.5f, kCos30},   {0, 1},  {-0.5f, kCos30}, {-kCos30, 0.5f},
    {-1, 0}, {-kCos30, -0.5f}, {-0.5f, -kCos30}, {0, -1}, {0.5f, -kCos30}, {kCos30, -0.5f},
};

}  // namespace

std::vector<gui::Point> key_marker_points(std::uint8_t kind, float cx, float cy, float r) {
    if (kind == 0) return {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}};
    if (kind == 1) {
        const float radius = 0.9f * r;
        std::vector<gui::Point> points;
        points.reserve(std::size(kTwelfths));
        for (const gui::Point& unit : kTwelfths) points.push_back({cx + radius * unit.x, cy + radius * unit.y});
        return points;
    }
    const float s = 0.8f * r;
    return {{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy + s}, {cx - s, cy + s}};
}

gui::AnyElement key_marker(std::uint8_t kind, gui::Hsla color) {
    return gui::canvas({},
                       [kind, color](gui::Bounds bounds, gui::Window& window, gui::App&) {
                           paint::paint_key_marker(key_marker_points(kind, 6, 6, 5), color, bounds, window);
                       })
        .w(12)
        .h(12)
        .flex_shrink_0();
}

}  // namespace editor::views
