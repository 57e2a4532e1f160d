#pragma once
// The top-level adjustment layers of a document baked from one running composite of its
// list, advanced only up to each adjustment, so that baking them all costs one pass over
// the list however many there are.

#include <cstddef>

#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"

namespace importing {

class AdjustmentBakes {
public:
    // The document must outlive this object and not change.
    explicit AdjustmentBakes(const raster_core::PsdDocument& document);

    // What psd::bake_adjustment_layer gives for the adjustment at `index` of the
    // document's list: its result over the layers below it, its masks as alpha. Indices
    // must not go down from one call to the next. False when a picture cannot be held.
    tl::expected<raster_core::TiledImage, bool> bake(std::size_t index);

private:
    bool advance(std::size_t to);

    const raster_core::PsdDocument& document_;
    // The premultiplied composite of the first `done_` layers, in floats.
    raster_core::TiledImage running_;
    std::size_t done_ = 0;
};

}  // namespace importing
