#pragma once
// The decoded pictures of one render, kept within a budget of pixel bytes: the least
// recently used pictures are given up to make room for a new one.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "canvas.hpp"
#include "model/vector/values.hpp"

namespace raster_core {

class PictureCache {
public:
    explicit PictureCache(std::uint64_t budget) : budget_(budget) {}

    // The asset's kept picture, now the most recently used; a null picture when its
    // bytes were refused, none when nothing is kept for it.
    std::optional<std::shared_ptr<const CanvasImage>> find(const model::vector::AssetId& id);

    // Keeps the picture (null for refused bytes) as the most recently used, giving up the
    // least recently used ones until it fits; one larger than the budget is not kept.
    void keep(const model::vector::AssetId& id, std::shared_ptr<const CanvasImage> picture);

    std::size_t size() const { return entries_.size(); }
    std::uint64_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::shared_ptr<const CanvasImage> picture;
        std::list<model::vector::AssetId>::iterator use;
    };

    std::uint64_t budget_, bytes_ = 0;
    std::list<model::vector::AssetId> uses_;  // the most recently used first
    std::map<model::vector::AssetId, Entry, std::less<>> entries_;
};

}  // namespace raster_core
