#pragma once
// What a preview says of its frame besides the picture: where each drawn layer lies and
// which expressions failed.

#include <cstdint>
#include <string>

namespace render {

// A drawn layer in its own units: the content's rectangle, its corner (x, y) at the layer
// point where the content starts, and the affine from layer to composition units. Masks,
// pivots and paths of the layer are placed by the same affine.
struct LayerOutline {
    double x = 0, y = 0, width = 0, height = 0;
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    std::uint64_t layer = 0;
    bool operator==(const LayerOutline&) const = default;
};

struct [[nodiscard]] ExpressionFailure {
    std::uint64_t layer = 0;
    std::string property;
    std::string text;
    bool operator==(const ExpressionFailure&) const = default;
};

}  // namespace render
