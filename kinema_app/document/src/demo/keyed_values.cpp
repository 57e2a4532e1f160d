/*
 * Turns lists of time and value pairs into animated tracks, all through building::keyed_track with
 * the same final flag and a default value of the track's type.
 */
#include "document/demo/keyed_values.hpp"

#include "project_building.hpp"

namespace document {

model::AnimNumber keyed_number(std::vector<std::pair<double, double>> keys) {
    return building::keyed_track(std::move(keys), 0.0, true);
}

model::AnimVec3 keyed_vec3(std::vector<std::pair<double, model::Vec3>> keys) {
    return building::keyed_track(std::move(keys), model::Vec3{}, true);
}

model::AnimAngle keyed_angle(const std::vector<std::pair<double, double>>& keys) {
    std::vector<std::pair<double, model::Angle>> angles;
    angles.reserve(keys.size());
    // Callers write plain degrees; they are wrapped here so the keys have the track's own type.
    for (const auto& [time, degrees] : keys) angles.emplace_back(time, model::Angle{degrees});
    return building::keyed_track(std::move(angles), model::Angle{}, true);
}

}  // namespace document
