/*
 * Turns enumeration codes into words by array position, and words back into codes by searching the
 * matching table. The position is the only link to the enumeration, so inserting or reordering a
 * word shifts the meaning of those after it. Array lengths come from the lists themselves, so a
 * new enumerator without a word is not caught here and would index past the end.
 */
#pragma once
// The stored words of the document's enumerations and kinds, in code order: the word at
// index i names the value whose code is i.

#include <string_view>

#include "model/blend_mode.hpp"

namespace model {

inline constexpr std::string_view kAssetKindNames[] = {"image", "video", "audio"};

// Index 0 is "none", matching LabelColor::None, so the first real colour, lavender, has code 1.
inline constexpr std::string_view kLabelColorNames[] = {"none", "lavender", "red",    "yellow", "aqua",
                                                        "pink", "green",    "orange", "gray"};

inline constexpr std::string_view kMatteModeNames[] = {"alpha", "alpha-inverted", "luma", "luma-inverted"};

// A default Mask has mode Add, code 1, which gives "add" here.
inline constexpr std::string_view kMaskModeNames[] = {"none", "add", "subtract", "intersect", "difference"};

// These codes are separate from the asset kinds: "image" is 1 here but 0 in kAssetKindNames.
inline constexpr std::string_view kContentKindNames[] = {"solid", "image", "video",      "audio",  "precomp", "shape",
                                                         "text",  "null",  "adjustment", "camera", "light"};

inline constexpr std::string_view kLightKindNames[] = {"ambient", "parallel", "point", "spot"};

inline constexpr std::string_view kTextAlignNames[] = {"left", "center", "right"};

inline constexpr std::string_view kSelectorBasisNames[] = {"characters", "characters-without-spaces", "words", "lines"};

inline constexpr std::string_view kSelectorShapeNames[] = {"square",   "ramp-up", "ramp-down",
                                                           "triangle", "round",   "smooth"};

inline constexpr std::string_view kPaintKindNames[] = {"solid", "gradient"};

inline constexpr std::string_view kGradientKindNames[] = {"linear", "radial"};

inline constexpr std::string_view kFillRuleNames[] = {"non-zero", "even-odd"};

inline constexpr std::string_view kLineCapNames[] = {"butt", "round", "square"};

// "round" also appears in kLineCapNames and kSelectorShapeNames, so a word has a meaning only
// together with its table.
inline constexpr std::string_view kLineJoinNames[] = {"miter", "round", "bevel"};

// Counted row by row: "path" is 4, "repeater" is 8 and "round-corners" is 11.
inline constexpr std::string_view kShapeItemKindNames[] = {"group",    "rect",   "ellipse", "star",
                                                           "path",     "fill",   "stroke",  "trim",
                                                           "repeater", "offset", "wiggle",  "round-corners"};

}  // namespace model
