/*
 * Lays out paragraphs without a bounding box: it runs the ordinary frame layout in one very wide
 * column, then moves the result so that the text hangs from an anchor at x 0. The lines come from
 * layout_runs; each is then shifted sideways by the extent of its own carets, and all move up
 * together by the first line's ascent.
 */
#include <algorithm>
#include <cmath>

#include "text-engine/layout.hpp"

namespace text_engine {

namespace {

constexpr double kPointTextWidth = 1000000;

// The smallest caret x0 and largest caret x1 of a line (NaN ignored), or its left edge.
std::pair<float, float> caret_extent(const LaidOutLine& line) {
    float lo = NAN, hi = NAN;
    for (const CaretStop& c : line.carets) {
        if (!std::isnan(c.x0)) lo = std::isnan(lo) ? c.x0 : std::min(lo, c.x0);
        if (!std::isnan(c.x1)) hi = std::isnan(hi) ? c.x1 : std::max(hi, c.x1);
    }
    if (line.carets.empty()) return {line.left, line.left};
    return {std::isnan(lo) ? line.left : lo, std::isnan(hi) ? line.left : hi};
}

}  // namespace

TextLayout layout_text(std::span<const TextParagraph> paragraphs, FontContext& fonts,
                       const HyphenationContext& hyphenation) {
    std::vector<TextParagraph> copies(paragraphs.begin(), paragraphs.end());
    for (TextParagraph& p : copies) {
        p.first_fit = 1;
        p.hyphenate = 0;
    }
    TextFrame frame;
    frame.shape = FrameRect{0, 0, kPointTextWidth, 0};
    frame.auto_height = true;
    frame.column_count = 1;
    frame.column_gap = 12;
    TextLayout layout = layout_runs(copies, frame, fonts, hyphenation, LayoutCursor{});
    if (layout.lines.empty()) return layout;
    // One shift for the whole layout keeps the distances between baselines. A first baseline that
    // sits its own ascent below y 0 lands on y 0.
    const float dy = layout.lines.front().ascent;
    for (LaidOutLine& line : layout.lines) {
        const auto [lo, hi] = caret_extent(line);
        const float w = hi - lo;
        const ParagraphAlign align =
            line.paragraph < copies.size() ? copies[line.paragraph].align : ParagraphAlign::Left;
        // Carets from 30 to 130 give w = 100: Center has offset -50 and dx -80, so the line spans
        // -50 to 50, and Right spans -100 to 0. Other alignments start at 0.
        const float offset = align == ParagraphAlign::Center ? -w / 2 : align == ParagraphAlign::Right ? -w : 0.0f;
        const float dx = offset - lo;
        line.baseline -= dy;
        line.left += dx;
        for (LineRun& run : line.runs) {
            for (PositionedGlyph& g : run.glyphs) {
                g.x += dx;
                g.y -= dy;
            }
        }
        for (CaretStop& c : line.carets) {
            c.x0 += dx;
            c.x1 += dx;
        }
        for (Decoration& d : line.decorations) {
            d.x0 += dx;
            d.x1 += dx;
            d.y -= dy;
        }
    }
    return layout;
}

}  // namespace text_engine
