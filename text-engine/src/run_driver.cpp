/*
 * Prepares the input of a layout and finishes its output. Paragraph numbers are forced into fixed
 * ranges, in a copy made only when one of them is outside. A frame, either a rectangle or a path,
 * becomes a row of equally wide column slots that share one outline and one list of exclusions.
 * Lines that have been laid out are then shifted down inside their column as the frame's vertical
 * alignment asks, each line being matched to its column by the tag set when the slot was built.
 */
#include "run_driver.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "text-engine/layout.hpp"

namespace text_engine {

namespace {

constexpr double kFrameLimit = 100000000;

// The fallback lies within lo and hi in each range used below, so a value that was replaced passes
// a second check unchanged.
struct Range {
    float lo, hi, fallback;
};

// Infinity takes the fallback just as NaN does, not the nearest bound: an infinite span size
// becomes 12, not 10000.
float clamped(float v, const Range& r) { return std::isfinite(v) ? std::clamp(v, r.lo, r.hi) : r.fallback; }

// Every clamped number of a paragraph with its range; P is TextParagraph, const or not.
template <class P, class Visit>
void for_each_clamped(P& p, Visit&& visit) {
    for (auto& stop : p.tab_stops) visit(stop.position, Range{-100000, 100000, 0});
    // The kind decides the scale of the number: kind 1 accepts up to 100000 and falls back to 12,
    // the others accept up to 100 and fall back to 1.2.
    visit(p.line_height, p.line_height_kind == 1 ? Range{0, 100000, 12} : Range{0, 100, 1.2f});
    visit(p.hyphen_penalty, Range{-10000, 10000, 50});
    for (auto* length : {&p.indent_left, &p.indent_right, &p.indent_first_line, &p.space_before, &p.space_after}) {
        visit(*length, Range{-100000, 100000, 0});
    }
    visit(p.tab_interval, Range{1, 100000, 36});
    visit(p.word_spacing_min, Range{0, 100, 0.8f});
    visit(p.word_spacing_desired, Range{0, 100, 1.0f});
    visit(p.word_spacing_max, Range{0, 100, 1.33f});
    visit(p.letter_spacing_min, Range{-10, 10, 0});
    visit(p.letter_spacing_max, Range{-10, 10, 0});
    for (auto& span : p.spans) {
        visit(span.size, Range{0.1f, 10000, 12});
        visit(span.tracking, Range{-10000, 10000, 0});
        visit(span.baseline_shift, Range{-100000, 100000, 0});
        visit(span.scale_x, Range{0.01f, 100, 1});
        visit(span.scale_y, Range{0.01f, 100, 1});
    }
}

bool finite_variation(const FontVariation& v) { return std::isfinite(v.value); }

bool in_frame_limit(double v) { return std::isfinite(v) && std::abs(v) <= kFrameLimit; }

bool bounds_in_limit(const Bounds& b) {
    return in_frame_limit(b.x0) && in_frame_limit(b.y0) && in_frame_limit(b.x1) && in_frame_limit(b.y1);
}

// A clamp that leaves NaN as it is, so that it can make the frame unusable.
double clamp_keep_nan(double v, double lo, double hi) { return std::isnan(v) ? v : std::clamp(v, lo, hi); }

}  // namespace

std::optional<TextParagraph> sanitized_paragraph(const TextParagraph& paragraph) {
    bool out_of_range = false;
    // This pass only compares. It goes through the same list as the correcting pass below, so the
    // two cannot disagree about which fields have a range. NaN is unequal to everything, so the
    // negated equality reports it too.
    for_each_clamped(paragraph,
                     [&](const float& v, const Range& r) { out_of_range = out_of_range || !(clamped(v, r) == v); });
    for (const StyleSpan& span : paragraph.spans) {
        out_of_range = out_of_range || !std::all_of(span.variations.begin(), span.variations.end(), finite_variation);
    }
    if (!out_of_range) return std::nullopt;
    TextParagraph copy = paragraph;
    for_each_clamped(copy, [](float& v, const Range& r) { v = clamped(v, r); });
    // A variation that is not finite is removed rather than given a default, so the face keeps its
    // own setting for that axis.
    for (StyleSpan& span : copy.spans)
        std::erase_if(span.variations, [](const FontVariation& v) { return !finite_variation(v); });
    return copy;
}

std::vector<ColumnSlot> build_column_slots(const TextFrame& frame) {
    std::vector<ColumnSlot> columns;
    Bounds box;
    std::shared_ptr<const EdgeShape> outline;
    const bool rectangle = std::holds_alternative<FrameRect>(frame.shape);
    if (rectangle) {
        const FrameRect& r = std::get<FrameRect>(frame.shape);
        // The corners may come in either order; from here on x0 <= x1 and y0 <= y1 unless a
        // coordinate is NaN.
        box = {std::min(r.x0, r.x1), std::min(r.y0, r.y1), std::max(r.x0, r.x1), std::max(r.y0, r.y1)};
    } else {
        const Path& path = std::get<Path>(frame.shape);
        const auto bounds = path_bounds(path);
        if (!bounds) return columns;
        box = *bounds;
        if (auto edges = flatten_outline(path)) outline = std::make_shared<EdgeShape>(std::move(*edges));
    }
    // A negative inset counts as 0. A NaN inset spreads to all four sides of the box, and the
    // limit check below then rejects the frame.
    const double inset = clamp_keep_nan(frame.inset, 0, kFrameLimit);
    box = {box.x0 + inset, box.y0 + inset, box.x1 - inset, box.y1 - inset};
    // The inset may have used up the box, so the size is tested only after it is applied.
    // auto_height excuses a missing height, but not a missing width.
    if (!bounds_in_limit(box) || !(box.x1 - box.x0 > 0) || !(box.y1 > box.y0 || frame.auto_height)) return columns;

    // The exclusions together may have as many edges as one outline; one that would pass
    // that is dropped like one that cannot be flattened (and once none are left, exclusions
    // without edges would change nothing).
    auto exclusions = std::make_shared<ExclusionShapes>();
    std::size_t edges_left = kMaxOutlineEdges;
    for (const Path& path : frame.exclusions) {
        if (edges_left == 0) break;
        const auto bounds = path_bounds(path);
        if (!bounds || !bounds_in_limit(*bounds)) continue;
        auto edges = flatten_outline(path);
        // Skipping instead of stopping lets a later path with fewer edges still use what is left
        // of the budget.
        if (!edges || edges->size() > edges_left) continue;
        edges_left -= edges->size();
        exclusions->push_back(std::make_shared<EdgeShape>(std::move(*edges)));
    }
    const std::size_t n = std::max<std::uint16_t>(frame.column_count, 1);
    const double gap = clamp_keep_nan(frame.column_gap, 0, kFrameLimit);
    // A box 100 wide with 3 columns and a gap of 20 gives (100 - 40) / 3 = 20, so the columns
    // start at 0, 40 and 80. With a gap of 60 nothing would be left, so the width is held at 1 and
    // the columns start at 0, 61 and 122, past the box.
    const double width = std::max((box.x1 - box.x0 - static_cast<double>(n - 1) * gap) / static_cast<double>(n), 1.0);
    // Only a rectangle can grow without end; a path frame keeps the bottom of its bounds even with
    // auto_height.
    const float bottom = rectangle && frame.auto_height ? INFINITY : static_cast<float>(box.y1);
    for (std::size_t j = 0; j < n; ++j) {
        const double left = box.x0 + static_cast<double>(j) * (width + gap);
        const double right = left + width;
        // A NaN gap ends up here: std::max returns its first argument when the comparison fails,
        // so the width is NaN too and no column is made, even for a column count of 1.
        if (!std::isfinite(right)) break;
        ColumnSlot column;
        column.exclusions = exclusions;
        column.outline = outline;
        column.tag = {0, static_cast<std::uint32_t>(j)};
        column.baseline_grid = frame.baseline_grid;
        column.left = static_cast<float>(left);
        column.right = static_cast<float>(right);
        column.top = static_cast<float>(box.y0);
        column.bottom = bottom;
        columns.push_back(std::move(column));
    }
    return columns;
}

// Measures the space left under the last line of each column and moves the column's lines down by
// a share of it. The lines of a column must be in order from top to bottom, because the last one
// found is taken as the lowest. An unbounded column has no free space to share out and is left
// alone, as is justified text that overflowed.
void align_frame_vertically(const TextFrame& frame, const std::vector<ColumnSlot>& columns, bool overflowed,
                            std::vector<LaidOutLine>& lines) {
    if (frame.vertical_align == VerticalAlign::Top) return;
    if (frame.vertical_align == VerticalAlign::Justify && overflowed) return;
    for (const ColumnSlot& column : columns) {
        if (std::isinf(column.bottom)) continue;
        std::vector<LaidOutLine*> in_column;
        for (LaidOutLine& line : lines) {
            if (line.frame_tag == column.tag) in_column.push_back(&line);
        }
        if (in_column.empty()) continue;
        const LaidOutLine& last = *in_column.back();
        // With top 100, bottom 400 and a last line at baseline 350 with descent 10, the free space
        // is 300 - 260 = 40: Center moves the lines by 20, Bottom by 40.
        float free = (column.bottom - column.top) - ((last.baseline + last.descent) - column.top);
        // Lines that reach below the column are not pulled up; a NaN result also ends as 0.
        if (!(free > 0)) free = 0;
        const std::size_t k = in_column.size();
        for (std::size_t i = 0; i < k; ++i) {
            float dy = 0;
            switch (frame.vertical_align) {
                case VerticalAlign::Center: dy = free / 2; break;
                case VerticalAlign::Bottom: dy = free; break;
                case VerticalAlign::Justify:
                    // Free space 30 over 4 lines gives shifts of 0, 10, 20 and 30, so the last
                    // line meets the bottom. A single line stays at the top, which also avoids
                    // dividing by zero.
                    dy = k > 1 ? static_cast<float>(i) * free / static_cast<float>(k - 1) : 0;
                    break;
                case VerticalAlign::Top: break;
            }
            LaidOutLine& line = *in_column[i];
            line.baseline += dy;
            // Glyphs and decorations carry their own y, so they must move by the same amount as
            // the baseline or they would part from the line.
            for (LineRun& run : line.runs) {
                for (PositionedGlyph& g : run.glyphs) g.y += dy;
            }
            for (Decoration& d : line.decorations) d.y += dy;
        }
    }
}

}  // namespace text_engine
