#pragma once
// The kinds of the "Frame" group. See model/effect.hpp for how a kind is added.

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct Vignette {
    AnimNumber amount, size;
    bool operator==(const Vignette&) const = default;

    static constexpr std::string_view id = "vignette";
    static constexpr auto fields();
    static Vignette defaults(double, double);
    static constexpr auto row();
};

struct Letterbox {
    AnimNumber height;
    bool operator==(const Letterbox&) const = default;

    static constexpr std::string_view id = "letterbox";
    static constexpr auto fields();
    static Letterbox defaults(double, double);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
