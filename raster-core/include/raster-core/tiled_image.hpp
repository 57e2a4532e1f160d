#pragma once
// A picture kept as a sparse table of 256 × 256-pixel tiles in a tile store.
//
// A value: copies share the table and its tiles; a change makes the table unique first
// (copying the map, not the tiles). A pixel without a tile reads as `fill` in every
// sample. One copy is changed by one thread at a time; copies may be read and changed on
// different threads at once.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "pictures/sample_buffer.hpp"
#include "raster-core/color_mode.hpp"
#include "raster-core/tile_store.hpp"

namespace raster_core {

inline constexpr std::int32_t kTileSize = 256;

// Pixel coordinates shifted right by 8 with sign: pixel (-1, 0) lies in tile (-1, 0).
struct TileCoord {
    std::int32_t x = 0;
    std::int32_t y = 0;
    auto operator<=>(const TileCoord&) const = default;
};

using TileTable = std::map<TileCoord, std::shared_ptr<Tile>>;

class TiledImage {
public:
    TiledImage(std::shared_ptr<TileStore> store, float fill, bool alpha, ColorMode mode, pictures::SampleKind kind)
        : table_(std::make_shared<TileTable>()), store_(std::move(store)), fill_(fill), alpha_(alpha), mode_(mode),
          kind_(kind) {}

    const std::shared_ptr<TileStore>& store() const { return store_; }
    float fill() const { return fill_; }
    bool alpha() const { return alpha_; }
    ColorMode mode() const { return mode_; }
    pictures::SampleKind kind() const { return kind_; }
    // Colour channels of the mode, plus one for alpha.
    std::size_t channels() const { return color_channels(mode_) + (alpha_ ? 1 : 0); }
    // Samples in one full tile.
    std::size_t tile_samples() const { return std::size_t(kTileSize) * kTileSize * channels(); }

    const TileTable& tiles() const { return *table_; }
    // The tile at `at`, or null.
    std::shared_ptr<Tile> tile(TileCoord at) const;
    // A replaced or removed tile is released when no other table holds it.
    void put_tile(TileCoord at, std::shared_ptr<Tile> tile);
    void remove_tile(TileCoord at);

private:
    TileTable& unique_table();

    std::shared_ptr<TileTable> table_;
    std::shared_ptr<TileStore> store_;
    float fill_;
    bool alpha_;
    ColorMode mode_;
    pictures::SampleKind kind_;
};

}  // namespace raster_core
