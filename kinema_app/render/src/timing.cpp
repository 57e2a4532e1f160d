#include "render/timing.hpp"

namespace render {

double frames_per_second(const model::Rate& rate) { return rate.den == 0 ? 0.0 : double(rate.num) / double(rate.den); }

bool takes_part_at(const model::Layer& layer, double t) { return layer.in_point <= t && t < layer.out_point; }

}  // namespace render
