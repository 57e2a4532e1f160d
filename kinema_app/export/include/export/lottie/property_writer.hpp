#pragma once
// Animated values as Lottie animatable properties: {"a": 0, "k": value} for a value that
// does not move, {"a": 1, "k": [keyframes]} for a track. Key times become frames at the
// caller's frame rate (not rounded); values are multiplied by the value factor (100 turns
// fractions into percentages); eases become Lottie's tangent handles, one handle shared
// by all components (a side that holds is eased like a Bezier side, as the sampler eases
// it). Nothing fails: numbers that are not finite are written as null.
//
// What Lottie cannot carry is sampled or dropped with a sentence appended to `notes`
// (repeats are kept; the export sorts and thins them):
// - separate parts are written as their value at 0 s, "separate dimensions were
//   exported at their first value";
// - loops and wiggle of a track are dropped, "loops and wiggles on keys were left out".
// Spatial tangents and the auto, continuous and roving flags of keys are not written.

#include <string>
#include <vector>

#include "model/animated_types.hpp"
#include "platform/json.hpp"

namespace exports {

// The sentences of what a Lottie document leaves out, in the order they were met.
using LottieNotes = std::vector<std::string>;

inline constexpr std::string_view kNoteSeparateParts = "separate dimensions were exported at their first value";
inline constexpr std::string_view kNoteLoopsAndWiggles = "loops and wiggles on keys were left out";

// A number: a bare number when constant, one-element "s" arrays in keyframes.
platform::json::Value lottie_number_prop(const model::AnimNumber& value, LottieNotes& notes, double frame_rate,
                                         double factor);
// Degrees as stored.
platform::json::Value lottie_angle_prop(const model::AnimAngle& value, LottieNotes& notes, double frame_rate);
// [x, y] and [x, y, z], each part times `factor`.
platform::json::Value lottie_vec2_prop(const model::AnimVec2& value, LottieNotes& notes, double frame_rate,
                                       double factor);
platform::json::Value lottie_vec3_prop(const model::AnimVec3& value, LottieNotes& notes, double frame_rate,
                                       double factor);
// [r, g, b, a] as stored, not clamped.
platform::json::Value lottie_color_prop(const model::AnimColor& value, LottieNotes& notes, double frame_rate);
// Lottie shape data per key. Every key, the last too, carries the linear handles, then
// "h": 1 when it holds; eases are not used. A value that is no track is written as its
// path at 0 s. Adds no note.
platform::json::Value lottie_path_prop(const model::AnimPath& value, double frame_rate);

// A JSON number, or null when `x` is not finite.
platform::json::Value json_number(double x);

}  // namespace exports
