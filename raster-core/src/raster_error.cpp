/*
 * Turns a RasterError into one English sentence by visiting its variant. The visitor has one
 * lambda per alternative and no catch-all, so a new alternative does not compile until it gets a
 * message here; a wrapped picture error supplies its own text.
 */
#include "raster-core/raster_error.hpp"

#include <fmt/format.h>

#include "platform/overloaded.hpp"

namespace raster_core {

std::string RasterError::display() const {
    return std::visit(
        platform::Overloaded{
            [](const ScratchFull&) {
                return std::string("the scratch file could not be written, and the tiles exceed the memory budget");
            },
            [](const TileSize& e) { return fmt::format("a tile needs {} samples, not {}", e.wanted, e.given); },
            [](const Channels& e) {
                // The given count comes first here, the reverse of the tile message above.
                return fmt::format("a picture of {} channels cannot be written into one of {}", e.given, e.wanted);
            },
            [](const Picture& e) { return e.error.display(); },
            [](const SurfaceSize& e) {
                return fmt::format("a vector picture of {} by {} pixels exceeds {} pixels a side", e.width, e.height,
                                   e.limit);
            },
            [](const CombineSize& e) { return fmt::format("combining the paths needs more than {} chords", e.limit); },
        },
        v);
}

}  // namespace raster_core
