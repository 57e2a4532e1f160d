#pragma once
// The layer transform's properties as the evaluation sees them, one row each: the name by
// which expressions, their jobs and the helper's layer records know it, the document
// member that holds it, the unit and dimensions in which an expression sees it, and where
// and how its sample is kept in a `LayerTransformSample`. Adding a transform property is
// one row here, beside its name in `evalbox::kTransformPropertyNames` (which the rows must
// follow) and its members in `model::Transform3` and `LayerTransformSample`.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "evalbox/transform_names.hpp"
#include "model/layer.hpp"
#include "render/scope.hpp"

namespace render {

// How many numbers an expression sees: two, or three on a 3D layer, for a planar one.
enum class Dims : std::uint64_t { Planar = 0, One = 1, Three = 3 };

constexpr std::uint64_t dims_of(Dims dims, bool three_d) {
    if (dims != Dims::Planar) return std::uint64_t(dims);
    return three_d ? 3 : 2;
}

inline double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

inline Vec3 finite_parts(Vec3 v) { return {finite_or_zero(v.x), finite_or_zero(v.y), finite_or_zero(v.z)}; }

// Finite and held to 0..1.
inline double finite_fraction(double v) { return std::clamp(finite_or_zero(v), 0.0, 1.0); }

// `T` is the document value's kind (`Vec3`, `Angle` or a number); the sample keeps an `S`.
template <class T, class S>
struct TransformProperty {
    std::string_view name;
    model::Prop<T> model::Transform3::*member;
    double unit;  // an expression sees the value times this
    Dims dims;
    S LayerTransformSample::*sample;
    S (*kept)(S);  // what the sample keeps of the sampled value
};

using Vec3Property = TransformProperty<Vec3, Vec3>;
using AngleProperty = TransformProperty<model::Angle, double>;
using NumberProperty = TransformProperty<double, double>;

// In the order of the helper's layer records.
inline constexpr std::tuple kTransformProperties{
    Vec3Property{"anchorPoint", &model::Transform3::anchor, 1, Dims::Planar, &LayerTransformSample::anchor,
                 finite_parts},
    Vec3Property{"position", &model::Transform3::position, 1, Dims::Planar, &LayerTransformSample::position,
                 finite_parts},
    Vec3Property{"scale", &model::Transform3::scale, 100, Dims::Planar, &LayerTransformSample::scale, finite_parts},
    AngleProperty{"rotation", &model::Transform3::rotation, 1, Dims::One, &LayerTransformSample::rotation,
                  finite_or_zero},
    AngleProperty{"xRotation", &model::Transform3::rotation_x, 1, Dims::One, &LayerTransformSample::x_rotation,
                  finite_or_zero},
    AngleProperty{"yRotation", &model::Transform3::rotation_y, 1, Dims::One, &LayerTransformSample::y_rotation,
                  finite_or_zero},
    Vec3Property{"orientation", &model::Transform3::orientation, 1, Dims::Three, &LayerTransformSample::orientation,
                 finite_parts},
    NumberProperty{"opacity", &model::Transform3::opacity, 100, Dims::One, &LayerTransformSample::opacity,
                   finite_fraction},
};

inline constexpr std::size_t kTransformPropertyCount = std::tuple_size_v<decltype(kTransformProperties)>;

// Whether the rows are the helper's transform properties, one for one and in its order.
constexpr bool rows_follow_helper_names() {
    const auto& names = evalbox::kTransformPropertyNames;
    if (kTransformPropertyCount != names.size()) return false;
    std::size_t i = 0;
    return std::apply([&](const auto&... property) { return ((property.name == names[i++].name) && ...); },
                      kTransformProperties);
}
static_assert(rows_follow_helper_names(), "the rows must follow evalbox::kTransformPropertyNames");

// Hands every row to `f`, in table order.
template <class F>
void each_transform_property(F&& f) {
    std::apply([&](const auto&... property) { (f(property), ...); }, kTransformProperties);
}

// The layer's time remap, which expressions see as one more property, after the transform's.
inline constexpr std::string_view kTimeRemapName = "timeRemap";

}  // namespace render
