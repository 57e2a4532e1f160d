#pragma once
// How an element's text looks, and the partial form in which an element overrides what it
// inherits from its parent (unset fields inherit).

#include <cstdint>
#include <optional>
#include <string>

#include "gui/color.hpp"

namespace gui {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class WhiteSpace : std::uint8_t { Normal, NoWrap };

struct FontSpec {
    std::string family;  // resolved through fontconfig where the machine lacks it ("Menlo")
    float weight = 400;  // 100 to 900
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

struct TextStyle {
    FontSpec font{"sans-serif"};
    float size = 16;
    std::optional<float> line_height;  // none: 1.25 times the size
    Hsla color = black();
    TextAlign align = TextAlign::Left;
    WhiteSpace white_space = WhiteSpace::Normal;
    bool ellipsis = false;  // a cut line ends in "…"
    std::optional<std::uint32_t> line_clamp;

    float used_line_height() const { return line_height.value_or(size * 1.25f); }
};

struct TextStyleRefinement {
    std::optional<std::string> family;
    std::optional<float> weight;
    std::optional<bool> italic;
    std::optional<float> size;
    std::optional<float> line_height;
    std::optional<Hsla> color;
    std::optional<TextAlign> align;
    std::optional<WhiteSpace> white_space;
    std::optional<bool> ellipsis;
    std::optional<std::uint32_t> line_clamp;

    void apply_to(TextStyle& s) const {
        if (family) s.font.family = *family;
        if (weight) s.font.weight = *weight;
        if (italic) s.font.italic = *italic;
        if (size) s.size = *size;
        if (line_height) s.line_height = *line_height;
        if (color) s.color = *color;
        if (align) s.align = *align;
        if (white_space) s.white_space = *white_space;
        if (ellipsis) s.ellipsis = *ellipsis;
        if (line_clamp) s.line_clamp = *line_clamp;
    }
    // Later settings win.
    void merge(const TextStyleRefinement& o) {
        if (o.family) family = o.family;
        if (o.weight) weight = o.weight;
        if (o.italic) italic = o.italic;
        if (o.size) size = o.size;
        if (o.line_height) line_height = o.line_height;
        if (o.color) color = o.color;
        if (o.align) align = o.align;
        if (o.white_space) white_space = o.white_space;
        if (o.ellipsis) ellipsis = o.ellipsis;
        if (o.line_clamp) line_clamp = o.line_clamp;
    }
};

}  // namespace gui
