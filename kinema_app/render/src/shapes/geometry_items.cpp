/*
 * Samples the parameters of a rectangle, ellipse or star at time t and turns them into one closed
 * outline placed about the sampled position. The rectangle writes its own path elements, with arcs
 * for rounded corners, while the ellipse and star go through vertices with tangents that
 * path_from_vertices converts. Coordinate and element limits are not tested here:
 * evaluate_shape_items passes each result through admit_path for that.
 */
#include "shapes/geometry_items.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "animation/path_builders.hpp"
#include "render/shapes/shape_items.hpp"
#include "sampled.hpp"

namespace render {
namespace {

using platform::geometry::ClosePath;
using platform::geometry::CurveTo;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;

// Appends the arc of radius r about c from angle a0 through a quarter turn (y down, so
// increasing angles run clockwise on screen) as cubics within 0.1 of the circle.
void quarter_arc(Path& out, Point c, double r, double a0) {
    // The sixth root is a piece count for the full circle, and the floor just under 4 keeps at
    // least one piece per quarter. Radius 100 gives about 3.2, raised to the floor, so 1 piece;
    // radius 1000 gives about 4.7, so 2 pieces.
    const double pieces = std::ceil(std::max(std::pow(1.1163 * r / 0.1, 1.0 / 6.0), 3.999999) / 4);
    // Radii that need more than 64 pieces lie far beyond the coordinate limit: such a path
    // is dropped, and its count only has to stay a number.
    const int n = static_cast<int>(std::min(pieces, 64.0));
    const double step = (M_PI / 2) / n;
    // Handle length for a cubic spanning `step`. With one piece the step is a quarter turn and the
    // handle is about 0.5523 r.
    const double handle = (4.0 / 3.0) * std::tan(step / 4) * r;
    for (int i = 0; i < n; ++i) {
        const double s = a0 + i * step, e = s + step;
        const Point p0 = c + Point{std::cos(s), std::sin(s)} * r;
        const Point p3 = c + Point{std::cos(e), std::sin(e)} * r;
        // Only curves are appended, so the path must already end at the arc's first point;
        // rect_item_path sees to this with a MoveTo or LineTo before each call.
        out.emplace_back(CurveTo{p0 + Point{-std::sin(s), std::cos(s)} * handle,
                                 p3 - Point{-std::sin(e), std::cos(e)} * handle, p3});
    }
}

}  // namespace

Path rect_item_path(const model::shape::Rect& rect, double t) {
    const model::Vec2 c = sample(rect.position, t);
    const model::Vec2 size = sample(rect.size, t);
    double radius = sample(rect.roundness, t);
    // The negated comparison also catches NaN, so an unusable radius gives square corners.
    if (!std::isfinite(radius) || !(radius > 0)) radius = 0;
    const double hw = std::abs(size.x) / 2, hh = std::abs(size.y) / 2;
    const double x0 = c.x - hw, x1 = c.x + hw, y0 = c.y - hh, y1 = c.y + hh;
    // Limits the radius to half of the shorter side so that opposite corners cannot overlap. A 100
    // by 40 rectangle with roundness 30 gets r = 20, and its vertical edges shrink to nothing.
    const double r = std::min({hw, hh, radius});
    Path out;
    if (r > 0) {
        out.emplace_back(MoveTo{{x0, y0 + r}});
        quarter_arc(out, {x0 + r, y0 + r}, r, M_PI);
        out.emplace_back(LineTo{{x1 - r, y0}});
        quarter_arc(out, {x1 - r, y0 + r}, r, 3 * M_PI / 2);
        out.emplace_back(LineTo{{x1, y1 - r}});
        quarter_arc(out, {x1 - r, y1 - r}, r, 0);
        out.emplace_back(LineTo{{x0 + r, y1}});
        quarter_arc(out, {x0 + r, y1 - r}, r, M_PI / 2);
    } else {
        out = {MoveTo{{x0, y0}}, LineTo{{x1, y0}}, LineTo{{x1, y1}}, LineTo{{x0, y1}}};
    }
    out.emplace_back(ClosePath{});
    return out;
}

Path ellipse_item_path(const model::shape::Ellipse& ellipse, double t) {
    const model::Vec2 c = sample(ellipse.position, t);
    const model::Vec2 size = sample(ellipse.size, t);
    const double rx = std::abs(size.x) / 2, ry = std::abs(size.y) / 2;
    return path_from_vertices(animation::ellipse_path_around(c.x, c.y, rx, ry).vertices, true);
}

Path star_item_path(const model::shape::Star& star, double t) {
    const double n = clamp_to(std::round(sample_or(star.points, t, 0)), 0, 1000);
    // An empty path is still accepted by admit_path and takes an index, but adds nothing to draw.
    if (n < 2) return {};
    const model::Vec2 c = sample(star.position, t);
    const double outer_r = sample_or(star.outer_radius, t, 0), inner_r = sample_or(star.inner_radius, t, 0);
    const double outer_q = sample_or(star.outer_roundness, t, 0), inner_q = sample_or(star.inner_roundness, t, 0);
    // A star alternates outer vertices at even k with inner ones at odd k, so 5 points need 10
    // vertices 36 degrees apart; a polygon needs just its 5 outer ones.
    const auto m = static_cast<std::size_t>(star.polygon ? n : 2 * n);
    const double step = 2 * M_PI / static_cast<double>(m);
    // With y down, minus a quarter turn puts the first vertex straight above the centre at zero
    // rotation.
    const double a0 = sample_radians(star.rotation, t) - M_PI / 2;
    std::vector<animation::Vertex> vertices(m);
    for (std::size_t k = 0; k < m; ++k) {
        const bool inner = !star.polygon && k % 2 == 1;
        const double r = inner ? inner_r : outer_r;
        const double q = inner ? inner_q : outer_q;
        const double a = a0 + static_cast<double>(k) * step;
        // Half of the arc length between neighbouring vertices, scaled by the roundness: r = 100,
        // 10 vertices and q = 1 give about 31.4.
        const double handle = (2 * M_PI * r / static_cast<double>(m)) * q * 0.5;
        // A zero radius has no direction to normalise. For a positive radius d points against
        // increasing angle, which is why the vertex's second entry takes it as is and the third
        // takes it negated.
        const Point d = r == 0 ? Point{} : platform::geometry::unit(Point{r * std::sin(a), -r * std::cos(a)});
        vertices[k] = {{c.x + r * std::cos(a), c.y + r * std::sin(a)},
                       {handle * d.x, handle * d.y},
                       {-handle * d.x, -handle * d.y}};
    }
    return path_from_vertices(vertices, true);
}

}  // namespace render
