#pragma once
// Table-driven cases for the project limits: an edit of a project that passes, and the
// text it must then give ("" when it still passes).

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builders.hpp"
#include "model/limits.hpp"
#include "model/read/project_reader.hpp"
#include "model/write/project_write.hpp"

namespace model::test {

inline constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline const std::string kValue = "the animation is invalid: a value is not a finite number in range";

struct LimitCase {
    const char* what;
    std::function<void(Project&)> edit;
    std::string text;
};

// Comp 1: solid 1, camera 2, text 3 (one mask), shape 4, audio 5 (file 11), precomp 6
// of comp 2, image 7 (file 10). Comp 2: null layer 1.
inline Project limits_base() {
    Layer text =
        layer(3, TextLayer{.text = "Title", .style = {.family = "Inter", .size = 40.0}, .fill = Color{1, 1, 1, 1}});
    text.masks.push_back(Mask{.path = animation::Path{{animation::Vertex{{0, 0}}, animation::Vertex{{10, 0}}}}});
    Project p = project({comp(1, {layer(1, content::Solid{100, 100, Color{1, 0, 0, 1}}), layer(2, Camera{}), text,
                                  layer(4, content::Shape{}), layer(5, content::Audio{11}),
                                  layer(6, content::Precomp{2}), layer(7, content::Image{10})}),
                         comp(2, {layer(1)})});
    p.assets.push_back(Asset{.id = 10, .name = "a.png", .path = "/a.png"});
    p.assets.push_back(Asset{.id = 11, .name = "b.wav", .kind = AssetKind::Audio, .duration = 3.0});
    p.main = 1;
    return p;
}

inline std::string verdict(const Project& p) {
    const auto result = check_project_limits(p);
    return result ? std::string() : result.error().display();
}

inline void run_cases(const std::vector<LimitCase>& cases) {
    for (const auto& c : cases) {
        Project p = limits_base();
        c.edit(p);
        EXPECT_EQ(verdict(p), c.text) << c.what;
    }
}

// Saving the project and opening it again: "" when it opens, else the writer's or the
// reader's refusal.
inline std::string reopened(const Project& p) {
    auto written = write::project_to_value(LoadedProject{.project = p});
    if (!written) return written.error().display();
    UnpackedProject source{written->manifest, written->document, {}};
    for (const auto& [id, chunk] : written->chunks) source.chunks[id] = chunk.bytes;
    auto read = read_project_container(source);
    return read ? std::string() : read.error().display();
}

inline Layer& layer_of(Project& p, std::size_t comp, std::uint64_t id) {
    Layers& layers = mut(p.comps, comp).layers;
    const std::size_t i = position_of(layers, id);
    if (i == layers.size()) throw std::logic_error("no such layer");
    return mut(layers, i);
}

inline std::string repeat(std::string_view unit, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += unit;
    return s;
}

}  // namespace model::test
