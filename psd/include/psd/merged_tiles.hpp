#pragma once
// Decoding a file's merged (flattened) picture straight into a tiled picture, one band of
// tile rows at a time: memory in use is one band of floats and a row of file bytes per
// channel, whatever the canvas size. Runs on the caller's thread.

#include "pictures/psd/psd_file.hpp"
#include "raster-core/tiled_image.hpp"

namespace psd {

// The merged picture over the whole canvas, in `picture`, which has the colour channels of
// the file's mode (`pictures::psd::mode_model`) and alpha: the file's merged alpha where it
// has one (as `decode_merged_image` decides), else 1. Damaged data fails with the texts
// `decode_merged_image` gives; bands written before a row fails stay in the picture.
pictures::psd::Result<void> decode_merged_tiles(const pictures::psd::PsdFile& psd, raster_core::TiledImage& picture);

}  // namespace psd
