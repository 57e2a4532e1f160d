/*
 * Settings for eight effects are kept as small aggregates that compare member by member. Each has
 * an id that is ready to use here, while its field list, defaults and catalogue row are only
 * declared. Include blur_and_sharpen_tables.hpp before calling fields() or row(), because the
 * compiler cannot deduce their return types from these declarations.
 */
#pragma once
// The kinds of the "Blur and sharpen" group. See model/effect.hpp for how a kind is added.

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct Blur {
    // Labelled as strength in the inspector, though the key stays "radius".
    AnimNumber radius;
    bool operator==(const Blur&) const = default;

    static constexpr std::string_view id = "blur";
    static constexpr auto fields();
    static Blur defaults(double, double);
    static constexpr auto row();
};

struct DirectionalBlur {
    AnimAngle angle;
    AnimNumber length;
    bool operator==(const DirectionalBlur&) const = default;

    static constexpr std::string_view id = "directional-blur";
    static constexpr auto fields();
    static DirectionalBlur defaults(double, double);
    static constexpr auto row();
};

struct Sharpen {
    AnimNumber amount, radius;
    bool operator==(const Sharpen&) const = default;

    static constexpr std::string_view id = "sharpen";
    static constexpr auto fields();
    static Sharpen defaults(double, double);
    static constexpr auto row();
};

struct BlurArea {
    // The area is kept as a middle and a size, so it can be moved by animating one value while the
    // size stays as it is.
    AnimVec2 center, size;
    AnimNumber block;
    bool operator==(const BlurArea&) const = default;

    static constexpr std::string_view id = "blur-area";
    static constexpr auto fields();
    static BlurArea defaults(double w, double h);
    static constexpr auto row();
};

struct RadialBlur {
    AnimNumber amount;
    AnimVec2 center;
    // Cannot be animated. defaults() does not name it, so a new effect takes this initializer.
    bool zoom = false;
    bool operator==(const RadialBlur&) const = default;

    static constexpr std::string_view id = "radial-blur";
    static constexpr auto fields();
    static RadialBlur defaults(double w, double h);
    static constexpr auto row();
};

// Holds the same single member as Blur, but is a separate type with its own id, defaults and row.
struct BoxBlur {
    AnimNumber radius;
    bool operator==(const BoxBlur&) const = default;

    static constexpr std::string_view id = "box-blur";
    static constexpr auto fields();
    static BoxBlur defaults(double, double);
    static constexpr auto row();
};

struct Median {
    AnimNumber radius;
    bool operator==(const Median&) const = default;

    static constexpr std::string_view id = "median";
    static constexpr auto fields();
    static Median defaults(double, double);
    static constexpr auto row();
};

struct RemoveNoise {
    // A fraction: the inspector's range is 0 to 1, shown as 0 to 100.
    AnimNumber amount;
    bool operator==(const RemoveNoise&) const = default;

    static constexpr std::string_view id = "remove-noise";
    static constexpr auto fields();
    static RemoveNoise defaults(double, double);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
