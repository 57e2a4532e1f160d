/*
 * Pairs a vector document with its viewport and a digest of its canonical JSON.
 */
#include "model/scene/shape_source.hpp"

#include <cmath>
#include <utility>

#include "model/vector/canonical_json.hpp"
#include "platform/blake3.hpp"

namespace model::scene {

std::optional<vector::Rect> shapes_viewport(const vector::Rect& bounds) {
    // Rounds outward with a margin of one: 0.2 to 9.5 becomes -1 to 11.
    const vector::Rect r{std::floor(bounds.x0) - 1, std::floor(bounds.y0) - 1, std::ceil(bounds.x1) + 1,
                         std::ceil(bounds.y1) + 1};
    const double width = r.x1 - r.x0, height = r.y1 - r.y0;
    // NaN fails these comparisons too, so such bounds give no viewport.
    if (width > 0 && height > 0 && width <= 1e6 && height <= 1e6) return r;
    return std::nullopt;
}

ShapeSource shape_source(std::shared_ptr<const vector::Document> doc, const vector::Rect& viewport) {
    platform::Blake3Hasher hasher;
    if (doc) {
        vector::write_canonical_json(*doc, [&](std::string_view piece) { hasher.update(piece); });
    } else {
        hasher.update(std::string_view("null"));
    }
    // Braced initialisers run left to right.
    return ShapeSource{hasher.finalize(), std::move(doc), viewport};
}

}  // namespace model::scene
