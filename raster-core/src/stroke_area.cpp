/*
 * Computes the area that a stroke covers, as a path to be filled. stroke_area cleans the path,
 * settles alignment and tolerance, and builds a band: a uniform width goes to offset_band or else
 * to the stroker, a varying width is sampled along the path. A band for one side is made twice as
 * wide and cut by the filled path. Arrowheads of open subpaths are then united with it. A
 * combination that fails yields an empty path.
 */
#include "raster-core/stroke_area.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "offset_band.hpp"
#include "platform/geometry/arc.hpp"
#include "platform/geometry/arc_length.hpp"
#include "platform/geometry/simplify.hpp"
#include "platform/geometry/stroke.hpp"
#include "polygon_shapes.hpp"
#include "raster-core/path_boolean.hpp"
#include "width_profile.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;
using model::vector::ArrowKind;
using model::vector::FillRule;
using model::vector::StrokeAlign;

constexpr double kMinSamples = 16;
constexpr double kMaxSamples = 4096;

bool closed(const Path& subpath) { return !subpath.empty() && std::holds_alternative<ClosePath>(subpath.back()); }

// The band of one subpath sampled along its length, its half width following the
// profile: two rings for a closed subpath, one cut straight across the ends otherwise.
void sample_band(const Path& subpath, double band_width, const WidthFactors& factors, double tol, Path& rings) {
    const std::vector<Segment> segments = path_segments(subpath);
    if (segments.empty()) return;
    std::vector<double> lengths;
    lengths.reserve(segments.size());
    double total = 0;
    for (const Segment& s : segments) total += lengths.emplace_back(arc_length(s, 0.1 * tol));
    // Written so that a NaN length is refused along with one too short to have a direction.
    if (!(total > 1e-9)) return;
    // One sample per 20 tolerances of length, within the limits: length 100 at tolerance 0.01
    // takes 500 steps, length 1 takes 16.
    const auto n = static_cast<std::size_t>(std::clamp(std::ceil(total / (20 * tol)), kMinSamples, kMaxSamples));
    std::vector<Point> left, right;
    left.reserve(n + 1);
    right.reserve(n + 1);
    std::size_t seg = 0;
    double seg_start = 0;
    for (std::size_t k = 0; k <= n; ++k) {
        // `at` only grows, so the segment index moves forward and the whole subpath is walked
        // once.
        const double at = total * double(k) / double(n);
        while (seg + 1 < segments.size() && seg_start + lengths[seg] < at) seg_start += lengths[seg++];
        const Segment& s = segments[seg];
        const double len = lengths[seg];
        // Equal steps of t are not equal steps of length on a curve, so t is found from the
        // distance into the segment. A segment of no length is taken at its start.
        const double t =
            len > 0 ? inverse_arc_length(s, std::clamp((at - seg_start) / len, 0.0, 1.0) * len, 0.1 * tol) : 0;
        const Point p = s.eval(t);
        const Point tangent = segment_unit_tangent(s, t);
        const Point normal{-tangent.y, tangent.x};
        const double half = band_width / 2 * factors.at(std::min(double(k) / double(n), 1.0));
        left.push_back(p + normal * half);
        right.push_back(p - normal * half);
    }
    // Reversed, the right side leads back from the end to the start. An open subpath can then join
    // both sides into one ring; for a closed one the two rings wind in opposite directions, which
    // leaves the middle empty under the non-zero rule.
    std::reverse(right.begin(), right.end());
    if (closed(subpath)) {
        append_ring(left, rings);
        append_ring(right, rings);
    } else {
        left.insert(left.end(), right.begin(), right.end());
        append_ring(left, rings);
    }
}

Path sampled_band(const Path& q, double band_width, const model::vector::WidthProfile& profile, double tol) {
    const WidthFactors factors(profile);
    Path rings;
    for (const Path& subpath : split_subpaths(q)) sample_band(subpath, band_width, factors, tol, rings);
    if (rings.empty()) return {};
    // The union resolves the places where a ring crosses itself or another subpath's ring, before
    // points finer than the tolerance are dropped.
    return simplify(combine_paths(PathCombineMode::Union, {{rings, FillRule::NonZero}}).value_or(Path{}), tol);
}

// The stroker's outline at the band's width.
Path outline_band(const Path& q, StrokeStyle style, double band_width, double tol) {
    // `style` is a copy; its own width gives way to the band's, which is double for a one-sided
    // stroke.
    style.width = band_width;
    return stroke_outline(q, style, tol);
}

// The band cut to the inside or outside of the filled path; a centred band as it is.
Path one_side(Path band, const Path& q, StrokeAlign align, FillRule rule) {
    if (align == StrokeAlign::Inside) {
        return combine_paths(PathCombineMode::Intersect, {{band, FillRule::NonZero}, {q, rule}}).value_or(Path{});
    }
    if (align == StrokeAlign::Outside) {
        return combine_paths(PathCombineMode::SubtractFromFirst, {{band, FillRule::NonZero}, {q, rule}})
            .value_or(Path{});
    }
    return band;
}

// The limit of a factor; NaN gives the lower end.
double within(double v, double lo, double hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace

Point segment_unit_tangent(const Segment& segment, double t) {
    const Point d = segment.derivative(t);
    // The derivative vanishes where a handle lies on its end point. The chord stands in for it,
    // and a segment that is a single point gets the x direction, so the result has length 1 in
    // each case.
    if (length(d) > 1e-12) return d * (1 / length(d));
    const Point chord = segment.end() - segment.start();
    if (length(chord) > 1e-12) return chord * (1 / length(chord));
    return {1, 0};
}

Path arrowhead_path(ArrowKind kind, Point tip, Point direction, double scale, double width) {
    const double wide = std::max(width, 0.5);
    // Heads grow with the stroke: width 2 at scale 1 gives l = 6. `wide` keeps the head of a
    // hairline from vanishing: width 0.1 gives l = 1.5.
    const double l = 3 * wide * within(scale, 0.1, 20);
    Path local;
    // Heads are drawn along +x with the path's end at the origin, so a triangle's point lies l
    // beyond `tip`, while the bar straddles it.
    const auto polygon = [&](std::initializer_list<Point> points) {
        for (Point p : points) {
            if (local.empty()) {
                local.push_back(MoveTo{p});
            } else {
                local.push_back(LineTo{p});
            }
        }
        local.push_back(ClosePath{});
    };
    switch (kind) {
        case ArrowKind::Triangle: polygon({{l, 0}, {0, -l / 2}, {0, l / 2}}); break;
        case ArrowKind::Open:
            polygon({{l, 0}, {0, -l / 2}, {0, -l / 2 + wide}, {l - 1.8 * wide, 0}, {0, l / 2 - wide}, {0, l / 2}});
            break;
        case ArrowKind::Circle:
            // The arc starts at angle 0 around (0.4 l, 0), which is this point; the loop adds only
            // what follows it.
            local.push_back(MoveTo{{0.8 * l, 0}});
            for (const Segment& s : arc_cubics({0.4 * l, 0}, {0.4 * l, 0.4 * l}, 0, 2 * std::numbers::pi, 0.01)) {
                local.push_back(CurveTo{s.p[1], s.p[2], s.p[3]});
            }
            local.push_back(ClosePath{});
            break;
        case ArrowKind::Square: polygon({{0, -0.4 * l}, {0.8 * l, -0.4 * l}, {0.8 * l, 0.4 * l}, {0, 0.4 * l}}); break;
        case ArrowKind::Bar:
            polygon({{-width / 2, -l / 2}, {width / 2, -l / 2}, {width / 2, l / 2}, {-width / 2, l / 2}});
            break;
        case ArrowKind::Diamond: polygon({{l, 0}, {0.5 * l, -0.4 * l}, {0, 0}, {0.5 * l, 0.4 * l}}); break;
    }
    return platform::geometry::apply(
        compose(Affine::translate(tip.x, tip.y), Affine::rotate(std::atan2(direction.y, direction.x))), local);
}

Path stroke_area(const model::vector::Stroke& stroke, const Path& path, FillRule rule) {
    const std::optional<Path> cleaned = sanitize_path(path);
    const double w = stroke.width;
    // !(w > 0) refuses NaN as well as zero and negative widths.
    if (!cleaned || cleaned->empty() || !(w > 0) || !std::isfinite(w)) return {};
    const Path& q = *cleaned;

    const std::vector<Path> subpaths = split_subpaths(q);
    const bool all_closed = std::all_of(subpaths.begin(), subpaths.end(), closed);
    // Inside and outside need an enclosed area, so a single open subpath centres the stroke on all
    // of them.
    const StrokeAlign align = all_closed ? stroke.align : StrokeAlign::Center;
    const bool one_sided = align != StrokeAlign::Center;
    // Half of a one-sided band is cut away: a width of 4 is built as 8, 4 on each side of the
    // path.
    const double band_width = one_sided ? 2 * w : w;

    const std::optional<Rect> box = exact_bounds(q);
    const double side = box ? std::max(box->width(), box->height()) : 0;
    // A ten-thousandth of the larger side, between 1e-4 and 0.05. The next line also holds it to a
    // twentieth of the width: side 200 gives 0.02, but a width of 0.1 brings that down to 0.005.
    const double t0 = side > 0 && std::isfinite(side) ? std::clamp(side * 1e-4, 1e-4, 0.05) : 0.01;
    const double tol = std::max(std::min(t0, 0.05 * w), 1e-4);

    const bool uniform = !stroke.profile || uniform_profile(*stroke.profile);
    std::optional<Path> offset;
    Path band;
    if (uniform) {
        const StrokeStyle style = limit_dashes(q, stroke);
        if (box) offset = offset_band(q, style, align, rule, *box, tol);
        // offset_band may return nothing; the stroker's outline, cut to its side, then takes its
        // place.
        if (!offset) band = one_side(outline_band(q, style, band_width, tol), q, align, rule);
    } else {
        // Only the width and its profile reach this band; the stroke style and its dashes apply to
        // uniform widths alone.
        band = one_side(sampled_band(q, band_width, *stroke.profile, tol), q, align, rule);
    }
    // A cut band and an offset one are one area already; the stroker's rings overlap.
    const bool one_area = one_sided || offset.has_value();

    std::vector<CombineEntry> parts{{offset ? std::move(*offset) : std::move(band), FillRule::NonZero}};
    for (const Path& subpath : subpaths) {
        // A closed subpath has no ends to carry arrowheads.
        if (closed(subpath)) continue;
        const std::vector<Segment> segments = path_segments(subpath);
        if (segments.empty()) continue;
        if (const auto& a = stroke.start_arrow) {
            const Segment& first = segments.front();
            // The tangent points into the path, so it is negated to make the head face away from
            // it. An open subpath forces a centred stroke, so w is the band's full width here.
            parts.push_back({arrowhead_path(a->kind, first.start(), -segment_unit_tangent(first, 0), a->scale, w)});
        }
        if (const auto& a = stroke.end_arrow) {
            const Segment& last = segments.back();
            parts.push_back({arrowhead_path(a->kind, last.end(), segment_unit_tangent(last, 1), a->scale, w)});
        }
    }
    // A lone part that is already one area skips the union; overlapping rings and added heads have
    // to go through it.
    if (parts.size() == 1 && one_area) return std::move(parts.front().path);
    return combine_paths(PathCombineMode::Union, parts).value_or(Path{});
}

}  // namespace raster_core
