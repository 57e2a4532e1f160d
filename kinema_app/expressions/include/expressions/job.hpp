#pragma once
// The records of one expression job as the editor builds and sends them: the property
// the expression belongs to, its layer and composition, and the identity under which
// its values and failures are kept.

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "animation/animated.hpp"
#include "animation/values.hpp"

namespace expressions {

// The animation of one property; the alternative's index is the kind's position in
// "number", "angle", "vec2", "vec3", "color".
using PropValue = std::variant<animation::Animated<double>, animation::Animated<animation::Angle>,
                               animation::Animated<animation::Vec2>, animation::Animated<animation::Vec3>,
                               animation::Animated<animation::Color>>;

// One property with what is needed to present its value to an expression.
struct PropInput {
    PropValue value;
    double start = 0;        // the property's local time is the asked time minus start
    double unit = 1;         // sampled numbers are multiplied by it, results divided by it
    std::uint64_t dims = 0;  // how many numbers an expression sees (0 as 1, above 4 as 4)
};

struct LayerInfo {
    std::uint64_t index = 0;
    std::string name;
    double in_point = 0;
    double out_point = 0;
    double start = 0;
    // By name, in byte order of the names.
    std::map<std::string, PropInput, std::less<>> transform;
};

struct CompInfo {
    std::string name;
    double width = 0;
    double height = 0;
    double duration = 0;
    double frame_duration = 0;
};

struct Job {
    std::uint64_t id = 0;  // a digest of everything the expression can read
    std::string source;
    PropInput prop;
    std::vector<double> times;
    LayerInfo layer;
    CompInfo comp;
    std::uint32_t seed = 0;
};

// One expression-driven property of one open document. Keys order by document,
// composition, layer and the name's bytes.
struct PropertyKey {
    std::uint64_t document = 0;  // the document session's number
    std::uint64_t composition = 0;
    std::uint64_t layer = 0;
    std::string property;  // "position", "opacity", ...

    auto operator<=>(const PropertyKey&) const = default;
    bool operator==(const PropertyKey&) const = default;
};

// The composition of one document whose expressions one evaluation covers.
struct ExpressionScope {
    std::uint64_t document = 0;
    std::uint64_t composition = 0;
};

struct PendingJob {
    Job job;
    PropertyKey key;
};

}  // namespace expressions
