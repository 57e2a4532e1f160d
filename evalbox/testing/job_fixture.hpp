/*
 * Builders for evaluator input and a printer for its output, so that a test spells out only what
 * it is about. The property builders fill a PropInput with a fixed or keyed value, make_job puts
 * one into a job with set layer, composition and seed, and values_text turns the answer into a
 * string to compare.
 */
#pragma once
// Jobs built in code, and their results shown as compact text.

#include <charconv>
#include <string>
#include <vector>

#include "animation/track.hpp"
#include "evalbox/records.hpp"

namespace evalbox::testing {

// `dims` is stored as given and doesn't change the value, which stays a single number.
inline PropInput constant_prop(double value, std::uint64_t dims = 1, double unit = 1) {
    PropInput p;
    p.value = animation::Animated<double>(value);
    p.unit = unit;
    p.dims = dims;
    return p;
}

inline PropInput constant_vec2_prop(double x, double y) {
    PropInput p;
    p.value.emplace<animation::Animated<animation::Vec2>>(animation::Vec2{x, y});
    p.unit = 1;
    p.dims = 2;
    return p;
}

// A number going linearly from 0 at time 0 to 90 at time 1.
inline PropInput turning_prop() {
    std::vector<animation::Key<double>> keys = {{.time = 0, .value = 0}, {.time = 1, .value = 90}};
    PropInput p;
    // The track is dereferenced unchecked, so the keys must form a valid one.
    p.value.emplace<animation::Animated<double>>(*animation::track_from_keys(std::move(keys)));
    p.unit = 1;
    p.dims = 1;
    return p;
}

// A 2D property moving linearly from (0, 0) at time 0 to (10, 20) at time 1.
inline PropInput moving_prop() {
    std::vector<animation::Key<animation::Vec2>> keys = {{.time = 0, .value = {0, 0}}, {.time = 1, .value = {10, 20}}};
    PropInput p;
    p.value.emplace<animation::Animated<animation::Vec2>>(*animation::track_from_keys(std::move(keys)));
    p.unit = 1;
    p.dims = 2;
    return p;
}

// Tests compare against these fixed values, such as the id 1 and the frame duration 0.04, so
// changing one changes their expectations.
inline Job make_job(std::string source, std::vector<double> times = {0}, PropInput prop = constant_prop(2)) {
    Job job;
    job.id = 1;
    job.source = std::move(source);
    job.prop = std::move(prop);
    job.times = std::move(times);
    job.layer.index = 3;
    job.layer.name = "Layer";
    job.layer.in_point = 0;
    job.layer.out_point = 10;
    job.comp = CompInfo{"Comp", 1920, 1080, 10, 0.04};
    job.seed = 7;
    return job;
}

// "[1,2];null;[3]" for the values.
inline std::string values_text(const JobResult& r) {
    std::string out;
    auto numbers = r.values.numbers();
    // Start of the current entry in the flat number list. Absent entries hold no numbers and leave
    // it alone: counts 2, absent, 1 read from 0, then from 2.
    std::size_t at = 0;
    for (std::size_t i = 0; i < r.values.size(); ++i) {
        if (i) out += ";";
        const std::uint32_t count = r.values.counts()[i];
        if (count == ValueList::kAbsent) {
            out += "null";
            continue;
        }
        out += "[";
        for (std::uint32_t k = 0; k < count; ++k) {
            if (k) out += ",";
            char buf[32];
            // The shortest text that reads back as the same double, at most 24 characters, so 32
            // are enough. It isn't null-terminated, hence the append up to `end`.
            auto end = std::to_chars(buf, buf + sizeof buf, numbers[at + k]).ptr;
            out.append(buf, end);
        }
        at += count;
        out += "]";
    }
    return out;
}

}  // namespace evalbox::testing
