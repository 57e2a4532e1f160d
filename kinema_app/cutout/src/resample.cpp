#include "cutout/resample.hpp"

namespace cutout {

void resample_taps(std::uint32_t source, std::uint32_t destination, std::vector<Tap>& taps) {
    taps.resize(destination);
    const auto from = static_cast<float>(source);
    const auto to = static_cast<float>(destination);
    const float last = static_cast<float>(source - 1);
    for (std::uint32_t x = 0; x < destination; ++x) {
        float s = (static_cast<float>(x) + 0.5f) * from / to - 0.5f;
        if (s < 0) s = 0;
        if (s > last) s = last;
        const auto near = static_cast<std::uint32_t>(s);
        taps[x] = {near, near + 1 < source ? near + 1 : source - 1, s - static_cast<float>(near)};
    }
}

}  // namespace cutout
