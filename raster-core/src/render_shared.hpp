#pragma once
// What a top-level render context shares with every context nested in it: the budgets
// of one render and the pictures made during it.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "canvas.hpp"
#include "model/vector/values.hpp"
#include "picture_cache.hpp"

namespace raster_core {

struct PatternTileKey {
    model::vector::PatternId pattern = 0;
    std::uint16_t width = 0, height = 0;
    bool operator==(const PatternTileKey&) const = default;
};

struct PatternTileKeyHash {
    std::size_t operator()(const PatternTileKey& k) const {
        return std::hash<std::uint64_t>()(k.pattern) ^ (std::size_t(k.width) << 16 | k.height) * 0x9e3779b97f4a7c15ull;
    }
};

// The pixel bytes of the decoded pictures kept during a render.
inline constexpr std::uint64_t kMaxKeptPictureBytes = 1073741824;

struct RenderShared {
    std::uint64_t children = 0;  // pattern children and instance children drawn
    std::uint64_t pattern_pixels = 0;  // pattern tile pixels rendered
    std::uint64_t mask_pixels = 0;  // mask pixels charged
    std::unordered_map<PatternTileKey, std::shared_ptr<const CanvasImage>, PatternTileKeyHash> tiles;
    PictureCache pictures{kMaxKeptPictureBytes};
};

// a + b, stopping at the largest value.
inline std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

}  // namespace raster_core
