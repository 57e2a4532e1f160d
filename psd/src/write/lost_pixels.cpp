// Whether a document still holds a tile that failed to read back from the scratch file.

#include <string>
#include <vector>

#include "platform/overloaded.hpp"
#include "psd/layer_walk.hpp"
#include "psd/psd_error.hpp"
#include "raster-core/layer_tree.hpp"

namespace psd {

namespace {

// Entries of the tile map can be null, so the pointer is tested before lost() is called. The scan
// stops at the first lost tile.
bool has_lost_tile(const raster_core::TiledImage& picture) {
    for (const auto& [at, tile] : picture.tiles()) {
        if (tile && tile->lost()) return true;
    }
    return false;
}

// The pictures the layer owns through its content, then its mask.
bool layer_lost_pixels(const raster_core::PsdLayer& layer) {
    // Kinds without a picture, groups among them, fall to the generic lambda and count as intact.
    // A new kind that owns a picture needs its own lambda here, or its lost tiles would go
    // unnoticed.
    const bool content =
        std::visit(platform::Overloaded{
                       [](const raster_core::content::Pixels& c) { return has_lost_tile(c.picture); },
                       [](const raster_core::content::Text& c) { return has_lost_tile(c.picture); },
                       [](const raster_core::content::SmartObject& c) { return has_lost_tile(c.picture); },
                       [](const raster_core::content::Fill& fill) {
                           const auto* pattern = std::get_if<raster_core::PatternFill>(&fill);
                           return pattern && has_lost_tile(pattern->picture);
                       },
                       [](const auto&) { return false; },
                   },
                   layer.content);
    return content || (layer.mask && has_lost_tile(layer.mask->picture));
}

}  // namespace

PsdResult<void> check_lost_pixels(const raster_core::PsdDocument& document) {
    // Without a store or a failed read there is nothing to look for, so the walk over every tile
    // is skipped.
    if (!document.store || document.store->failed_reads() == 0) return {};
    std::vector<std::string> names;
    for_each_layer(document.layers, [&](const raster_core::PsdLayer& layer) {
        if (layer_lost_pixels(layer)) names.push_back(layer.name);
    });
    // Reads have failed, yet no layer holds a lost tile. The result is still an error, and this
    // text takes the place of the layer names in the message.
    if (names.empty()) names.emplace_back("an earlier edit");
    return tl::make_unexpected(PsdError{PsdError::LostPixels{std::move(names)}});
}

}  // namespace psd
