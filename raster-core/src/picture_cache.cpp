/*
 * Keeps pictures by asset within a byte budget, with a map for lookup and a list for order of use.
 * Each map entry holds its list position, so the two must change together.
 */
#include "picture_cache.hpp"

namespace raster_core {

namespace {

std::uint64_t bytes_of(const std::shared_ptr<const CanvasImage>& picture) {
    return picture ? std::uint64_t(picture->width()) * picture->height() * 4 : 0;
}

}  // namespace

std::optional<std::shared_ptr<const CanvasImage>> PictureCache::find(const model::vector::AssetId& id) {
    const auto found = entries_.find(id);
    if (found == entries_.end()) return std::nullopt;
    // Splicing moves the node without invalidating the stored iterator.
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.picture;
}

void PictureCache::keep(const model::vector::AssetId& id, std::shared_ptr<const CanvasImage> picture) {
    const std::uint64_t bytes = bytes_of(picture);
    // This bound lets the loop below end, at the latest when nothing is held.
    if (bytes > budget_ || entries_.contains(id)) return;
    while (bytes_ + bytes > budget_) {
        const auto oldest = entries_.find(uses_.back());
        bytes_ -= bytes_of(oldest->second.picture);
        entries_.erase(oldest);
        uses_.pop_back();
    }
    uses_.push_front(id);
    entries_.emplace(id, Entry{std::move(picture), uses_.begin()});
    bytes_ += bytes;
}

}  // namespace raster_core
