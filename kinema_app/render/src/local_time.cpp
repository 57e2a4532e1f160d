/*
 * Gives the source time a layer shows at composition time t, from its time remap if it has one and
 * from its stretch otherwise.
 */
#include "render/local_time.hpp"

#include <cmath>

#include "render/timing.hpp"
#include "render/transform_sampling.hpp"
#include "transform_properties.hpp"

namespace render {

double layer_local_time(CompEvalScope& scope, std::size_t position, bool duration_known, double t, double duration) {
    const model::Layer& layer = scope.layer(position);
    if (layer.time_remap) {
        // The remap is sampled at t itself, and `duration` plays no part in it.
        const double v = sample_number_property(scope, position, kTimeRemapName, t, layer.time_remap->value);
        return std::isfinite(v) ? v : 0.0;
    }
    return stretched_source_time(layer, t, duration_known ? std::optional<double>(duration) : std::nullopt);
}

}  // namespace render
