#pragma once
// The top-level adjustment layers of a document baked from one running composite of its
// list, advanced only up to each adjustment, so that baking them all costs one pass over
// the list however many there are.

#include <cstddef>
#include <cstdint>

#include "platform/expected.hpp"
#include "raster-core/layer_tree.hpp"

namespace importing {

// How many top-level adjustments one document may have baked.
inline constexpr std::size_t kMaxBakedAdjustments = 64;

enum class BakeRefusal : std::uint8_t {
    NoMemory,  // a picture could not be held
    TooMany,  // kMaxBakedAdjustments were baked before
};

class AdjustmentBakes {
public:
    // The document must outlive this object and not change.
    explicit AdjustmentBakes(const raster_core::PsdDocument& document);

    // What psd::bake_adjustment_layer gives for the unclipped adjustment at `index` of the
    // document's list: its result over the layers below it, its masks as alpha. Indices
    // must go up from one call to the next. The running composite is let go once the last
    // adjustment that can be baked is.
    tl::expected<raster_core::TiledImage, BakeRefusal> bake(std::size_t index);

private:
    bool advance(std::size_t to);

    const raster_core::PsdDocument& document_;
    // The premultiplied composite of the first `done_` layers over the canvas tiles, in
    // floats.
    raster_core::TiledImage running_;
    std::size_t done_ = 0;
    std::size_t baked_ = 0;
    // The index of the last adjustment that will be baked.
    std::size_t last_ = 0;
};

}  // namespace importing
