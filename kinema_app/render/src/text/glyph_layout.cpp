/*
 * Sets a text with the text engine and returns its glyphs as outlines with their place in the
 * text. prepared_text comes first: it bounds the length, applies capitals and guarantees
 * well-formed UTF-8, which character_table relies on. lay_out_glyphs then splits the text at
 * newlines, has the engine lay out the pieces, and joins each glyph back to its character and word
 * through the byte offset the engine reports. Line numbers come from the layout, so a wrapped
 * paragraph spans several.
 */
#include "text/glyph_layout.hpp"

#include <algorithm>
#include <cmath>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/utf8.hpp"

#include "platform/white_space.hpp"
#include "text-engine/glyph_drawing.hpp"
#include "text-engine/layout.hpp"

namespace render {
namespace {

namespace geo = platform::geometry;

// A glyph with this id gets an empty outline but keeps its entry in the result.
constexpr std::uint32_t kPlaceholderGlyph = 0xFFFFFFFF;

icu::UnicodeString first_characters(icu::UnicodeString s) {
    // Counts code points rather than UTF-16 units, so a surrogate pair is not split. For a shorter
    // text it stops at the end and nothing is cut.
    const int32_t end = s.moveIndex32(0, static_cast<int32_t>(kMaxTextCharacters));
    s.truncate(end);
    return s;
}

// Per byte of a paragraph, the text-wide index of the character it belongs to; and per
// character whether it is whitespace.
struct CharacterTable {
    std::vector<std::vector<std::uint64_t>> at_byte;  // one list per paragraph
    std::vector<bool> whitespace;
    // Per character, the index of its word, counted through the whole text.
    std::vector<std::uint64_t> word;
};

// Newlines are not part of the paragraphs and get no index. For "a b" and "c" the characters are 0
// to 3 and their words 0, 0, 1, 1: c follows b without whitespace between them, so it stays in
// word 1.
CharacterTable character_table(const std::vector<std::string>& paragraphs) {
    CharacterTable table;
    for (const std::string& p : paragraphs) {
        std::vector<std::uint64_t>& at = table.at_byte.emplace_back(p.size());
        // The text is well-formed: it went through the prepared-text conversion.
        for (std::size_t i = 0; i < p.size();) {
            const platform::Utf8Char c = platform::decode_utf8(p, i);
            const auto first = at.begin() + static_cast<std::ptrdiff_t>(i);
            // The size before the push below is this character's index. A two-byte character
            // writes it to both of its bytes, so an offset into either finds it.
            std::fill(first, first + static_cast<std::ptrdiff_t>(c.length), table.whitespace.size());
            table.whitespace.push_back(platform::is_white_space(c.value));
            i += c.length;
        }
    }
    // Whitespace belongs to the word before it; words run on across paragraphs.
    std::int64_t word = -1;
    bool after_space = true;
    for (const bool space : table.whitespace) {
        if (!space && after_space) ++word;
        // Whitespace at the very start has no word before it and is counted with word 0.
        table.word.push_back(static_cast<std::uint64_t>(std::max<std::int64_t>(word, 0)));
        after_space = space;
    }
    return table;
}

text_engine::TextParagraph paragraph(const std::string& content, const TextSettings& s) {
    text_engine::TextParagraph p;
    p.text = content;
    if (s.leading) {
        p.line_height_kind = 1;
        p.line_height = static_cast<float>(*s.leading);
    }
    // Alignment is left to the engine just for boxed text; point text is moved by line_shift
    // instead.
    if (s.box_width) {
        p.align = s.align == model::TextAlign::Center  ? text_engine::ParagraphAlign::Center
                  : s.align == model::TextAlign::Right ? text_engine::ParagraphAlign::Right
                                                       : text_engine::ParagraphAlign::Left;
    }
    text_engine::StyleSpan span;
    span.family = s.family;
    span.weight = s.weight;
    span.width = 100;
    span.style = s.italic ? 1 : 0;
    span.size = static_cast<float>(s.size);
    span.tracking = static_cast<float>(s.tracking);
    span.language = "en";
    // One style span reaches to the end of the paragraph, measured in bytes.
    span.end = content.size();
    p.spans.push_back(std::move(span));
    return p;
}

// Point text is hung on x = 0 by its alignment.
double line_shift(const text_engine::LaidOutLine& line, const TextSettings& s) {
    if (s.box_width || s.align == model::TextAlign::Left) return 0;
    // The extent runs from the leftmost glyph origin to the furthest advance. A line covering 0 to
    // 80 is shifted by −40 when centred and by −80 when right-aligned.
    double lo = INFINITY, hi = -INFINITY;
    for (const text_engine::LineRun& run : line.runs) {
        for (const text_engine::PositionedGlyph& g : run.glyphs) {
            lo = std::min(lo, static_cast<double>(g.x));
            hi = std::max(hi, static_cast<double>(g.x) + g.advance);
        }
    }
    // Without glyphs lo and hi keep their infinities, and their difference must not reach the
    // positions.
    if (!(hi >= lo)) return 0;
    return s.align == model::TextAlign::Center ? -(hi - lo) / 2 : -(hi - lo);
}

geo::Path to_path(const text_engine::Path& elements) {
    geo::Path out;
    out.reserve(elements.size());
    for (const text_engine::PathElement& e : elements) {
        const auto p = [&](std::size_t i) { return geo::Point{e.points[i].x, e.points[i].y}; };
        switch (e.kind) {
            case text_engine::PathKind::MoveTo: out.emplace_back(geo::MoveTo{p(0)}); break;
            case text_engine::PathKind::LineTo: out.emplace_back(geo::LineTo{p(0)}); break;
            case text_engine::PathKind::QuadTo: out.emplace_back(geo::QuadTo{p(0), p(1)}); break;
            case text_engine::PathKind::CubicTo: out.emplace_back(geo::CurveTo{p(0), p(1), p(2)}); break;
            case text_engine::PathKind::Close: out.emplace_back(geo::ClosePath{}); break;
        }
    }
    return out;
}

geo::Path glyph_outline(const text_engine::LineRun& run, const text_engine::PositionedGlyph& g, double x, double y) {
    if (g.glyph_id == kPlaceholderGlyph || !run.instance) return {};
    const text_engine::FaceInstance& face = *run.instance;
    // Font units to pixels: size 20 at 1000 units per em gives 0.02.
    const double s = run.size / face.units_per_em;
    const double slant = face.oblique == 1 ? std::tan(face.oblique_angle * M_PI / 180) : 0;
    // Font outlines have y pointing up and the layer has it pointing down, hence −s. The glyph's
    // origin lands on (x, y), and a negative oblique_angle leans the top to the right. scale_x
    // stretches the width alone.
    text_engine::GlyphPathPen pen(text_engine::Affine{s * run.scale_x, 0, -slant * s, -s, x, y});
    if (!text_engine::draw_glyph_outline(face, g.glyph_id, pen)) return {};
    return to_path(pen.elements());
}

}  // namespace

std::optional<std::string> prepared_text(std::string_view text, bool all_caps) {
    icu::UnicodeString s = first_characters(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))));
    // Capitals can be longer than their source, as ß becomes SS, so the limit is applied a second
    // time. The root locale keeps the result independent of the system's language.
    if (all_caps) s = first_characters(s.toUpper(icu::Locale::getRoot()));
    bool blank = true;
    // Steps by code points and stops at the first one that is not whitespace. An empty text never
    // enters the loop and counts as blank.
    for (int32_t i = 0; i < s.length() && blank; i = s.moveIndex32(i, 1))
        blank = platform::is_white_space(static_cast<char32_t>(s.char32At(i)));
    if (blank) return std::nullopt;
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::vector<PlacedGlyph> lay_out_glyphs(const std::string& content, const TextSettings& settings,
                                        text_engine::FontContext& fonts) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = content.find('\n'); at != std::string::npos; at = content.find('\n', from)) {
        pieces.push_back(content.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last newline is a piece even when empty, so there is at least one, and
    // "a\n\nb" gives three with an empty middle.
    pieces.push_back(content.substr(from));
    std::vector<text_engine::TextParagraph> paragraphs;
    paragraphs.reserve(pieces.size());
    for (const std::string& p : pieces) paragraphs.push_back(paragraph(p, settings));

    const text_engine::HyphenationContext& hyphenation = text_engine::shared_hyphenation_context();
    text_engine::TextLayout layout;
    if (settings.box_width) {
        text_engine::TextFrame frame;
        // Boxed text wraps at the width, held to at least 1, in a frame tall enough to leave the
        // height practically open.
        frame.shape = text_engine::FrameRect{0, 0, std::max(*settings.box_width, 1.0), 1000000};
        layout = text_engine::layout_runs(paragraphs, frame, fonts, hyphenation);
    } else {
        layout = text_engine::layout_text(paragraphs, fonts, hyphenation);
    }

    // Built from the same pieces in the same order as the paragraphs, so that line.paragraph
    // indexes both.
    const CharacterTable table = character_table(pieces);
    std::vector<PlacedGlyph> glyphs;
    for (std::size_t line_index = 0; line_index < layout.lines.size(); ++line_index) {
        const text_engine::LaidOutLine& line = layout.lines[line_index];
        if (line.paragraph >= table.at_byte.size()) continue;
        const std::vector<std::uint64_t>& at_byte = table.at_byte[line.paragraph];
        const double shift = line_shift(line, settings);
        for (const text_engine::LineRun& run : line.runs) {
            for (const text_engine::PositionedGlyph& g : run.glyphs) {
                // Must precede the lookup: with no bytes, size() − 1 would wrap round to a huge
                // index.
                if (at_byte.empty()) continue;
                // The cluster is a byte offset within the paragraph. One at or past the end is
                // taken as the last byte, so cluster 5 of 5 bytes reads entry 4.
                const std::uint64_t character = at_byte[std::min<std::uint64_t>(g.cluster, at_byte.size() - 1)];
                const double x = g.x + shift, y = g.y;
                // Glyphs without an outline, such as spaces, are kept too, since selectors count
                // them and their tracking moves later glyphs. With x = 10 and an advance of 8 the
                // anchor is at 14.
                glyphs.push_back(
                    PlacedGlyph{glyph_outline(run, g, x, y),
                                {x + g.advance / 2.0, y},
                                GlyphUnits{character, table.word[character], line_index, table.whitespace[character]}});
            }
        }
    }
    return glyphs;
}

}  // namespace render
