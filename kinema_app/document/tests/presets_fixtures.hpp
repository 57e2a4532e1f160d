#pragma once
// A small text layer for the preset tests and the keys of a property in flat form.

#include <cstdint>
#include <vector>

#include "animation/key_value_services.hpp"
#include "animation/values.hpp"
#include "model/layer.hpp"

namespace document::preset_fixtures {

// Linear keys at layer times a and b.
template <class T>
animation::Animated<T> keyed_between(double a, T at_a, double b, T at_b) {
    animation::Key<T> first, second;
    first.time = a;
    first.value = at_a;
    second.time = b;
    second.value = at_b;
    return *animation::param_from_keys(false, std::vector<animation::Key<T>>{first, second}, at_a);
}

// Composition seconds 1..5 with start 0.5: layer times 0.5..4.5. Keyed linearly at layer
// times 0 and 4.5: position (10, 20, 0) + 2t in x and y, scale (2, 3, 1) + 0.2t in x and y,
// rotation 30 + 10t degrees; an anchor keyed at 0 and 4; a constant opacity.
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
    l.transform.position.value = keyed_between(0, animation::Vec3{10, 20, 0}, 4.5, animation::Vec3{19, 29, 0});
    l.transform.scale.value = keyed_between(0, animation::Vec3{2, 3, 1}, 4.5, animation::Vec3{2.9, 3.9, 1});
    l.transform.rotation.value = keyed_between(0, animation::Angle{30}, 4.5, animation::Angle{75});
    l.transform.opacity.value = 0.5;
    l.transform.anchor.value = keyed_between(0, animation::Vec3{}, 4, animation::Vec3{5, 5, 0});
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
