#pragma once
// The `reveal` module's wipe, which takes a layer away as `completion` goes from 0 to 1.

#include <cstdint>
#include <string_view>
#include <variant>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// A straight front moving across the layer towards `angle` degrees, `feather` wide.
struct LinearWipe {
    float angle = 0, feather = 0;
    static constexpr std::string_view name = "linear";
    static constexpr auto made_from = effect_kinds("linear-wipe");
    static constexpr auto fields() {
        return std::tuple{turn(&LinearWipe::angle, "angle"), number(&LinearWipe::feather, "feather", 0, 1000)};
    }
    bool operator==(const LinearWipe&) const = default;
};

// A hand sweeping clockwise about `center` from `start` degrees (0 up).
struct RadialWipe {
    float start = 0;
    Point center;
    static constexpr std::string_view name = "radial";
    static constexpr auto made_from = effect_kinds("radial-wipe");
    static constexpr auto fields() {
        return std::tuple{turn(&RadialWipe::start, "start"), point(&RadialWipe::center, "center")};
    }
    bool operator==(const RadialWipe&) const = default;
};

// Blocks of `block` vanishing in an order seeded by `seed`.
struct BlockWipe {
    float block = 0;
    std::uint32_t seed = 0;
    static constexpr std::string_view name = "blocks";
    static constexpr auto made_from = effect_kinds("block-dissolve");
    static constexpr auto fields() {
        return std::tuple{number(&BlockWipe::block, "block", 1, 1000), copied(&BlockWipe::seed, "seed")};
    }
    bool operator==(const BlockWipe&) const = default;
};

// The index is the form's number.
using WipeForm = std::variant<LinearWipe, RadialWipe, BlockWipe>;

struct Wipe {
    WipeForm form;
    float completion = 0;
    static constexpr std::string_view name = "wipe";
    static constexpr auto fields() {
        return std::tuple{choice(&Wipe::form, "wipe"), number(&Wipe::completion, "completion", 0, 1)};
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Wipe&) const = default;
};

}  // namespace compositor::ops
