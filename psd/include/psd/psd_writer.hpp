#pragma once
// A layered document written back as a PSD file, or a PSB file when a side is longer than
// 30000 pixels: header, image resources, layers with their channels and the merged
// picture. The whole file is built in memory; nothing reaches a file until it is complete.
// Runs on the caller's thread; compositing fans out over the worker pool.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "pictures/psd/descriptor_writer.hpp"
#include "psd/psd_error.hpp"
#include "raster-core/layer_tree.hpp"

namespace psd {

inline constexpr std::uint32_t kMaxPsdSide = 30000;
inline constexpr std::uint32_t kMaxPsbSide = 300000;
inline constexpr std::size_t kMaxPsdRecords = 32767;

// A refused allocation, on any thread, gives the memory error.
PsdResult<pictures::psd::Buffer> write_psd(const raster_core::PsdDocument& document);

// The document written to `target`, which is replaced only when the whole file is stored.
PsdResult<void> write_psd_file(const raster_core::PsdDocument& document, const std::filesystem::path& target);

// Resolution, profile, XMP, IPTC and EXIF from `meta`, then the kept resources.
PsdResult<void> write_image_resources(pictures::psd::Buffer& out, const raster_core::PsdDocument& document);
PsdResult<void> write_image_resource(pictures::psd::Buffer& out, std::uint16_t id, pictures::psd::Bytes data);

// Writes the length of everything after the length field at `field` (u64 in PSB).
PsdResult<void> patch_section_length(pictures::psd::Buffer& out, std::size_t field, bool psb);

}  // namespace psd
