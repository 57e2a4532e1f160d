#pragma once
// Which property rows the timeline shows below an unfolded layer.

#include <cstdint>
#include <string>
#include <utility>

namespace document {

struct PropertyReveal {
    enum class Kind : std::uint8_t {
        None = 0,  // every row
        Animated = 1,  // rows whose property has keys or an expression
        Path = 2,  // only the row of `path`
        Effects = 3,  // the rows of the effects
        Masks = 4,  // the rows of the masks
    };
    Kind kind = Kind::None;
    std::string path;  // empty unless the kind is Path

    bool operator==(const PropertyReveal&) const = default;
};

}  // namespace document
