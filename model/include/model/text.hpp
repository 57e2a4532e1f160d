/*
 * A text layer gathers its text, the timed replacements for it, one style and a list of animators,
 * each pairing a range selector with the properties it changes. The optional members keep "not
 * set" apart from any value, zero included. Like the shape records these are plain values that
 * compare member by member and check nothing themselves.
 */
#pragma once
// The records of a text layer: its text over time, style, stroke, animators and path.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/animated_types.hpp"

namespace model {

enum class TextAlign : std::uint8_t { Left = 0, Center = 1, Right = 2 };
enum class SelectorBasis : std::uint8_t { Characters = 0, CharactersWithoutSpaces = 1, Words = 2, Lines = 3 };
enum class SelectorShape : std::uint8_t { Square = 0, RampUp = 1, RampDown = 2, Triangle = 3, Round = 4, Smooth = 5 };

// From `time` (layer time) on, the layer shows `text`.
struct TextKey {
    double time = 0;
    std::string text;
    bool operator==(const TextKey&) const = default;
};

struct TextStyle {
    std::string family;
    std::uint16_t weight = 400;
    bool italic = false;
    AnimNumber size;
    AnimNumber tracking = 0.0;
    // Empty means that no leading is given, which compares unequal to a leading of 0.
    std::optional<double> leading;
    TextAlign align = TextAlign::Left;
    bool all_caps = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextStroke {
    AnimColor color;
    AnimNumber width;
    bool over_fill = false;
    bool operator==(const TextStroke&) const = default;
};

// Sets the text along the path of the layer's mask at index `mask`.
struct TextOnPath {
    // Counted from 0, so 1 is the layer's second mask. It is a position and not an identifier:
    // reordering the masks makes it refer to a different one.
    std::uint64_t mask = 0;
    AnimNumber offset = 0.0;
    bool operator==(const TextOnPath&) const = default;
};

// The defaults span the range from 0 to 1, with no offset and an amount of 1.
struct RangeSelector {
    SelectorBasis based_on = SelectorBasis::Characters;
    AnimNumber start = 0.0;
    AnimNumber end = 1.0;
    AnimNumber offset = 0.0;
    AnimNumber amount = 1.0;
    SelectorShape shape = SelectorShape::Square;
    bool randomize = false;
    std::uint32_t seed = 0;
    bool operator==(const RangeSelector&) const = default;
};

// Only the properties that hold a value are set by the animator: an `opacity` holding 0 differs
// from an empty one.
struct Animator {
    std::string name;
    RangeSelector selector;
    std::optional<AnimVec2> position;
    std::optional<AnimVec2> scale;
    std::optional<AnimAngle> rotation;
    std::optional<AnimNumber> opacity;
    std::optional<AnimColor> fill;
    std::optional<AnimNumber> tracking;
    std::optional<AnimNumber> blur;
    bool operator==(const Animator&) const = default;
};

struct TextLayer {
    std::string text;
    std::vector<TextKey> keys;
    TextStyle style;
    std::optional<double> box_width;
    AnimColor fill;
    std::optional<TextStroke> stroke;
    std::vector<Animator> animators;
    std::optional<TextOnPath> path;
    bool operator==(const TextLayer&) const = default;
};

}  // namespace model
