#pragma once
// Paths through points on the scene, shared by the painters.

#include <cmath>
#include <span>
#include <vector>

#include "gui/color.hpp"
#include "gui/geometry.hpp"
#include "gui/scene/scene.hpp"
#include "gui/window/window.hpp"

namespace editor::paint {

// The path through `points` placed at `origin`, closed when asked; empty without points or
// when one lands on no finite pixel.
template <class P>
std::vector<gui::PathCommand> path_through(std::span<const P> points, gui::Point origin, bool closed) {
    std::vector<gui::PathCommand> commands;
    commands.reserve(points.size() + 1);
    for (const P& p : points) {
        const gui::Point at{origin.x + static_cast<float>(p.x), origin.y + static_cast<float>(p.y)};
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) return {};
        const auto kind = commands.empty() ? gui::PathCommand::Kind::MoveTo : gui::PathCommand::Kind::LineTo;
        commands.push_back({kind, at, {}, {}});
    }
    if (closed && !commands.empty()) commands.push_back({gui::PathCommand::Kind::Close, {}, {}, {}});
    return commands;
}

// Fills (`stroke_width` 0) or strokes the path, the colour's alpha following the window's
// opacity; nothing for an empty path.
void paint_path(gui::Window& window, std::vector<gui::PathCommand> commands, gui::Hsla color, float stroke_width);

// Fills (`stroke_width` 0) or strokes the path through `points` placed at `origin`.
template <class P>
void fill_or_stroke(gui::Window& window, std::span<const P> points, gui::Point origin, bool closed, gui::Hsla color,
                    float stroke_width) {
    paint_path(window, path_through(points, origin, closed), color, stroke_width);
}

// Pushes the quad with its background and border alpha following the window's opacity.
void paint_quad(gui::Window& window, gui::QuadPrimitive quad);

}  // namespace editor::paint
