/*
 * Turns a styled paragraph into shaped runs and running widths. Spans are settled first, then bidi
 * levels and one primary face per span are worked out, and grapheme clusters are grouped into
 * items that agree in span, face, script, level and small-caps handling. Items with a face are
 * shaped one by one, and the glyph advances are summed by byte so that line breaking can measure
 * text by subtraction.
 */
#include "itemization.hpp"

#include <algorithm>
#include <cmath>

#include "bidi_levels.hpp"
#include "face_handle.hpp"
#include "font_fallback.hpp"
#include "font_matching.hpp"
#include "platform/utf8.hpp"
#include "segmentation.hpp"

namespace text_engine {

namespace {

constexpr float kMostPlaceholderWidth = 100000;

// Compares by value, so separate instances with equal settings can share an item. Two missing
// faces also match, which joins neighbouring clusters without a face.
bool same_face(const SharedInstance& a, const SharedInstance& b) {
    if (!a || !b) return !a && !b;
    return a->font_id == b->font_id && a->face_index == b->face_index && a->embolden == b->embolden &&
           a->oblique == b->oblique && a->oblique_angle == b->oblique_angle;
}

// Whether a face really has small capitals: "a" shaped with "smcp" yields a glyph that
// differs from the plain one.
bool supports_small_caps(const FaceInstance& face) {
    ShapingSettings settings;
    settings.script = kLatin;
    settings.scale = 12.0f / face.units_per_em;
    settings.features.push_back({font_tag("smcp"), 1});
    const auto with = shape_text("a", 0, 1, face, settings, 0);
    settings.features.clear();
    const auto without = shape_text("a", 0, 1, face, settings, 0);
    // Only the first glyph ids are compared, so the 12-unit size has no bearing on the answer.
    return !with.empty() && (without.empty() || with.front().glyph_id != without.front().glyph_id);
}

// True when the span asks for small capitals at f but the face lacks them, so the run must imitate
// them.
bool small_caps_flag(const StyleSpan& span, char32_t f, const SharedInstance& face, SmallCapsTable& table) {
    if (!face) return false;
    const bool wanted =
        (span.caps == kCapsSmall && is_lowercase(f)) || (span.caps == kCapsAllSmall && is_alphabetic(f));
    if (!wanted) return false;
    // The key leaves out emboldening and slant, so variants of one face share a single shaping
    // probe.
    const auto key = std::make_pair(face->font_id, face->face_index);
    auto it = table.find(key);
    if (it == table.end()) it = table.emplace(key, supports_small_caps(*face)).first;
    return !it->second;
}

void make_placeholder(ShapedRun& run, const Placeholder& placeholder) {
    // The finite test has to come before the clamp, which would let NaN through; infinity
    // therefore gives 0, not the maximum.
    const float width =
        std::isfinite(placeholder.width) ? std::clamp(placeholder.width, 0.0f, kMostPlaceholderWidth) : 0;
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        ShapedGlyph& g = run.glyphs[i];
        // Only a cluster's first glyph carries the width: three glyphs with clusters 0, 0, 3
        // advance by width, 0, width.
        const bool first_of_cluster = i == 0 || run.glyphs[i - 1].cluster != g.cluster;
        g.glyph_id = kPlaceholderGlyph;
        g.x_offset = 0;
        g.y_offset = 0;
        g.advance = first_of_cluster ? width : 0;
    }
}

std::vector<ItemRun> itemize(const ShapedParagraph& p, const BidiLevels& bidi,
                             const std::vector<SharedInstance>& primaries, FontContext& fonts,
                             SmallCapsTable& small_caps) {
    std::vector<ItemRun> runs;
    const std::vector<std::size_t> bounds = cluster_boundaries(p.text);
    std::size_t span = 0;
    ScriptTag previous_script = kLatin;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const std::size_t s = bounds[i], e = bounds[i + 1];
        if (s == e) continue;
        while (span < p.spans.size() && p.spans[span].end <= s) ++span;
        if (span == p.spans.size()) span = p.spans.size() - 1;
        // A cluster takes the style of the span holding its first byte, even if that span ends
        // inside the cluster.
        const StyleSpan& style = p.spans[span];
        const std::string_view cluster = std::string_view(p.text).substr(s, e - s);
        const char32_t f = platform::decode_utf8(cluster, 0).value;
        ScriptTag script = script_of(f);
        // Common characters join the script before them, so they don't split a run; at the start
        // of the text they count as Latin.
        if (is_common_script(script)) script = previous_script;
        previous_script = script;
        SharedInstance face = cluster_face(fonts, cluster, style, primaries[span]);
        const bool synthesize = small_caps_flag(style, f, face, small_caps);
        const std::uint8_t level = s < bidi.levels.size() ? bidi.levels[s] : bidi.base_level;
        if (!runs.empty()) {
            ItemRun& last = runs.back();
            if (last.level == level && last.synthesize_small_caps == synthesize && last.span == span &&
                last.script == script && same_face(last.face, face)) {
                last.end = e;
                continue;
            }
        }
        runs.push_back({s, e, span, std::move(face), script, level, synthesize});
    }
    return runs;
}

}  // namespace

std::span<const ShapedRun> runs_overlapping(const ShapedParagraph& paragraph, std::uint64_t s, std::uint64_t t) {
    const std::vector<ShapedRun>& runs = paragraph.runs;
    // Both searches need runs in ascending order. With runs 0-4, 4-9 and 9-12, s = 4 and t = 9
    // give just the middle one. The result points into the paragraph's own vector and lasts only
    // as long as that is unchanged.
    const auto first = std::partition_point(runs.begin(), runs.end(), [&](const ShapedRun& r) { return r.end <= s; });
    const auto last = std::partition_point(first, runs.end(), [&](const ShapedRun& r) { return r.start < t; });
    return {first, last};
}

std::vector<StyleSpan> resolve_span_styles(const TextParagraph& paragraph) {
    const std::string& text = paragraph.text;
    std::vector<StyleSpan> kept;
    std::uint64_t last_end = 0;
    for (const StyleSpan& span : paragraph.spans) {
        std::uint64_t end = std::min<std::uint64_t>(span.end, text.size());
        // In an empty text each end is 0 and would fail the test below; this exception keeps the
        // first span, so the paragraph retains its style.
        const bool first_of_empty = text.empty() && kept.empty();
        if (end <= last_end && !first_of_empty) continue;
        // Moving an end out of the middle of a character can swallow the next span: in "éa", ends
        // 1 and 2 both come to 2, and the second is dropped.
        end = next_char_boundary(text, end);
        kept.push_back(span);
        kept.back().end = end;
        last_end = end;
    }
    if (kept.empty()) {
        kept.push_back(default_style_span());
    }
    // Stretching the last span gives every byte a style, and the list is never empty, which
    // itemize and shape_paragraph rely on.
    kept.back().end = text.size();
    return kept;
}

ShapedParagraph shape_paragraph(const TextParagraph& paragraph, FontContext& fonts) {
    ShapedParagraph out;
    out.text = paragraph.text;
    out.spans = resolve_span_styles(paragraph);
    const BidiLevels bidi = bidi_levels(out.text, paragraph.direction);
    out.base_level = bidi.base_level;

    // Indexed like out.spans, so an item's span number finds both its style and its primary face.
    std::vector<SharedInstance> primaries;
    primaries.reserve(out.spans.size());
    for (const StyleSpan& span : out.spans) primaries.push_back(resolve_font(fonts, span));

    SmallCapsTable small_caps;
    for (const ItemRun& item : itemize(out, bidi, primaries, fonts, small_caps)) {
        // Skipped items leave a gap between runs, and their bytes add no width.
        if (!item.face) continue;
        const StyleSpan& span = out.spans[item.span];
        ShapedRun run = shape_run(out.text, item, span, small_caps);
        if (span.placeholder) make_placeholder(run, *span.placeholder);
        out.runs.push_back(std::move(run));
    }
    // Reached for empty text or when no cluster found a face; the first span's face then shapes
    // the whole text as one Latin run.
    if (out.runs.empty() && primaries.front()) {
        const ItemRun whole{0, out.text.size(), 0, primaries.front(), kLatin, out.base_level, false};
        out.runs.push_back(shape_run(out.text, whole, out.spans.front(), small_caps));
    }

    std::vector<float> at_byte(out.text.size(), 0.0f);
    for (const ShapedRun& run : out.runs) {
        for (const ShapedGlyph& g : run.glyphs) {
            if (g.cluster < at_byte.size()) at_byte[g.cluster] += g.advance;
        }
    }
    // Advances of 5 at byte 0 and 7 at byte 2 of a three-byte text give 0, 5, 5, 12; bytes 1 to 3
    // measure 12 - 5 = 7.
    out.advances.assign(out.text.size() + 1, 0.0f);
    for (std::size_t k = 0; k < out.text.size(); ++k) out.advances[k + 1] = out.advances[k] + at_byte[k];
    return out;
}

}  // namespace text_engine
