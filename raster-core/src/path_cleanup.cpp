/*
 * Brings paths and stroke settings from the document into a form the geometry code can rely on.
 * sanitize_path refuses out-of-range points and makes subpaths start with a MoveTo, which is what
 * split_subpaths cuts at, so sanitizing comes first. stroke_settings replaces unusable numbers
 * with harmless ones, and limit_dashes builds on it, dropping dashes that are too many for the
 * path.
 */
#include "raster-core/path_cleanup.hpp"

#include <algorithm>
#include <cmath>

#include "platform/overloaded.hpp"

namespace raster_core {

namespace {

using namespace platform::geometry;

// Comparisons with NaN are false, so NaN is refused along with infinities and large values.
bool usable(Point p) { return std::abs(p.x) <= kMaxPathCoordinate && std::abs(p.y) <= kMaxPathCoordinate; }

Join join_of(model::vector::LineJoin join) {
    switch (join) {
        case model::vector::LineJoin::Miter: return Join::Miter;
        case model::vector::LineJoin::Round: return Join::Round;
        case model::vector::LineJoin::Bevel: break;
    }
    return Join::Bevel;
}

Cap cap_of(model::vector::LineCap cap) {
    switch (cap) {
        case model::vector::LineCap::Butt: return Cap::Butt;
        case model::vector::LineCap::Round: return Cap::Round;
        case model::vector::LineCap::Square: break;
    }
    return Cap::Square;
}

}  // namespace

// One unusable point gives up the whole path, since leaving out a single element would change the
// shape.
std::optional<Path> sanitize_path(const Path& path) {
    for (const PathElement& element : path) {
        bool ok = true;
        for_each_point(element, [&](Point p) { ok = ok && usable(p); });
        if (!ok) return std::nullopt;
    }
    Path out;
    out.reserve(path.size() + 1);
    bool open = false;
    Point start, current;
    const auto draw = [&](const PathElement& element, Point end) {
        // Drawing after a ClosePath starts a new subpath at the point just closed to: M(1,1)
        // L(5,1) Z L(5,5) becomes M(1,1) L(5,1) Z M(1,1) L(5,5).
        if (!open) out.push_back(MoveTo{current}), start = current, open = true;
        out.push_back(element);
        current = end;
    };
    for (const PathElement& element : path) {
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) {
                           out.push_back(m);
                           open = true;
                           start = current = m.p;
                       },
                       [&](const LineTo& l) { draw(l, l.p); },
                       [&](const QuadTo& q) { draw(q, q.p2); },
                       [&](const CurveTo& c) { draw(c, c.p3); },
                       [&](const ClosePath& c) {
                           // A close with nothing open is dropped, so repeated closes collapse
                           // into one.
                           if (!open) return;
                           out.push_back(c);
                           open = false;
                           current = start;
                       },
                   },
                   element);
    }
    return out;
}

// A ClosePath does not cut, so a line following one without a MoveTo would stay in the same piece.
std::vector<Path> split_subpaths(const Path& path) {
    std::vector<Path> out;
    Path current;
    for (const PathElement& element : path) {
        if (std::holds_alternative<MoveTo>(element) && !current.empty())
            out.push_back(std::move(current)), current.clear();
        current.push_back(element);
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

StrokeStyle stroke_settings(const model::vector::Stroke& stroke) {
    StrokeStyle s;
    // NaN is tested first because std::max does not reliably replace it.
    s.width = std::isnan(stroke.width) ? 0 : std::max(stroke.width, 0.0);
    s.join = join_of(stroke.join);
    s.start_cap = s.end_cap = cap_of(stroke.cap);
    s.miter_limit = std::isnan(stroke.miter_limit) ? 1 : std::clamp(stroke.miter_limit, 1.0, 500.0);
    double sum = 0;
    bool usable_dashes = !stroke.dashes.empty();
    for (double d : stroke.dashes) {
        // One negative or non-finite length makes the whole pattern unusable, and the stroke is
        // then solid.
        usable_dashes = usable_dashes && std::isfinite(d) && d >= 0;
        sum += d;
    }
    // The pattern must be longer than a thousandth of the width: over 0.01 for a width of 10, over
    // 0.000001 for a width of 0.
    if (usable_dashes && sum > 0.001 * std::max(s.width, 0.001)) {
        s.dashes = stroke.dashes;
        // An odd list is doubled so that dashes and gaps pair up: 3 1 2 becomes 3 1 2 3 1 2. The
        // copy is read from the stroke, as a vector cannot insert a range of itself.
        if (s.dashes.size() % 2 == 1) s.dashes.insert(s.dashes.end(), stroke.dashes.begin(), stroke.dashes.end());
        s.dash_offset = stroke.dash_offset;
    }
    return s;
}

StrokeStyle limit_dashes(const Path& path, const model::vector::Stroke& stroke) {
    StrokeStyle s = stroke_settings(stroke);
    if (!dashes_within_limit(path, s.dashes)) {
        s.dashes.clear();
        s.dash_offset = 0;
    }
    return s;
}

}  // namespace raster_core
