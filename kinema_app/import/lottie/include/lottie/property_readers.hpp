#pragma once
// Lottie property envelopes as animated values of each kind: a constant when the
// property does not move, a track built and checked by the animation library when it
// does. Times become seconds through `KeyTiming`; every value part is multiplied by the
// caller's unit factor (0.01 turns percentages into fractions); Lottie's easing handles
// become eases of speed and influence; hold keys carry over.
//
// Nothing fails. An absent or unusable envelope gives the default as a constant; keys
// without a usable time or value, or whose value is out of the model's range, are dropped;
// a key list the track checks still refuse (too many keys, a time out of range) becomes a
// constant of its first kept key's value. A static value out of range gives the default.
// No warning is added.

#include <optional>

#include "animation/values.hpp"
#include "lottie/key_timing.hpp"
#include "model/animated_types.hpp"
#include "platform/json.hpp"

namespace lottie {

// The first number, times `factor`.
model::AnimNumber lottie_number_prop(const platform::json::Value* envelope, KeyTiming timing, double factor,
                                     double fallback);
// Degrees, unchanged; 0 by default.
model::AnimAngle lottie_angle_prop(const platform::json::Value* envelope, KeyTiming timing);
// (x, y) times `factor`; a single number serves both parts.
model::AnimVec2 lottie_vec2_prop(const platform::json::Value* envelope, KeyTiming timing, double factor,
                                 model::Vec2 fallback);
// (x, y, z) times `factor`; a single number serves x and y, and a missing z is the
// fallback's (not multiplied). With `spatial`, the keys' "to" and "ti" become their
// tangents (converted the same way) and the track is spatial.
model::AnimVec3 lottie_vec3_prop(const platform::json::Value* envelope, KeyTiming timing, double factor,
                                 model::Vec3 fallback, bool spatial);
// (r, g, b, a) held to 0..1, alpha 1 when absent; fewer than three numbers give no colour.
// Opaque white by default.
model::AnimColor lottie_color_prop(const platform::json::Value* envelope, KeyTiming timing);

// Lottie shape data {"c", "v", "i", "o"}, or an array whose first element is that object
// (the form of key values). Nothing when that is no object, "v" is no array or has more
// than 4096 vertices, or a coordinate is beyond the path point limit; missing coordinates
// and tangents are 0, a missing closed flag false.
std::optional<animation::Path> read_lottie_path(const platform::json::Value& node);
// An animated path, the empty open one by default. Path keys are linear, or hold where
// "h" is the integer 1, with the default eases: easing handles are not read.
model::AnimPath lottie_path_prop(const platform::json::Value* envelope, KeyTiming timing);

}  // namespace lottie
