#pragma once
// Layers with keyed properties for the keyframe command tests.

#include <cstdint>
#include <vector>

#include "animation/kind_functions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"

namespace editor::testing {

constexpr const char* kOpacity = "/transform/opacity";

// Solid layer `id` whose opacity has these keys.
inline model::Layer fading_layer(std::uint64_t id, const std::vector<TimedKey<double>>& keys) {
    model::Layer layer = solid_layer(id);
    layer.transform.opacity.value = keyed(keys);
    return layer;
}

// The opacity keys of a layer; empty for a constant.
inline std::vector<animation::Key<double>> opacity_keys(const model::Layer& layer) {
    const auto* track = layer.transform.opacity.value.track();
    return track ? track->keys() : std::vector<animation::Key<double>>{};
}

inline std::vector<double> key_times(const std::vector<animation::Key<double>>& keys) {
    std::vector<double> times;
    for (const auto& key : keys) times.push_back(key.time);
    return times;
}

}  // namespace editor::testing

namespace editor::commands {

// The names both keyframe test files use.
using animation::Interp;
using editor::testing::fading_layer;
using editor::testing::key_times;
using editor::testing::kOpacity;
using editor::testing::opacity_keys;
using editor::testing::project_with;
using editor::testing::solid_layer;

}  // namespace editor::commands
