#pragma once
// The kinds of the "Time" group. See model/effect.hpp for how a kind is added.

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct Echo {
    AnimNumber count, time, decay;
    bool operator==(const Echo&) const = default;

    static constexpr std::string_view id = "echo";
    static constexpr auto fields();
    static Echo defaults(double, double);
    static constexpr auto row();
};

struct PosterizeTime {
    AnimNumber rate;
    bool operator==(const PosterizeTime&) const = default;

    static constexpr std::string_view id = "posterize-time";
    static constexpr auto fields();
    static PosterizeTime defaults(double, double);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
