#pragma once
// The records both sides of the helper's pipes speak: an expression job as the editor
// builds it and the helper reads it, and one job's result.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "animation/animated.hpp"
#include "animation/values.hpp"

namespace evalbox {

// The version of the conversation that both sides greet each other with.
inline constexpr std::uint32_t kProtocolVersion = 1;

// The animation of one property; the alternative's index is the kind's position in
// "number", "angle", "vec2", "vec3", "color".
using PropValue = std::variant<animation::Animated<double>, animation::Animated<animation::Angle>,
                               animation::Animated<animation::Vec2>, animation::Animated<animation::Vec3>,
                               animation::Animated<animation::Color>>;

// One property with what is needed to present its value to an expression.
struct PropInput {
    PropValue value;
    double start = 0;  // sampled at the asked time minus start
    double unit = 1;  // sampled numbers are multiplied by it, results divided by it
    std::uint64_t dims = 0;  // how many numbers the expression sees (0 as 1, above 4 as 4)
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
    std::uint64_t id = 0;  // a digest of everything the expression can read
    std::string source;
    PropInput prop;
    std::vector<double> times;
    LayerInfo layer;
    CompInfo comp;
    std::uint32_t seed = 0;
};

// One entry per asked time, back to back: entry i has `counts[i]` components taken in
// order from `numbers`, or is absent (the time gave no value).
class ValueList {
public:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    void reserve(std::size_t entries) {
        counts_.reserve(entries);
        numbers_.reserve(entries);
    }
    void push_absent() { counts_.push_back(kAbsent); }
    void push(std::span<const double> components) {
        counts_.push_back(static_cast<std::uint32_t>(components.size()));
        numbers_.insert(numbers_.end(), components.begin(), components.end());
    }
    std::size_t size() const { return counts_.size(); }
    std::span<const std::uint32_t> counts() const { return counts_; }
    std::span<const double> numbers() const { return numbers_; }

    // Walks the entries in order; `entry` is nullopt for an absent one.
    template <class F>
    void for_each(F&& f) const {
        std::size_t at = 0;
        for (std::uint32_t count : counts_) {
            if (count == kAbsent) {
                f(std::optional<std::span<const double>>());
                continue;
            }
            f(std::optional<std::span<const double>>(std::span<const double>(numbers_).subspan(at, count)));
            at += count;
        }
    }

private:
    std::vector<std::uint32_t> counts_;
    std::vector<double> numbers_;
};

struct JobResult {
    std::uint64_t id = 0;
    ValueList values;
    std::optional<std::string> error;
};

}  // namespace evalbox
