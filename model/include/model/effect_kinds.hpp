/*
 * Holds the parameters of each effect kind as a plain record with two operations: a walk over its
 * fields and a memberwise comparison. A caller hands `each` a callable, which must accept the type
 * of every field in that record, so a generic lambda or an overload set fits. The walk does not
 * say which kind it is in; the caller has to know that. Fields of the Anim types can vary over
 * time, while plain flags, seeds and rates hold one value for the whole effect. The records share
 * no state and need no order of calls.
 */
#pragma once
// The parameters of the 57 effect kinds, fields in declaration order. `each` hands every
// field to a visitor as (field name, value), in that order.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/animated_types.hpp"
#include "model/lut.hpp"

namespace model {

// A pin of the puppet effect: the picture's point `from` is dragged to `to`.
struct PuppetPin {
    // Not animated: the grabbed point stays fixed while `to` moves. With `from` (100, 50) and `to`
    // at (120, 50), the pin drags its point by 20 along x; with both equal it does not displace
    // it.
    Vec2 from;
    AnimVec2 to;
    bool operator==(const PuppetPin&) const = default;
};

namespace effects {

struct Blur {
    AnimNumber radius;
    // The visitor is taken by reference, so one passed as a named object keeps what it gathers. It
    // sees the members as const and its results are dropped: it can neither change a field nor end
    // the walk early.
    template <class F> void each(F&& f) const { f("radius", radius); }
    // The defaulted comparison picks up a new member by itself, but `each` does not. A field left
    // out of `each` still compiles and is silently skipped by its visitors, so add both together,
    // at the same position.
    bool operator==(const Blur&) const = default;
};

struct DirectionalBlur {
    AnimAngle angle;
    AnimNumber length;
    template <class F> void each(F&& f) const { f("angle", angle); f("length", length); }
    bool operator==(const DirectionalBlur&) const = default;
};

struct ColorCorrect {
    AnimNumber exposure, temperature, tint, brightness, contrast, saturation;
    // `hue` stands between the numbers so that declaration order matches the walk. Moving `gamma`
    // up into the list above would change the order of comparison and of brace initialisation.
    AnimAngle hue;
    AnimNumber gamma;
    template <class F> void each(F&& f) const {
        f("exposure", exposure); f("temperature", temperature); f("tint", tint); f("brightness", brightness);
        f("contrast", contrast); f("saturation", saturation); f("hue", hue); f("gamma", gamma);
    }
    bool operator==(const ColorCorrect&) const = default;
};

struct Levels {
    // Five neighbours of one type: values given in braces bind by position, so swapping two of
    // these names would still compile and exchange their meaning.
    AnimNumber input_black, input_white, gamma, output_black, output_white;
    template <class F> void each(F&& f) const {
        f("input_black", input_black); f("input_white", input_white); f("gamma", gamma);
        f("output_black", output_black); f("output_white", output_white);
    }
    bool operator==(const Levels&) const = default;
};

struct Curves {
    AnimCurve master;
    // An empty channel is a state of its own: it equals another empty one, but never a channel
    // that holds a curve, whatever that curve's points are.
    std::optional<AnimCurve> red, green, blue;
    template <class F> void each(F&& f) const {
        // The three channels are handed over even when empty, as optionals, so a visitor gets four
        // calls each time and must handle both the bare curve and the optional one.
        f("master", master); f("red", red); f("green", green); f("blue", blue);
    }
    bool operator==(const Curves&) const = default;
};

struct DropShadow {
    AnimColor color;
    AnimNumber opacity;
    AnimAngle direction;
    // Kept apart from `opacity` because `direction` comes between them in the walk; the fields
    // follow that order rather than being grouped by type.
    AnimNumber distance, softness;
    template <class F> void each(F&& f) const {
        f("color", color); f("opacity", opacity); f("direction", direction); f("distance", distance);
        f("softness", softness);
    }
    bool operator==(const DropShadow&) const = default;
};

struct Glow {
    AnimNumber threshold, radius, intensity;
    AnimColor color;
    // A bool has no default constructor, so the initialiser matters: without it a default-made
    // record would hold an indeterminate flag, and comparing two such records would be undefined.
    // The same holds for the other plain flags, seeds and rates below.
    bool use_color = false;
    template <class F> void each(F&& f) const {
        f("threshold", threshold); f("radius", radius); f("intensity", intensity); f("color", color);
        // The flag is separate from the colour, so `color` is visited and compared even while
        // `use_color` is false; two glows that differ only in an unused colour are unequal.
        f("use_color", use_color);
    }
    bool operator==(const Glow&) const = default;
};

struct Sharpen {
    AnimNumber amount, radius;
    template <class F> void each(F&& f) const { f("amount", amount); f("radius", radius); }
    bool operator==(const Sharpen&) const = default;
};

struct ChromaKey {
    AnimColor key;
    AnimNumber tolerance, softness, spill;
    template <class F> void each(F&& f) const {
        f("key", key); f("tolerance", tolerance); f("softness", softness); f("spill", spill);
    }
    bool operator==(const ChromaKey&) const = default;
};

struct Lut {
    // The one field here of type LutData, so a visitor meant for all kinds needs a case for it
    // besides the animated and plain ones.
    LutData lut;
    AnimNumber amount;
    bool perceptual = false;
    template <class F> void each(F&& f) const { f("lut", lut); f("amount", amount); f("perceptual", perceptual); }
    bool operator==(const Lut&) const = default;
};

struct Fill {
    AnimColor color;
    AnimNumber opacity;
    template <class F> void each(F&& f) const { f("color", color); f("opacity", opacity); }
    bool operator==(const Fill&) const = default;
};

struct Mosaic {
    AnimNumber size;
    template <class F> void each(F&& f) const { f("size", size); }
    bool operator==(const Mosaic&) const = default;
};

struct Posterize {
    // An animated double, not an integer: nothing in the type keeps it whole, so it may hold a
    // value such as 4.5.
    AnimNumber levels;
    template <class F> void each(F&& f) const { f("levels", levels); }
    bool operator==(const Posterize&) const = default;
};

struct FindEdges {
    // Several kinds hold just one `amount`. They stay separate types because their fields alone
    // could not tell them apart.
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("amount", amount); }
    bool operator==(const FindEdges&) const = default;
};

struct Noise {
    AnimNumber amount;
    // A flag here, though `color` is an animated colour in kinds such as Glow and Fill. A visitor
    // that goes by the field name alone would confuse the two; the type or the kind has to decide.
    bool color = false;
    // Unsigned 32-bit, so arithmetic on it wraps: one more than 4294967295 is 0. It has no
    // keyframes and is the same at every time.
    std::uint32_t seed = 0;
    template <class F> void each(F&& f) const { f("amount", amount); f("color", color); f("seed", seed); }
    bool operator==(const Noise&) const = default;
};

struct BlackWhite {
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("amount", amount); }
    bool operator==(const BlackWhite&) const = default;
};

struct Sepia {
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("amount", amount); }
    bool operator==(const Sepia&) const = default;
};

struct Invert {
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("amount", amount); }
    bool operator==(const Invert&) const = default;
};

struct Colorize {
    AnimAngle hue;
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("hue", hue); f("amount", amount); }
    bool operator==(const Colorize&) const = default;
};

struct LumaKey {
    AnimNumber threshold, softness;
    bool invert = false;
    template <class F> void each(F&& f) const {
        f("threshold", threshold); f("softness", softness); f("invert", invert);
    }
    bool operator==(const LumaKey&) const = default;
};

struct Twirl {
    AnimAngle angle;
    AnimNumber radius;
    AnimVec2 center;
    template <class F> void each(F&& f) const { f("angle", angle); f("radius", radius); f("center", center); }
    bool operator==(const Twirl&) const = default;
};

struct Bulge {
    AnimNumber amount, radius;
    AnimVec2 center;
    template <class F> void each(F&& f) const { f("amount", amount); f("radius", radius); f("center", center); }
    bool operator==(const Bulge&) const = default;
};

struct Mirror {
    // The centre comes first here, whereas in Twirl the angle does; this matters to code that
    // fills the records by position.
    AnimVec2 center;
    AnimAngle angle;
    template <class F> void each(F&& f) const { f("center", center); f("angle", angle); }
    bool operator==(const Mirror&) const = default;
};

struct Vignette {
    AnimNumber amount, size;
    template <class F> void each(F&& f) const { f("amount", amount); f("size", size); }
    bool operator==(const Vignette&) const = default;
};

struct Letterbox {
    AnimNumber height;
    template <class F> void each(F&& f) const { f("height", height); }
    bool operator==(const Letterbox&) const = default;
};

struct BlurArea {
    // `size` is a pair here, one extent per axis, unlike the single number of the same name in
    // Mosaic or Vignette.
    AnimVec2 center, size;
    AnimNumber block;
    template <class F> void each(F&& f) const { f("center", center); f("size", size); f("block", block); }
    bool operator==(const BlurArea&) const = default;
};

struct Tone {
    AnimNumber highlights, shadows, whites, blacks, vibrance, faded;
    template <class F> void each(F&& f) const {
        f("highlights", highlights); f("shadows", shadows); f("whites", whites); f("blacks", blacks);
        f("vibrance", vibrance); f("faded", faded);
    }
    bool operator==(const Tone&) const = default;
};

struct RadialBlur {
    AnimNumber amount;
    AnimVec2 center;
    bool zoom = false;
    template <class F> void each(F&& f) const { f("amount", amount); f("center", center); f("zoom", zoom); }
    bool operator==(const RadialBlur&) const = default;
};

struct BoxBlur {
    AnimNumber radius;
    template <class F> void each(F&& f) const { f("radius", radius); }
    bool operator==(const BoxBlur&) const = default;
};

struct Tint {
    AnimColor black, white;
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("black", black); f("white", white); f("amount", amount); }
    bool operator==(const Tint&) const = default;
};

struct Tritone {
    // These are colours, while `shadows` and `highlights` in Tone are numbers.
    AnimColor shadows, midtones, highlights;
    AnimNumber amount;
    template <class F> void each(F&& f) const {
        f("shadows", shadows); f("midtones", midtones); f("highlights", highlights); f("amount", amount);
    }
    bool operator==(const Tritone&) const = default;
};

struct PhotoFilter {
    AnimColor color;
    AnimNumber density;
    template <class F> void each(F&& f) const { f("color", color); f("density", density); }
    bool operator==(const PhotoFilter&) const = default;
};

struct DizoreTile {
    // Width precedes height here, but WaveWarp declares height first, so values in braces cannot
    // be carried over from one to the other.
    AnimNumber width, height;
    bool mirror = false;
    template <class F> void each(F&& f) const { f("width", width); f("height", height); f("mirror", mirror); }
    bool operator==(const DizoreTile&) const = default;
};

struct Outline {
    AnimColor color;
    AnimNumber width;
    template <class F> void each(F&& f) const { f("color", color); f("width", width); }
    bool operator==(const Outline&) const = default;
};

struct WaveWarp {
    AnimNumber height, width;
    AnimAngle direction;
    AnimNumber speed;
    template <class F> void each(F&& f) const {
        f("height", height); f("width", width); f("direction", direction); f("speed", speed);
    }
    bool operator==(const WaveWarp&) const = default;
};

struct Turbulence {
    // `evolution` can change over time while `seed` cannot, so any change during playback has to
    // come from the animated fields.
    AnimNumber amount, size, evolution;
    std::uint32_t seed = 0;
    template <class F> void each(F&& f) const {
        f("amount", amount); f("size", size); f("evolution", evolution); f("seed", seed);
    }
    bool operator==(const Turbulence&) const = default;
};

struct Offset {
    AnimVec2 shift;
    template <class F> void each(F&& f) const { f("shift", shift); }
    bool operator==(const Offset&) const = default;
};

struct Puppet {
    std::vector<PuppetPin> pins;
    // One call hands over the whole list, also when it is empty; a visitor that wants the single
    // pins must loop over it, since PuppetPin has no `each`. Pins compare in list order, so the
    // same pins reordered make the effects unequal.
    template <class F> void each(F&& f) const { f("pins", pins); }
    bool operator==(const Puppet&) const = default;
};

struct CornerPin {
    // The corners run row by row, not around the edge. Joining (0, 0), (100, 0), (0, 50), (100,
    // 50) in this order would cross the picture from (100, 0) to (0, 50); an outline must swap the
    // last two.
    AnimVec2 top_left, top_right, bottom_left, bottom_right;
    template <class F> void each(F&& f) const {
        f("top_left", top_left); f("top_right", top_right); f("bottom_left", bottom_left);
        f("bottom_right", bottom_right);
    }
    bool operator==(const CornerPin&) const = default;
};

struct Transform {
    AnimVec2 anchor, position;
    // A single number, so both axes share one scale.
    AnimNumber scale;
    AnimAngle rotation;
    AnimNumber opacity;
    template <class F> void each(F&& f) const {
        f("anchor", anchor); f("position", position); f("scale", scale); f("rotation", rotation);
        f("opacity", opacity);
    }
    bool operator==(const Transform&) const = default;
};

struct GradientRamp {
    AnimVec2 start, end;
    AnimColor start_color, end_color;
    bool radial = false;
    template <class F> void each(F&& f) const {
        f("start", start); f("end", end); f("start_color", start_color); f("end_color", end_color);
        f("radial", radial);
    }
    bool operator==(const GradientRamp&) const = default;
};

struct FourColorGradient {
    // The same four names as in CornerPin, in the same order, but colours instead of points.
    AnimColor top_left, top_right, bottom_left, bottom_right;
    template <class F> void each(F&& f) const {
        f("top_left", top_left); f("top_right", top_right); f("bottom_left", bottom_left);
        f("bottom_right", bottom_right);
    }
    bool operator==(const FourColorGradient&) const = default;
};

struct FractalNoise {
    AnimNumber size, contrast, brightness, complexity, evolution;
    std::uint32_t seed = 0;
    template <class F> void each(F&& f) const {
        f("size", size); f("contrast", contrast); f("brightness", brightness); f("complexity", complexity);
        f("evolution", evolution); f("seed", seed);
    }
    bool operator==(const FractalNoise&) const = default;
};

struct Checkerboard {
    AnimNumber size;
    AnimColor first, second;
    template <class F> void each(F&& f) const { f("size", size); f("first", first); f("second", second); }
    bool operator==(const Checkerboard&) const = default;
};

struct Particles {
    AnimNumber rate, life;
    AnimVec2 producer;
    AnimNumber velocity;
    // `spread` precedes `direction`; both have the same type, so exchanging them in a brace list
    // would go unnoticed by the compiler.
    AnimAngle spread, direction;
    AnimNumber gravity, size;
    AnimColor color, end_color;
    std::uint32_t seed = 0;
    template <class F> void each(F&& f) const {
        f("rate", rate); f("life", life); f("producer", producer); f("velocity", velocity); f("spread", spread);
        f("direction", direction); f("gravity", gravity); f("size", size); f("color", color);
        f("end_color", end_color); f("seed", seed);
    }
    bool operator==(const Particles&) const = default;
};

struct Timecode {
    AnimNumber size;
    AnimVec2 position;
    AnimColor color;
    // A stored rate, not a link to the composition's: a value of 24 stays 24 until it is written
    // again.
    double fps = 0;
    template <class F> void each(F&& f) const {
        f("size", size); f("position", position); f("color", color); f("fps", fps);
    }
    bool operator==(const Timecode&) const = default;
};

struct LensFlare {
    AnimVec2 center;
    AnimNumber brightness;
    AnimColor color;
    template <class F> void each(F&& f) const { f("center", center); f("brightness", brightness); f("color", color); }
    bool operator==(const LensFlare&) const = default;
};

struct SimpleChoker {
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("amount", amount); }
    bool operator==(const SimpleChoker&) const = default;
};

struct BevelAlpha {
    AnimNumber thickness;
    AnimAngle angle;
    AnimNumber intensity;
    template <class F> void each(F&& f) const {
        f("thickness", thickness); f("angle", angle); f("intensity", intensity);
    }
    bool operator==(const BevelAlpha&) const = default;
};

struct Median {
    AnimNumber radius;
    template <class F> void each(F&& f) const { f("radius", radius); }
    bool operator==(const Median&) const = default;
};

struct RemoveNoise {
    AnimNumber amount;
    template <class F> void each(F&& f) const { f("amount", amount); }
    bool operator==(const RemoveNoise&) const = default;
};

struct Echo {
    // `count` is an animated double like the other two, so code that needs a whole number of
    // copies has to convert it.
    AnimNumber count, time, decay;
    template <class F> void each(F&& f) const { f("count", count); f("time", time); f("decay", decay); }
    bool operator==(const Echo&) const = default;
};

struct PosterizeTime {
    AnimNumber rate;
    template <class F> void each(F&& f) const { f("rate", rate); }
    bool operator==(const PosterizeTime&) const = default;
};

struct Cutout {
    AnimNumber amount, feather;
    bool subject = false;
    template <class F> void each(F&& f) const { f("amount", amount); f("feather", feather); f("subject", subject); }
    bool operator==(const Cutout&) const = default;
};

struct LinearWipe {
    AnimNumber completion;
    AnimAngle angle;
    AnimNumber feather;
    template <class F> void each(F&& f) const {
        f("completion", completion); f("angle", angle); f("feather", feather);
    }
    bool operator==(const LinearWipe&) const = default;
};

struct RadialWipe {
    AnimNumber completion;
    // An angle, whereas `start` in GradientRamp is a point.
    AnimAngle start;
    AnimVec2 center;
    template <class F> void each(F&& f) const { f("completion", completion); f("start", start); f("center", center); }
    bool operator==(const RadialWipe&) const = default;
};

struct BlockDissolve {
    AnimNumber completion, block;
    std::uint32_t seed = 0;
    template <class F> void each(F&& f) const { f("completion", completion); f("block", block); f("seed", seed); }
    bool operator==(const BlockDissolve&) const = default;
};

}  // namespace effects

}  // namespace model
