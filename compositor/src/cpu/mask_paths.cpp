#include "compositor/mask_paths.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include <cairo.h>

#include "animation/path_builders.hpp"
#include "platform/overloaded.hpp"

namespace compositor {

namespace {

using model::vector::ClosePath;
using model::vector::CurveTo;
using model::vector::LineTo;
using model::vector::MoveTo;
using model::vector::Point;
using model::vector::QuadTo;

constexpr std::uint64_t kMostSide = 16384;
constexpr double kFarthest = 10000000.0;

struct Bounds {
    double lo[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    double hi[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    bool finite = true;

    void add(double v, int axis) {
        if (!std::isfinite(v)) finite = false;
        lo[axis] = std::fmin(lo[axis], v);
        hi[axis] = std::fmax(hi[axis], v);
    }
    void add(const Point& p) {
        add(p.x, 0);
        add(p.y, 1);
    }
    bool within(double limit) const {
        return finite && std::fabs(lo[0]) < limit && std::fabs(lo[1]) < limit && std::fabs(hi[0]) < limit &&
               std::fabs(hi[1]) < limit;
    }
};

double axis(const Point& p, int a) { return a == 0 ? p.x : p.y; }

// The extremes of a cubic between its ends, one axis at a time.
void add_cubic_extremes(Bounds& b, const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
    for (int a = 0; a < 2; ++a) {
        const double v0 = axis(p0, a), v1 = axis(p1, a), v2 = axis(p2, a), v3 = axis(p3, a);
        const double qa = -v0 + 3 * v1 - 3 * v2 + v3, qb = 2 * (v0 - 2 * v1 + v2), qc = v1 - v0;
        const auto at = [&](double t) {
            if (!(t > 0 && t < 1)) return;
            const double u = 1 - t;
            b.add(u * u * u * v0 + 3 * u * u * t * v1 + 3 * u * t * t * v2 + t * t * t * v3, a);
        };
        if (std::fabs(qa) < 1e-12) {
            if (qb != 0) at(-qc / qb);
            continue;
        }
        const double disc = qb * qb - 4 * qa * qc;
        if (disc < 0) continue;
        const double root = std::sqrt(disc);
        at((-qb + root) / (2 * qa));
        at((-qb - root) / (2 * qa));
    }
}

void add_quad_extremes(Bounds& b, const Point& p0, const Point& p1, const Point& p2) {
    for (int a = 0; a < 2; ++a) {
        const double v0 = axis(p0, a), v1 = axis(p1, a), v2 = axis(p2, a);
        const double den = v0 - 2 * v1 + v2;
        if (den == 0) continue;
        const double t = (v0 - v1) / den;
        if (!(t > 0 && t < 1)) continue;
        const double u = 1 - t;
        b.add(u * u * v0 + 2 * u * t * v1 + t * t * v2, a);
    }
}

Bounds outline_bounds(const BezierPath& path) {
    Bounds b;
    Point current, start;
    for (const auto& element : path.elements) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) { b.add(current = start = m.p); },
                       [&](const LineTo& l) { b.add(current = l.p); },
                       [&](const QuadTo& q) {
                           add_quad_extremes(b, current, q.p1, q.p2);
                           b.add(current = q.p2);
                       },
                       [&](const CurveTo& c) {
                           add_cubic_extremes(b, current, c.p1, c.p2, c.p3);
                           b.add(current = c.p3);
                       },
                       [&](const ClosePath&) { current = start; },
                   },
                   element);
    }
    return b;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// An 8-bit alpha canvas with a white paint, or none when it cannot be made.
struct Canvas {
    Surface surface;
    Context cr;

    static std::optional<Canvas> make(std::uint64_t width, std::uint64_t height) {
        Surface s(cairo_image_surface_create(CAIRO_FORMAT_A8, int(width), int(height)));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
        Context c(cairo_create(s.get()));
        if (cairo_status(c.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
        cairo_set_source_rgba(c.get(), 1, 1, 1, 1);
        cairo_set_fill_rule(c.get(), CAIRO_FILL_RULE_WINDING);
        cairo_set_line_join(c.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(c.get(), CAIRO_LINE_CAP_ROUND);
        cairo_set_miter_limit(c.get(), 4);
        return Canvas{std::move(s), std::move(c)};
    }

    void trace(const BezierPath& path) const {
        cairo_t* c = cr.get();
        cairo_new_path(c);
        Point current;
        for (const auto& element : path.elements) {
            std::visit(platform::Overloaded{
                           [&](const MoveTo& m) {
                               cairo_move_to(c, m.p.x, m.p.y);
                               current = m.p;
                           },
                           [&](const LineTo& l) {
                               cairo_line_to(c, l.p.x, l.p.y);
                               current = l.p;
                           },
                           [&](const QuadTo& q) {
                               // The cubic with the same curve.
                               cairo_curve_to(c, current.x + 2.0 / 3 * (q.p1.x - current.x),
                                              current.y + 2.0 / 3 * (q.p1.y - current.y),
                                              q.p2.x + 2.0 / 3 * (q.p1.x - q.p2.x), q.p2.y + 2.0 / 3 * (q.p1.y - q.p2.y),
                                              q.p2.x, q.p2.y);
                               current = q.p2;
                           },
                           [&](const CurveTo& k) {
                               cairo_curve_to(c, k.p1.x, k.p1.y, k.p2.x, k.p2.y, k.p3.x, k.p3.y);
                               current = k.p3;
                           },
                           [&](const ClosePath&) { cairo_close_path(c); },
                       },
                       element);
        }
    }

    void stroke(const BezierPath& path, double width) const {
        trace(path);
        cairo_set_line_width(cr.get(), width);
        cairo_stroke(cr.get());
    }

    // Sample i is alpha byte i ÷ 255.
    FloatImage coverage(std::uint64_t width, std::uint64_t height) const {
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

BezierPath transform_path_checked(BezierPath path, const Affine& transform) {
    if (!outline_bounds(model::vector::apply(transform, path)).within(kFarthest)) return {};
    return path;
}

FloatImage fill_path_coverage(std::uint64_t width, std::uint64_t height, const BezierPath& path,
                              const Affine& transform, double expansion) {
    if (!drawable(width, height)) return zero_coverage(width, height);
    const std::optional<Canvas> fill = Canvas::make(width, height);
    if (!fill) return pictures::new_float_image(width, height, 1, 0.0f);
    const BezierPath placed = model::vector::apply(transform, path);
    fill->trace(placed);
    cairo_fill(fill->cr.get());
    if (expansion > 0) fill->stroke(placed, 2 * expansion);
    FloatImage coverage = fill->coverage(width, height);
    if (expansion < 0) {
        const std::optional<Canvas> cut = Canvas::make(width, height);
        if (!cut) return coverage;
        cut->stroke(placed, -2 * expansion);
        const FloatImage s = cut->coverage(width, height);
        for (std::size_t i = 0; i < coverage.samples.size(); ++i) coverage.samples[i] *= 1 - s.samples[i];
    }
    return coverage;
}

FloatImage stroke_path_coverage(std::uint64_t width, std::uint64_t height, const BezierPath& path,
                                double stroke_width) {
    if (!drawable(width, height)) return zero_coverage(width, height);
    const std::optional<Canvas> canvas = Canvas::make(width, height);
    if (!canvas) return zero_coverage(width, height);
    canvas->stroke(path, stroke_width);
    return canvas->coverage(width, height);
}

}  // namespace compositor
