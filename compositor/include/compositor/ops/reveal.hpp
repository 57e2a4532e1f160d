#pragma once
// The `reveal` module's wipe, which takes a layer away as `completion` goes from 0 to 1.

#include <cstdint>
#include <string_view>
#include <variant>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// A straight front moving across the layer towards `angle` degrees, `feather` wide.
struct LinearWipe {
    float angle = 0, feather = 0;
    bool operator==(const LinearWipe&) const = default;
};

// A hand sweeping clockwise about `center` from `start` degrees (0 up).
struct RadialWipe {
    float start = 0;
    Point center;
    bool operator==(const RadialWipe&) const = default;
};

// Blocks of `block` vanishing in an order seeded by `seed`.
struct BlockWipe {
    float block = 0;
    std::uint32_t seed = 0;
    bool operator==(const BlockWipe&) const = default;
};

// The index is the form's number.
using WipeForm = std::variant<LinearWipe, RadialWipe, BlockWipe>;

struct Wipe {
    WipeForm form;
    float completion = 0;
    static constexpr std::string_view name = "wipe";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Wipe&) const = default;
};

}  // namespace compositor::ops
