/*
 * Turns a text block into one placed picture. The text is split at newlines, each line becomes one
 * laid-out paragraph, the glyph outlines still to be shown are gathered into a single path, and
 * that path is rasterised and painted in linear order: background, outline, fill. Lines and
 * paragraphs share their index, which is how a laid-out glyph finds its way back to its character
 * number. Layout sees the whole text and hiding comes afterwards, so text revealed character by
 * character doesn't reflow.
 */
#include "compositor/text_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "compositor/mask_paths.hpp"
#include "draw/raster_scale.hpp"
#include "platform/geometry/segment.hpp"
#include "platform/parallel_rows.hpp"
#include "platform/saturate.hpp"
#include "platform/utf8.hpp"
#include "text-engine/glyph_drawing.hpp"
#include "text-engine/layout.hpp"

namespace compositor {

std::unique_ptr<TextBlock> clone_text_block(const TextBlock& block) { return std::make_unique<TextBlock>(block); }

namespace {

namespace geo = platform::geometry;

constexpr double kPi = 3.14159265358979323846;

// One source line with the character index of each of its bytes (a byte inside a
// character has that character's index) and the characters before the line.
struct SourceLine {
    std::string_view text;
    std::vector<std::uint64_t> char_at;  // by byte offset, plus one entry for the end
    std::uint64_t chars_before = 0;
};

// Newlines belong to no line and aren't counted. There is always at least one line, and a trailing
// newline yields an empty last one: "ab\n" gives "ab" and "", the second with chars_before 2.
std::vector<SourceLine> split_lines(std::string_view text) {
    std::vector<SourceLine> lines;
    std::uint64_t chars = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        SourceLine line{text.substr(start, end - start), {}, chars};
        line.char_at.reserve(line.text.size() + 1);
        std::uint64_t index = 0;
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            // Only a byte that starts a character advances the index, so "aé" (three bytes) gets
            // 0, 1, 1 and then 2 for the end. The first byte is index 0 whatever it is.
            if (i > 0 && !platform::is_utf8_continuation(line.text[i])) ++index;
            line.char_at.push_back(index);
        }
        const std::uint64_t count = line.text.empty() ? 0 : index + 1;
        line.char_at.push_back(count);
        chars += count;
        lines.push_back(std::move(line));
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

// Returns exactly one paragraph per source line, empty ones included and in the same order;
// visible_outlines relies on this when it uses a paragraph number as an index into the lines.
std::vector<text_engine::TextParagraph> runs_of(const TextBlock& block, const std::vector<SourceLine>& lines) {
    std::vector<text_engine::TextParagraph> runs;
    runs.reserve(lines.size());
    for (const SourceLine& line : lines) {
        text_engine::TextParagraph p;
        p.text = std::string(line.text);
        text_engine::StyleSpan span;
        span.family = block.family;
        span.weight = block.weight;
        span.width = 100;
        span.style = block.italic ? 1 : 0;
        span.size = block.size;
        span.tracking = block.tracking;
        // The span ends at a byte offset, not a character count, so the one style covers the whole
        // line.
        span.end = p.text.size();
        p.spans.push_back(std::move(span));
        if (block.leading) {
            p.line_height_kind = 1;
            p.line_height = *block.leading;
        } else {
            p.line_height_kind = 0;
            p.line_height = 1.2f;
        }
        const auto align = static_cast<std::uint8_t>(block.align);
        // Without a box there is no width to align within, so every line gets the same value and
        // line_offset does the aligning afterwards.
        p.align = static_cast<text_engine::ParagraphAlign>(block.box_width ? 4 + align : 4);
        runs.push_back(std::move(p));
    }
    return runs;
}

// Without a box the lines hang from x = 0 and are moved by their own glyph extent.
double line_offset(const text_engine::LaidOutLine& line, model::scene::Align align) {
    if (align == model::scene::Align::Left) return 0;
    double lo = std::numeric_limits<double>::infinity(), hi = -std::numeric_limits<double>::infinity();
    for (const text_engine::LineRun& run : line.runs) {
        for (const text_engine::PositionedGlyph& g : run.glyphs) {
            lo = std::min(lo, double(g.x));
            hi = std::max(hi, double(g.x) + g.advance);
        }
    }
    // With no glyphs the bounds stay infinite and crossed, which would make the width infinite;
    // such a line counts as 0 wide.
    const double w = lo <= hi ? hi - lo : 0;
    return align == model::scene::Align::Right ? -w : -w / 2;
}

void append_text_path(geo::Path& out, const text_engine::Path& elements) {
    const auto p = [](const text_engine::Point& q) { return geo::Point{q.x, q.y}; };
    for (const text_engine::PathElement& e : elements) {
        switch (e.kind) {
            case text_engine::PathKind::MoveTo: out.push_back(geo::MoveTo{p(e.points[0])}); break;
            case text_engine::PathKind::LineTo: out.push_back(geo::LineTo{p(e.points[0])}); break;
            case text_engine::PathKind::QuadTo: out.push_back(geo::QuadTo{p(e.points[0]), p(e.points[1])}); break;
            case text_engine::PathKind::CubicTo:
                out.push_back(geo::CurveTo{p(e.points[0]), p(e.points[1]), p(e.points[2])});
                break;
            case text_engine::PathKind::Close: out.push_back(geo::ClosePath{}); break;
        }
    }
}

// The outlines of the glyphs that are shown, in layer units.
BezierPath visible_outlines(const TextBlock& block, const std::vector<SourceLine>& lines,
                            const text_engine::TextLayout& layout) {
    BezierPath path;
    for (const text_engine::LaidOutLine& line : layout.lines) {
        if (line.paragraph >= lines.size()) continue;
        const SourceLine& source = lines[line.paragraph];
        const double offset = block.box_width ? 0 : line_offset(line, block.align);
        for (const text_engine::LineRun& run : line.runs) {
            if (!run.instance) continue;
            const text_engine::FaceInstance& face = *run.instance;
            // Layer units per font unit: size 16 in a face of 1000 units per em gives 0.016. Font
            // outlines have y upwards and the layer has it downwards, hence the negated u in the
            // transform; a point 700 units up lands 11.2 above the baseline.
            const double u = double(run.size) / face.units_per_em;
            const double k = face.oblique == 1 ? std::tan(double(face.oblique_angle) * kPi / 180) : 0;
            for (const text_engine::PositionedGlyph& g : run.glyphs) {
                // The cluster is a byte offset into the line. Capping it at the line's length
                // lands on the extra end entry of char_at instead of beyond the table.
                const std::size_t byte = std::min<std::uint64_t>(g.cluster, source.text.size());
                // Characters are numbered across the whole block. With "ab\ncd" and visible_chars
                // 3, c is number 2 + 0 and is drawn, while d is 2 + 1 and is left out.
                if (source.chars_before + source.char_at[byte] >= block.visible_chars) continue;
                const text_engine::Affine transform{double(run.scale_x) * u, 0,          -k * u, -u,
                                                    double(g.x) + offset,    double(g.y)};
                text_engine::GlyphPathPen pen(transform);
                if (text_engine::draw_glyph_outline(face, g.glyph_id, pen))
                    append_text_path(path.elements, pen.elements());
            }
        }
    }
    return path;
}

// Coverage-weighted colour laid over the picture, rows in parallel; a coverage of
// another size changes nothing.
void paint_over(FloatImage& picture, const FloatImage* coverage, const Rgba& color) {
    if (coverage && coverage->samples.size() != picture.pixels()) return;
    const std::size_t width = picture.width;
    platform::parallel_rows(picture.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first * width; i < last * width; ++i) {
            const float c = coverage ? coverage->samples[i] : 1.0f;
            if (!(c > 0)) continue;
            float* dst = &picture.samples[i * 4];
            const float src[4] = {c * color.r, c * color.g, c * color.b, c * color.a};
            // Source over destination: opaque red at coverage 0.5 on opaque white gives 0.5 + 1 ×
            // 0.5 = 1 in red, 0.5 in green and blue, and alpha 1.
            for (int ch = 0; ch < 4; ++ch) dst[ch] = src[ch] + dst[ch] * (1 - src[3]);
        }
    });
}

// Whole pixels covering a length; a rounding step past the largest side is taken back.
std::uint64_t pixel_count(double v) { return std::min<std::uint32_t>(platform::saturate_u32(std::ceil(v)), 16384); }

}  // namespace

// Gives nothing when no visible glyph has an outline, even if the block has a background, because
// the picture's size comes from the visible outlines alone.
std::optional<PlacedPicture> draw_text_node(const TextBlock& block, text_engine::FontContext& fonts, double scale) {
    const std::vector<SourceLine> lines = split_lines(block.text);
    const std::vector<text_engine::TextParagraph> runs = runs_of(block, lines);
    const text_engine::HyphenationContext& hyphenation = text_engine::shared_hyphenation_context();
    text_engine::TextLayout layout;
    if (block.box_width) {
        text_engine::TextFrame frame;
        frame.shape = text_engine::FrameRect{0, 0, std::max(*block.box_width, 1.0), 1000000};
        frame.inset = 0;
        frame.column_count = 1;
        frame.column_gap = 12;
        layout = text_engine::layout_runs(runs, frame, fonts, hyphenation);
    } else {
        layout = text_engine::layout_text(runs, fonts, hyphenation);
    }

    const BezierPath path = visible_outlines(block, lines, layout);
    const std::optional<geo::Rect> bounds = geo::exact_bounds(path.elements);
    if (!bounds) return std::nullopt;

    // Half the stroke lies outside the glyph edge, so only half its width is needed as room; the
    // background's width is added on top. An outline of 4 and a background of 10 pad by 12.
    double pad = block.outline && block.outline->width > 0 ? double(block.outline->width) * 0.5 : 0;
    if (block.background) pad += block.background->width;
    // The origin is snapped to whole layer units and one spare unit is kept at the far side:
    // bounds of 10.3 to 50.6 without padding start at 10 and are 51 + 1 - 10 = 42 wide.
    const double lo_x = std::floor(bounds->x0 - pad), lo_y = std::floor(bounds->y0 - pad);
    const double size_x = std::ceil(bounds->x1 + pad) + 1 - lo_x, size_y = std::ceil(bounds->y1 + pad) + 1 - lo_y;

    const double s = limit_raster_scale(size_x, size_y, scale);
    const std::uint64_t w = pixel_count(size_x * s), h = pixel_count(size_y * s);
    if (w == 0 || h == 0) return std::nullopt;

    FloatImage picture = pictures::new_float_image(w, h, 4, 0.0f);
    if (block.background) paint_over(picture, nullptr, block.background->color);
    // Moves the origin to pixel 0 and scales: with lo_x 10 and s 2, layer x 15 falls on pixel 10.
    const BezierPath pixels = model::vector::apply(Affine{s, 0, 0, s, -s * lo_x, -s * lo_y}, path);
    if (block.outline && block.outline->width > 0) {
        const FloatImage outline = stroke_path_coverage(w, h, pixels, double(block.outline->width) * s);
        paint_over(picture, &outline, block.outline->color);
    }
    // Painted after the outline, so the fill covers the inner half of the stroke.
    const FloatImage fill = fill_path_coverage(w, h, pixels, Affine{}, 0);
    paint_over(picture, &fill, block.fill);
    // The scale returned may be lower than the one asked for, so placement has to use s: 10000
    // units wide at scale 2 comes back at 1.6384.
    return PlacedPicture{SharedImage(std::move(picture)), lo_x, lo_y, s};
}

}  // namespace compositor
