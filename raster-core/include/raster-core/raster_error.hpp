#pragma once
// The one error of the raster engine.

#include <cstdint>
#include <string>
#include <variant>

#include "pictures/picture_error.hpp"

namespace raster_core {

struct [[nodiscard]] RasterError {
    // "the scratch file could not be written, and the tiles exceed the memory budget"
    struct ScratchFull {
        bool operator==(const ScratchFull&) const = default;
    };
    // "a tile needs {} samples, not {}"
    struct TileSize {
        std::uint64_t wanted = 0;
        std::uint64_t given = 0;
        bool operator==(const TileSize&) const = default;
    };
    // "a picture of {} channels cannot be written into one of {}"
    struct Channels {
        std::uint64_t given = 0;
        std::uint64_t wanted = 0;
        bool operator==(const Channels&) const = default;
    };
    // A sample allocation that was refused, shown through its own text.
    struct Picture {
        pictures::PictureError error;
        bool operator==(const Picture&) const = default;
    };

    // "a vector picture of {} by {} pixels exceeds {} pixels a side"
    struct SurfaceSize {
        std::uint64_t width = 0;
        std::uint64_t height = 0;
        std::uint64_t limit = 0;
        bool operator==(const SurfaceSize&) const = default;
    };

    // "combining the paths needs more than {} chords"
    struct CombineSize {
        std::uint64_t limit = 0;
        bool operator==(const CombineSize&) const = default;
    };

    std::variant<ScratchFull, TileSize, Channels, Picture, SurfaceSize, CombineSize> v;

    std::string display() const;
    bool operator==(const RasterError&) const = default;
};

}  // namespace raster_core
