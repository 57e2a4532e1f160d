/*
 * Checks the key easing actions by running each one's binding on a track of three keys and
 * comparing the whole track afterwards. The selection is a list of times, not indexes; it covers
 * the first two keys and just misses the third, so each case shows both the edit and its reach.
 * The name and the displayed label of each binding are checked in the same table.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "animation/animated.hpp"
#include "document/ops/key_easing_actions.hpp"
#include "model/ui_strings.hpp"

namespace document {
namespace {

using animation::Ease;
using animation::Interp;
using Key = animation::Key<double>;
using Keys = std::vector<Key>;

// Eases that are left out are default ones. The smoothing actions reset the eases they touch to
// the same default, so an expected key without eases means that both were reset.
Key key(double time, double value, Interp in, Interp out, Ease ease_in = {}, Ease ease_out = {},
        bool automatic = false) {
    Key k;
    k.time = time;
    k.value = value;
    k.interp_in = in;
    k.interp_out = out;
    k.ease_in = ease_in;
    k.ease_out = ease_out;
    k.auto_ = automatic;
    return k;
}

// A plain key at 0; at 1 a key eased in, holding out and automatic; at 2 a bezier key
// that the selection misses by 1e-6 seconds.
Keys fixture() {
    return {key(0, 0, Interp::Linear, Interp::Linear),
            key(1, 10, Interp::Bezier, Interp::Hold, {5, 0.7}, {6, 0.8}, true),
            key(2, 4, Interp::Bezier, Interp::Bezier, {1, 0.5}, {2, 0.25})};
}

// Times match within a tolerance: 0.5e-6 still picks the key at 0, while 2 + 1e-6 is too far from
// the key at 2.
const std::vector<double> kSelected{0.5e-6, 1, 2 + 1e-6};

// Runs the action on a fresh track and returns the keys it leaves. The key operations work on
// param itself, so the result is read back from that same variable.
Keys after(KeyEasingAction action) {
    auto track = animation::track_from_keys(fixture());
    EXPECT_TRUE(track.has_value());
    animation::Param param = animation::Animated<double>(std::move(*track));
    const KeyEasingBinding& binding = key_easing_binding(action);
    EXPECT_EQ(binding.action, action);
    EXPECT_EQ(binding.apply(*animation::param_key_ops(param), kSelected), animation::Refusal::Done);
    return std::get<animation::Animated<double>>(param).track()->keys();
}

TEST(KeyEasingActions, EachBindsItsEditToTheSelectedKeysOnly) {
    const Ease ease{};
    const Keys untouched = fixture();
    struct Case {
        KeyEasingAction action;
        std::string_view name, label;
        Key first, second;
    };
    // The automatic flag of the key at 1 is cleared by the smooth, in, out and even actions and
    // survives a jump or a reversal. Reversing puts a key at time t to 0 + 1 - t, so the key at 1
    // with value 10 lands at 0.
    const Case cases[] = {
        {KeyEasingAction::EaseSmooth, "kinema::EaseSmooth", "Smooth start and stop",
         key(0, 0, Interp::Bezier, Interp::Bezier), key(1, 10, Interp::Bezier, Interp::Bezier)},
        // The other side keeps its interpolation and ease.
        {KeyEasingAction::EaseIn, "kinema::EaseIn", "Smooth arrival", key(0, 0, Interp::Bezier, Interp::Linear),
         key(1, 10, Interp::Bezier, Interp::Hold, ease, {6, 0.8})},
        {KeyEasingAction::EaseOut, "kinema::EaseOut", "Smooth start", key(0, 0, Interp::Linear, Interp::Bezier),
         key(1, 10, Interp::Bezier, Interp::Bezier, {5, 0.7}, ease)},
        {KeyEasingAction::EaseEven, "kinema::EaseEven", "Even", key(0, 0, Interp::Linear, Interp::Linear),
         key(1, 10, Interp::Linear, Interp::Linear, {5, 0.7}, {6, 0.8})},
        // Only the outgoing side holds; the bezier arrival and the auto flag stay.
        {KeyEasingAction::EaseJump, "kinema::EaseJump", "Jump", key(0, 0, Interp::Linear, Interp::Hold),
         key(1, 10, Interp::Bezier, Interp::Hold, {5, 0.7}, {6, 0.8}, true)},
        // Mirrored in time between 0 and 1, sides swapped.
        {KeyEasingAction::ReverseKeys, "kinema::ReverseKeys", "Reverse keyframes",
         key(0, 10, Interp::Hold, Interp::Bezier, {6, 0.8}, {5, 0.7}, true), key(1, 0, Interp::Linear, Interp::Linear)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_easing_binding(c.action).name, c.name);
        // The binding holds what the label is looked up by, so the displayed words come from the
        // UI strings.
        EXPECT_EQ(model::ui_strings().text(key_easing_binding(c.action).label), c.label);
        EXPECT_EQ(after(c.action), (Keys{c.first, c.second, untouched[2]})) << c.label;
    }
}

}  // namespace
}  // namespace document
