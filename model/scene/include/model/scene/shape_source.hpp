#pragma once
// The shape source of a layer: its vector document, identity and viewport.

#include <memory>
#include <optional>

#include "model/scene/source.hpp"
#include "model/vector/document.hpp"

namespace model::scene {

// The viewport of drawn bounds: the low corner rounded down and the high corner up to
// whole pixels, widened by 1 on every side; none unless both sides are above 0 and at
// most 1e6.
std::optional<vector::Rect> shapes_viewport(const vector::Rect& bounds);

// The source showing `doc` over `viewport`; its identifier is the BLAKE3 digest of the
// document's canonical JSON, so equal documents give equal identifiers.
ShapeSource shape_source(std::shared_ptr<const vector::Document> doc, const vector::Rect& viewport);

}  // namespace model::scene
