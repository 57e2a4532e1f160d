/*
 * Declares keying and matte records whose colours and amounts can be animated, compared member by
 * member with the defaulted equality. fields() and row() have deduced return types, so they cannot
 * be called until the tables header defines them. The flags are plain bools, so they hold one
 * value for the whole effect.
 */
#pragma once
// The kinds of the "Cut out" group. See model/effect.hpp for how a kind is added.

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct ChromaKey {
    AnimColor key;
    AnimNumber tolerance, softness, spill;
    bool operator==(const ChromaKey&) const = default;

    static constexpr std::string_view id = "chroma-key";
    static constexpr auto fields();
    static ChromaKey defaults(double, double);
    static constexpr auto row();
};

struct Cutout {
    AnimNumber amount, feather;
    // Starts false by this initialiser, since Cutout::defaults() does not name it.
    bool subject = false;
    bool operator==(const Cutout&) const = default;

    static constexpr std::string_view id = "cutout";
    static constexpr auto fields();
    static Cutout defaults(double, double);
    static constexpr auto row();
};

struct LumaKey {
    AnimNumber threshold, softness;
    bool invert = false;
    bool operator==(const LumaKey&) const = default;

    static constexpr std::string_view id = "luma-key";
    static constexpr auto fields();
    static LumaKey defaults(double, double);
    static constexpr auto row();
};

struct SimpleChoker {
    AnimNumber amount;
    bool operator==(const SimpleChoker&) const = default;

    static constexpr std::string_view id = "simple-choker";
    static constexpr auto fields();
    static SimpleChoker defaults(double, double);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
