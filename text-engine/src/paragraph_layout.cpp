/*
 * Lays out one paragraph, from styled text to finished lines. It shapes the text to learn the
 * default line height, shapes it again with an enlarged initial when there is a drop cap, and
 * breaks the result against slots handed out by a shared SlotState. Measured line heights go back
 * into that state, and if they change the slots the text is broken once more. The keep rules are
 * asked before a line is appended, so a reflow leaves the line list and the cursor untouched.
 */
#include "paragraph_layout.hpp"

#include <algorithm>
#include <cmath>

#include "break_items.hpp"
#include "font_matching.hpp"
#include "itemization.hpp"
#include "line_assembly.hpp"
#include "optimal_breaking.hpp"
#include "segmentation.hpp"

namespace text_engine {

namespace {

constexpr float kLargestSpanSize = 10000;
constexpr float kSmallestCapShare = 0.25f;  // of the em
constexpr float kDropCapGap = 0.15f;  // of the following text's size

// max that ignores a NaN candidate.
float max_of(float a, float b) { return std::isnan(b) ? a : std::max(a, b); }

// Distances from the line's baseline, both positive outwards: ascent upwards, descent downwards.
struct Extent {
    float ascent = 0;
    float descent = 0;
};

// Ascent and descent of the runs overlapping [s, t), a placeholder counting its height.
Extent runs_extent(const ShapedParagraph& sp, std::uint64_t s, std::uint64_t t) {
    Extent e;
    for (const ShapedRun& run : runs_overlapping(sp, s, t)) {
        const StyleSpan* span = run.span_index < sp.spans.size() ? &sp.spans[run.span_index] : nullptr;
        if (span && span->placeholder) {
            const float h =
                std::isfinite(span->placeholder->height) ? std::clamp(span->placeholder->height, 0.0f, 100000.0f) : 0;
            // A placeholder stands on the baseline and adds no descent. A positive baseline_offset
            // lowers a run, so it takes from the ascent.
            e.ascent = max_of(e.ascent, h - run.baseline_offset);
            continue;
        }
        // Scales font units to the run's size: at size 16 with 1000 units per em, an ascent of 800
        // becomes 12.8.
        const float k = run.size / run.instance->units_per_em;
        e.ascent = max_of(e.ascent, k * run.instance->ascent - run.baseline_offset);
        e.descent = max_of(e.descent, k * run.instance->descent + run.baseline_offset);
    }
    // When nothing in the range gave a height, the paragraph's first run stands in. With no runs
    // at all the extent stays zero and metrics_over falls back on the font size.
    if (e.ascent == 0 && e.descent == 0 && !sp.runs.empty()) {
        const ShapedRun& first = sp.runs.front();
        const float k = first.size / first.instance->units_per_em;
        e = {k * first.instance->ascent, k * first.instance->descent};
    }
    return e;
}

// The largest size of the spans overlapping [s, t), else the last span's.
float largest_size(const std::vector<StyleSpan>& spans, std::uint64_t s, std::uint64_t t) {
    float m = 0;
    // Spans end in ascending order: the first that ends after s, and those after it that begin before t.
    auto span = std::partition_point(spans.begin(), spans.end(), [&](const StyleSpan& x) { return x.end <= s; });
    // Spans store only their end, so a span begins where the one before it ended.
    std::uint64_t begin = span == spans.begin() ? 0 : std::prev(span)->end;
    for (; span != spans.end() && begin < t; begin = span->end, ++span) m = max_of(m, span->size);
    // Written as a negation so that a NaN from the first comparison would also take the fallback.
    if (!(m > 0)) m = spans.empty() ? 0 : spans.back().size;
    return m;
}

float line_height_for(const TextParagraph& style, float m1) {
    // Kind 1 is an absolute height; otherwise the value multiplies the largest size, so 1.5 at
    // size 20 gives 30.
    if (style.line_height_kind == 1) return std::max(style.line_height, 0.1f);
    return m1 * std::clamp(style.line_height, 0.5f, 10.0f);
}

LineMetrics metrics_over(const ShapedParagraph& sp, const TextParagraph& style, std::uint64_t s, std::uint64_t t) {
    const Extent e = runs_extent(sp, s, t);
    const float m1 = std::max(largest_size(sp.spans, s, t), 1.0f);
    const float h = line_height_for(style, m1);
    // Without a usable extent the size is split 80 to 20: size 20 gives an ascent of 16 and a
    // descent of 4.
    if (e.ascent + e.descent <= 0) return {0.8f * m1, 0.2f * m1, h};
    return {e.ascent, e.descent, h};
}

// The whole paragraph shaped again with its initial enlarged, and the room that initial takes from
// the lines beside it.
struct DropCapBuild {
    ShapedParagraph shaped;
    DropCapPlacement placement;
};

// Builds a second version of the paragraph in which the leading clusters have their own large
// span. Nothing is returned, and the paragraph is then laid out plainly, when the cap spans under
// two lines, no text would follow it, or the font cannot be resolved or has no cap height.
std::optional<DropCapBuild> build_drop_cap(const TextParagraph& paragraph, float line_height, FontContext& fonts) {
    if (!paragraph.drop_cap || paragraph.drop_cap->lines < 2 || paragraph.drop_cap->chars < 1) return std::nullopt;
    const std::string& text = paragraph.text;
    if (text.empty()) return std::nullopt;
    const std::vector<std::size_t> bounds = cluster_boundaries(text);
    const std::size_t chars = paragraph.drop_cap->chars;
    // bounds[chars] is used as the byte offset where the cap ends, so clusters are never split.
    // The cap has to leave some text after it.
    if (bounds.size() <= chars || bounds[chars] >= text.size()) return std::nullopt;
    const std::uint64_t e = bounds[chars];

    StyleSpan base = default_style_span();
    if (!paragraph.spans.empty()) {
        // A span ending at 0 covers no text, so the cap takes its style from the first span that
        // does.
        const auto first =
            std::find_if(paragraph.spans.begin(), paragraph.spans.end(), [](const StyleSpan& s) { return s.end > 0; });
        base = first != paragraph.spans.end() ? *first : paragraph.spans.back();
    }
    const SharedInstance font = resolve_font(fonts, base);
    if (!font) return std::nullopt;
    const float cap = font->cap_height / font->units_per_em * base.size;
    if (!(cap > 0)) return std::nullopt;
    // The cap reaches from the top of the first line's capitals to the baseline of its last line:
    // a cap height of 14 over 3 lines of 24 gives 62.
    const float target = cap + static_cast<float>(paragraph.drop_cap->lines - 1) * line_height;
    StyleSpan cap_span = base;
    cap_span.size = drop_cap_size(base.size, cap, target);

    // Copying the paragraph keeps its other settings; only text and spans are built anew.
    TextParagraph rebuilt = paragraph;
    rebuilt.text.clear();
    rebuilt.spans.clear();
    append_styled_text(rebuilt.text, rebuilt.spans, std::string_view(text).substr(0, e), cap_span);
    const std::vector<StyleSpan> spans = resolve_span_styles(paragraph);
    std::uint64_t previous = 0;
    for (const StyleSpan& span : spans) {
        // Spans wholly inside the cap add nothing, and one that straddles its end adds only the
        // rest: with e = 1, a span over [0, 5) adds 4 bytes from 1.
        const std::uint64_t from = std::max(e, previous);
        if (span.end > from)
            append_styled_text(rebuilt.text, rebuilt.spans, std::string_view(text).substr(from, span.end - from), span);
        previous = span.end;
    }
    DropCapBuild out{shape_paragraph(rebuilt, fonts), {}};
    const auto holding = std::find_if(spans.begin(), spans.end(), [&](const StyleSpan& s) { return s.end > e; });
    const float following = (holding != spans.end() ? *holding : spans.back()).size;
    const std::size_t cut = std::min<std::size_t>(e, out.shaped.text.size());
    // The width is the advance over the cap's text plus a gap in proportion to the text that
    // follows, not to the cap.
    out.placement = {e, out.shaped.advances[cut] - out.shaped.advances[0] + kDropCapGap * following,
                     paragraph.drop_cap->lines};
    return out;
}

// Exact comparison, with no tolerance: the smallest shift of an edge counts as a change and leads
// to a second breaking.
bool same_slots(const std::vector<LineSlot>& a, const std::vector<LineSlot>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].found != b[i].found || a[i].column != b[i].column || a[i].left != b[i].left ||
            a[i].right != b[i].right) {
            return false;
        }
    }
    return true;
}

std::vector<LineSlot> slots_for(SlotState& state, std::size_t count) {
    std::vector<LineSlot> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(line_slot(state, i));
    return out;
}

void measure_lines(SlotState& state, const std::vector<LineRange>& lines, const ShapedParagraph& sp,
                   const TextParagraph& style) {
    state.line_metrics.clear();
    for (const LineRange& line : lines) {
        // An empty line is measured over one position at least, so it takes its height from the
        // text there.
        state.line_metrics.push_back(metrics_over(sp, style, line.start, std::max(line.end, line.start + 1)));
    }
    // Slots and cursors worked out with the earlier heights are stale now; the next line_slot
    // calls rebuild them from line_metrics.
    state.slots.clear();
    state.cursors.clear();
}

// The keep rules' answer, when they ask for the paragraph to be laid out again.
std::optional<std::size_t> keep_rules_hint(const TextParagraph& style, const std::vector<LineSlot>& slots,
                                           bool placed) {
    const std::size_t n = slots.size();
    std::size_t k = 1;
    for (; k < n; ++k) {
        if (slots[k].found && (!slots[0].found || slots[k].column != slots[0].column)) break;
    }
    if (k >= n) return std::nullopt;
    const std::size_t widows = std::max<std::size_t>(style.widow_lines, 1);
    const std::size_t orphans = std::max<std::size_t>(style.orphan_lines, 1);
    // Moving the whole paragraph on is asked for only when the column already holds something
    // above it; at a fresh start it stays.
    if (style.keep_together && placed) return 0;
    if (!style.keep_together && placed && k < orphans) return 0;
    std::size_t r = 0;
    while (k + r < n && slots[k + r].found && slots[k + r].column == slots[k].column) ++r;
    if (r < widows && n > widows && k == n - r && n - widows >= orphans) return n - widows;
    return std::nullopt;
}

}  // namespace

float drop_cap_size(float size, float cap_height, float target) {
    const float cap = std::max(cap_height, kSmallestCapShare * size);
    // Size 20 with cap height 14 and target 62 gives about 88.6. The floor on cap keeps a tiny cap
    // height from blowing the size up.
    return std::min(size * target / cap, kLargestSpanSize);
}

ParagraphOutcome layout_paragraph(std::size_t index, const TextParagraph& paragraph,
                                  std::span<const ColumnSlot> columns, LayoutCursor& cursor, float spacing,
                                  ParagraphHint hint, bool keep_rules, FontContext& fonts,
                                  const HyphenationContext& hyphenation, std::vector<LaidOutLine>& lines) {
    const ShapedParagraph first_shaping = shape_paragraph(paragraph, fonts);
    // At least 1, so that empty text still has a range to measure.
    const std::uint64_t whole = std::max<std::uint64_t>(first_shaping.text.size(), 1);
    const LineMetrics defaults = metrics_over(first_shaping, paragraph, 0, whole);

    std::optional<DropCapBuild> drop_cap = build_drop_cap(paragraph, defaults.height, fonts);
    // Everything from here on reads the version with the drop cap when there is one; text offsets
    // stay in bytes of that version's text.
    const ShapedParagraph& shaped = drop_cap ? drop_cap->shaped : first_shaping;
    const std::uint64_t p = drop_cap ? drop_cap->placement.text_end : 0;

    const std::vector<BreakItem> items = build_break_items(shaped, paragraph, p, hyphenation);

    SlotState slots;
    slots.frame_break = hint;
    slots.start_cursor = cursor;
    slots.columns = columns;
    slots.default_metrics = defaults;
    // Space above applies only below earlier content: with space_before 12 and spacing 8 the gap
    // is 20, and with no y in the cursor it is 0.
    slots.first_line_gap = cursor.y ? std::max(paragraph.space_before, 0.0f) + spacing : 0.0f;
    float largest = 0;
    for (const StyleSpan& span : shaped.spans) largest = max_of(largest, span.size);
    slots.min_slot_width = std::max(largest + paragraph.indent_left + paragraph.indent_right, 1.0f);
    slots.grid_enabled = paragraph.grid_enabled != 0;

    BreakRequest request;
    request.left_indent = paragraph.indent_left;
    request.right_indent = paragraph.indent_right;
    request.first_line_indent = paragraph.indent_first_line;
    request.hyphen_limit = paragraph.hyphenate_limit;
    request.tab_stops = paragraph.tab_stops;
    request.tab_interval = paragraph.tab_interval;
    request.inset_lines = drop_cap ? drop_cap->placement.lines : 0;
    request.inset_width = drop_cap ? drop_cap->placement.width : 0;
    // The search starts after the drop cap, so a tab within the cap does not force first-fit
    // breaking.
    request.first_fit =
        paragraph.first_fit || std::string_view(shaped.text).substr(p).find('\t') != std::string_view::npos;
    request.tabs = {shaped.text, shaped.advances};
    request.items = items;
    // Breaking reads its slots through this pointer, so what measure_lines stores in the state
    // reaches a second break_lines call.
    request.slots = &slots;

    // No line has been measured yet, so these slots rest on the default metrics.
    std::vector<LineRange> ranges = break_lines(request);
    std::vector<LineSlot> seen = slots_for(slots, ranges.size());
    measure_lines(slots, ranges, shaped, paragraph);
    // Compares the slots the breaks were made for with those the measured heights lead to. The
    // repeat happens once at most, so the layout cannot oscillate.
    if (!same_slots(seen, slots_for(slots, ranges.size()))) {
        slots.slots.clear();
        slots.cursors.clear();
        ranges = break_lines(request);
        measure_lines(slots, ranges, shaped, paragraph);
    }
    // No lines means nothing to place: the outcome is Done and the cursor stays put.
    if (ranges.empty()) return {};

    const std::vector<LineSlot> final_slots = slots_for(slots, ranges.size());
    if (keep_rules) {
        if (const auto reflow = keep_rules_hint(paragraph, final_slots, cursor.y.has_value())) {
            return {ParagraphOutcome::Kind::Reflow, {}, *reflow};
        }
    }

    const TabStopTable tabs = sorted_tab_stops(paragraph.tab_stops, paragraph.tab_interval);
    const ParagraphLines context{
        shaped,          paragraph,    index,
        columns,         tabs,         drop_cap ? std::optional(drop_cap->placement) : std::nullopt,
        defaults.height, ranges.size()};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (!final_slots[i].found) {
            // Lines before this one remain appended; the cursor is set past the last column so
            // that it names none.
            cursor = {std::nullopt, columns.size(), 0};
            // When even the first line finds no slot, the overflow starts at 0 and so takes in the
            // whole paragraph, drop cap included.
            return {ParagraphOutcome::Kind::Overflow, {index, i == 0 ? 0 : ranges[i].start}, 0};
        }
        LineGeometry geometry{final_slots[i], std::nullopt, slots.line_metrics[i].ascent,
                              slots.line_metrics[i].descent};
        // The first line also gets the slot of the last line beside the cap, slot 2 for a cap of 3
        // lines; a shorter paragraph passes none.
        if (drop_cap && i == 0 && drop_cap->placement.lines - 1 < final_slots.size()) {
            geometry.drop_cap_slot = final_slots[drop_cap->placement.lines - 1];
        }
        lines.push_back(assemble_line(context, i, ranges[i], geometry));
    }
    // Filled by the slots_for call above, which asked for the slots of all lines, and there is at
    // least one line here.
    cursor = slots.cursors.back();
    return {};
}

}  // namespace text_engine
