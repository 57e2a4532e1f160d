#pragma once
// What the engine reads of a face's own tables ("head", "hhea", "OS/2", "post", "fvar"):
// its matching attributes, its variation axes and the raw metrics a face instance is
// measured from. Every reader is bounded: missing or short tables give absent values.

#include <cstdint>
#include <optional>
#include <vector>

#include "font_bytes.hpp"
#include "sfnt_directory.hpp"

namespace text_engine {

enum class FaceStyle : std::uint8_t { Normal, Italic, Oblique };

// What attribute matching compares: weight (1 to 1000), width as a ratio of the normal
// width, and the style class (oblique with an optional angle in degrees).
struct FaceAttributes {
    float weight = 400;
    float width_ratio = 1;
    FaceStyle style = FaceStyle::Normal;
    std::optional<float> oblique_angle;
    bool operator==(const FaceAttributes&) const = default;
};

struct VariationAxis {
    std::uint32_t tag = 0;
    float min = 0;
    float def = 0;
    float max = 0;
};

struct LineMetricsRecord {
    float ascent = 0;
    float descent = 0;
    float line_gap = 0;
};

struct PairRecord {
    float first = 0;
    float second = 0;
};

// The metrics sets of a face in font units, as its tables hold them.
struct RawFaceMetrics {
    float units_per_em = 0;
    std::optional<LineMetricsRecord> hhea;
    std::optional<LineMetricsRecord> typo;
    std::optional<PairRecord> windows;  // ascent, descent
    bool use_typo_metrics = false;
    std::optional<float> x_height;
    std::optional<float> cap_height;
    std::optional<PairRecord> subscript;  // y size, y offset
    std::optional<PairRecord> superscript;  // y size, y offset
    std::optional<PairRecord> underline;  // position, thickness
    std::optional<PairRecord> strikeout;  // position, thickness
};

FaceAttributes read_face_attributes(const FontBytes& file, const FaceDirectory& directory);
std::vector<VariationAxis> read_variation_axes(const FontBytes& file, const FaceDirectory& directory);
RawFaceMetrics read_face_metrics(const FontBytes& file, const FaceDirectory& directory);

}  // namespace text_engine
