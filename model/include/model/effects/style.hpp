/*
 * Describes five picture-styling effects as small value records whose equality compares every
 * member. The id is usable from this header alone, and defaults() can be called through its
 * declaration, but fields() and row() have deduced return types and need the bodies in
 * style_tables.hpp first. Adding a member therefore means changing the tables as well as the
 * record.
 */
#pragma once
// The kinds of the "Style" group. See model/effect.hpp for how a kind is added.

#include <cstdint>

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct Mosaic {
    AnimNumber size;
    bool operator==(const Mosaic&) const = default;

    static constexpr std::string_view id = "mosaic";
    static constexpr auto fields();
    static Mosaic defaults(double, double);
    static constexpr auto row();
};

struct Posterize {
    AnimNumber levels;
    bool operator==(const Posterize&) const = default;

    static constexpr std::string_view id = "posterize";
    static constexpr auto fields();
    static Posterize defaults(double, double);
    static constexpr auto row();
};

struct FindEdges {
    AnimNumber amount;
    bool operator==(const FindEdges&) const = default;

    static constexpr std::string_view id = "find-edges";
    static constexpr auto fields();
    static FindEdges defaults(double, double);
    static constexpr auto row();
};

struct Noise {
    AnimNumber amount;
    // Colour and seed are plain values, not animated ones, so they stay fixed while the amount may
    // change over time. Both initialisers matter, because Noise::defaults() does not name these
    // members.
    bool color = false;
    std::uint32_t seed = 0;
    bool operator==(const Noise&) const = default;

    static constexpr std::string_view id = "noise";
    static constexpr auto fields();
    static Noise defaults(double, double);
    static constexpr auto row();
};

struct Outline {
    AnimColor color;
    AnimNumber width;
    bool operator==(const Outline&) const = default;

    static constexpr std::string_view id = "outline";
    static constexpr auto fields();
    static Outline defaults(double, double);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
