/*
 * Turns a mask path into straight edges sorted by top and keeps the latest result, so that asking
 * again for the same path costs a comparison instead of a flattening. The kept result sits behind
 * a mutex and is handed out through shared pointers, so it outlives its replacement for callers
 * still using it.
 */
#include "raster-core/mask_outline.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "raster-core/path_flatten.hpp"

namespace raster_core {

namespace {

using model::vector::PathElement;
using model::vector::Point;

constexpr double kTolerance = 0.02;

// Unlike ==, this matches a NaN with itself; 0.0 and -0.0 differ, which only costs a rebuild.
bool same_bits(Point a, Point b) {
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

// Equal element by element and bit for bit, so that a path with NaN points is the same
// path again.
bool same_path(const std::vector<PathElement>& a, const std::vector<PathElement>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PathElement& x, const PathElement& y) {
        // Checked first so that std::get below finds the same alternative in y.
        if (x.index() != y.index()) return false;
        return std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                const E& f = std::get<E>(y);
                if constexpr (std::is_same_v<E, model::vector::MoveTo> || std::is_same_v<E, model::vector::LineTo>) {
                    return same_bits(e.p, f.p);
                } else if constexpr (std::is_same_v<E, model::vector::QuadTo>) {
                    return same_bits(e.p1, f.p1) && same_bits(e.p2, f.p2);
                } else if constexpr (std::is_same_v<E, model::vector::CurveTo>) {
                    return same_bits(e.p1, f.p1) && same_bits(e.p2, f.p2) && same_bits(e.p3, f.p3);
                } else {
                    return true;
                }
            },
            x);
    });
}

}  // namespace

MaskEdges make_mask_edges(std::vector<PathElement> path) {
    MaskEdges out{std::move(path), {}};
    const auto add = [&](Point a, Point b) {
        // A NaN y_top would break the ordering that the sort below needs.
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
        // Level edges are dropped: an edge's height is the divisor when its crossings are
        // computed.
        if (std::fabs(b.y - a.y) < 1e-12) return;
        // Edges are stored top to bottom, with the original direction in the last field: (0, 5) to
        // (0, 1) becomes (0, 1) to (0, 5) with -1.
        if (a.y < b.y) {
            out.edges.push_back({a.x, a.y, b.x, b.y, 1});
        } else {
            out.edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
    };
    for (const Polyline& line : flatten_path(out.path, kTolerance)) {
        if (line.size() < 2) continue;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) add(line[i], line[i + 1]);
        // Closes every subpath, open ones included. If the line already ends at its start, this
        // edge has no height and is dropped.
        add(line.back(), line.front());
    }
    std::sort(out.edges.begin(), out.edges.end(),
              [](const MaskEdge& a, const MaskEdge& b) { return a.y_top < b.y_top; });
    return out;
}

struct MaskOutline::State {
    std::mutex mutex;
    std::shared_ptr<const MaskEdges> prepared;
};

MaskOutline::MaskOutline() : state_(std::make_shared<State>()) {}

std::shared_ptr<const MaskEdges> MaskOutline::edges(const std::vector<PathElement>& path) const {
    // A moved-from outline has no state: it prepares every time.
    if (!state_) return std::make_shared<const MaskEdges>(make_mask_edges(path));
    // Held while building, so that threads asking for the same path wait and reuse one result.
    std::lock_guard lock(state_->mutex);
    if (state_->prepared && same_path(state_->prepared->path, path)) return state_->prepared;
    auto fresh = std::make_shared<const MaskEdges>(make_mask_edges(path));
    // An outline above the limit is returned but not kept, and the previously kept one is released
    // as well.
    state_->prepared = fresh->edges.size() <= kMaxKeptMaskEdges ? fresh : nullptr;
    return fresh;
}

}  // namespace raster_core
