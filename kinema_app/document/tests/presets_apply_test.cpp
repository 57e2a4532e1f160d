/*
 * Checks what the animation presets write into a layer, what they refuse and how they are named.
 * kChanges is the main table: a row gives a preset, a property and the keys expected there, and
 * keys_of fetches the real keys to compare. Layers come from text_layer, whose linear keys make
 * expected values easy to work out by hand. Another test walks the preset numbers and fails for
 * one without a row, so a new preset needs one. The rest cover what keys alone do not show, such
 * as noise, loops, text animators and refusals.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "document/presets/animation_preset.hpp"
#include "model/effects/blur_and_sharpen.hpp"
#include "model/limits.hpp"
#include "presets_fixtures.hpp"

namespace document {
namespace {

using animation::Interp;
using animation::Refusal;
using preset_fixtures::FlatKey;
using preset_fixtures::flat_keys;
using preset_fixtures::kHeight;
using preset_fixtures::kWidth;
using preset_fixtures::text_layer;
using AP = AnimationPreset;

constexpr Interp L = Interp::Linear;
constexpr Interp B = Interp::Bezier;

enum class Target { Anchor, Position, Scale, Rotation, Opacity, BlurRadius, Start, Offset, Amount, Tracking };

// Needs a text layer, since std::get throws for other content even when the target is a transform
// property. The last animator and the last effect are read because the fixture starts with none,
// so the last is the one the preset added. A missing animator, tracking or effect gives no keys,
// and the caller's size check then fails instead of a bad access.
std::vector<FlatKey> keys_of(const model::Layer& l, Target target) {
    const model::Transform3& tr = l.transform;
    const auto& text = std::get<model::TextLayer>(l.content);
    const model::Animator* a = text.animators.empty() ? nullptr : &text.animators.back();
    switch (target) {
        case Target::Anchor: return flat_keys(tr.anchor.value);
        case Target::Position: return flat_keys(tr.position.value);
        case Target::Scale: return flat_keys(tr.scale.value);
        case Target::Rotation: return flat_keys(tr.rotation.value);
        case Target::Opacity: return flat_keys(tr.opacity.value);
        case Target::BlurRadius:
            if (l.effects.empty()) return {};
            return flat_keys(std::get<model::effects::Blur>(l.effects.back().effect).radius);
        case Target::Start: return a ? flat_keys(a->selector.start) : std::vector<FlatKey>{};
        case Target::Offset: return a ? flat_keys(a->selector.offset) : std::vector<FlatKey>{};
        case Target::Amount: return a ? flat_keys(a->selector.amount) : std::vector<FlatKey>{};
        case Target::Tracking: return a && a->tracking ? flat_keys(*a->tracking) : std::vector<FlatKey>{};
    }
    return {};
}

// The expected result of one preset on one property. A preset can have several rows, such as the
// three for SpinIn: rotation, scale and opacity.
struct Change {
    AP preset;
    Target target;
    std::vector<FlatKey> keys;  // with movement smooth
    bool follows;  // whether the new keys turn linear with movement linear
};
constexpr bool kFollows = true;
constexpr bool kFixed = false;

// The fixture's layer times: in 0.5, out 4.5. Applied at composition time 2 (layer 1.5)
// for 1 s: t0 1.5, t1 2.5, latest 3.5. References at t0: P (13, 23, 0), S (2.3, 3.3, 1),
// R 45; at latest: P' (17, 27, 0), S' (2.7, 3.7, 1); at in: R 35. B 0.5, W 200, H 100.
// The fixture's keys at 0 and 4.5 stay unless the new span covers them.
const FlatKey kP0{0, {10, 20, 0}, L}, kP45{4.5, {19, 29, 0}, L};
// These repeat the fixture's own end keys. Scale grows by 0.2 a second in x and y, so at layer
// time 1.5 it is (2 + 0.3, 3 + 0.3, 1) = (2.3, 3.3, 1), the S used in the rows.
const FlatKey kS0{0, {2, 3, 1}, L}, kS45{4.5, {2.9, 3.9, 1}, L};
const FlatKey kR0{0, {30}, L}, kR45{4.5, {75}, L};
// Pop takes scale x from 0 to 2.3, with an extra key at 1.5 + 0.7 = 2.2 worth 2.3 * 1.12 = 2.576.
// Bounce starts 30 below P's y value, at -7, so its extra key is 23 + 0.12 * 30 = 26.6. SpinIn
// starts a full turn back, 45 - 360 = -315. SlowZoom ends at 2.3 * 1.15 = 2.645 and Pulse peaks at
// 2.3 * 1.08 = 2.484. Spin adds 90 degrees for each of 4 s, 35 + 360 = 395. Wiggle and Pulse rows
// list no fixture keys, since theirs replace the whole track.
const std::vector<Change> kChanges = {
    {AP::FadeIn, Target::Opacity, {{1.5, {0}, B}, {2.5, {0.5}, B}}, kFollows},
    {AP::SlideUp, Target::Position, {kP0, {1.5, {13, 31, 0}, B}, {2.5, {13, 23, 0}, B}, kP45}, kFollows},
    {AP::SlideUp, Target::Opacity, {{1.5, {0}, B}, {2.1, {0.5}, B}}, kFixed},
    {AP::Pop, Target::Scale,
     {kS0, {1.5, {0, 0, 1}, B}, {2.2, {2.576, 3.696, 1}, B}, {2.5, {2.3, 3.3, 1}, B}, kS45},
     kFixed},
    {AP::Pop, Target::Opacity, {{1.5, {0}, L}, {1.8, {0.5}, L}}, kFixed},
    {AP::SlideLeft, Target::Position, {kP0, {1.5, {-107, 23, 0}, B}, {2.5, {13, 23, 0}, B}, kP45}, kFollows},
    {AP::SpinIn, Target::Rotation, {kR0, {1.5, {-315}, B}, {2.5, {45}, B}, kR45}, kFollows},
    {AP::SpinIn, Target::Scale, {kS0, {1.5, {1.15, 1.65, 0.5}, B}, {2.5, {2.3, 3.3, 1}, B}, kS45}, kFollows},
    {AP::SpinIn, Target::Opacity, {{1.5, {0}, B}, {2.0, {0.5}, B}}, kFixed},
    {AP::BlurIn, Target::Opacity, {{1.5, {0}, B}, {2.5, {0.5}, B}}, kFollows},
    {AP::BlurIn, Target::BlurRadius, {{1.5, {40}, B}, {2.5, {0}, B}}, kFollows},
    {AP::Bounce, Target::Position,
     {kP0, {1.5, {13, -7, 0}, B}, {2.2, {13, 26.6, 0}, B}, {2.5, {13, 23, 0}, B}, kP45},
     kFixed},
    {AP::FadeOut, Target::Opacity, {{3.5, {0.5}, B}, {4.5, {0}, B}}, kFollows},
    {AP::Shrink, Target::Scale, {kS0, {3.5, {2.7, 3.7, 1}, B}, {4.5, {0, 0, 1}, B}}, kFollows},
    {AP::SlideDown, Target::Position, {kP0, {3.5, {17, 27, 0}, B}, {4.5, {13, 31, 0}, B}}, kFollows},
    {AP::SlideDown, Target::Opacity, {{3.9, {0.5}, B}, {4.5, {0}, B}}, kFixed},
    {AP::FadeInOut, Target::Opacity, {{0.5, {0}, B}, {1.5, {0.5}, B}, {3.5, {0.5}, B}, {4.5, {0}, B}}, kFollows},
    {AP::Typewriter, Target::Start, {{1.5, {0}, L}, {2.5, {1}, L}}, kFixed},
    {AP::LettersRise, Target::Offset, {{1.5, {-1}, B}, {2.5, {1}, B}}, kFollows},
    {AP::TrackingIn, Target::Tracking, {{1.5, {400}, B}, {2.5, {0}, B}}, kFollows},
    {AP::TrackingIn, Target::Amount, {{1.5, {1}, B}, {2.5, {0}, B}}, kFollows},
    {AP::Words, Target::Start, {{1.5, {0}, B}, {2.5, {1}, B}}, kFollows},
    {AP::SlowZoom, Target::Scale, {kS0, {0.5, {2.3, 3.3, 1}, L}, {4.5, {2.645, 3.795, 1}, L}}, kFixed},
    {AP::Wiggle, Target::Position, {{0.5, {13, 23, 0}, L}}, kFixed},
    {AP::Pulse, Target::Scale, {{0.5, {2.3, 3.3, 1}, B}, {1.0, {2.484, 3.564, 1}, B}, {1.5, {2.3, 3.3, 1}, B}},
     kFixed},
    {AP::Spin, Target::Rotation, {kR0, {0.5, {35}, L}, {4.5, {395}, L}}, kFixed},
    {AP::Loop, Target::Anchor, {{0, {0, 0, 0}, L}, {4, {5, 5, 0}, L}}, kFixed},
};

TEST(ApplyAnimationPreset, WritesEachPresetsKeysInLayerTime) {
    for (const PresetMovement movement : {PresetMovement::Smooth, PresetMovement::Linear}) {
        for (const Change& c : kChanges) {
            SCOPED_TRACE(std::string(preset_id(c.preset)) + " target " + std::to_string(static_cast<int>(c.target)) +
                         " movement " + std::to_string(static_cast<int>(movement)));
            // Each row gets a fresh layer, so a preset with several rows is applied anew for each
            // one and keys never pile up.
            model::Layer l = text_layer();
            ASSERT_EQ(apply_animation_preset(l, c.preset, movement, 2, 1, kWidth, kHeight), Refusal::Done);
            const std::vector<FlatKey> got = keys_of(l, c.target);
            // This must stop the test on a mismatch, because the loop below indexes both lists up
            // to got.size().
            ASSERT_EQ(got.size(), c.keys.size());
            for (std::size_t k = 0; k < got.size(); ++k) {
                // Linear movement changes only the rows marked kFollows; kFixed rows keep their
                // own interpolation under both movements, such as the Bezier keys of Pop's
                // overshoot.
                const Interp want = movement == PresetMovement::Linear && c.follows ? L : c.keys[k].interp;
                EXPECT_NEAR(got[k].time, c.keys[k].time, 1e-9) << "key " << k;
                EXPECT_EQ(got[k].interp, want) << "key " << k;
                ASSERT_EQ(got[k].value.size(), c.keys[k].value.size());
                for (std::size_t d = 0; d < got[k].value.size(); ++d)
                    EXPECT_NEAR(got[k].value[d], c.keys[k].value[d], 1e-9) << "key " << k << " part " << d;
            }
        }
    }
}

TEST(ApplyAnimationPreset, EveryPresetIsCoveredAndLeavesUntouchedPropertiesAlone) {
    for (std::uint8_t p = 0; p < kAnimationPresets; ++p) {
        const auto preset = static_cast<AP>(p);
        SCOPED_TRACE(std::string(preset_id(preset)));
        // Guards the table: a preset number with no row in kChanges fails here, since the main
        // test would pass it over in silence.
        bool listed = false;
        for (const Change& c : kChanges) listed = listed || c.preset == preset;
        EXPECT_TRUE(listed);
        model::Layer l = text_layer();
        const model::Layer before = l;
        ASSERT_EQ(apply_animation_preset(l, preset, PresetMovement::Smooth, 2, 1, kWidth, kHeight), Refusal::Done);
        // Loop is let off because the fixture's anchor is keyed: its keys stay the same, but its
        // track gains a loop, so the two anchors differ.
        if (preset != AP::Loop) {
            EXPECT_EQ(l.transform.anchor, before.transform.anchor);
        }
        EXPECT_EQ(l.effects.size(), preset == AP::BlurIn ? 1u : 0u);
    }
}

TEST(ApplyAnimationPreset, SetsTheNoiseLoopsAndSpatialFlags) {
    model::Layer wiggled = text_layer();
    ASSERT_EQ(apply_animation_preset(wiggled, AP::Wiggle, PresetMovement::Smooth, 2, 1, kWidth, kHeight),
              Refusal::Done);
    const auto* wiggle_track = wiggled.transform.position.value.track();
    ASSERT_NE(wiggle_track, nullptr);
    // 4464 is what the fixture's layer id, 70000, leaves once 65536 is taken off, which is the
    // id's low 16 bits.
    EXPECT_EQ(wiggle_track->wiggle, (animation::Wiggle{2, 2, 1, 0.5, 4464}));
    EXPECT_FALSE(wiggle_track->spatial());

    model::Layer pulsed = text_layer();
    ASSERT_EQ(apply_animation_preset(pulsed, AP::Pulse, PresetMovement::Linear, 2, 1, kWidth, kHeight), Refusal::Done);
    const auto* pulse_track = pulsed.transform.scale.value.track();
    ASSERT_NE(pulse_track, nullptr);
    // Pulse writes a single beat of three keys, from 0.5 to 1.5, and relies on loop_out alone to
    // repeat it after the last key.
    EXPECT_EQ(pulse_track->loop_in, std::nullopt);
    EXPECT_EQ(pulse_track->loop_out, (animation::Loop{animation::LoopMode::Cycle, 0}));

    model::Layer slid = text_layer();
    ASSERT_EQ(apply_animation_preset(slid, AP::SlideUp, PresetMovement::Smooth, 2, 1, kWidth, kHeight), Refusal::Done);
    EXPECT_TRUE(slid.transform.position.value.track()->spatial());
    EXPECT_EQ(slid.transform.position.value.track()->wiggle, std::nullopt);
}

TEST(ApplyAnimationPreset, LoopRepeatsOnlyTheKeyedProperties) {
    model::Layer l = text_layer();
    l.transform.anchor.value = animation::Vec3{};
    auto pos = *animation::param_from_keys_vec3(false, {animation::Key<animation::Vec3>{}}, {});
    // A loop before the first key is planted so that the checks below show Loop clearing loop_in
    // as well as setting loop_out.
    std::get<1>(pos.v)->loop_in = animation::Loop{animation::LoopMode::PingPong, 2};
    l.transform.position.value = pos;
    // Separate parts do not count as keyed.
    l.transform.scale.value = animation::Animated<animation::Vec3>(animation::Parts{
        *animation::param_from_keys_number(false, {animation::Key<double>{}}, 0), 1.0, 1.0});
    ASSERT_EQ(apply_animation_preset(l, AP::Loop, PresetMovement::Smooth, 0, 1, kWidth, kHeight), Refusal::Done);
    const auto* track = l.transform.position.value.track();
    EXPECT_EQ(track->loop_in, std::nullopt);
    EXPECT_EQ(track->loop_out, (animation::Loop{animation::LoopMode::Cycle, 0}));
    EXPECT_NE(l.transform.scale.value.separate(), nullptr);
    EXPECT_EQ(l.transform.anchor.value.track(), nullptr);
}

TEST(ApplyAnimationPreset, TextPresetsBuildTheirAnimator) {
    struct Case {
        AP preset;
        model::SelectorBasis based_on;
        model::SelectorShape shape;
        // Whether start is animated. LettersRise animates the offset and TrackingIn the amount and
        // tracking, so both leave start at a constant 0.
        bool start_keyed;
        bool rises;
    };
    const Case cases[] = {
        {AP::Typewriter, model::SelectorBasis::Characters, model::SelectorShape::Square, true, false},
        {AP::LettersRise, model::SelectorBasis::Characters, model::SelectorShape::RampUp, false, true},
        {AP::TrackingIn, model::SelectorBasis::Characters, model::SelectorShape::Square, false, false},
        {AP::Words, model::SelectorBasis::Words, model::SelectorShape::Square, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(preset_id(c.preset)));
        model::Layer l = text_layer();
        ASSERT_EQ(apply_animation_preset(l, c.preset, PresetMovement::Smooth, 2, 1, kWidth, kHeight), Refusal::Done);
        const auto& animators = std::get<model::TextLayer>(l.content).animators;
        ASSERT_EQ(animators.size(), 1u);
        const model::Animator& a = animators[0];
        EXPECT_EQ(a.name, preset_label(c.preset));
        // The opacity stays a constant 0 and the selector does the moving. For Typewriter, start
        // runs from 0 to 1 while end stays 1, so the range between them closes to nothing.
        EXPECT_EQ(a.opacity, model::AnimNumber(0.0));
        EXPECT_EQ(a.selector.based_on, c.based_on);
        EXPECT_EQ(a.selector.shape, c.shape);
        EXPECT_EQ(a.selector.start.track() != nullptr, c.start_keyed);
        if (!c.start_keyed) {
            EXPECT_EQ(a.selector.start, model::AnimNumber(0.0));
        }
        EXPECT_EQ(a.selector.end, model::AnimNumber(1.0));
        EXPECT_EQ(a.position.has_value(), c.rises);
        if (c.rises) {
            EXPECT_EQ(*a.position, model::AnimVec2(model::Vec2{0, 24}));
        }
        // Tracking is left out of this check because TrackingIn sets it; kChanges holds its
        // expected keys.
        EXPECT_FALSE(a.scale || a.rotation || a.fill || a.blur);
    }
}

TEST(ApplyAnimationPreset, Refusals) {
    for (AP text_preset : {AP::Typewriter, AP::LettersRise, AP::TrackingIn, AP::Words}) {
        model::Layer shape = text_layer();
        shape.content = model::content::Shape{};
        EXPECT_EQ(apply_animation_preset(shape, text_preset, PresetMovement::Smooth, 2, 1, kWidth, kHeight),
                  Refusal::NotText);

        model::Layer full = text_layer();
        // Fills the layer to the limit, so that one more animator would exceed it; the refusal
        // must leave the count as it was.
        std::get<model::TextLayer>(full.content).animators.resize(model::kMaxTextAnimators);
        EXPECT_EQ(apply_animation_preset(full, text_preset, PresetMovement::Smooth, 2, 1, kWidth, kHeight),
                  Refusal::Invalid);
        EXPECT_EQ(std::get<model::TextLayer>(full.content).animators.size(), model::kMaxTextAnimators);
    }

    // Opacity is already constant in the fixture, so these four assignments leave no keyed
    // transform property for Loop to repeat.
    model::Layer unkeyed = text_layer();
    unkeyed.transform.anchor.value = animation::Vec3{};
    unkeyed.transform.position.value = animation::Vec3{};
    unkeyed.transform.scale.value = animation::Vec3{1, 1, 1};
    unkeyed.transform.rotation.value = animation::Angle{};
    EXPECT_EQ(apply_animation_preset(unkeyed, AP::Loop, PresetMovement::Smooth, 2, 1, kWidth, kHeight),
              Refusal::NoKeys);
    EXPECT_EQ(refusal_text(Refusal::NoKeys), "Select keyframes first.");

    // Only the height differs from the Wiggle call that succeeds above, so it is the height that
    // makes the result invalid.
    model::Layer huge = text_layer();
    EXPECT_EQ(apply_animation_preset(huge, AP::Wiggle, PresetMovement::Smooth, 2, 1, kWidth, 1e12), Refusal::Invalid);

    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Infinities are refused, not held to the window's limits as finite numbers are: a length of 0
    // is raised to the shortest one, but minus infinity is Invalid.
    for (const auto& [at, length] :
         {std::pair{nan, 1.0}, {inf, 1.0}, {-inf, 1.0}, {2.0, nan}, {2.0, inf}, {2.0, -inf}}) {
        model::Layer unwindowed = text_layer();
        EXPECT_EQ(apply_animation_preset(unwindowed, AP::FadeIn, PresetMovement::Smooth, at, length, kWidth, kHeight),
                  Refusal::Invalid);
        EXPECT_EQ(unwindowed, text_layer());
    }

    // The twenty presets are numbered 0 to 19, so 20 is the first value past them.
    model::Layer any = text_layer();
    EXPECT_EQ(apply_animation_preset(any, static_cast<AP>(20), PresetMovement::Smooth, 2, 1, kWidth, kHeight),
              Refusal::Invalid);
}

TEST(PresetNames, IdsReadAsTheAssistantListsThemAndFindTheirPreset) {
    std::string listed;
    for (std::uint8_t p = 0; p < kAnimationPresets; ++p) {
        const auto preset = static_cast<AP>(p);
        // The separator goes in front of each id: nothing for the first, the word "or" for the
        // last and a comma otherwise. The order of the enumerators decides the sentence, so
        // reordering presets breaks the expected text.
        listed += std::string(p == 0 ? "" : p + 1 == kAnimationPresets ? " or " : ", ") + std::string(preset_id(preset));
        EXPECT_EQ(preset_from_id(preset_id(preset)), preset);
        EXPECT_FALSE(preset_label(preset).empty());
        EXPECT_FALSE(preset_description(preset).empty());
    }
    EXPECT_EQ(listed + ".",
              "fade-in, slide-up, pop, slide-left, spin-in, blur-in, bounce, fade-out, shrink, slide-down, "
              "fade-in-out, typewriter, letters-rise, tracking-in, words, slow-zoom, wiggle, pulse, spin or loop.");
    EXPECT_EQ(preset_label(AP::Bounce), "Drop and bounce");
    EXPECT_EQ(preset_from_id("Fade-in"), std::nullopt);
    EXPECT_TRUE(preset_id(static_cast<AP>(20)).empty());
}

}  // namespace
}  // namespace document
