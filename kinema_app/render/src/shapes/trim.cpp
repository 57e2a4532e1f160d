/*
 * Cuts a group's paths down to the part between two fractions of their length, shifted along by an
 * angle. apply_trim samples the values and turns them into one or two windows, then hands these to
 * one of two cutters. trim_one_by_one measures the windows against each subpath's own length,
 * trim_together against the summed length of the level's paths. Both write their results back
 * through replace_path.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "sampled.hpp"
#include "shapes/modifiers.hpp"

namespace render {
namespace {

struct Window {
    double u, v;  // fractions of the length, 0 ≤ u < v ≤ 1 unless the window is empty
};

// One or two windows over a unit length, the second wrapped round to the start.
std::vector<Window> windows(double a, double b) {
    // Expects 0 ≤ a and b ≤ a + 1. With a = 0.75 and b = 1.25 the result is {0.75, 1} and {0,
    // 0.25}.
    if (b <= 1) return {{a, b}};
    if (a >= 1) return {{a - 1, b - 1}};
    return {{a, 1}, {0, b - 1}};
}

void trim_one_by_one(ShapeEval& eval, const ShapeGroupResult& level, const std::vector<Window>& cuts, double a,
                     double b) {
    std::vector<Subpath> scratch;
    Path out;
    for (const std::size_t i : level.paths) {
        const Path& path = eval.paths[i];
        if (path.empty() || !path_within_limits(path)) continue;
        out.clear();
        // An empty window skips the cutting but still replaces the path, with an empty one.
        if (b - a > 0) {
            for (const Subpath& sub : subpaths_from_elements(path, scratch)) {
                const double length = subpath_length(sub);
                // Written as a negation so that a NaN length is skipped too.
                if (!(length > 0)) continue;
                for (const Window& w : cuts) trim_segments(sub, length, out, w.u * length, w.v * length);
            }
        }
        replace_path(eval, i, std::move(out));
    }
}

void trim_together(ShapeEval& eval, const ShapeGroupResult& level, const std::vector<Window>& cuts) {
    struct Piece {
        std::size_t owner;  // position in the pending list
        Subpath subpath;
        double length;
    };
    std::vector<Piece> pieces;
    double total = 0;
    for (std::size_t k = 0; k < level.paths.size(); ++k) {
        const Path& path = eval.paths[level.paths[k]];
        if (path.empty() || !path_within_limits(path)) continue;
        for (Subpath& sub : subpaths_from_elements(path)) {
            const double length = subpath_length(sub);
            total += length;
            pieces.push_back({k, std::move(sub), length});
        }
    }
    std::vector<Path> trimmed(level.paths.size());
    double before = 0;
    for (const Piece& piece : pieces) {
        if (total == 0) break;
        for (const Window& w : cuts) {
            // The window in this piece's own coordinates. For pieces of 100 and 300 and a window
            // of 0.125..0.5, the cut is 50..200 overall: 50..100 of the first piece and, after
            // subtracting 100, 0..100 of the second.
            const double from = w.u * total - before, to = w.v * total - before;
            if (from < piece.length && to > 0) {
                trim_segments(piece.subpath, piece.length, trimmed[piece.owner], std::max(from, 0.0),
                              std::min(to, piece.length));
            }
        }
        before += piece.length;
    }
    for (std::size_t k = 0; k < trimmed.size(); ++k) replace_path(eval, level.paths[k], std::move(trimmed[k]));
}

}  // namespace

void apply_trim(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::Trim& trim) {
    const double s = sample_clamped(trim.start, eval.time, 0, 0, 1);
    const double e = sample_clamped(trim.end, eval.time, 0, 0, 1);
    const double lo = std::min(s, e), hi = std::max(s, e);
    // The whole length is kept whatever the offset, so the paths stay as they are.
    if (lo <= 0 && hi >= 1) return;
    const double turns = finite_or(animation::animated_value_at(trim.offset, eval.time).degrees / 360, 0);
    // trunc keeps the sign, so a negative offset needs a full turn added: −90° gives −0.25, then
    // 0.75.
    double phase = turns - std::trunc(turns);
    if (phase < 0) phase += 1;
    const double a = lo + phase, b = hi + phase;
    const std::vector<Window> cuts = windows(a, b);
    if (trim.together) {
        trim_together(eval, level, cuts);
    } else {
        trim_one_by_one(eval, level, cuts, a, b);
    }
}

}  // namespace render
