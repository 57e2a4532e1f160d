/*
 * Turns placed runs and tab fills into caret stops, line strokes and leader glyphs. Caret x
 * positions come from the run and are already absolute, while the y of strokes and leaders stays
 * relative to the baseline for the caller to shift.
 */
#include "line_marks.hpp"

#include <algorithm>

#include "platform/utf8.hpp"
#include "segmentation.hpp"

namespace text_engine {

// Walks the glyphs from left to right, joins neighbors of the same cluster into one box, and
// divides that box evenly among the cluster's graphemes.
void append_caret_stops(std::string_view text, const PlacedRun& run, std::uint64_t line_end,
                        std::vector<CaretStop>& carets) {
    const bool rtl = run.shaped->level % 2 == 1;
    const std::vector<PositionedGlyph>& glyphs = run.glyphs;
    std::vector<std::uint64_t> clusters;  // the run's clusters, ascending, to find each one's end
    clusters.reserve(glyphs.size());
    for (const PositionedGlyph& g : glyphs) clusters.push_back(g.cluster);
    std::sort(clusters.begin(), clusters.end());
    std::vector<std::size_t> bounds;  // grapheme boundaries of a cluster of several characters
    for (std::size_t i = 0; i < glyphs.size();) {
        const std::uint64_t c = glyphs[i].cluster;
        float x0 = glyphs[i].x, x1 = glyphs[i].x + glyphs[i].advance;
        std::size_t j = i;
        for (; j < glyphs.size() && glyphs[j].cluster == c; ++j) {
            x0 = std::min(x0, glyphs[j].x);
            x1 = std::max(x1, glyphs[j].x + glyphs[j].advance);
        }
        i = j;
        // Skips a glyph whose cluster is at the line's end, such as an added hyphen, unless its
        // run starts there.
        if (!(c < std::max(run.end, line_end) || c == run.start)) continue;
        const auto above = std::upper_bound(clusters.begin(), clusters.end(), c);
        // A cluster ends where the next higher one starts, or at the run's end. The outer max
        // keeps next from falling below c.
        const std::uint64_t next = std::max(std::min(above == clusters.end() ? run.end : *above, run.end), c);
        bounds.clear();
        if (next <= text.size() && c < next && platform::decode_utf8(text, c).length == next - c) {
            bounds = {c, next};  // one character: one grapheme
        } else if (next <= text.size()) {
            for (std::size_t b : cluster_boundaries(text.substr(c, next - c))) bounds.push_back(c + b);
        }
        // Without usable boundaries the cluster still gets one stop, from c to next.
        const std::size_t n = std::max<std::size_t>(bounds.size() > 0 ? bounds.size() - 1 : 0, 1);
        const float share = (x1 - x0) / static_cast<float>(n);
        // A right-to-left cluster lists its graphemes from the left, that is from the last.
        for (std::size_t step = 0; step < n; ++step) {
            // For right-to-left boundaries {4, 5, 6, 7} and a box from 0 to 30, share is 10 and
            // step 0 takes k = 2: text 6 to 7 at x 0 to 10.
            const std::size_t k = rtl ? n - 1 - step : step;
            const float kf = static_cast<float>(k);
            CaretStop stop;
            stop.start = k < bounds.size() ? bounds[k] : c;
            stop.end = k + 1 < bounds.size() ? bounds[k + 1] : next;
            stop.x0 = rtl ? x1 - (kf + 1) * share : x0 + kf * share;
            stop.x1 = rtl ? x1 - kf * share : x0 + (kf + 1) * share;
            stop.rtl = rtl;
            carets.push_back(stop);
        }
    }
}

// Positions in the face count upward and y counts downward, hence the minus. With size 20, 1000
// units per em, position -100 and thickness 50, the stroke is 1 thick at y 2.5 plus the run's
// baseline offset.
void append_decorations(const PlacedRun& run, const StyleSpan& span, std::vector<Decoration>& decorations) {
    const FaceInstance& face = *run.shaped->instance;
    const float k = run.shaped->size / face.units_per_em;
    const float offset = run.shaped->baseline_offset;
    if (span.underline) {
        const float thickness = k * face.underline_thickness;
        decorations.push_back({run.x_start, run.x_end, thickness / 2 - k * face.underline_position + offset, thickness,
                               span.decoration_tag, DecorationKind::Underline});
    }
    if (span.strikethrough) {
        const float thickness = k * face.strikeout_thickness;
        decorations.push_back({run.x_start, run.x_end, thickness / 2 - k * face.strikeout_position + offset, thickness,
                               span.decoration_tag, DecorationKind::Strikethrough});
    }
}

std::optional<LineRun> leader_run(const TabFill& fill, float pen_start, std::uint32_t decoration_tag) {
    const ShapedRun& run = *fill.run;
    const FaceInstance& face = *run.instance;
    const auto glyph = glyph_for_char(face, fill.leader);
    if (!glyph) return std::nullopt;
    const float a = glyph_advance(face, *glyph) * run.size / face.units_per_em * run.scale_x;
    // Written as a negation so that a NaN advance is refused as well.
    if (!(a >= 0.05f * run.size)) return std::nullopt;
    LineRun leaders{{}, run.instance, run.span_index, run.size, run.scale_x, decoration_tag, false};
    float x = pen_start + fill.x0 + a / 2;
    const float limit = pen_start + fill.x1 - a / 2;
    // Keeps half an advance free at both ends. A fill from 0 to 50 with a = 10 puts leaders at 5,
    // 15, 25 and 35. The count limit bounds the loop even if x stops growing; a gap too short for
    // one leader gives a run without glyphs.
    while (x + a <= limit && leaders.glyphs.size() < kMostLeaderGlyphs) {
        leaders.glyphs.push_back({run.start, *glyph, x, run.baseline_offset, a});
        x += a;
    }
    return leaders;
}

}  // namespace text_engine
