#pragma once
// One element of a composition and the records that belong to it alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "animation/param_json.hpp"
#include "model/animated_types.hpp"
#include "model/blend_mode.hpp"
#include "model/content.hpp"
#include "model/effect.hpp"
#include "model/extra.hpp"

namespace model {

using animation::Expression;
using animation::Prop;

enum class LabelColor : std::uint8_t {
    None = 0,
    Lavender = 1,
    Red = 2,
    Yellow = 3,
    Aqua = 4,
    Pink = 5,
    Green = 6,
    Orange = 7,
    Gray = 8,
};

enum class MatteMode : std::uint8_t { Alpha = 0, AlphaInverted = 1, Luma = 2, LumaInverted = 3 };

enum class MaskMode : std::uint8_t { None = 0, Add = 1, Subtract = 2, Intersect = 3, Difference = 4 };

// Every property a constant at its default, without an expression.
struct Transform3 {
    Prop<Vec3> anchor{Vec3{0, 0, 0}, {}};
    Prop<Vec3> position{Vec3{0, 0, 0}, {}};
    Prop<Vec3> scale{Vec3{1, 1, 1}, {}};
    Prop<Angle> rotation{Angle{0}, {}};
    Prop<Angle> rotation_x{Angle{0}, {}};
    Prop<Angle> rotation_y{Angle{0}, {}};
    Prop<Vec3> orientation{Vec3{0, 0, 0}, {}};
    Prop<double> opacity{1.0, {}};
    bool operator==(const Transform3&) const = default;
};

// The layer (of the same composition) whose picture stencils this one.
struct Matte {
    std::uint64_t layer = 0;
    MatteMode mode = MatteMode::Alpha;
    bool operator==(const Matte&) const = default;
};

struct Mask {
    AnimPath path;
    MaskMode mode = MaskMode::Add;
    bool inverted = false;
    AnimNumber feather = 0.0;
    AnimNumber opacity = 1.0;
    AnimNumber expansion = 0.0;
    bool operator==(const Mask&) const = default;
};

struct Material {
    bool accepts_lights = true;
    double ambient = 1;
    double diffuse = 1;
    bool operator==(const Material&) const = default;
};

struct Marker {
    double time = 0;
    double duration = 0;
    std::string label;
    bool operator==(const Marker&) const = default;
};

// Times are seconds of the owning composition; layer time is composition time − `start`.
struct Layer {
    std::uint64_t id = 0;
    std::string name;
    LabelColor label = LabelColor::None;
    Content content;
    double in_point = 0;
    double out_point = 0;
    double start = 0;
    double stretch = 1;
    bool reversed = false;
    std::optional<Prop<double>> time_remap;
    std::optional<std::uint64_t> parent;
    Transform3 transform;
    bool three_d = false;
    bool visible = true;
    bool solo = false;
    bool locked = false;
    bool shy = false;
    bool dizore_blur = false;
    bool effects_on = true;
    BlendMode blend = BlendMode::Normal;
    std::optional<Matte> matte;
    std::vector<Mask> masks;
    std::vector<EffectNode> effects;
    Material material;
    std::vector<Marker> markers;
    Extra extra;

    // Defined once, out of line: the content variant and the animated properties are
    // costly to copy in every file.
    Layer();
    Layer(const Layer&);
    Layer(Layer&&) noexcept;
    Layer& operator=(const Layer&);
    Layer& operator=(Layer&&) noexcept;
    ~Layer();
    bool operator==(const Layer&) const;
};

}  // namespace model
