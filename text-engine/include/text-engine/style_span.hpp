#pragma once
// The character-level settings of a stretch of a paragraph's text. A paragraph holds its
// spans in text order; span i covers the bytes from the end of span i - 1 (0 for the
// first) to its own `end`. Numbers are not range-checked here: the run layout clamps them
// when a paragraph is laid out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text_engine {

// An OpenType tag from its four characters, the first in the high byte.
constexpr std::uint32_t font_tag(const char (&name)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

struct FontFeature {
    std::uint32_t tag = 0;
    std::uint32_t value = 0;
    bool operator==(const FontFeature&) const = default;
};

// A font variation setting: axis tag and user value.
struct FontVariation {
    std::uint32_t tag = 0;
    float value = 0;
    bool operator==(const FontVariation&) const = default;  // NaN values never equal
};

// Invisible boxes of this size take the place of a span's glyphs.
struct Placeholder {
    float width = 0;
    float height = 0;
    bool operator==(const Placeholder&) const = default;
};

struct StyleSpan {
    std::string family = "Helvetica";
    std::uint16_t weight = 400;  // weight class, 400 normal, 700 bold
    std::uint16_t width = 100;  // percent of the normal width
    std::uint8_t style = 0;  // 0 normal, 1 italic
    std::vector<FontFeature> features;
    std::vector<FontVariation> variations;
    std::optional<std::string> language;  // BCP 47 tag
    std::optional<Placeholder> placeholder;
    float size = 12;  // pixels
    float tracking = 0;  // thousandths of the size
    float baseline_shift = 0;  // pixels, positive raises
    float scale_x = 1;
    float scale_y = 1;
    std::uint32_t decoration_tag = 0;  // copied into the span's underline and strike-through records
    bool ligatures = true;
    bool underline = false;
    bool strikethrough = false;
    bool no_break = false;
    bool optical_kerning = false;
    std::uint8_t position = 0;  // 0 normal, 1 superscript, 2 subscript
    std::uint8_t caps = 0;  // 0 normal, 1 all caps, 2 small caps, 3 all small caps
    std::uint64_t end = 0;  // byte offset where the span ends
};

inline constexpr std::uint8_t kCapsAll = 1;
inline constexpr std::uint8_t kCapsSmall = 2;
inline constexpr std::uint8_t kCapsAllSmall = 3;

// Every field but `end` equal; numbers compare as numbers, so a NaN never matches.
bool same_style(const StyleSpan& a, const StyleSpan& b);

// The process-wide span with the defaults above, made on first use.
const StyleSpan& default_style_span();

// Appends `piece` to `text`: the last span grows over it when its style equals `style`,
// otherwise a copy of `style` ending at the new length is appended.
void append_styled_text(std::string& text, std::vector<StyleSpan>& spans, std::string_view piece,
                        const StyleSpan& style);

}  // namespace text_engine
