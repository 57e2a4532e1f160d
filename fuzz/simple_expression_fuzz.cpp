// The editor's own evaluation of simple expressions: any text tokenized and parsed as the
// client routes a source, and a tree it accepts evaluated at a few times, on a keyed
// number with loops and on a constant 2D value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "animation/track.hpp"
#include "simple_eval.hpp"
#include "simple_parse.hpp"
#include "simple_tokens.hpp"

namespace {

using expressions::PropInput;

PropInput keyed_number() {
    std::vector<animation::Key<double>> keys(3);
    keys[0].time = 0;
    keys[0].value = 0;
    keys[1].time = 1;
    keys[1].value = 10;
    keys[2].time = 2.5;
    keys[2].value = -4;
    auto track = animation::track_from_keys(std::move(keys));
    PropInput prop;
    if (track) {
        track->loop_out = animation::Loop{animation::LoopMode::PingPong, 1};
        prop.value.emplace<animation::Animated<double>>(std::move(*track));
    }
    prop.start = 0.5;
    prop.unit = 1;
    prop.dims = 1;
    return prop;
}

PropInput constant_vec2() {
    PropInput prop;
    prop.value.emplace<animation::Animated<animation::Vec2>>(animation::Vec2{3, -7});
    prop.unit = 100;
    prop.dims = 2;
    return prop;
}

struct Scene {
    PropInput props[2] = {keyed_number(), constant_vec2()};
    expressions::LayerInfo layer{3, "Layer", 0, 10, 0, {{"position", constant_vec2()}, {"rotation", keyed_number()}}};
    expressions::CompInfo comp{"Comp", 640, 480, 10, 0.04};
};

constexpr double kTimes[] = {0.0, 1.25, -3.0, 1e300, std::numeric_limits<double>::quiet_NaN()};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scene scene;
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    (void)expressions::tokenize_simple(source);
    const auto tree = expressions::parse_simple_source(source);
    if (!tree) return 0;
    for (const PropInput& prop : scene.props) {
        for (double t : kTimes) {
            const expressions::SimpleContext context{prop, scene.layer, scene.comp, t, 7};
            (void)expressions::evaluate_simple_expression(*tree, context);
        }
    }
    return 0;
}
