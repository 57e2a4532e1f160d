/*
 * Checks how animation keys are written between two times, first straight onto a value and then
 * through presets applied to the fixture layer. The AnimateBetween tests call the animate_between
 * functions and read the result back with flat_keys. The later tests apply presets at composition
 * times and expect keys in layer time. times_of reduces a result to its key times, for tests that
 * ask only where keys landed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/presets/animation_preset.hpp"
#include "presets_fixtures.hpp"

namespace document {
namespace {

using animation::Animated;
using animation::Interp;
using animation::Key;
using animation::Refusal;
using animation::Vec3;
using preset_fixtures::flat_keys;
using preset_fixtures::kHeight;
using preset_fixtures::kWidth;
using preset_fixtures::text_layer;

Key<double> key(double time, double value) { return animation::key_at(time, value, animation::Interp::Linear); }

Animated<double> keyed(std::vector<Key<double>> keys) { return *animation::param_from_keys_number(false, keys, 0); }

std::vector<double> times_of(const Animated<double>& value) {
    std::vector<double> times;
    for (const auto& k : flat_keys(value)) times.push_back(k.time);
    return times;
}

TEST(AnimateBetween, ReplacesKeysInsideTheSpanAndKeepsTheOthers) {
    // The key at 2 + 5e-7 lies just outside the span, yet the expected times hold an exact 2 and
    // no neighbour: a key that close counts as inside.
    Animated<double> v = keyed({key(0, 5), key(1, 6), key(2 + 5e-7, 7), key(3, 8)});
    auto track = *animation::track_from_keys_number({key(0, 5), key(1, 6), key(3, 8)});
    // The loop and wiggle are set so that the nullopt checks below show the write clearing them.
    track.loop_out = animation::Loop{};
    track.wiggle = animation::Wiggle{1, 1, 1, 0.5, 0};
    Animated<double> looped(std::move(track));
    for (Animated<double>* value : {&v, &looped}) {
        // The times may come in reverse: value 0 goes with time 2 and value 1 with time 1, while
        // the keys still end up in rising order.
        ASSERT_EQ(animate_between_number(*value, PresetMovement::Smooth, 2, 1, 0, 1), Refusal::Done);
        EXPECT_EQ(times_of(*value), (std::vector<double>{0, 1, 2, 3}));
        EXPECT_EQ(animation::animated_value_at_number(*value, 2), 0);
        EXPECT_EQ(animation::animated_value_at_number(*value, 1), 1);
        EXPECT_EQ(value->track()->loop_out, std::nullopt);
        EXPECT_EQ(value->track()->wiggle, std::nullopt);
    }
}

TEST(AnimateBetween, OvershootAddsAKeyPastTheEnd) {
    Animated<double> v = 0.0;
    ASSERT_EQ(animate_between_number(v, PresetMovement::Overshoot, 0, 1, 0, 1), Refusal::Done);
    const auto keys = flat_keys(v);
    ASSERT_EQ(keys.size(), 3u);
    // Overshoot puts its extra key at 70% of the span, past the target by 12% of the change: from
    // 0 to 1 that is 1.12 at 0.7.
    EXPECT_EQ(keys[1].time, 0.7);
    EXPECT_NEAR(keys[1].value[0], 1.12, 1e-12);
    EXPECT_EQ(keys[2].value[0], 1);
    for (const auto& k : keys) EXPECT_EQ(k.interp, Interp::Bezier);
}

TEST(AnimateBetween, JoinsSeparatePartsBeforeWriting) {
    // Only x has keys, at 0 and 4. Once joined, those keys also carry the constant y and z, giving
    // (1, 5, 0) and (2, 5, 0), with the new keys at 1 and 2 between them.
    Animated<Vec3> v(animation::Parts{keyed({key(0, 1), key(4, 2)}), 5.0, 0.0});
    ASSERT_EQ(animate_between_vec3(v, PresetMovement::Linear, 1, 2, Vec3{}, Vec3{1, 1, 1}, true), Refusal::Done);
    ASSERT_NE(v.track(), nullptr);
    EXPECT_TRUE(v.track()->spatial());
    const auto keys = flat_keys(v);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].value, (std::vector<double>{1, 5, 0}));
    EXPECT_EQ(keys[3].value, (std::vector<double>{2, 5, 0}));
}

TEST(AnimateBetween, RefusedKeysLeaveTheValueUnchanged) {
    Animated<double> v = keyed({key(0, 5)});
    const Animated<double> before = v;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(animate_between_number(v, PresetMovement::Smooth, nan, 1, 0, 1), Refusal::Invalid);
    EXPECT_EQ(animate_between_number(v, PresetMovement::Smooth, 1, 2, 0, nan), Refusal::Invalid);
    EXPECT_EQ(v, before);
}

// Fade-in keys show where the window lands; fade-out shows `latest`..`out`.
TEST(PresetWindow, StartsAtTheTimeAskedForUnlessTheLayerEndsFirst) {
    // The in and out points and the time asked for are composition seconds; t0 and t1 are layer
    // seconds. A length of 0 becomes 0.05 and 90 becomes 60. Asked for at 4 with length 2, the
    // window would run from 3.5 to 5.5, past the end at 4.5, so it moves back to 2.5. The shortest
    // length wins over the layer's end: a 0.01 s layer still gets 0.5 to 0.55.
    struct Case {
        const char* name;
        double in_point, out_point, at, length;
        double t0, t1;
    };
    // start 0.5 throughout: layer time is composition time - 0.5.
    const Case cases[] = {
        {"inside", 1, 5, 2, 1, 1.5, 2.5},
        {"before the in point", 1, 5, 0, 1, 0.5, 1.5},
        {"one second before the end, length 2", 1, 5, 4, 2, 2.5, 4.5},
        {"layer shorter than the length", 1, 1.5, 1.2, 2, 0.5, 1.0},
        {"length below the shortest", 1, 5, 2, 0, 1.5, 1.55},
        {"length above the longest", 1, 100, 2, 90, 1.5, 61.5},
        {"layer shorter than the shortest", 1, 1.01, 1, 1, 0.5, 0.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Layer l = text_layer();
        l.in_point = c.in_point;
        l.out_point = c.out_point;
        ASSERT_EQ(apply_animation_preset(l, AnimationPreset::FadeIn, PresetMovement::Linear, c.at, c.length, kWidth,
                                         kHeight),
                  Refusal::Done);
        const auto times = times_of(l.transform.opacity.value);
        ASSERT_EQ(times.size(), 2u);
        EXPECT_NEAR(times[0], c.t0, 1e-12);
        EXPECT_NEAR(times[1], c.t1, 1e-12);
    }

    model::Layer short_layer = text_layer();
    short_layer.out_point = 1.5;
    ASSERT_EQ(apply_animation_preset(short_layer, AnimationPreset::FadeOut, PresetMovement::Linear, 1.2, 2, kWidth,
                                     kHeight),
              Refusal::Done);
    EXPECT_EQ(times_of(short_layer.transform.opacity.value), (std::vector<double>{0.5, 1.0}));
}

TEST(ApplyAnimationPreset, FadesInToTheLayersOpacityOrToFull) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A fade to 0 or 0.05 would leave the layer all but invisible, so those and NaN go to 1, while
    // 0.06 is kept.
    for (const auto& [opacity, target] : {std::pair{0.0, 1.0}, {0.05, 1.0}, {0.06, 0.06}, {0.5, 0.5}, {nan, 1.0}}) {
        SCOPED_TRACE(opacity);
        model::Layer l = text_layer();
        l.transform.opacity.value = opacity;
        ASSERT_EQ(apply_animation_preset(l, AnimationPreset::FadeIn, PresetMovement::Smooth, 1, 1, kWidth, kHeight),
                  Refusal::Done);
        EXPECT_EQ(flat_keys(l.transform.opacity.value).back().value[0], target);
    }
}

TEST(ApplyAnimationPreset, ApplyingTwiceReplacesTheFirstKeys) {
    model::Layer l = text_layer();
    l.transform.opacity.value = keyed({key(0, 0.3), key(4, 0.9)});
    // The second pass meets the first one's keys at 1.5 and 2.5 and must replace them; the keys at
    // 0 and 4 lie outside the span and stay.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(apply_animation_preset(l, AnimationPreset::FadeIn, PresetMovement::Smooth, 2, 1, kWidth, kHeight),
                  Refusal::Done);
    EXPECT_EQ(times_of(l.transform.opacity.value), (std::vector<double>{0, 1.5, 2.5, 4}));
}

TEST(ApplyAnimationPreset, SpinTurnsAQuarterPerSecondAndAtLeastAQuarter) {
    // Two seconds at 90 degrees each give 180. Half a second would give 45, so the least turn of
    // 90 applies.
    for (const auto& [out_point, turn] : {std::pair{3.0, 180.0}, {1.5, 90.0}}) {
        model::Layer l = text_layer();
        l.out_point = out_point;
        ASSERT_EQ(apply_animation_preset(l, AnimationPreset::Spin, PresetMovement::Smooth, 0, 1, kWidth, kHeight),
                  Refusal::Done);
        const auto& rotation = l.transform.rotation.value;
        const double in = l.in_point - l.start, out = l.out_point - l.start;
        const double turned = animation::animated_value_at_angle(rotation, out).degrees -
                              animation::animated_value_at_angle(rotation, in).degrees;
        EXPECT_NEAR(turned, turn, 1e-9);
    }
}

}  // namespace
}  // namespace document
