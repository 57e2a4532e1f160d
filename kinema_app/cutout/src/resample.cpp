/*
 * Works out, for linear resampling along one axis, which two source samples each destination
 * sample blends and at what weight, then maps the sources in use to consecutive slots.
 */
#include "cutout/resample.hpp"

namespace cutout {

// The source length must be at least 1, since source - 1 is the last index.
void resample_taps(std::uint32_t source, std::uint32_t destination, std::vector<Tap>& taps) {
    taps.resize(destination);
    const auto from = static_cast<float>(source);
    const auto to = static_cast<float>(destination);
    const float last = static_cast<float>(source - 1);
    for (std::uint32_t x = 0; x < destination; ++x) {
        // Sample centres are lined up: from 4 to 2, x = 0 gives s = 0.5, hence near 0, far 1 and
        // weight 0.5.
        float s = (static_cast<float>(x) + 0.5f) * from / to - 0.5f;
        if (s < 0) s = 0;
        if (s > last) s = last;
        const auto near = static_cast<std::uint32_t>(s);
        taps[x] = {near, near + 1 < source ? near + 1 : source - 1, s - static_cast<float>(near)};
    }
}

void used_sources(const std::vector<Tap>& taps, std::vector<std::uint32_t>& used, std::vector<Tap>& slots) {
    used.clear();
    slots.resize(taps.size());
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const Tap tap = taps[i];
        for (const std::uint32_t source : {tap.near, tap.far}) {
            if (used.empty() || used.back() < source) used.push_back(source);
        }
        // Taps must ascend, so that the far source is the last one listed and near sits just
        // before it. Taps 1-2 and 5-6 list 1, 2, 5, 6 and become slots 0-1 and 2-3.
        const auto far_slot = static_cast<std::uint32_t>(used.size() - 1);
        slots[i] = {tap.far == tap.near ? far_slot : far_slot - 1, far_slot, tap.weight};
    }
}

}  // namespace cutout
