#pragma once
// The merged (flattened) picture of a PSD/PSB file and the metadata of its image
// resources. This is what a flat load of a layered file shows.

#include <cstdint>
#include <vector>

#include "pictures/loaded_picture.hpp"
#include "pictures/psd/psd_file.hpp"

namespace pictures::psd {

// The colour model a file's mode (`PsdHeader::color_mode`) keeps its pictures in, and its
// colour channels: grey for grayscale and duotone, CMYK, Lab, and RGB for every other mode.
struct ModeModel {
    ColorSpaceKind model;
    std::uint32_t channels;
};
ModeModel mode_model(std::uint16_t color_mode);

// Samples as the file stores them, in its own colour model, straight alpha; 32-bit
// infinities and NaNs become 0. `max_bytes` bounds the decoded samples.
Result<DecodedPicture> decode_merged_image(const PsdFile& psd, std::uint64_t max_bytes);

// Resolution (1005), ICC profile (1039), EXIF (1058, else 1059), XMP (1060) and IPTC
// (1028); blobs longer than `max_profile_bytes` are dropped. Never fails.
PictureMeta psd_picture_meta(const std::vector<ImageResource>& resources, std::uint64_t max_profile_bytes);

// A flat load of a PSD or PSB file: its structure read under `limits`, its merged picture
// (bounded by `max_bytes`) and the metadata of its resources.
Result<LoadedPicture> load_flat_psd(Bytes bytes, const PictureLimits& limits);

}  // namespace pictures::psd
