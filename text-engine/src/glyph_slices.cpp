#include "glyph_slices.hpp"

#include <algorithm>

namespace text {

std::vector<ShapedGlyph> shape_slice(std::string_view text, std::uint64_t start, std::uint64_t end, const ShapedRun& run) {
    if (!run.instance) return {};
    return shape_text(text, start, end, *run.instance, run.settings, run.level);
}

std::vector<ShapedGlyph> slice_run_glyphs(std::string_view text, const ShapedRun& run, std::uint64_t lo, std::uint64_t hi) {
    const std::uint64_t a = std::max(lo, run.start);
    const std::uint64_t b = std::min(hi, run.end);
    if (a >= b) return {};
    if (lo > run.start || hi < run.end) {
        const auto unsafe_at = [&](std::uint64_t cluster) {
            return std::any_of(run.glyphs.begin(), run.glyphs.end(),
                               [&](const ShapedGlyph& g) { return g.cluster == cluster && g.unsafe_to_break; });
        };
        if (unsafe_at(a) || (hi < run.end && unsafe_at(b))) return shape_slice(text, a, b, run);
    }
    std::vector<ShapedGlyph> out;
    for (const ShapedGlyph& g : run.glyphs) {
        if (g.cluster >= a && g.cluster < b) out.push_back(g);
    }
    return out;
}

std::vector<ShapedGlyph> hyphen_glyphs(const ShapedRun& run) {
    if (!run.instance) return {};
    const std::string_view hyphen = has_glyph(*run.instance, 0x2010) ? std::string_view("\u2010") : std::string_view("-");
    return shape_slice(hyphen, 0, hyphen.size(), run);
}

}  // namespace text
