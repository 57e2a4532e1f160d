#include "render/timing.hpp"

#include <cmath>

namespace render {

double frames_per_second(const model::Rate& rate) { return rate.den == 0 ? 0.0 : double(rate.num) / double(rate.den); }

std::uint64_t frames_covering(double seconds, double fps) {
    const double frames = std::ceil(seconds * fps - 1e-6);
    if (!(frames >= 1)) return 1;
    return frames < 18446744073709551616.0 ? static_cast<std::uint64_t>(frames) : UINT64_MAX;
}

bool takes_part_at(const model::Layer& layer, double t) { return layer.in_point <= t && t < layer.out_point; }

}  // namespace render
