/*
 * Lays paragraphs out in order, going back when a later result calls for it. Each paragraph
 * appends its lines to one shared list, and a snapshot taken beforehand lets the loop cut the list
 * and restore the cursor, then try again with a hint. Once the loop ends, the lines are aligned
 * vertically and measured, and the cursor is handed back for continuing.
 */
#include <algorithm>
#include <cmath>

#include "paragraph_layout.hpp"
#include "run_driver.hpp"
#include "text-engine/layout.hpp"

namespace text_engine {

namespace {

struct ParagraphStart {
    LayoutCursor cursor;
    std::size_t lines = 0;
};

// Whether paragraph w - 1 keeps its `keep_with_next` lines of paragraph w in its last column.
bool keeps_with_next(const std::vector<LaidOutLine>& lines, std::size_t p_begin, std::size_t q_begin,
                     std::size_t keep) {
    const std::size_t q_count = lines.size() - q_begin;
    // With no lines before it, paragraph w has no column to stay in, so this holds only if w is
    // empty too.
    if (q_begin == p_begin) return q_count == 0;
    const FrameTag& last = lines[q_begin - 1].frame_tag;
    // A paragraph shorter than `keep` is judged on the lines it has.
    for (std::size_t i = 0; i < std::min(keep, q_count); ++i) {
        if (!(lines[q_begin + i].frame_tag == last)) return false;
    }
    return true;
}

bool in_one_column(const std::vector<LaidOutLine>& lines, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        if (!(lines[i].frame_tag == lines[begin].frame_tag)) return false;
    }
    return true;
}

}  // namespace

TextLayout layout_runs(std::span<const TextParagraph> paragraphs, const TextFrame& frame, FontContext& fonts,
                       const HyphenationContext& hyphenation, const LayoutCursor& start) {
    std::vector<std::optional<TextParagraph>> corrected;
    corrected.reserve(paragraphs.size());
    for (const TextParagraph& p : paragraphs) corrected.push_back(sanitized_paragraph(p));
    const auto paragraph = [&](std::size_t w) -> const TextParagraph& {
        return corrected[w] ? *corrected[w] : paragraphs[w];
    };

    const std::vector<ColumnSlot> columns = build_column_slots(frame);
    TextLayout layout;
    LayoutCursor cursor;
    cursor.y = start.y && std::isfinite(*start.y) ? start.y : std::nullopt;
    // One past the last column is allowed, meaning no column is left.
    cursor.column = std::min(start.column, columns.size());
    cursor.spacing = std::isfinite(start.spacing) && start.spacing > 0 ? start.spacing : 0.0f;

    const std::size_t n = paragraphs.size();
    std::vector<ParagraphHint> hints(n);
    std::vector<ParagraphStart> starts;
    std::size_t attempts = 0;
    // Three paragraphs allow 14 restarts; after that no adjusting is offered and keep_with_next is
    // no longer enforced, which bounds the going back.
    const std::size_t limit = 2 * n + 8;
    const auto restart = [&](std::size_t w) {
        // Hints survive the rollback, so the next attempt differs from the last.
        cursor = starts[w].cursor;
        layout.lines.resize(starts[w].lines);
        ++attempts;
    };

    for (std::size_t w = 0; w < n;) {
        // After going back, this drops the snapshots of w and later paragraphs, keeping starts[w]
        // the entry for w.
        starts.resize(w);
        starts.push_back({cursor, layout.lines.size()});
        const bool may_adjust = attempts < limit && !hints[w];
        const ParagraphOutcome outcome = layout_paragraph(w, paragraph(w), columns, cursor, cursor.spacing, hints[w],
                                                          may_adjust, fonts, hyphenation, layout.lines);
        if (outcome.kind == ParagraphOutcome::Kind::Reflow) {
            hints[w] = outcome.reflow_hint;
            restart(w);
            continue;
        }
        if (w > 0 && attempts < limit && paragraph(w - 1).keep_with_next >= 1 && !hints[w - 1]) {
            const std::size_t p_begin = starts[w - 1].lines, q_begin = starts[w].lines;
            // The tie is enforced only when paragraph w - 1 lies in one column and its starting
            // cursor had a y. Going back to it discards the lines of w as well, and the loop then
            // lays out both again.
            if (!keeps_with_next(layout.lines, p_begin, q_begin, paragraph(w - 1).keep_with_next) &&
                starts[w - 1].cursor.y && in_one_column(layout.lines, p_begin, q_begin)) {
                hints[w - 1] = 0;
                restart(w - 1);
                --w;
                continue;
            }
        }
        // Tested after the keep_with_next step, so an overflowing paragraph can still pull the one
        // before it along first.
        if (outcome.kind == ParagraphOutcome::Kind::Overflow) {
            layout.overflow = outcome.overflow;
            break;
        }
        cursor.spacing = std::max(paragraph(w).space_after, 0.0f);
        ++w;
    }

    // Must precede the measuring below, which reads the final baselines.
    align_frame_vertically(frame, columns, layout.overflow.has_value(), layout.lines);

    FrameExtent extent;
    extent.end_line = layout.lines.size();
    for (const LaidOutLine& line : layout.lines) {
        const float bottom = line.baseline + line.descent;
        if (bottom > extent.bottom) extent.bottom = bottom;
    }
    layout.frames.push_back(extent);
    // After an overflow this includes the paragraph that overflowed but none after it.
    for (const ParagraphStart& s : starts) layout.paragraph_starts.push_back(s.cursor);
    layout.end = cursor;
    // A layout continued from this cursor then begins without paragraph spacing.
    if (layout.overflow) layout.end.spacing = 0;
    return layout;
}

}  // namespace text_engine
