/*
 * Builds one finished line from a break range and its slot. Glyphs are cut from the shaped runs,
 * spaced by the break ratio and then by letter spacing, and taken in visual run order. Tabs come
 * next, since they depend on the widths before them, and the resulting line width sets the
 * alignment offset. A single pen then places the runs from left to right with y relative to the
 * baseline, and the slot's baseline is added at the end. A drop cap goes in last because its
 * glyphs already have absolute positions.
 */
#include "line_assembly.hpp"

#include <algorithm>
#include <cmath>

#include "glyph_slices.hpp"
#include "line_marks.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "unicode_text.hpp"

namespace text_engine {

namespace {

enum class Offset { None, Center, Right };

struct Mode {
    bool justified = false;
    Offset offset = Offset::None;
};

// Works on the numeric value of the alignment: 3 justifies even the last and forced lines, and
// values above 3 are the plain, unjustified alignments. Values 0 to 2 justify inner lines and
// choose left, center or right for a last or forced one. A last line that is not forced stays
// justified as well as offset, so its break ratio still applies.
Mode line_mode(ParagraphAlign align, bool last, bool forced) {
    const auto value = static_cast<std::uint8_t>(align);
    if (value == 3) return {true, Offset::None};
    if (value > 3) {
        if (align == ParagraphAlign::Center) return {false, Offset::Center};
        if (align == ParagraphAlign::Right) return {false, Offset::Right};
        return {false, Offset::None};
    }
    if (!last && !forced) return {true, Offset::None};
    const Offset offset = value == 1 ? Offset::Center : value == 2 ? Offset::Right : Offset::None;
    return {!forced, offset};
}

// The bound matters for a hyphen glyph, whose cluster is the line's end and may equal text.size();
// 0 then matches neither a tab nor a space.
char32_t char_at(std::string_view text, std::uint64_t at) {
    return at < text.size() ? platform::decode_utf8(text, at).value : 0;
}

// Tabs are excluded because resolve_tabs sets their width. Line breaks, the figure space (0x2007)
// and the narrow no-break space (0x202F) keep their shaped width too.
bool widens_as_space(char32_t c) {
    if (c == 0x20) return true;
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2007 || c == 0x2028 || c == 0x2029 || c == 0x202F) return false;
    return platform::is_white_space(c);
}

// A line's share of one shaped run.
struct WorkingRun {
    std::vector<ShapedGlyph> glyphs;
    const ShapedRun* run = nullptr;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
};

std::vector<WorkingRun> gather_glyphs(const ShapedParagraph& s, const LineRange& range) {
    std::vector<WorkingRun> runs;
    const std::uint64_t lo = range.start, hi = range.end;
    // The upper bound is never below lo, so a range that ends before it starts asks for an empty
    // stretch.
    for (const ShapedRun& run : runs_overlapping(s, lo, std::max(lo, hi))) {
        std::vector<ShapedGlyph> glyphs = slice_run_glyphs(s.text, run, lo, hi);
        // Picks the run that holds the line's last character. With runs 0 to 5 and 5 to 9 and hi =
        // 5, the first run takes the hyphen; the second fails run.start < hi.
        if (range.hyphenated && run.start < hi && hi <= run.end) {
            std::vector<ShapedGlyph> hyphen = hyphen_glyphs(run);
            for (ShapedGlyph& g : hyphen) {
                // Cluster hi lies just past the line's text, which keeps the hyphen out of word
                // spacing and normally out of the caret stops.
                g.cluster = hi;
                g.unsafe_to_break = false;
            }
            // Glyphs are stored from left to right, so the end of a right-to-left run is its
            // front.
            glyphs.insert(run.level % 2 ? glyphs.begin() : glyphs.end(), hyphen.begin(), hyphen.end());
        }
        runs.push_back({std::move(glyphs), &run, std::max(lo, run.start), std::min(hi, run.end)});
    }
    return runs;
}

// Adds the gap to the last glyph of each cluster, so marks and other glyphs of one cluster stay
// together.
void add_letter_spacing(std::vector<WorkingRun>& runs, const std::vector<std::size_t>& order, float gap) {
    for (WorkingRun& run : runs) {
        for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
            if (i + 1 == run.glyphs.size() || run.glyphs[i + 1].cluster != run.glyphs[i].cluster)
                run.glyphs[i].advance += gap;
        }
    }
    // Takes the gap back from the rightmost glyph on the line, skipping empty runs. The line thus
    // grows by gap times (clusters - 1), which is what assemble_line divides by.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!runs[*it].glyphs.empty()) {
            runs[*it].glyphs.back().advance -= gap;
            return;
        }
    }
}

// Counts changes of cluster within each run and starts afresh at a run boundary, the same grouping
// as add_letter_spacing; the two must agree for the line to fill exactly.
std::size_t cluster_count(const std::vector<WorkingRun>& runs) {
    std::size_t c = 0;
    for (const WorkingRun& run : runs) {
        for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
            if (i == 0 || run.glyphs[i].cluster != run.glyphs[i - 1].cluster) ++c;
        }
    }
    return c;
}

// Looks at the whole paragraph, not just the line, so the letter spacing limit is the same on all
// its lines.
float largest_span_size(const ShapedParagraph& s) {
    float m = 0;
    for (const StyleSpan& span : s.spans) {
        if (span.size > m) m = span.size;
    }
    return m;
}

// Resolves every tab's width in visual order; returns the line's width after them.
float resolve_tabs(const ParagraphLines& p, std::vector<WorkingRun>& runs, const std::vector<std::size_t>& order,
                   std::vector<TabFill>& fills) {
    const std::string_view text = p.shaped.text;
    // Glyphs in visual order, as (run, glyph) pairs.
    std::vector<std::pair<std::size_t, std::size_t>> visual;
    for (std::size_t r : order) {
        for (std::size_t g = 0; g < runs[r].glyphs.size(); ++g) visual.push_back({r, g});
    }
    // x is measured from the line's content start, before alignment, and already includes the
    // final widths of earlier tabs.
    float x = 0;
    for (std::size_t v = 0; v < visual.size(); ++v) {
        ShapedGlyph& glyph = runs[visual[v].first].glyphs[visual[v].second];
        if (char_at(text, glyph.cluster) == U'\t') {
            TabAlign align;
            std::optional<char32_t> leader;
            float m;
            if (const TabStop* stop = next_explicit_stop(p.tabs, x)) {
                m = stop->position;
                align = stop->align;
                leader = stop->leader;
            } else {
                m = next_default_stop(p.tabs, x);
            }
            // u is the width of the text that this tab aligns: up to the next tab, or up to the
            // aligning character for an OnChar stop, whose left edge then sits on the stop.
            float u = 0;
            for (std::size_t w = v + 1; w < visual.size(); ++w) {
                const ShapedGlyph& after = runs[visual[w].first].glyphs[visual[w].second];
                const char32_t c = char_at(text, after.cluster);
                if (c == U'\t' || (align.kind == TabAlignKind::OnChar && c == align.character)) break;
                u += after.advance;
            }
            const float target = align.kind == TabAlignKind::Left     ? m
                                 : align.kind == TabAlignKind::Center ? m - u / 2
                                                                      : m - u;
            // With a stop at 100, x = 30 and 40 of text after the tab, Center targets 80 and the
            // tab is 50 wide; Right targets 60 and it is 30 wide. Text already past its target
            // gets a tab of width 0.
            glyph.advance = std::max(target - x, 0.0f);
            if (leader) fills.push_back({runs[visual[v].first].run, x, x + glyph.advance, *leader});
        }
        x += glyph.advance;
    }
    return x;
}

// Expects line.baseline to be set and the body glyphs to be final. The body text leaves room
// because assemble_line adds the cap's width to the indent of the lines it spans.
void place_drop_cap(const ParagraphLines& p, const LineGeometry& geometry, LaidOutLine& line) {
    const DropCapPlacement& cap = *p.drop_cap;
    // An estimate from even line spacing: 3 lines of height 14 from baseline 100 give 128. The
    // real slot of the cap's last line replaces it when that slot is in the same column, as a grid
    // or an exclusion can move lines; cap.lines must be at least 1.
    float baseline = line.baseline + static_cast<float>(cap.lines - 1) * p.line_height;
    if (geometry.drop_cap_slot && geometry.drop_cap_slot->found &&
        geometry.drop_cap_slot->column == geometry.slot.column) {
        baseline = geometry.drop_cap_slot->baseline;
    }
    float x = geometry.slot.left + p.style.indent_left;
    std::vector<LineRun> runs;
    std::vector<CaretStop> carets;
    for (const ShapedRun& run : p.shaped.runs) {
        if (run.start >= cap.text_end) continue;
        const float before = x;
        LineRun out{{},
                    run.instance,
                    run.span_index,
                    run.size,
                    run.scale_x,
                    run.span_index < p.shaped.spans.size() ? p.shaped.spans[run.span_index].decoration_tag : 0,
                    run.level % 2 == 1};
        for (const ShapedGlyph& g : slice_run_glyphs(p.shaped.text, run, 0, cap.text_end)) {
            out.glyphs.push_back(
                {g.cluster, g.glyph_id, x + g.x_offset, baseline + g.y_offset + run.baseline_offset, g.advance});
            x += g.advance;
        }
        runs.push_back(std::move(out));
        // The cap gets one caret stop per run, not one per grapheme.
        carets.push_back({run.start, std::min(run.end, cap.text_end), before, x, run.level % 2 == 1});
    }
    line.runs.insert(line.runs.begin(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
    line.carets.insert(line.carets.begin(), carets.begin(), carets.end());
    // The line now also covers the cap's text, which lies before the body range.
    line.start = 0;
}

}  // namespace

// Reverses each stretch of runs at or above a level, from the highest level down to the lowest odd
// one. Levels {1, 2, 2} first give {0, 2, 1} and then {1, 2, 0}: the two level 2 runs keep their
// order and move left of the level 1 run. Without an odd level the order stays logical.
std::vector<std::size_t> visual_run_order(const std::vector<std::uint8_t>& levels) {
    std::vector<std::size_t> order(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::uint8_t highest = 0, lowest_odd = 0xFF;
    for (std::uint8_t l : levels) {
        highest = std::max(highest, l);
        if (l % 2 == 1) lowest_odd = std::min(lowest_odd, l);
    }
    if (lowest_odd == 0xFF) return order;
    for (int v = highest; v >= lowest_odd; --v) {
        for (std::size_t i = 0; i < order.size();) {
            // Levels are looked up through order, since earlier passes have already moved runs.
            if (levels[order[i]] < v) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && levels[order[j]] >= v) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

LaidOutLine assemble_line(const ParagraphLines& p, std::size_t index, const LineRange& range,
                          const LineGeometry& geometry) {
    const TextParagraph& style = p.style;
    const ShapedParagraph& s = p.shaped;
    const LineSlot& slot = geometry.slot;
    const bool in_drop_cap = p.drop_cap && index < p.drop_cap->lines;
    const float indent =
        style.indent_left + (index == 0 ? style.indent_first_line : 0.0f) + (in_drop_cap ? p.drop_cap->width : 0.0f);
    // The floor of 1 keeps the width positive when indents or the drop cap use up the slot.
    const float avail = std::max(slot.right - slot.left - indent - style.indent_right, 1.0f);
    const float d = std::max(style.word_spacing_desired, 0.01f);
    const float up = std::max(style.word_spacing_max - d, 0.0f);
    const float down = std::max(d - style.word_spacing_min, 0.0f);
    const Mode mode = line_mode(style.align, index + 1 == p.line_count, range.forced);

    std::vector<WorkingRun> runs = gather_glyphs(s, range);

    const float r = mode.justified ? range.ratio : 0.0f;
    // Ratio 0 gives the desired spacing, 1 the maximum and -1 the minimum. With 0.8, 1 and 1.5, a
    // ratio of 0.5 gives 1.25 and -0.5 gives 0.9. Unjustified lines have r = 0 but still get the
    // desired factor.
    const float factor = r < 0 ? d + r * down : d + r * up;
    float width = 0;
    for (WorkingRun& run : runs) {
        for (ShapedGlyph& g : run.glyphs) {
            if (g.cluster < range.end && widens_as_space(char_at(s.text, g.cluster))) g.advance *= factor;
            width += g.advance;
        }
    }

    std::vector<std::uint8_t> levels;
    for (const WorkingRun& run : runs) levels.push_back(run.run->level);
    const std::vector<std::size_t> order = visual_run_order(levels);

    // Letter spacing only makes up what word spacing left over, and it needs two clusters to have
    // a gap between them.
    if (mode.justified && !runs.empty() && style.letter_spacing_max > 0 && width < avail - 0.01f) {
        const std::size_t clusters = cluster_count(runs);
        if (clusters >= 2) {
            const float even = (avail - width) / static_cast<float>(clusters - 1);
            const float most = largest_span_size(s) * style.letter_spacing_max;
            add_letter_spacing(runs, order, std::isnan(most) ? even : std::min(even, most));
        }
    }

    std::vector<TabFill> fills;
    const float line_width = resolve_tabs(p, runs, order, fills);
    const float offset = mode.offset == Offset::Center  ? (avail - line_width) / 2
                         : mode.offset == Offset::Right ? avail - line_width
                                                        : 0.0f;

    LaidOutLine line;
    line.runs.reserve(order.size() + fills.size());
    std::size_t glyph_count = 0;
    for (const WorkingRun& run : runs) glyph_count += run.glyphs.size();
    line.carets.reserve(glyph_count);
    const float pen_start = slot.left + indent + offset;
    float pen = pen_start;
    for (std::size_t ri : order) {
        const WorkingRun& run = runs[ri];
        const ShapedRun& shaped = *run.run;
        const StyleSpan* span = shaped.span_index < s.spans.size() ? &s.spans[shaped.span_index] : nullptr;
        PlacedRun placed{&shaped, {}, run.start, run.end, pen, pen};
        placed.glyphs.reserve(run.glyphs.size());
        for (const ShapedGlyph& g : run.glyphs) {
            placed.glyphs.push_back(
                {g.cluster, g.glyph_id, pen + g.x_offset, shaped.baseline_offset + g.y_offset, g.advance});
            pen += g.advance;
        }
        placed.x_end = pen;
        // Carets and decorations read the placed run, so they must come before its glyphs are
        // moved into the line.
        append_caret_stops(s.text, placed, range.end, line.carets);
        if (span) append_decorations(placed, *span, line.decorations);
        line.runs.push_back({std::move(placed.glyphs), shaped.instance, shaped.span_index, shaped.size, shaped.scale_x,
                             span ? span->decoration_tag : 0, shaped.level % 2 == 1});
    }
    // Leader runs come after the text runs and leave no caret stops. Their fills count from the
    // content start, hence pen_start.
    for (const TabFill& fill : fills) {
        const std::uint32_t tag =
            fill.run->span_index < s.spans.size() ? s.spans[fill.run->span_index].decoration_tag : 0;
        if (auto leaders = leader_run(fill, pen_start, tag)) line.runs.push_back(std::move(*leaders));
    }
    // An empty line still needs a caret: in the middle for Center, at the right edge for Right or
    // right-to-left text, otherwise at the indent.
    if (runs.empty()) {
        float x = slot.left + indent;
        if (mode.offset == Offset::Center) x += avail / 2;
        else if (mode.offset == Offset::Right || s.rtl()) x += avail;
        line.carets.push_back({range.start, range.start, x, x, s.rtl()});
    }
    // Must follow the leaders, which are also relative to the baseline, and precede the drop cap,
    // which is not.
    for (LineRun& run : line.runs) {
        for (PositionedGlyph& g : run.glyphs) g.y += slot.baseline;
    }
    for (Decoration& dec : line.decorations) dec.y += slot.baseline;

    line.paragraph = p.paragraph;
    line.start = range.start;
    line.end = range.end;
    line.next = range.next;
    line.frame_tag = slot.column < p.columns.size() ? p.columns[slot.column].tag : FrameTag{};
    // These are the slot's edges, not the text's: indents and alignment show only in the glyphs
    // and carets.
    line.left = slot.left;
    line.width = slot.right - slot.left;
    line.baseline = slot.baseline;
    line.ascent = geometry.ascent;
    line.descent = geometry.descent;
    line.ratio = r;
    line.hyphenated = range.hyphenated;
    line.rtl = s.rtl();
    if (index == 0 && p.drop_cap) place_drop_cap(p, geometry, line);
    return line;
}

}  // namespace text_engine
