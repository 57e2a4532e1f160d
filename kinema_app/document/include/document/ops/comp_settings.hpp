#pragma once
// What the composition settings sheet sets on a composition.

#include <cstdint>
#include <string>

#include "animation/refusal.hpp"
#include "model/project.hpp"

namespace document {

struct CompSettings {
    std::string name;
    model::Rate rate;
    double duration = 0;  // seconds
    model::Color background{0, 0, 0, 1};
    double shutter_angle = 180;  // degrees
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t samples = 16;  // taken as unsigned
};

// Invalid, before any lookup, unless the rate is 0.01 to 1000 frames per second (neither
// part 0), the duration 0.04 to 100000 seconds and each side 1 to 16384; then NoComp.
// The name is cut to 200 characters, the shutter angle kept in 0..720 (NaN as 0) and the
// samples in 2..64; the shutter phase keeps its value. A work area ends no later than
// the new duration and goes when nothing is left of it. Layers are not touched.
animation::Refusal apply_comp_settings(model::Comps& comps, std::uint64_t comp_id, const CompSettings& settings);

}  // namespace document
