#pragma once
// The records of a request to the helper, as read from one frame's JSON.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "animation/animated.hpp"
#include "animation/values.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace evalbox {

// The animation of one property; the alternative's index is the kind's position in
// "number", "angle", "vec2", "vec3", "color".
using PropValue = std::variant<animation::Animated<double>, animation::Animated<animation::Angle>,
                               animation::Animated<animation::Vec2>, animation::Animated<animation::Vec3>,
                               animation::Animated<animation::Color>>;

// One property with what is needed to present its value to an expression.
struct PropInput {
    PropValue value;
    double start = 0;       // sampled at the asked time minus start
    double unit = 0;        // each sampled number is multiplied by it
    std::uint64_t dims = 0; // how many numbers the expression sees (0 as 1, above 4 as 4)
};

struct CompInfo {
    std::string name;
    double width = 0;
    double height = 0;
    double duration = 0;
    double frame_duration = 0;
};

struct LayerInfo {
    std::uint64_t index = 0;
    std::string name;
    double in_point = 0;
    double out_point = 0;
    double start = 0;
    // By name; std::string orders by unsigned bytes, a prefix first.
    std::map<std::string, PropInput, std::less<>> transform;
};

struct Job {
    std::uint64_t id = 0;
    std::string source;
    PropInput prop;
    std::vector<double> times;
    LayerInfo layer;
    CompInfo comp;
    std::uint32_t seed = 0;
};

struct Hello {
    std::uint32_t version = 0;
};
struct Evaluate {
    std::vector<Job> jobs;
};
struct Shutdown {};

using Request = std::variant<Hello, Evaluate, Shutdown>;

// The whole request or the reader's description of the first fault; every animated
// parameter is read and converted by the animated values' own rules on the way.
platform::json::Read<Request> read_request_value(const platform::json::Value& v);

}  // namespace evalbox
