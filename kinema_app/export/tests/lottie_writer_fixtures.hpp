#pragma once
// Small builders for the Lottie writer's tests: keyed values, layers and compositions,
// and the compact text of a written tree (which shows key order and number forms).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "animation/track.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace exports::test {

inline std::string text(const platform::json::Value& v) { return platform::json::dump(v); }

template <class T>
animation::Key<T> key(double time, T value, animation::Interp interp = animation::Interp::Linear) {
    return animation::key_at(time, std::move(value), interp);
}

// The track of `keys`; a list the track refuses fails the test.
template <class T>
animation::Animated<T> keyed(std::vector<animation::Key<T>> keys) {
    auto track = animation::track_from_keys(std::move(keys));
    EXPECT_TRUE(track) << "the keys make no track";
    if (!track) return animation::Animated<T>();
    return animation::Animated<T>(std::move(*track));
}

inline model::Layer layer(std::uint64_t id, std::string name, model::Content content = model::content::Null{}) {
    model::Layer l;
    l.id = id;
    l.name = std::move(name);
    l.content = std::move(content);
    l.out_point = 1;
    return l;
}

inline model::Composition comp(std::uint64_t id, std::string name, std::vector<model::Layer> layers) {
    model::Composition c;
    c.id = id;
    c.name = std::move(name);
    c.width = 200;
    c.height = 100;
    c.rate = {30, 1};
    c.duration = 2;
    c.layers = model::Layers(std::move(layers));
    return c;
}

}  // namespace exports::test
