#pragma once
// The entries of the text engine for the rest of the program: `layout_runs` sets the
// paragraphs of a text block into the columns of a frame; `layout_text` lays point text out
// unwrapped and hangs it on its anchor. Both run on the caller's thread and use the
// `FontContext` exclusively for the call (its caches grow). Coordinates are pixels, x to the
// right, y downward; text positions are byte offsets into a paragraph's UTF-8 text. Nothing
// is reported as an error: bad numbers are clamped and text that does not fit is reported as
// the layout's overflow.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "text-engine/face_instance.hpp"
#include "text-engine/font_context.hpp"
#include "text-engine/frame.hpp"
#include "text-engine/hyphenation.hpp"
#include "text-engine/paragraph.hpp"

namespace text_engine {

struct PositionedGlyph {
    std::uint64_t cluster = 0;  // byte offset of the glyph's cluster in the paragraph text
    std::uint32_t glyph_id = 0;  // 0xFFFFFFFF: an invisible placeholder box
    float x = 0;  // absolute origin
    float y = 0;
    float advance = 0;
};

// The glyphs of one shaped run on one line, in visual order.
struct LineRun {
    std::vector<PositionedGlyph> glyphs;
    std::shared_ptr<const FaceInstance> instance;
    std::uint64_t span_index = 0;
    float size = 0;  // font size in pixels
    float scale_x = 1;  // horizontal glyph scale
    std::uint32_t decoration_tag = 0;
    bool rtl = false;
};

// One caret or selection position.
struct CaretStop {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    float x0 = 0;
    float x1 = 0;
    bool rtl = false;
};

enum class DecorationKind : std::uint8_t { Underline = 0, Strikethrough = 1 };

struct Decoration {
    float x0 = 0;
    float x1 = 0;
    float y = 0;  // the stroke's centre line
    float thickness = 0;
    std::uint32_t decoration_tag = 0;
    DecorationKind kind = DecorationKind::Underline;
};

// Which frame and column a line lies in.
struct FrameTag {
    std::uint32_t frame = 0;
    std::uint32_t column = 0;
    bool operator==(const FrameTag&) const = default;
};

struct LaidOutLine {
    std::vector<LineRun> runs;
    std::vector<CaretStop> carets;
    std::vector<Decoration> decorations;
    std::uint64_t paragraph = 0;
    std::uint64_t start = 0;  // the line's content range in the paragraph text
    std::uint64_t end = 0;
    std::uint64_t next = 0;  // where the next line's content starts
    FrameTag frame_tag;
    float left = 0;  // the slot's left edge and width
    float width = 0;
    float baseline = 0;
    float ascent = 0;
    float descent = 0;
    float ratio = 0;  // adjustment ratio applied; 0 when not justified
    bool hyphenated = false;
    bool rtl = false;
};

// Where text continues: a y inside the current column (absent: its top, nothing placed
// there yet), the column, and the spacing carried from the previous paragraph. A column
// equal to the number of columns means none is left.
struct LayoutCursor {
    std::optional<float> y;
    std::size_t column = 0;
    float spacing = 0;
};

struct TextPosition {
    std::size_t paragraph = 0;
    std::uint64_t offset = 0;
    bool operator==(const TextPosition&) const = default;
};

struct FrameExtent {
    std::size_t first_line = 0;
    std::size_t end_line = 0;  // one past the frame's last line
    float bottom = 0;  // lowest line bottom, at least 0
};

struct TextLayout {
    std::optional<TextPosition> overflow;  // where text stopped fitting
    std::vector<LaidOutLine> lines;  // in reading order
    std::vector<FrameExtent> frames;  // one per frame
    std::vector<LayoutCursor> paragraph_starts;
    LayoutCursor end;
};

// Lays `paragraphs` (at least one) out into `frame` from `start`.
TextLayout layout_runs(std::span<const TextParagraph> paragraphs, const TextFrame& frame, FontContext& fonts,
                       const HyphenationContext& hyphenation, const LayoutCursor& start = {});

// Point text: every paragraph unwrapped and without automatic hyphenation, the first
// baseline at y = 0, left-aligned lines starting at x = 0, centred ones centred on it,
// right-aligned ones ending there.
TextLayout layout_text(std::span<const TextParagraph> paragraphs, FontContext& fonts,
                       const HyphenationContext& hyphenation);

}  // namespace text_engine
