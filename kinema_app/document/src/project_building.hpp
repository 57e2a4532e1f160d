#pragma once
// Pieces shared by the projects the library builds whole: the templates and the demo.

#include <utility>
#include <vector>

#include "animation/key_value_services.hpp"
#include "model/project.hpp"

namespace document::building {

// A track of bezier keys with the default ease, one per (time, value), auto keys when
// `automatic`; `fallback` as a constant when the keys do not validate.
template <class T>
animation::Animated<T> keyed_track(std::vector<std::pair<double, T>> points, T fallback, bool automatic = false) {
    std::vector<animation::Key<T>> keys;
    keys.reserve(points.size());
    for (auto& [time, value] : points) {
        animation::Key<T> key = animation::key_at(time, std::move(value), animation::Interp::Bezier);
        key.auto_ = automatic;
        keys.push_back(std::move(key));
    }
    auto built = animation::param_from_keys(false, std::move(keys), fallback);
    return built ? std::move(*built) : animation::Animated<T>(std::move(fallback));
}

// The layer with the next free id, at the end of the composition's list; the reference
// lasts until the list changes.
model::Layer& append_layer(model::Composition& comp, model::Layer layer);

// The project with its first composition made the main one.
model::Project with_main(model::Project project);

}  // namespace document::building
