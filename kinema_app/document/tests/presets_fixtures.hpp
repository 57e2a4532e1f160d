#pragma once
// A small text layer for the preset tests and the keys of a property in flat form.

#include <cstdint>
#include <vector>

#include "animation/key_value_services.hpp"
#include "animation/values.hpp"
#include "model/layer.hpp"

namespace document::preset_fixtures {

// Composition seconds 1..5 with start 0.5: layer times 0.5..4.5. Constant transform but
// for an anchor keyed at layer times 0 and 4.
inline model::Layer text_layer() {
    model::Layer l;
    l.id = 70000;
    l.in_point = 1;
    l.out_point = 5;
    l.start = 0.5;
    model::TextLayer text;
    text.text = "Hello";
    text.style.size = 40.0;
    l.content = std::move(text);
    l.transform.position.value = animation::Vec3{10, 20, 0};
    l.transform.scale.value = animation::Vec3{2, 3, 1};
    l.transform.rotation.value = animation::Angle{30};
    l.transform.opacity.value = 0.5;
    animation::Key<animation::Vec3> a0, a1;
    a1.time = 4;
    a1.value = {5, 5, 0};
    l.transform.anchor.value = *animation::param_from_keys_vec3(false, {a0, a1}, {});
    return l;
}

inline constexpr double kWidth = 200;
inline constexpr double kHeight = 100;

struct FlatKey {
    double time = 0;
    std::vector<double> value;
    animation::Interp interp = animation::Interp::Linear;  // in and out alike
};

inline std::vector<double> flat(double v) { return {v}; }
inline std::vector<double> flat(animation::Angle v) { return {v.degrees}; }
inline std::vector<double> flat(animation::Vec3 v) { return {v.x, v.y, v.z}; }

// The keys of a track; keys whose two sides differ show as Hold, which no preset writes.
template <class T>
std::vector<FlatKey> flat_keys(const animation::Animated<T>& value) {
    std::vector<FlatKey> out;
    for (const auto& k : animation::cloned_keys(value))
        out.push_back({k.time, flat(k.value), k.interp_in == k.interp_out ? k.interp_in : animation::Interp::Hold});
    return out;
}

}  // namespace document::preset_fixtures
