#pragma once
// The closed flag a path track shows at a time, for reading values and for key edits.

#include <algorithm>
#include <cstddef>

#include "animation/track.hpp"
#include "animation/values.hpp"

namespace animation {

// The flag of the key at or before t; the first key's before the keys or at NaN.
inline bool closed_at(const Track<Path>& track, double t) {
    const auto& times = track.resolved().times;
    std::size_t k = 0;
    if (t >= times[0]) {
        const auto after = std::upper_bound(times.begin(), times.end(), t);
        k = std::min<std::size_t>(static_cast<std::size_t>(after - times.begin()) - 1, times.size() - 1);
    }
    return track.keys()[k].value.closed;
}

}  // namespace animation
