// Any bytes read as a PSD or PSB file under the limits every caller passes: the structure,
// the merged picture, every layer's blocks and the layer tree, grouped as the importer
// groups it, into a tile store. Nothing in the bytes may crash the reader, hang it, read
// out of bounds or allocate more than the bytes can fill (the fuzz run caps each
// allocation and the process size).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "cmyk_warm_up.hpp"
#include "pictures/psd/descriptor.hpp"
#include "pictures/psd/merged_image.hpp"
#include "psd/adjustment_settings.hpp"
#include "psd/descriptor_color.hpp"
#include "psd/layer_tree_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pictures::psd;
    using namespace ::psd;
    const pictures::PictureLimits& limits = pictures::default_picture_limits;
    const std::span<const std::uint8_t> bytes(data, size);
    auto psd = read_psd_file(bytes, limits);
    if (!psd) return 0;
    (void)decode_merged_image(*psd, limits.max_bytes);
    (void)psd_picture_meta(psd->resources, limits.max_profile_bytes);
    for (const LayerRecord& rec : psd->layers) {
        for (const TaggedBlock& block : rec.blocks) (void)try_read_versioned_descriptor(block.data);
    }
    const auto entries = group_layer_records(*psd);
    if (!entries) return 0;
    raster_core::PsdDocument doc;
    doc.store = raster_core::TileStore::make(std::nullopt, 64u << 20);
    doc.width = psd->width;
    doc.height = psd->height;
    // The layers in the colour model of the merged picture.
    doc.color_model = mode_model(psd->color_mode).model;
    doc.sample_kind = psd->depth == 16   ? pictures::SampleKind::U16
                      : psd->depth == 32 ? pictures::SampleKind::F32
                                         : pictures::SampleKind::U8;
    (void)read_psd(*psd, *entries, doc);
    return 0;
}
