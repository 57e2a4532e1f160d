/*
 * Builds layers, compositions, projects, keyed tracks and lookup tables with fixed defaults, so
 * that a test spells out just what it is about. The pieces nest: layers go into a composition,
 * compositions into a project.
 */
#pragma once
// Small projects for the tests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/track.hpp"
#include "model/edit_access.hpp"
#include "model/project.hpp"

namespace model::test {

// The span from 0 to 10 fills the whole duration that comp() sets.
inline Layer layer(std::uint64_t id, Content content = content::Null{}) {
    Layer l;
    l.id = id;
    l.content = std::move(content);
    l.in_point = 0;
    l.out_point = 10;
    return l;
}

inline Composition comp(std::uint64_t id, std::vector<Layer> layers = {}) {
    Composition c;
    c.id = id;
    c.width = 1920;
    c.height = 1080;
    c.rate = {30, 1};
    c.duration = 10;
    c.layers = std::move(layers);
    return c;
}

inline Project project(std::vector<Composition> comps) {
    Project p;
    p.comps = std::move(comps);
    return p;
}

// A keyed number track from (time, value) pairs.
inline AnimNumber keyed(std::vector<std::pair<double, double>> keys) {
    // The result is dereferenced unchecked, so pass keys that track_from_keys accepts.
    std::vector<animation::Key<double>> list;
    for (auto [t, v] : keys) list.push_back({.time = t, .value = v});
    return AnimNumber(*animation::track_from_keys(std::move(list)));
}

inline LutData lut_data(std::string cube) {
    LutData data;
    // Taken before the text is moved away below. "LUT_3D_SIZE 2" has 13 characters and gives 13;
    // texts of equal length share this byte.
    data.id[0] = static_cast<std::uint8_t>(cube.size());
    auto lut = std::make_shared<Lut>();
    lut->title = "look";
    lut->cube = Table3d{2, std::vector<Rgb>(8, Rgb{0.5f, 0.5f, 0.5f})};
    data.lut = std::move(lut);
    data.cube = std::make_shared<const std::string>(std::move(cube));
    return data;
}

}  // namespace model::test
