#pragma once
// Shaping and measuring the UI's text. The platform shapes (with the fonts fontconfig
// resolves); lines carry the platform's shaped glyphs, which only its painter reads.
// Text is UTF-8 and positions in it are byte offsets on character boundaries.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/text/text_style.hpp"

namespace gui {

// The platform's shaped glyphs of a line; defined by the platform.
struct LineGlyphs;

struct ShapedLine {
    float width = 0;
    float ascent = 0;
    float descent = 0;
    std::size_t length = 0;  // bytes of text shaped
    std::shared_ptr<const LineGlyphs> glyphs;
};

// One line of a wrapped text: the bytes [start, end) of the text.
struct TextLine {
    std::size_t start = 0;
    std::size_t end = 0;
    ShapedLine shaped;
};

class TextSystem {
public:
    virtual ~TextSystem() = default;

    // The text as one line.
    virtual ShapedLine shape_line(std::string_view text, const FontSpec& font, float size) = 0;
    // The text broken into lines no wider than `width` where it can be (at word boundaries,
    // within words where a word alone is too wide); line breaks in the text are kept.
    virtual std::vector<TextLine> wrap(std::string_view text, const FontSpec& font, float size, float width) = 0;
    // The longest start of the text that fits `width` together with "…", and the "…";
    // the text itself when it fits.
    virtual std::string elide(std::string_view text, const FontSpec& font, float size, float width) = 0;
    // Caret positions on a shaped line.
    virtual float x_for_index(const ShapedLine& line, std::size_t index) = 0;
    virtual std::size_t index_for_x(const ShapedLine& line, float x) = 0;
    // The family a name resolves to ("Menlo" gives an installed monospace family).
    virtual std::string resolve_family(const std::string& family) = 0;
};

}  // namespace gui
