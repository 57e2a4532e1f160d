#pragma once
// Attribute matching within one family, in the manner of CSS font matching: the faces in
// preference order for a requested width, style and weight, and the synthesis each needs
// (variation settings for variable faces, emboldening, a synthetic slant).

#include <cstdint>
#include <vector>

#include "face_tables.hpp"
#include "text-engine/style_span.hpp"

namespace text_engine {

struct QueryAttributes {
    float width_ratio = 1;
    FaceStyle style = FaceStyle::Normal;
    float weight = 400;
};

struct Synthesis {
    std::vector<FontVariation> variations;  // at most "wdth", "wght", then "ital" or "slnt"
    bool embolden = false;
    std::int8_t skew = 0;  // degrees of synthetic slant, 0 for none
};

struct MatchableFace {
    FaceAttributes attributes;
    std::vector<VariationAxis> axes;
};

struct FaceMatch {
    std::size_t face = 0;  // index into the faces handed in
    Synthesis synthesis;
};

// Every face, best match first; equally good faces keep their order.
std::vector<FaceMatch> match_faces(const std::vector<MatchableFace>& faces, const QueryAttributes& wanted);

// The slant synthesised for an italic or oblique request on an upright face.
inline constexpr std::int8_t kSyntheticSkew = 14;

}  // namespace text_engine
