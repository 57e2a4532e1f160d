#pragma once
// Loops over the channels of a pixel with the channel count known at compile time.

#include <cstddef>

namespace raster_core {

// Calls body.template operator()<C>(channel offset) for the channels of a pixel, with
// C known at compile time for the usual channel counts and one channel at a time beyond.
template <class Body>
void by_channels(std::size_t c, const Body& body) {
    switch (c) {
        case 1: return body.template operator()<1>(0);
        case 2: return body.template operator()<2>(0);
        case 3: return body.template operator()<3>(0);
        case 4: return body.template operator()<4>(0);
        case 5: return body.template operator()<5>(0);
        default:
            for (std::size_t k = 0; k < c; ++k) body.template operator()<1>(k);
    }
}

}  // namespace raster_core
