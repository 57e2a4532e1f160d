// Deleting, easing and reversing the selected keys.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/key_commands.hpp"
#include "key_test_layers.hpp"

namespace editor::commands {
namespace {

using animation::Ease;
using document::KeyEasingAction;

// Runs the commands for selected keys and checks the keys, undo steps, selection and toasts that
// follow. A selected key is a property path, a layer id and a time, so the commands have to find
// the real key by its time, within a small tolerance. Entries that match no layer or property are
// skipped, while a locked layer refuses the whole edit. Changes to several properties are
// committed together as one step.
struct SelectedKeysTest : editor::testing::EditorFixture {
    // Layer 1 fades through keys at 1, 2 and 4 s; layer 2 stands still.
    void SetUp() override { open(project_with({fading_layer(1, {{1, 0.2}, {2, 0.5}, {4, 0.9}}), solid_layer(2)})); }
    // Replaces only the keys and leaves the selected layers alone. Nothing checks that the keys
    // exist, so tests can also name missing ones.
    void select_keys(std::vector<document::SelectedKey> keys) { session().selection.keys = std::move(keys); }
};

TEST_F(SelectedKeysTest, EachEaseSetsTheSidesItNamesOnTheSelectedKeysOnly) {
    const Ease smooth{0, animation::kOneThird};
    // The keys start out linear on both sides, so a side that stays Linear here is either
    // untouched or set to the same value. EaseIn changes the arriving side, EaseOut the leaving
    // side, and EaseJump holds on the leaving side.
    const struct {
        KeyEasingAction action;
        const char* label;
        Interp in, out;
    } cases[] = {
        {KeyEasingAction::EaseSmooth, "Smooth start and stop", Interp::Bezier, Interp::Bezier},
        {KeyEasingAction::EaseIn, "Smooth arrival", Interp::Bezier, Interp::Linear},
        {KeyEasingAction::EaseOut, "Smooth start", Interp::Linear, Interp::Bezier},
        {KeyEasingAction::EaseEven, "Even", Interp::Linear, Interp::Linear},
        {KeyEasingAction::EaseJump, "Jump", Interp::Linear, Interp::Hold},
    };
    for (const auto& c : cases) {
        // Opens a new document for each case, so eases do not pile up and the step count starts at
        // 0.
        SetUp();
        // 2 s is picked by a time 5e-7 s off; a time 2e-6 s off 4 s picks nothing.
        select_keys({{kOpacity, 1, 1.0}, {kOpacity, 1, 2.0000005}, {kOpacity, 1, 4.000002}});
        const document::Selection before = session().selection;
        ease_selected_keys(editor, host, c.action);
        // Even on keys that are already linear changes nothing, so no step is made.
        EXPECT_EQ(steps(), c.action == KeyEasingAction::EaseEven ? 0u : 1u) << c.label;
        if (steps() == 1) {
            EXPECT_EQ(last_label(), c.label);
        }
        const auto keys = opacity_keys(layer(1));
        ASSERT_EQ(keys.size(), 3u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(keys[i].interp_in, c.in) << c.label << " key " << i;
            EXPECT_EQ(keys[i].interp_out, c.out) << c.label << " key " << i;
            EXPECT_EQ(keys[i].ease_in, smooth);
            EXPECT_EQ(keys[i].value, i == 0 ? 0.2 : 0.5);
        }
        // The selected time missed the key at 4 s, so it keeps its linear sides in each case.
        EXPECT_EQ(keys[2].interp_in, Interp::Linear) << c.label;
        EXPECT_EQ(keys[2].interp_out, Interp::Linear) << c.label;
        // The selection keeps the times it was given, such as 2.0000005, and is not moved onto the
        // keys found.
        EXPECT_EQ(session().selection, before);
    }
}

TEST_F(SelectedKeysTest, EvenTurnsAutomaticBezierKeysLinear) {
    model::Layer smooth = fading_layer(1, {{1, 0.2}, {2, 0.5}});
    std::vector<animation::Key<double>> keys = opacity_keys(smooth);
    for (animation::Key<double>& key : keys) {
        // Starts from keys that Even really has to change, unlike the linear ones above.
        key.interp_in = key.interp_out = Interp::Bezier;
        key.auto_ = true;
    }
    smooth.transform.opacity.value = animation::Animated<double>(*animation::track_from_keys_number(keys));
    open(project_with({smooth}));
    select_keys({{kOpacity, 1, 1}, {kOpacity, 1, 2}});
    ease_selected_keys(editor, host, KeyEasingAction::EaseEven);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Even");
    for (const animation::Key<double>& key : opacity_keys(layer(1))) {
        EXPECT_EQ(key.interp_in, Interp::Linear) << key.time;
        EXPECT_EQ(key.interp_out, Interp::Linear) << key.time;
        EXPECT_EQ(key.ease_in, (Ease{0, animation::kOneThird})) << key.time;
        EXPECT_EQ(key.ease_out, (Ease{0, animation::kOneThird})) << key.time;
        // Setting the sides to linear is not enough: the automatic flag must go as well, and both
        // eases return to 0 and one third.
        EXPECT_FALSE(key.auto_) << key.time;
    }
}

TEST_F(SelectedKeysTest, ReverseMirrorsTheSelectedKeysInTheirSpan) {
    // The span runs from 1 to 4, so a key at t moves to 1 + 4 - t. The key at 1 goes to 4, the one
    // at 2 to 3 and the one at 4 to 1, each taking its value along.
    select_keys({{kOpacity, 1, 1}, {kOpacity, 1, 2}, {kOpacity, 1, 4}});
    ease_selected_keys(editor, host, KeyEasingAction::ReverseKeys);
    EXPECT_EQ(last_label(), "Reverse keyframes");
    const auto keys = opacity_keys(layer(1));
    EXPECT_EQ(key_times(keys), (std::vector<double>{1, 3, 4}));
    EXPECT_EQ(keys[0].value, 0.9);
    EXPECT_EQ(keys[1].value, 0.5);
    EXPECT_EQ(keys[2].value, 0.2);

    // A single key spans no time and mirrors onto itself: 3 + 3 - 3 = 3.
    select_keys({{kOpacity, 1, 3}});
    ease_selected_keys(editor, host, KeyEasingAction::ReverseKeys);
    EXPECT_EQ(key_times(opacity_keys(layer(1))), (std::vector<double>{1, 3, 4}));
}

TEST_F(SelectedKeysTest, DeletingEveryKeyLeavesTheValueAtTheFirstSelectedTime) {
    // The order matters: the first entry is the key at 2 s, so 0.5 remains. Taking the earliest
    // time instead would leave 0.2.
    select_keys({{kOpacity, 1, 2}, {kOpacity, 1, 1}, {kOpacity, 1, 4}});
    session().selection.layers = {1};
    delete_selected_keys(editor, host);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Delete keyframes");
    // A constant means the property is no longer animated, not that it holds an empty track.
    ASSERT_NE(layer(1).transform.opacity.value.constant(), nullptr);
    EXPECT_EQ(*layer(1).transform.opacity.value.constant(), 0.5);
    // The deleted keys leave the selection, while the layer they were on stays selected.
    EXPECT_TRUE(session().selection.keys.empty());
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{1}));
}

TEST_F(SelectedKeysTest, GroupsOfTwoPropertiesOfOneLayerBothReachTheStep) {
    model::Layer both = fading_layer(1, {{1, 0.2}, {2, 0.5}});
    both.transform.rotation.value = animation::Animated<animation::Angle>(
        *animation::track_from_keys_angle({animation::key_at(1.0, animation::Angle{0}, Interp::Linear),
                                           animation::key_at(3.0, animation::Angle{90}, Interp::Linear)}));
    open(project_with({both}));
    // Two entries match and two do not: an unknown property and an absent layer 7. The misses must
    // not stop the others. Both properties belong to layer 1, so the second change has to build on
    // the first, or one of the deletions would be lost.
    select_keys({{kOpacity, 1, 1}, {"/transform/rotation", 1, 3}, {"/transform/nothing", 1, 1}, {kOpacity, 7, 1}});
    delete_selected_keys(editor, host);
    EXPECT_EQ(key_times(opacity_keys(layer(1))), (std::vector<double>{2}));
    EXPECT_EQ(layer(1).transform.rotation.value.track()->keys().size(), 1u);
    EXPECT_EQ(steps(), 1u);
}

TEST_F(SelectedKeysTest, RefusesWithoutKeysOrOnALockedLayerAndChangesNothing) {
    ease_selected_keys(editor, host, KeyEasingAction::EaseSmooth);
    delete_selected_keys(editor, host);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Select keyframes first.", "Select keyframes first."}));

    model::Layer locked = fading_layer(2, {{1, 0}, {2, 1}});
    locked.locked = true;
    // Layer 1 is not locked and could be edited alone, which shows that one locked layer stops the
    // whole deletion.
    open(project_with({fading_layer(1, {{1, 0}, {2, 1}}), locked}));
    select_keys({{kOpacity, 1, 1}, {kOpacity, 2, 1}});
    delete_selected_keys(editor, host);
    EXPECT_EQ(toasts().back(), "This layer is locked. Unlock it to change it.");
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(opacity_keys(layer(1)).size(), 2u);
    // After a refusal the keys stay selected, so the user can unlock the layer and try again.
    EXPECT_EQ(session().selection.keys.size(), 2u);
}

TEST_F(SelectedKeysTest, KeysThatNameNoPropertyCommitNothing) {
    select_keys({{"/transform/nothing", 1, 1}, {kOpacity, 9, 1}});
    delete_selected_keys(editor, host);
    EXPECT_EQ(steps(), 0u);
    // Although no step is made, entries that match nothing are still dropped from the selection.
    EXPECT_TRUE(session().selection.keys.empty());
}

}  // namespace
}  // namespace editor::commands
