#include "render/local_time.hpp"

#include <cmath>

#include "render/transform_sampling.hpp"
#include "transform_properties.hpp"

namespace render {

double layer_local_time(CompEvalScope& scope, std::size_t position, bool duration_known, double t, double duration) {
    const model::Layer& layer = scope.layer(position);
    if (layer.time_remap) {
        const double v = sample_number_property(scope, position, kTimeRemapName, t, layer.time_remap->value);
        return std::isfinite(v) ? v : 0.0;
    }
    const double s = std::isfinite(layer.stretch) && std::abs(layer.stretch) > 0.000001 ? layer.stretch : 1.0;
    const double local = (t - layer.start) / s;
    if (!layer.reversed) return local;
    return duration_known ? duration - local : -local;
}

}  // namespace render
