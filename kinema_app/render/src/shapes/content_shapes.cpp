/*
 * Rebases a vector document so that its viewport starts at (0, 0), wraps it as a shape source, and
 * returns the old corner beside it as the origin.
 */
#include "render/shapes/content_shapes.hpp"

#include <utility>

#include "model/scene/shape_source.hpp"

namespace render {

ContentShapes content_shapes(std::shared_ptr<const model::vector::Document> doc, const model::vector::Rect& viewport) {
    const animation::Vec2 origin{viewport.x0, viewport.y0};
    const model::vector::Rect placed{0, 0, viewport.x1 - viewport.x0, viewport.y1 - viewport.y0};
    if (doc && (origin.x != 0 || origin.y != 0)) {
        // Only the top-level nodes are copied; everything below them stays shared.
        auto moved = std::make_shared<model::vector::Document>(*doc);
        for (model::vector::NodeRef& node : moved->layers) {
            if (!node) continue;
            // The copied layer list still points at the nodes of the const input, so each is
            // cloned before its translation changes. A viewport corner at (10, 5) takes 10 from e
            // and 5 from f.
            auto shifted = std::make_shared<model::vector::Node>(*node);
            shifted->transform.e -= origin.x;
            shifted->transform.f -= origin.y;
            node = std::move(shifted);
        }
        doc = std::move(moved);
    }
    return ContentShapes{model::scene::shape_source(std::move(doc), placed), origin};
}

}  // namespace render
