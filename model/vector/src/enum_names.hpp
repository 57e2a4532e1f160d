/*
 * Maps the enumerations of the vector model to the spelling used in diagnostic texts. Each
 * enumeration has a constant table of names and an enum_name overload that passes the table and
 * the value to name_or_unknown; the overload is chosen by the argument's type, so callers need not
 * know the table. The tables must follow their enumerations: a change in the order or number of
 * enumerators needs the same change here. The names are separate from those in the canonical JSON,
 * where ColorBurn is written as "color-burn".
 */
#pragma once
// The variant names of the vector enumerations, in declaration order.

#include <array>
#include <cstddef>
#include <string_view>

#include "model/diagnostic.hpp"
#include "model/vector/document.hpp"

namespace model::vector {

namespace enum_tables {

// The array size is written out, so one name too many does not compile, but one too few does: the
// last entry would then be an empty view. Raise the size and add the name together.
inline constexpr std::array<std::string_view, 16> kMixMode = {
    "Normal",    "Darken",    "Multiply",   "ColorBurn", "Lighten", "Screen",     "ColorDodge", "Overlay",
    "SoftLight", "HardLight", "Difference", "Exclusion", "Hue",     "Saturation", "Color",      "Luminosity"};
inline constexpr std::array<std::string_view, 2> kFillRule = {"NonZero", "EvenOdd"};
// Some names occur in several tables, such as "Round" here, in kLineCap and in kLineJoin, so a
// name identifies a value only along with its field.
inline constexpr std::array<std::string_view, 3> kCornerKind = {"Round", "InvertedRound", "Chamfer"};
inline constexpr std::array<std::string_view, 2> kGradientKind = {"Linear", "Radial"};
inline constexpr std::array<std::string_view, 3> kExtend = {"Pad", "Repeat", "Reflect"};
inline constexpr std::array<std::string_view, 3> kLineCap = {"Butt", "Round", "Square"};
inline constexpr std::array<std::string_view, 3> kLineJoin = {"Miter", "Round", "Bevel"};
inline constexpr std::array<std::string_view, 3> kStrokeAlign = {"Center", "Inside", "Outside"};
inline constexpr std::array<std::string_view, 6> kArrowKind = {"Triangle", "Open", "Circle",
                                                               "Square",   "Bar",  "Diamond"};
inline constexpr std::array<std::string_view, 4> kParagraphAlign = {"Left", "Center", "Right", "Justify"};
inline constexpr std::array<std::string_view, 3> kCaps = {"Normal", "AllCaps", "SmallCaps"};
inline constexpr std::array<std::string_view, 3> kCharPosition = {"Normal", "Superscript", "Subscript"};

}  // namespace enum_tables

// The returned view points into a table with static storage, or to whatever name_or_unknown gives
// for a value outside it; diagnostic_text copies it into a string.
inline std::string_view enum_name(MixMode v) { return name_or_unknown(enum_tables::kMixMode, v); }
inline std::string_view enum_name(FillRule v) { return name_or_unknown(enum_tables::kFillRule, v); }
inline std::string_view enum_name(CornerKind v) { return name_or_unknown(enum_tables::kCornerKind, v); }
inline std::string_view enum_name(GradientKind v) { return name_or_unknown(enum_tables::kGradientKind, v); }
inline std::string_view enum_name(Extend v) { return name_or_unknown(enum_tables::kExtend, v); }
inline std::string_view enum_name(LineCap v) { return name_or_unknown(enum_tables::kLineCap, v); }
inline std::string_view enum_name(LineJoin v) { return name_or_unknown(enum_tables::kLineJoin, v); }
inline std::string_view enum_name(StrokeAlign v) { return name_or_unknown(enum_tables::kStrokeAlign, v); }
inline std::string_view enum_name(ArrowKind v) { return name_or_unknown(enum_tables::kArrowKind, v); }
inline std::string_view enum_name(ParagraphAlign v) { return name_or_unknown(enum_tables::kParagraphAlign, v); }
inline std::string_view enum_name(Caps v) { return name_or_unknown(enum_tables::kCaps, v); }
inline std::string_view enum_name(CharPosition v) { return name_or_unknown(enum_tables::kCharPosition, v); }

}  // namespace model::vector
