/*
 * Holds the presets that repeat or span the layer: a fade at both ends, position noise, a scale
 * pulse and the looping of existing keys. Wiggle and pulse build a fresh track and put it in place
 * of the property's old value, whereas the fade works through the existing keys and the loop
 * changes only the loop settings. Each one reports a refusal when its result cannot be built.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "animation/key_value_services.hpp"
#include "animation/kind_functions.hpp"
#include "presets/preset_parts.hpp"

namespace document::presets {

namespace {

using animation::Animated;
using animation::Interp;
using animation::Key;
using animation::Refusal;
using animation::Vec3;

constexpr double kWiggleFrequency = 2;  // per second
constexpr double kWiggleAmount = 0.02;  // of the composition's height
constexpr double kLargestWiggle = 1e9;
constexpr std::uint64_t kSeeds = 65536;
constexpr double kPulseGrowth = 1.08;
constexpr double kPulseBeat = 1;  // seconds

template <class T>
void repeat_after_last(Animated<T>& value, bool& any) {
    // Alternative 1 of the variant is the keyed track; a property in any other form is left alone
    // and does not set `any`.
    auto* track = std::get_if<1>(&value.v);
    if (!track) return;
    (*track)->loop_in.reset();
    (*track)->loop_out = animation::Loop{animation::LoopMode::Cycle, 0};
    any = true;
}

}  // namespace

Refusal fade_in_out(model::Layer& layer, PresetMovement m, const PresetWindow& w, double target) {
    auto& opacity = layer.transform.opacity.value;
    // The fade-in goes through the shared helper first, so keys outside its span survive and are
    // picked up again by the cloning below.
    const Refusal r = animate_between_number(opacity, m, w.in, std::min(w.in + w.length, w.out), 0, target);
    if (r != Refusal::Done) return r;
    std::vector<Key<double>> keys = animation::cloned_keys_f64(opacity);
    const Interp interp = m == PresetMovement::Linear ? Interp::Linear : Interp::Bezier;
    // The fade-out may not begin before the fade-in has ended. A span of 0..10 with a length of 1
    // gives keys at 0, 1, 9 and 10; with a span of 0..1.5 the latest start is 0.5, so the fade-out
    // begins at 1.
    keys.push_back(animation::key_at(std::max(w.latest, w.in + w.length), target, interp));
    keys.push_back(animation::key_at(w.out, 0.0, interp));
    auto built = animation::track_from_keys_number_boxed(std::move(keys));
    if (!built) return Refusal::Invalid;
    opacity = std::move(*built);
    return Refusal::Done;
}

Refusal wiggle(model::Layer& layer, const PresetWindow& w, Vec3 at_start, double height) {
    animation::Wiggle noise;
    noise.frequency = kWiggleFrequency;
    noise.amount = kWiggleAmount * height;
    // Seeding from the layer id gives a layer the same noise on each application, and usually
    // makes different layers move differently. Ids that are 65536 apart share a seed.
    noise.seed = static_cast<std::uint32_t>(layer.id % kSeeds);
    // Written as a negated comparison so that a NaN amount, from a height that is not a number, is
    // refused along with infinite and huge ones.
    if (!(std::abs(noise.amount) <= kLargestWiggle)) return Refusal::Invalid;
    // One key is enough to carry the noise: it holds the position the layer had, and the wiggle is
    // added to the track afterwards.
    auto track = animation::track_from_keys_vec3({animation::key_at(w.in, at_start, Interp::Linear)});
    if (!track) return Refusal::Invalid;
    track->wiggle = noise;
    layer.transform.position.value = Animated<Vec3>(std::move(*track));
    return Refusal::Done;
}

Refusal pulse(model::Layer& layer, const PresetWindow& w, Vec3 scale) {
    // A scale of 100 peaks at 108 half a second in; z does not take part.
    const Vec3 grown{kPulseGrowth * scale.x, kPulseGrowth * scale.y, scale.z};
    // The first and last keys hold the same scale, so the cycle joins without a jump.
    auto track = animation::track_from_keys_vec3({animation::key_at(w.in, scale, Interp::Bezier),
                                                 animation::key_at(w.in + 0.5 * kPulseBeat, grown, Interp::Bezier),
                                                 animation::key_at(w.in + kPulseBeat, scale, Interp::Bezier)});
    if (!track) return Refusal::Invalid;
    track->loop_out = animation::Loop{animation::LoopMode::Cycle, 0};
    layer.transform.scale.value = Animated<Vec3>(std::move(*track));
    return Refusal::Done;
}

Refusal loop_keys(model::Layer& layer) {
    model::Transform3& tr = layer.transform;
    bool any = false;
    repeat_after_last(tr.anchor.value, any);
    repeat_after_last(tr.position.value, any);
    repeat_after_last(tr.scale.value, any);
    repeat_after_last(tr.rotation.value, any);
    repeat_after_last(tr.opacity.value, any);
    // One keyed property is enough for success; the others are passed over silently.
    return any ? Refusal::Done : Refusal::NoKeys;
}

}  // namespace document::presets
