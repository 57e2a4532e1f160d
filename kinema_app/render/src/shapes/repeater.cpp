/*
 * Replaces a level's paths and paints with a series of transformed copies. For each copy the paths
 * are admitted first, under new indices, and the paints are then remapped onto them through
 * copy_of. The source paths stay in eval.paths and still count toward its limits, though the level
 * no longer refers to them. Zero copies leave the level empty.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sampled.hpp"
#include "shapes/modifiers.hpp"

namespace render {
namespace {

// A power that is not finite counts as 0.
double finite_power(double base, double exponent) { return finite_or(std::pow(base, exponent), 0); }

}  // namespace

void apply_repeater(ShapeEval& eval, ShapeGroupResult& level, const model::Repeater& repeater) {
    const double t = eval.time;
    const auto copies = static_cast<int>(clamp_to(std::round(sample_or(repeater.copies, t, 0)), 0, 1000));
    const double offset = sample_clamped(repeater.offset, t, 0, -10000, 10000);
    const model::Vec2 anchor = sample(repeater.anchor, t), step = sample(repeater.position, t);
    const model::Vec2 scale = sample(repeater.scale, t);
    const double rotation = sample_radians(repeater.rotation, t);
    const double s0 = sample_clamped(repeater.start_opacity, t, 1, 0, 1);
    const double s1 = sample_clamped(repeater.end_opacity, t, 1, 0, 1);

    ShapeGroupResult out;
    std::unordered_map<std::size_t, std::size_t> copy_of;
    for (int j = 0; j < copies; ++j) {
        // Stopping only between copies leaves a full set of paints for each copy made, which the
        // fixed stride of the reversal below depends on.
        if (eval.paths.size() >= kMaxShapePaths || out.paints.size() > kMaxShapePaths - 1) break;
        const double k = offset + j;
        // Copy j applies the step k times: a scale of 0.5 with offset 0 gives 1, 0.5 and 0.25 for
        // the first three copies. A fractional offset with a negative scale makes pow return NaN,
        // which finite_power turns into 0.
        const Affine m =
            platform::geometry::placement_matrix({anchor.x, anchor.y}, {anchor.x + k * step.x, anchor.y + k * step.y},
                                                 finite_power(scale.x, k), finite_power(scale.y, k), k * rotation);
        // Opacity runs evenly from s0 to s1: five copies from 1 to 0 get 1, 0.75, 0.5, 0.25 and 0.
        // A single copy takes s0, which avoids dividing by zero.
        const double q = copies == 1 ? s0 : s0 + j * (s1 - s0) / (copies - 1);
        copy_of.clear();
        copy_of.reserve(level.paths.size());
        for (const std::size_t i : level.paths) {
            if (admit_path(eval, platform::geometry::apply(m, eval.paths[i]), out.paths)) {
                copy_of.emplace(i, out.paths.back());
            }
        }
        const ShapePaint* previous = nullptr;
        for (const ShapePaint& source : level.paints) {
            ShapePaint paint{source.style, {}, source.opacity * q, platform::geometry::compose(m, source.transform)};
            if (previous && previous->paths.same_as(source.paths)) {
                paint.paths = out.paints.back().paths;  // a fill and a stroke of the same paths share the copy
            } else {
                std::vector<std::size_t> mapped;
                mapped.reserve(source.paths.size());
                for (const std::size_t i : source.paths) {
                    // A path whose copy was refused by admit_path has no entry here, so the paint
                    // goes on without it.
                    if (const auto it = copy_of.find(i); it != copy_of.end()) mapped.push_back(it->second);
                }
                paint.paths = PathRefs(std::move(mapped));
            }
            out.paints.push_back(std::move(paint));
            previous = &source;
        }
    }
    if (!repeater.below) {
        // Later copies go above earlier ones: reverse the order of the copies, not of the
        // paints within one copy.
        std::reverse(out.paints.begin(), out.paints.end());
        const auto per_copy = static_cast<std::ptrdiff_t>(level.paints.size());
        // Paints A and B in two copies start as A0 B0 A1 B1, become B1 A1 B0 A0 above, and end as
        // A1 B1 A0 B0. With no paints the loop is not entered, so a stride of zero does no harm.
        for (auto it = out.paints.begin(); it != out.paints.end(); it += per_copy) std::reverse(it, it + per_copy);
    }
    level = std::move(out);
}

}  // namespace render
