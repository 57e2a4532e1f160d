#pragma once
// The payload of a text node: where the text goes, its styled paragraphs and its
// appearance. Not the composition's text-layer records.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/vector/geometry.hpp"
#include "model/vector/paint.hpp"

namespace model::vector {

struct TextFrame {
    struct Point {
        vector::Point origin;
        bool operator==(const Point&) const = default;
    };
    // Set inside `rect` in `columns` columns separated by `gutter`.
    struct Area {
        Rect rect;
        std::uint32_t columns = 1;
        double gutter = 0;
        bool operator==(const Area&) const = default;
    };
    // Set inside the outline `path`.
    struct Shape {
        BezierPath path;
        bool operator==(const Shape&) const = default;
    };
    // Set along `path` from `start_offset`; `flip` puts it on the other side.
    struct OnPath {
        BezierPath path;
        double start_offset = 0;
        bool flip = false;
        bool operator==(const OnPath&) const = default;
    };

    std::variant<Point, Area, Shape, OnPath> v;
    bool operator==(const TextFrame&) const = default;
};

enum class ParagraphAlign : std::uint8_t { Left, Center, Right, Justify };
enum class Caps : std::uint8_t { Normal, AllCaps, SmallCaps };
enum class CharPosition : std::uint8_t { Normal, Superscript, Subscript };

struct ParagraphStyle {
    ParagraphAlign align = ParagraphAlign::Left;
    double indent_left = 0;
    double indent_right = 0;
    double indent_first = 0;  // added to the first line's indent
    double space_before = 0;
    double space_after = 0;
    bool hyphenate = false;
    std::optional<std::string> named;  // the named style followed
    bool operator==(const ParagraphStyle&) const = default;
};

struct CharStyle {
    std::string family;
    std::string face;
    double size = 12;
    std::optional<double> leading;  // none: automatic
    double tracking = 0;
    double baseline_shift = 0;
    float horizontal_scale = 1;
    float vertical_scale = 1;
    Caps caps = Caps::Normal;
    CharPosition position = CharPosition::Normal;
    bool underline = false;
    bool strikethrough = false;
    bool ligatures = true;
    std::optional<Paint> fill;  // none: no fill of the run's own
    std::optional<std::string> named;
    bool operator==(const CharStyle&) const = default;
};

struct TextRun {
    std::string text;
    CharStyle style;
    bool operator==(const TextRun&) const = default;
};

struct Paragraph {
    ParagraphStyle style;
    std::vector<TextRun> runs;
    bool operator==(const Paragraph&) const = default;
};

struct TextObject {
    TextFrame frame;
    std::vector<Paragraph> paragraphs;  // in reading order
    bool vertical = false;
    Appearance appearance;
    bool operator==(const TextObject&) const = default;
};

}  // namespace model::vector
