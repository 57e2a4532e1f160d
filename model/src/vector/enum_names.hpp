/*
 * Turns a vector enumeration value into its name. Every enum_name overload hands its type's table
 * to pick, which uses the numeric value as an index and answers "?" past the end. The returned
 * views point at string literals, so they stay valid for the whole run. Only position ties a table
 * to its enumeration: a variant inserted or moved there needs the same change here, or the names
 * shift without a compile error.
 */
#pragma once
// The variant names of the vector enumerations, in declaration order.

#include <array>
#include <cstddef>
#include <string_view>

#include "model/vector/document.hpp"

namespace model::vector {

namespace enum_tables {

// Value 3 gives "ColorBurn". The size is written out, so an entry too many fails to compile, while
// one too few leaves an empty view at the end, which pick returns instead of "?".
inline constexpr std::array<std::string_view, 16> kMixMode = {
    "Normal", "Darken", "Multiply", "ColorBurn", "Lighten", "Screen", "ColorDodge", "Overlay",
    "SoftLight", "HardLight", "Difference", "Exclusion", "Hue", "Saturation", "Color", "Luminosity"};
inline constexpr std::array<std::string_view, 2> kFillRule = {"NonZero", "EvenOdd"};
inline constexpr std::array<std::string_view, 3> kCornerKind = {"Round", "InvertedRound", "Chamfer"};
inline constexpr std::array<std::string_view, 2> kGradientKind = {"Linear", "Radial"};
inline constexpr std::array<std::string_view, 3> kExtend = {"Pad", "Repeat", "Reflect"};
inline constexpr std::array<std::string_view, 3> kLineCap = {"Butt", "Round", "Square"};
inline constexpr std::array<std::string_view, 3> kLineJoin = {"Miter", "Round", "Bevel"};
inline constexpr std::array<std::string_view, 3> kStrokeAlign = {"Center", "Inside", "Outside"};
inline constexpr std::array<std::string_view, 6> kArrowKind = {"Triangle", "Open", "Circle",
                                                               "Square", "Bar", "Diamond"};
inline constexpr std::array<std::string_view, 4> kParagraphAlign = {"Left", "Center", "Right", "Justify"};
inline constexpr std::array<std::string_view, 3> kCaps = {"Normal", "AllCaps", "SmallCaps"};
// "Normal" also stands in kCaps and kMixMode, so a name alone does not tell which enumeration it
// came from.
inline constexpr std::array<std::string_view, 3> kCharPosition = {"Normal", "Superscript", "Subscript"};

template <std::size_t N, class E>
std::string_view pick(const std::array<std::string_view, N>& names, E v) {
    // A negative value turns into a huge index here, so the one comparison below covers both ends
    // of the range.
    const auto i = static_cast<std::size_t>(v);
    // With the two names of kFillRule, value 1 gives "EvenOdd" and value 2 gives "?".
    return i < N ? names[i] : std::string_view("?");
}

}  // namespace enum_tables

// The argument's type selects the table, so callers cannot pair a value with another enumeration's
// names.
inline std::string_view enum_name(MixMode v) { return enum_tables::pick(enum_tables::kMixMode, v); }
inline std::string_view enum_name(FillRule v) { return enum_tables::pick(enum_tables::kFillRule, v); }
inline std::string_view enum_name(CornerKind v) { return enum_tables::pick(enum_tables::kCornerKind, v); }
inline std::string_view enum_name(GradientKind v) { return enum_tables::pick(enum_tables::kGradientKind, v); }
inline std::string_view enum_name(Extend v) { return enum_tables::pick(enum_tables::kExtend, v); }
inline std::string_view enum_name(LineCap v) { return enum_tables::pick(enum_tables::kLineCap, v); }
inline std::string_view enum_name(LineJoin v) { return enum_tables::pick(enum_tables::kLineJoin, v); }
inline std::string_view enum_name(StrokeAlign v) { return enum_tables::pick(enum_tables::kStrokeAlign, v); }
inline std::string_view enum_name(ArrowKind v) { return enum_tables::pick(enum_tables::kArrowKind, v); }
inline std::string_view enum_name(ParagraphAlign v) { return enum_tables::pick(enum_tables::kParagraphAlign, v); }
inline std::string_view enum_name(Caps v) { return enum_tables::pick(enum_tables::kCaps, v); }
inline std::string_view enum_name(CharPosition v) { return enum_tables::pick(enum_tables::kCharPosition, v); }

}  // namespace model::vector
