/*
 * Holds the settings of the colour effects as aggregates whose values can nearly all change over
 * time. The kinds that the catalogue offers declare a field list, defaults and a row, and `Lut`
 * declares only the field list. fields() and row() can be called only after their definitions have
 * been seen, since their return types are deduced.
 */
#pragma once
// The kinds of the "Colour" group, and `Lut`, which the catalogue does not offer.
// See model/effect.hpp for how a kind is added.

#include <optional>

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"
#include "model/lut.hpp"

namespace model {

namespace effects {

struct ColorCorrect {
    AnimNumber exposure, temperature, tint, brightness, contrast, saturation;
    // An angle, unlike its neighbours, so param_row() derives the kind Angle for it and Number for
    // the others.
    AnimAngle hue;
    AnimNumber gamma;
    bool operator==(const ColorCorrect&) const = default;

    static constexpr std::string_view id = "color-correct";
    static constexpr auto fields();
    static ColorCorrect defaults(double, double);
    static constexpr auto row();
};

struct Tone {
    AnimNumber highlights, shadows, whites, blacks, vibrance, faded;
    bool operator==(const Tone&) const = default;

    static constexpr std::string_view id = "tone";
    static constexpr auto fields();
    static Tone defaults(double, double);
    static constexpr auto row();
};

struct Levels {
    // Black and white exist twice, once for the input and once for the output, with a single gamma
    // between them.
    AnimNumber input_black, input_white, gamma, output_black, output_white;
    bool operator==(const Levels&) const = default;

    static constexpr std::string_view id = "levels";
    static constexpr auto fields();
    static Levels defaults(double, double);
    static constexpr auto row();
};

struct Curves {
    AnimCurve master;
    // An empty channel differs from one that holds a straight curve: the two compare unequal even
    // if they describe the same picture. Being optional, these are not animated members that
    // param_row() could take.
    std::optional<AnimCurve> red, green, blue;
    bool operator==(const Curves&) const = default;

    static constexpr std::string_view id = "curves";
    // The master curve when none is given: straight from (0, 0) to (1, 1).
    static PointList identity() { return PointList{{{0, 0}, {1, 1}}}; }
    static constexpr auto fields();
    static Curves defaults(double, double);
    static constexpr auto row();
};

struct BlackWhite {
    AnimNumber amount;
    bool operator==(const BlackWhite&) const = default;

    static constexpr std::string_view id = "black-white";
    static constexpr auto fields();
    static BlackWhite defaults(double, double);
    static constexpr auto row();
};

struct Sepia {
    AnimNumber amount;
    bool operator==(const Sepia&) const = default;

    static constexpr std::string_view id = "sepia";
    static constexpr auto fields();
    static Sepia defaults(double, double);
    static constexpr auto row();
};

struct Colorize {
    // Uses the angle type, like ColorCorrect's hue, so a bare number is not the same kind of
    // value.
    AnimAngle hue;
    AnimNumber amount;
    bool operator==(const Colorize&) const = default;

    static constexpr std::string_view id = "colorize";
    static constexpr auto fields();
    static Colorize defaults(double, double);
    static constexpr auto row();
};

struct Invert {
    AnimNumber amount;
    bool operator==(const Invert&) const = default;

    static constexpr std::string_view id = "invert";
    static constexpr auto fields();
    static Invert defaults(double, double);
    static constexpr auto row();
};

struct Fill {
    AnimColor color;
    // Kept apart from the colour, so each can be animated without touching the other.
    AnimNumber opacity;
    bool operator==(const Fill&) const = default;

    static constexpr std::string_view id = "fill";
    static constexpr auto fields();
    static Fill defaults(double, double);
    static constexpr auto row();
};

struct Tint {
    // Two separately animated colours, with one amount for both.
    AnimColor black, white;
    AnimNumber amount;
    bool operator==(const Tint&) const = default;

    static constexpr std::string_view id = "tint";
    static constexpr auto fields();
    static Tint defaults(double, double);
    static constexpr auto row();
};

struct Tritone {
    // Declared from dark to light. Designated initializers must keep this order.
    AnimColor shadows, midtones, highlights;
    AnimNumber amount;
    bool operator==(const Tritone&) const = default;

    static constexpr std::string_view id = "tritone";
    static constexpr auto fields();
    static Tritone defaults(double, double);
    static constexpr auto row();
};

struct PhotoFilter {
    // The colour and its density have their own animations, as in Fill.
    AnimColor color;
    AnimNumber density;
    bool operator==(const PhotoFilter&) const = default;

    static constexpr std::string_view id = "photo-filter";
    static constexpr auto fields();
    static PhotoFilter defaults(double, double);
    static constexpr auto row();
};

// Without defaults() and row(), this kind cannot go through generic code that calls them on every
// type, so such code has to leave it out.
struct Lut {
    // A member by value, so comparing two effects compares their tables as well as their settings.
    LutData lut;
    AnimNumber amount;
    // A fixed choice for the whole effect, whereas the amount can be animated. It is false unless
    // set.
    bool perceptual = false;
    bool operator==(const Lut&) const = default;

    static constexpr std::string_view id = "lut";
    static constexpr auto fields();
};

}  // namespace effects

}  // namespace model
