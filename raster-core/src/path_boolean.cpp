/*
 * Combines several filled paths by union, subtraction or intersection while remembering which
 * input segment each chord came from. Paths are sanitized and their common box sets the tolerance,
 * then Flattening turns them into rings and pieces. A PolygonGrid fitted to the same box resolves
 * the rings into shapes, which combine() merges. The resulting contours go to CurveRecovery, which
 * holds the original segments and pieces and appends the outlines. Entries, rings and shapes share
 * one index, so an unusable or empty path keeps its place as an empty shape.
 */
#include "raster-core/path_boolean.hpp"

#include <algorithm>
#include <cmath>

#include "curve_recovery.hpp"
#include "platform/geometry/flatten.hpp"
#include "platform/geometry/segment.hpp"
#include "polygon_shapes.hpp"

namespace raster_core {

namespace {

using platform::geometry::Point;
using platform::geometry::Rect;
using platform::geometry::Segment;

// The most chords one segment is cut into.
constexpr int kMaxSubdivisions = 512;

// Consecutive repeats collapse, repeats of the first point at the end go; rings of fewer
// than three points are dropped.
void clean(Ring& ring) {
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    while (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
    if (ring.size() < 3) ring.clear();
}

// Every entry's rings with the pieces that tie their chords to the input segments.
struct Flattening {
    std::vector<Segment> segments;
    std::vector<Piece> pieces;
    std::vector<std::vector<Ring>> rings;  // per entry
    // Runs on across entries, so the limit holds for the whole call and not for one path.
    std::uint64_t chords = 0;

    // False, leaving the entry unfinished, once the chords of the call pass their limit.
    bool add_entry(const Path& path, double tol) {
        // Added before anything can be skipped, so that rings[i] belongs to entry i even when the
        // path has no segments.
        std::vector<Ring>& out = rings.emplace_back();
        for (const Path& subpath : split_subpaths(path)) {
            std::vector<Segment> own = platform::geometry::path_segments(subpath);
            if (own.empty()) continue;
            // A filled area is closed, so an open subpath gets the missing line, which also has
            // pieces pointing at it.
            if (own.back().end() != own.front().start())
                own.push_back(Segment::line(own.back().end(), own.front().start()));
            Ring ring;
            for (const Segment& s : own) {
                if (!add_segment(s, tol, ring)) return false;
            }
            clean(ring);
            if (!ring.empty()) out.push_back(std::move(ring));
        }
        return true;
    }

private:
    bool add_segment(const Segment& s, double tol, Ring& ring) {
        const int n = platform::geometry::flatten_steps(s, tol, kMaxSubdivisions);
        chords += std::uint64_t(n);
        // Tested before the segment or its points are stored, so going over the limit costs no
        // further memory.
        if (chords > kMaxCombinedChords) return false;
        const auto index = static_cast<std::uint32_t>(segments.size());
        segments.push_back(s);
        ring.push_back(s.start());
        Point prev = s.start();
        double prev_t = 0;
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n;
            const Point p = i == n ? s.end() : s.eval(t);
            // The end point is left to the next segment, which pushes it as its start; the last
            // end is the ring's first point.
            if (i < n) ring.push_back(p);
            // A chord of no length gets no piece, yet prev_t still moves on, so the next piece
            // starts at the right parameter.
            if (p != prev) pieces.push_back({prev, p, prev_t, t, index});
            prev = p;
            prev_t = t;
        }
        return true;
    }
};

// Needs at least one shape. With a single entry the subtractions take away an empty union.
Shapes combine(PathCombineMode mode, const std::vector<Shapes>& shapes) {
    const std::size_t n = shapes.size();
    const auto union_of = [&](std::size_t from, std::size_t to) {
        std::vector<const Shapes*> lists;
        for (std::size_t i = from; i < to; ++i) lists.push_back(&shapes[i]);
        return unite(lists);
    };
    switch (mode) {
        case PathCombineMode::Union: return union_of(0, n);
        case PathCombineMode::SubtractFromFirst: return subtract(shapes[0], union_of(1, n));
        case PathCombineMode::SubtractFromLast: return subtract(shapes[n - 1], union_of(0, n - 1));
        case PathCombineMode::Intersect: break;
    }
    Shapes result = shapes[0];
    for (std::size_t i = 1; i < n; ++i) result = intersect(result, shapes[i]);
    return result;
}

}  // namespace

tl::expected<Path, RasterError> combine_paths(PathCombineMode mode, const std::vector<CombineEntry>& entries) {
    // Entries past the limit are ignored, so SubtractFromLast takes the last of those kept.
    const std::size_t n = std::min(entries.size(), kMaxCombinedPaths);
    if (n == 0) return Path{};
    std::vector<Path> paths(n);
    std::optional<Rect> box;
    for (std::size_t i = 0; i < n; ++i) {
        paths[i] = sanitize_path(entries[i].path).value_or(Path{});
        if (const auto b = platform::geometry::exact_bounds(paths[i])) box = box ? united(*box, *b) : *b;
    }
    const double size = box ? std::max(box->width(), box->height()) : 0;
    // Written as a negation so that NaN ends here too; the grid needs a positive, finite side.
    if (!(size > 0) || !std::isfinite(size)) return Path{};
    // A size of 100 gives 0.01, while 1000 would give 0.1 and is held to 0.05.
    const double tol = std::clamp(size * 1e-4, 1e-4, 0.05);

    Flattening flat;
    for (const Path& path : paths) {
        if (!flat.add_entry(path, tol))
            return tl::unexpected(RasterError{RasterError::CombineSize{kMaxCombinedChords}});
    }
    const PolygonGrid grid(*box);
    std::vector<Shapes> shapes;
    shapes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) shapes.push_back(grid.shapes(flat.rings[i], entries[i].rule));
    const std::vector<Ring> contours = grid.contours(combine(mode, shapes));

    // The grid step is size / 2^30, so size / 2^22 allows for 256 steps of rounding; a size of
    // 1024 gives about 0.00024.
    const double eps = std::max(std::max(size, 1e-9) * std::ldexp(1.0, -22), 1e-9);
    const CurveRecovery recovery(std::move(flat.segments), flat.pieces, eps, tol);
    Path out;
    for (const Ring& contour : contours) {
        if (contour.size() >= 2) recovery.append_outline(contour, out);
    }
    return out;
}

}  // namespace raster_core
