/*
 * Passes one float through a one-sample buffer of the given kind; at 8 bits 0.5 is held as 128.
 */
#include "sample_convert.hpp"

namespace raster_core {

float round_trip(pictures::SampleKind kind, float v) {
    pictures::SampleBuffer one = *pictures::alloc_sample_buffer(kind, 1, UINT64_MAX);
    std::visit([&](auto& s) { s[0] = from_float<std::decay_t<decltype(s[0])>>(v); }, one.samples);
    float out = 0;
    pictures::read_samples_f32(one, 0, {&out, 1});
    return out;
}

}  // namespace raster_core
