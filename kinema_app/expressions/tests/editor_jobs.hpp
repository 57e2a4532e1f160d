/*
 * Builds an expression job from the inside out: a property value, the layer and composition around
 * it, the job that joins them, and the key under which the client files its failure. Every call
 * returns a fresh object and nothing is shared, so a test may change a job's fields before handing
 * it over. Expected values in the tests rest on the numbers fixed here.
 */
#pragma once
// Jobs as the composition evaluation builds them, for the tests: a layer with all eight
// transform properties, a 640 by 480 composition of 10 s at 25 frames per second.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "animation/track.hpp"
#include "expressions/job.hpp"
#include "job_fixture.hpp"

namespace expressions::test {

using evalbox::testing::constant_prop;

inline PropInput vec2_prop(double x, double y) {
    // The value is stored as a Vec3 even for two dimensions; the last field says how many
    // components count, so z stays 0.
    return {animation::Animated<animation::Vec3>(animation::Vec3{x, y, 0}), 0, 1, 2};
}

// A number keyed 0 at 0 s and 10 at 1 s.
inline PropInput keyed_prop(std::optional<animation::Loop> loop_out = {}, std::optional<animation::Loop> loop_in = {}) {
    std::vector<animation::Key<double>> keys(2);
    keys[0].time = 0;
    keys[0].value = 0;
    keys[1].time = 1;
    keys[1].value = 10;
    auto track = animation::track_from_keys(std::move(keys));
    EXPECT_TRUE(track.has_value());
    // With the default arguments both loops are left empty.
    track->loop_out = loop_out;
    track->loop_in = loop_in;
    PropInput prop;
    prop.value.emplace<animation::Animated<double>>(std::move(*track));
    prop.dims = 1;
    return prop;
}

inline LayerInfo layer_info() {
    LayerInfo layer{3, "Layer", 0, 10, 0, {}};
    using animation::Vec3;
    auto vec3 = [](double x, double y, double z, std::uint64_t dims) {
        return PropInput{animation::Animated<Vec3>(Vec3{x, y, z}), 0, 1, dims};
    };
    auto angle = [](double d) {
        return PropInput{animation::Animated<animation::Angle>(animation::Angle{d}), 0, 1, 1};
    };
    layer.transform.emplace("anchorPoint", vec3(1, 2, 0, 2));
    layer.transform.emplace("position", vec3(320, 240, 0, 2));
    // Written out because the vec3 helper fixes the third field at 1, and scale needs 100.
    layer.transform.emplace("scale", PropInput{animation::Animated<Vec3>(Vec3{1, 1, 1}), 0, 100, 2});
    layer.transform.emplace("rotation", angle(45));
    layer.transform.emplace("xRotation", angle(0));
    layer.transform.emplace("yRotation", angle(0));
    layer.transform.emplace("orientation", vec3(0, 0, 0, 3));
    layer.transform.emplace("opacity", constant_prop(1, 1, 100));
    return layer;
}

inline CompInfo comp_info() { return {"Comp", 640, 480, 10, 0.04}; }

inline Job job(std::uint64_t id, std::string source, PropInput prop, std::vector<double> times) {
    // The fixed last value is the seed, so wiggle gets the same one on every route and in every
    // run.
    return {id, std::move(source), std::move(prop), std::move(times), layer_info(), comp_info(), 7};
}

// The ids in the key are independent of the layer described inside the job; jobs sent together
// need different layers or properties to keep their failures apart.
inline PendingJob pending(Job j, std::uint64_t layer = 1, std::string property = "opacity", std::uint64_t document = 1,
                          std::uint64_t composition = 1) {
    return {std::move(j), PropertyKey{document, composition, layer, std::move(property)}};
}

}  // namespace expressions::test
