/*
 * Turns vector outlines into one-channel coverage through cairo: a path is traced and painted on
 * an 8-bit alpha canvas, whose bytes are then read back as floats from 0 to 1. A fill can be grown
 * by stroking its outline on the same canvas, or shrunk by stroking on a second one and cutting
 * that away. The drawing functions do not test coordinates themselves; transform_path_checked does
 * that and has to be called first. A canvas that cannot be made leads to zero or uncut coverage,
 * not to an error.
 */
#include "compositor/mask_paths.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "animation/path_builders.hpp"
#include "platform/cairo/handles.hpp"
#include "platform/cairo/trace_path.hpp"
#include "platform/geometry/segment.hpp"

namespace compositor {

namespace {

namespace geo = platform::geometry;

using model::vector::MoveTo;
using model::vector::Point;

constexpr std::uint64_t kMostSide = 16384;
constexpr double kFarthest = 10000000.0;

// Whether the outline stays strictly inside ±limit on both axes: every point it moves,
// draws or curves to (NaN fails) and the extrema of its curves; control points off the
// curve do not count.
bool outline_within(const geo::Path& path, double limit) {
    const auto inside = [&](Point p) { return std::fabs(p.x) < limit && std::fabs(p.y) < limit; };
    for (const geo::PathElement& element : path) {
        // Moves are tested on their own because the pass below sees only segments, and a move that
        // nothing follows belongs to none.
        if (const auto* m = std::get_if<MoveTo>(&element); m && !inside(m->p)) return false;
    }
    bool within = true;
    geo::for_each_segment(path, [&](const geo::Segment& segment) {
        const geo::Rect box = geo::segment_bounds(segment);
        // Two opposite corners of the bounds are enough to catch a curve that bulges past the
        // limit between end points that lie inside it.
        within = within && inside(segment.end()) && inside({box.x0, box.y0}) && inside({box.x1, box.y1});
    });
    return within;
}

// An 8-bit alpha canvas with a white paint, or none when it cannot be made.
struct Canvas {
    platform::cairo::Surface surface;
    platform::cairo::Context cr;

    // Cairo reports failure through the status of the object it returns, not through a null
    // pointer, hence a check after each creation. The sides are narrowed to int, so callers test
    // drawable first.
    static std::optional<Canvas> make(std::uint64_t width, std::uint64_t height) {
        platform::cairo::Surface s(cairo_image_surface_create(CAIRO_FORMAT_A8, int(width), int(height)));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
        platform::cairo::Context c(cairo_create(s.get()));
        if (cairo_status(c.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
        cairo_set_source_rgba(c.get(), 1, 1, 1, 1);
        cairo_set_fill_rule(c.get(), CAIRO_FILL_RULE_WINDING);
        cairo_set_line_join(c.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(c.get(), CAIRO_LINE_CAP_ROUND);
        cairo_set_miter_limit(c.get(), 4);
        return Canvas{std::move(s), std::move(c)};
    }

    void fill(const BezierPath& path, const Affine& transform) const {
        platform::cairo::trace_path(cr.get(), path.elements, transform);
        // Filling clears cairo's current path, which is why stroke traces the outline again even
        // right after a fill.
        cairo_fill(cr.get());
    }

    void stroke(const BezierPath& path, const Affine& transform, double width) const {
        platform::cairo::trace_path(cr.get(), path.elements, transform);
        cairo_set_line_width(cr.get(), width);
        cairo_stroke(cr.get());
    }

    // Sample i is alpha byte i ÷ 255.
    FloatImage coverage(std::uint64_t width, std::uint64_t height) const {
        // Cairo asks for a flush before its pixels are read directly. Its rows are padded for
        // alignment, so they are stepped by stride: an A8 row 5 pixels wide takes 8 bytes.
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
        FloatImage out = pictures::new_float_image(width, height, 1, 0.0f);
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x) out.samples[y * width + x] = float(data[y * stride + x]) / 255.0f;
        }
        return out;
    }
};

// Sides are capped so that a refused size cannot demand a huge allocation: 20000×10 comes back as
// 16384×10. The result may thus be smaller than asked for, and callers must check its size.
FloatImage zero_coverage(std::uint64_t width, std::uint64_t height) {
    return pictures::new_float_image(std::min(width, kMostSide), std::min(height, kMostSide), 1, 0.0f);
}

bool drawable(std::uint64_t width, std::uint64_t height) {
    return width >= 1 && width <= kMostSide && height >= 1 && height <= kMostSide;
}

}  // namespace

BezierPath path_from_vertices(std::span<const animation::Vertex> vertices, bool closed) {
    return BezierPath{animation::path_from_vertices(vertices, closed)};
}

// The transform serves only for the test: the path comes back untransformed, and the caller
// applies the transform when drawing. An outline that goes too far becomes an empty path, which
// draws nothing.
BezierPath transform_path_checked(BezierPath path, const Affine& transform) {
    if (!outline_within(model::vector::apply(transform, path).elements, kFarthest)) return {};
    return path;
}

FloatImage fill_path_coverage(std::uint64_t width, std::uint64_t height, const BezierPath& path,
                              const Affine& transform, double expansion) {
    if (!drawable(width, height)) return zero_coverage(width, height);
    const std::optional<Canvas> fill = Canvas::make(width, height);
    if (!fill) return pictures::new_float_image(width, height, 1, 0.0f);
    fill->fill(path, transform);
    // Half of a stroke lies on each side of the outline, so the width is twice the expansion: 3
    // gives a stroke 6 wide that reaches 3 outwards.
    if (expansion > 0) fill->stroke(path, transform, 2 * expansion);
    FloatImage coverage = fill->coverage(width, height);
    if (expansion < 0) {
        const std::optional<Canvas> cut = Canvas::make(width, height);
        if (!cut) return coverage;
        cut->stroke(path, transform, -2 * expansion);
        const FloatImage s = cut->coverage(width, height);
        // Removes the inner half of the stroke from the fill, with soft edges multiplied: fill 1
        // under stroke 0.25 leaves 0.75. The outer half falls mostly where the fill is already 0.
        for (std::size_t i = 0; i < coverage.samples.size(); ++i) coverage.samples[i] *= 1 - s.samples[i];
    }
    return coverage;
}

FloatImage stroke_path_coverage(std::uint64_t width, std::uint64_t height, const BezierPath& path,
                                double stroke_width) {
    if (!drawable(width, height)) return zero_coverage(width, height);
    const std::optional<Canvas> canvas = Canvas::make(width, height);
    if (!canvas) return zero_coverage(width, height);
    canvas->stroke(path, Affine{}, stroke_width);
    return canvas->coverage(width, height);
}

}  // namespace compositor
