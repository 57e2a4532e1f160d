/*
 * Cuts a shaped run down to the part that falls on one line. slice_run_glyphs limits the range to
 * the run, then either copies the stretch of glyphs already shaped or shapes that part again
 * through shape_slice. Ranges are byte offsets into the text, the same offsets the glyphs carry as
 * clusters.
 */
#include "glyph_slices.hpp"

#include <algorithm>
#include <span>

namespace text_engine {

std::vector<ShapedGlyph> shape_slice(std::string_view text, std::uint64_t start, std::uint64_t end,
                                     const ShapedRun& run) {
    if (!run.instance) return {};
    return shape_text(text, start, end, *run.instance, run.settings, run.level);
}

namespace {

// The glyphs of the clusters [a, b) of a run. The shaper keeps clusters monotone (ascending,
// descending in a right-to-left run), so they are one stretch, found by bisection.
std::span<const ShapedGlyph> cluster_glyphs(const ShapedRun& run, std::uint64_t a, std::uint64_t b) {
    const std::vector<ShapedGlyph>& glyphs = run.glyphs;
    if (run.level % 2 == 0) {
        const auto first =
            std::partition_point(glyphs.begin(), glyphs.end(), [&](const ShapedGlyph& g) { return g.cluster < a; });
        return {first, std::partition_point(first, glyphs.end(), [&](const ShapedGlyph& g) { return g.cluster < b; })};
    }
    // Clusters fall here, so the stretch begins after those at or past b. For clusters 9, 6, 3, 0
    // and the range [3, 9), the first search skips 9 and the second stops before 0, leaving 6 and
    // 3.
    const auto first =
        std::partition_point(glyphs.begin(), glyphs.end(), [&](const ShapedGlyph& g) { return g.cluster >= b; });
    return {first, std::partition_point(first, glyphs.end(), [&](const ShapedGlyph& g) { return g.cluster >= a; })};
}

}  // namespace

std::vector<ShapedGlyph> slice_run_glyphs(std::string_view text, const ShapedRun& run, std::uint64_t lo,
                                          std::uint64_t hi) {
    const std::uint64_t a = std::max(lo, run.start);
    const std::uint64_t b = std::min(hi, run.end);
    if (a >= b) return {};
    // A run taken whole has no new cut inside it, so its glyphs are copied without looking at the
    // flags.
    if (lo > run.start || hi < run.end) {
        const auto unsafe_at = [&](std::uint64_t cluster) {
            const std::span<const ShapedGlyph> at = cluster_glyphs(run, cluster, cluster + 1);
            return std::any_of(at.begin(), at.end(), [](const ShapedGlyph& g) { return g.unsafe_to_break; });
        };
        // The flag concerns a break before its cluster, so the end of the slice is judged by the
        // cluster at b, the first one left out. At the run's own end no such cluster exists.
        if (unsafe_at(a) || (hi < run.end && unsafe_at(b))) return shape_slice(text, a, b, run);
    }
    const std::span<const ShapedGlyph> glyphs = cluster_glyphs(run, a, b);
    return {glyphs.begin(), glyphs.end()};
}

std::vector<ShapedGlyph> hyphen_glyphs(const ShapedRun& run) {
    if (!run.instance) return {};
    const std::string_view hyphen =
        has_glyph(*run.instance, 0x2010) ? std::string_view("\u2010") : std::string_view("-");
    // The hyphen is the whole text being shaped, so the range is its length in bytes: 3 for U+2010
    // and 1 for "-".
    return shape_slice(hyphen, 0, hyphen.size(), run);
}

}  // namespace text_engine
