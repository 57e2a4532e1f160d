#pragma once
// Decoding chosen channels of one layer record over a canvas rectangle straight into a
// tiled picture, one band of tile rows at a time: memory in use is one band of floats and
// one row of file bytes, whatever the layer's size. Runs on the caller's thread.

#include <cstdint>
#include <span>

#include "pictures/psd/psd_file.hpp"
#include "raster-core/tiled_image.hpp"

namespace psd {

// A channel id and the value its plane holds where the record has no data for it.
struct ChannelRequest {
    std::int16_t id = 0;
    float fallback = 0;
};

// Right and bottom exclusive, canvas pixels.
struct CanvasRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The requests give the channels of each decoded pixel in order and must match the
// picture's channel count. Nothing outside `rect` is touched; when every plane is a
// fallback nothing is written and the picture keeps its fill. Bands written before a
// row fails stay in the picture.
pictures::psd::Result<void> decode_layer_channels(const pictures::psd::PsdFile& psd, std::size_t record,
                                                  std::span<const ChannelRequest> channels, const CanvasRect& rect,
                                                  raster_core::TiledImage& picture);

}  // namespace psd
