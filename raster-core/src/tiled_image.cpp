/*
 * Changes tiles in a table that may be shared, copying it first when it has another owner.
 */
#include "raster-core/tiled_image.hpp"

namespace raster_core {

std::shared_ptr<Tile> TiledImage::tile(TileCoord at) const {
    const auto it = table_->find(at);
    return it == table_->end() ? nullptr : it->second;
}

TileTable& TiledImage::unique_table() {
    if (table_.use_count() != 1) table_ = std::make_shared<TileTable>(*table_);
    return *table_;
}

void TiledImage::put_tile(TileCoord at, std::shared_ptr<Tile> tile) { unique_table()[at] = std::move(tile); }

void TiledImage::remove_tile(TileCoord at) {
    // Checked first, so that removing an absent tile never copies the table.
    if (table_->find(at) == table_->end()) return;
    unique_table().erase(at);
}

}  // namespace raster_core
