#pragma once
// The small values of a vector document: its colour, blend modes, fill rules and the
// identifiers of nodes, symbols, pattern tiles and embedded files.

#include <cstdint>
#include <string>

namespace model::vector {

// Straight red, green, blue and alpha, normally 0 to 1; not the project's colour.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

// The blend modes of the W3C compositing model, stored in one byte in this order; not
// the composition layer's blend mode.
enum class MixMode : std::uint8_t {
    Normal,
    Darken,
    Multiply,
    ColorBurn,
    Lighten,
    Screen,
    ColorDodge,
    Overlay,
    SoftLight,
    HardLight,
    Difference,
    Exclusion,
    Hue,
    Saturation,
    Color,
    Luminosity,
};

enum class FillRule : std::uint8_t { NonZero, EvenOdd };

using NodeId = std::uint64_t;  // unique within a document, taken from its `next_id`
using SymbolId = std::uint64_t;
using PatternId = std::uint64_t;
using AssetId = std::string;  // a key of the document's `assets`

}  // namespace model::vector
