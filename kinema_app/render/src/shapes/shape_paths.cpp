/*
 * Guards the path store of a ShapeEval and converts between path elements and segments. admit_path
 * adds a path and replace_path swaps one, and both keep eval.elements equal to the total size of
 * the stored paths, which the limit tests depend on. subpaths_from_elements splits a path into
 * runs of segments that can be measured, trimmed and written back with append_segment.
 */
#include "render/shapes/shape_paths.hpp"

#include <algorithm>
#include <cmath>

#include "platform/geometry/arc_length.hpp"
#include "render/shapes/shape_items.hpp"

namespace render {
namespace {

using platform::geometry::ClosePath;
using platform::geometry::CurveTo;
using platform::geometry::LineTo;
using platform::geometry::MoveTo;
using platform::geometry::QuadTo;

bool all_points_finite(const Path& path) {
    bool finite = true;
    for (const PathElement& e : path) {
        platform::geometry::for_each_point(
            e, [&](Point p) { finite = finite && std::isfinite(p.x) && std::isfinite(p.y); });
    }
    return finite;
}

}  // namespace

void append_segment(const Segment& s, Path& out) {
    switch (s.kind) {
        case Segment::Kind::Line: out.emplace_back(LineTo{s.p[1]}); break;
        case Segment::Kind::Quad: out.emplace_back(QuadTo{s.p[1], s.p[2]}); break;
        case Segment::Kind::Cubic: out.emplace_back(CurveTo{s.p[1], s.p[2], s.p[3]}); break;
    }
}

// Returns nullopt as soon as one coordinate is not finite, so callers can use a missing box as the
// sign of an unusable path.
std::optional<Rect> shape_path_bounds(const Path& path) {
    if (!all_points_finite(path)) return std::nullopt;
    const std::optional<Rect> box = platform::geometry::exact_bounds(path);
    return box ? box : platform::geometry::point_bounds(path);
}

bool path_within_limits(const Path& path) {
    const std::optional<Rect> box = shape_path_bounds(path);
    if (!box) return false;
    return std::max({std::abs(box->x0), std::abs(box->y0), std::abs(box->x1), std::abs(box->y1)}) < kMaxShapeCoordinate;
}

// Stores the path and lists its index, or returns false and leaves both `eval` and `indices`
// unchanged.
bool admit_path(ShapeEval& eval, Path path, PendingPaths& indices) {
    if (eval.paths.size() >= kMaxShapePaths) return false;
    // Comparing with the remaining room cannot wrap, as eval.elements stays within the layer
    // limit.
    if (path.size() > kMaxPathElements || path.size() > kMaxLayerElements - eval.elements) return false;
    // An empty path skips the coordinate test and is accepted with an index of its own.
    if (!path.empty() && !path_within_limits(path)) return false;
    // The index is the slot the path is about to take, so it must be read before the push_back
    // below.
    indices.push_back(eval.paths.size());
    eval.elements += path.size();
    eval.paths.push_back(std::move(path));
    return true;
}

bool fits_in_place(const ShapeEval& eval, std::size_t index, std::size_t elements) {
    // The old path's elements are given back before comparing. With a layer limit of 100, 90 in
    // use and 20 of them in the old path, a replacement of up to 30 fits.
    return elements <= kMaxPathElements && elements <= kMaxLayerElements - (eval.elements - eval.paths[index].size());
}

// On failure the stored path stays as it was and `path` is not consumed.
bool replace_path(ShapeEval& eval, std::size_t index, Path&& path) {
    if (!fits_in_place(eval, index, path.size())) return false;
    eval.elements = eval.elements - eval.paths[index].size() + path.size();
    // Swapping leaves the old elements in the caller's object, whose storage apply_round_corners
    // clears and fills again for the next path.
    eval.paths[index].swap(path);
    return true;
}

// The returned span points into `scratch` and holds only until that vector is next changed.
// Entries left from an earlier, longer path may remain behind the used ones, and their segment
// storage is reused.
std::span<const Subpath> subpaths_from_elements(const Path& path, std::vector<Subpath>& scratch) {
    std::size_t used = 0;
    // Gives the subpath being built. It is looked up anew on each call because emplace_back may
    // move the elements.
    const auto run = [&]() -> Subpath& {
        if (used == scratch.size()) scratch.emplace_back();
        return scratch[used];
    };
    run().segments.clear();
    Point current, start;
    const auto finish = [&](bool closed) {
        // A run without segments, such as a MoveTo followed by another MoveTo, is dropped and its
        // slot is used for the next run.
        if (run().segments.empty()) return;
        run().closed = closed;
        ++used;
        run().segments.clear();
    };
    for (const PathElement& e : path) {
        if (const auto* m = std::get_if<MoveTo>(&e)) {
            finish(false);
            start = current = m->p;
        } else if (const auto* l = std::get_if<LineTo>(&e)) {
            run().segments.push_back(Segment::line(current, l->p));
            current = l->p;
        } else if (const auto* q = std::get_if<QuadTo>(&e)) {
            run().segments.push_back(Segment::quad(current, q->p1, q->p2));
            current = q->p2;
        } else if (const auto* c = std::get_if<CurveTo>(&e)) {
            run().segments.push_back(Segment::cubic(current, c->p1, c->p2, c->p3));
            current = c->p3;
        } else if (std::holds_alternative<ClosePath>(e)) {
            // Adds the closing line as a real segment so that it is measured and trimmed like the
            // rest. A path already back at its start gets none, which avoids a segment of almost
            // zero length.
            if (platform::geometry::length(current - start) > 1e-9) {
                run().segments.push_back(Segment::line(current, start));
            }
            // Elements that follow a close without a MoveTo continue from the subpath's start.
            current = start;
            finish(true);
        }
    }
    finish(false);
    return {scratch.data(), used};
}

std::vector<Subpath> subpaths_from_elements(const Path& path) {
    std::vector<Subpath> out;
    // The inner call fills `out` first; the resize then cuts off the spare slot that finish
    // prepares after each run.
    out.resize(subpaths_from_elements(path, out).size());
    return out;
}

double segment_length(const Segment& segment) {
    if (segment.kind == Segment::Kind::Line) return platform::geometry::length(segment.end() - segment.start());
    return platform::geometry::arc_length(segment, kArcAccuracy);
}

double subpath_length(const Subpath& subpath) {
    double total = 0;
    for (const Segment& s : subpath.segments) total += segment_length(s);
    return total;
}

// Appends the part of the subpath between two distances along it, where `total` is its length as
// measured by the caller. Distances are clamped to 0..total, and an empty range appends nothing.
void trim_segments(const Subpath& subpath, double total, Path& out, double start, double end) {
    if (total <= 0) return;
    start = std::max(start, 0.0);
    if (end > total) end = total;
    if (!(start < end)) return;
    bool first = true;
    double covered = 0;
    for (const Segment& s : subpath.segments) {
        const double length = segment_length(s);
        if (!(length <= 0)) {
            // a and b are the wanted range measured from the start of this segment. With lengths
            // 10 and 20 and a range of 5 to 15, the first segment gives 5 to 10 and the second 0
            // to 5.
            const double a = std::max(start - covered, 0.0);
            const double b = std::isnan(length) ? end - covered : std::min(end - covered, length);
            if (a < b) {
                // An end that coincides with the segment's own end uses exactly 0 or 1, so a
                // segment kept whole needs no inverse search.
                const double u0 = a <= 0 ? 0 : platform::geometry::inverse_arc_length(s, a, kArcAccuracy);
                const double u1 = length <= b ? 1 : platform::geometry::inverse_arc_length(s, b, kArcAccuracy);
                const Segment piece = s.part(u0, u1);
                // Only the first piece needs a MoveTo, as each later one starts where the one
                // before it ended.
                if (first) out.emplace_back(MoveTo{piece.start()});
                first = false;
                append_segment(piece, out);
            }
        }
        covered += length;
    }
}

}  // namespace render
