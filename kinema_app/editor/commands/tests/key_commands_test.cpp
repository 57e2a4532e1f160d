// Adding keys at the playhead, the keyframe button, the stopwatch, the wiggler and moving
// to the neighbouring key.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated_ops.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/key_commands.hpp"
#include "key_test_layers.hpp"

namespace editor::commands {
namespace {

// Runs the keyframe commands on small projects and checks the tracks, undo steps, labels and
// toasts they leave behind. A test opens a project, sets the playhead and the selection, calls a
// command and reads the layers back. The playhead counts in composition time while keys are stored
// in layer time, so a layer's start is taken off before keys are compared. Button and stopwatch
// requests name their own session, composition and layer, whereas the other commands work from the
// selection.
struct KeyCommandsTest : editor::testing::EditorFixture {
    // Null while the position is constant, which is how the tests tell a still layer from a moving
    // one. It is asked for again at each check instead of being kept across a command.
    const animation::Track<animation::Vec3>* position_track(std::uint64_t id) {
        return layer(id).transform.position.value.track();
    }
    // The controls as drawn now for a property of the composition in view.
    KeyframeButton button(std::uint64_t id, std::string path, animation::Kind kind, bool remove) {
        // Session number and composition are read at the call, so a later change of comp_in_view
        // leaves this button aimed at the earlier composition.
        return {std::move(path), session().session_number, session().comp_in_view, id, kind, true, remove};
    }
    // Filled by position like the button, but here the kind comes after the flag instead of before
    // it.
    Stopwatch stopwatch(std::uint64_t id, std::string path, animation::Kind kind) {
        return {std::move(path), session().session_number, session().comp_in_view, id, true, kind};
    }
};

TEST_F(KeyCommandsTest, AddKeyframeKeysTheAnimatedPropertiesAtTheLayerTime) {
    model::Layer later = fading_layer(1, {{0, 0}, {4, 1}});
    later.start = 1;
    open(project_with({later, solid_layer(2)}));
    // Layer 1 starts at 1 s, so its layer time is 3 - 1 = 2 s, halfway between the keys at 0 s and
    // 4 s. The new key takes the value already showing there, 0.5.
    session().playhead = 3;
    select({1, 2});
    // With this ease the new key comes in Linear and goes out Hold; the button test below uses 1
    // and gets Bezier on both sides.
    host.ease = 2;
    add_keyframe(editor, host);
    // Both layers change in a single step, so one undo takes back the whole press.
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Keyframe");
    const auto keys = opacity_keys(layer(1));
    ASSERT_EQ(key_times(keys), (std::vector<double>{0, 2, 4}));
    EXPECT_DOUBLE_EQ(keys[1].value, 0.5);
    EXPECT_EQ(keys[1].interp_in, Interp::Linear);
    EXPECT_EQ(keys[1].interp_out, Interp::Hold);
    // Layer 1 already has an animated property, so only that one is keyed and its position stays
    // constant.
    EXPECT_EQ(position_track(1), nullptr);
    // Layer 2 had nothing animated: its position starts moving, spatially.
    ASSERT_NE(position_track(2), nullptr);
    EXPECT_EQ(position_track(2)->keys().size(), 1u);
    EXPECT_EQ(position_track(2)->keys()[0].time, 3);
    EXPECT_TRUE(position_track(2)->spatial());

    // Both layers now have a key at this time with the value already showing, so a second press
    // changes nothing and adds no step.
    add_keyframe(editor, host);
    EXPECT_EQ(steps(), 1u);
}

// One locked layer stops the whole command: layer 1 is free to change, yet it gets no key either.
TEST_F(KeyCommandsTest, AddKeyframeRefusesAllLayersWhenOneIsLocked) {
    model::Layer locked = solid_layer(2);
    locked.locked = true;
    open(project_with({solid_layer(1), locked}));
    // Nothing has been selected since the project opened, so this call meets the missing selection
    // before any lock matters.
    add_keyframe(editor, host);
    EXPECT_EQ(toasts().back(), "Select a layer first.");
    select({1, 2});
    add_keyframe(editor, host);
    EXPECT_EQ(toasts().back(), "This layer is locked. Unlock it to change it.");
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(position_track(1), nullptr);
}

// With nothing animated the command falls back to keying the position. An audio layer has no such
// row, so the press ends in a toast and no step.
TEST_F(KeyCommandsTest, AddKeyframeRefusesALayerWithoutAPositionRow) {
    open(project_with({editor::testing::layer_of(1, model::content::Audio{})}));
    select({1});
    add_keyframe(editor, host);
    EXPECT_EQ(toasts().back(), "There is nothing to do here.");
    EXPECT_EQ(steps(), 0u);
}

TEST_F(KeyCommandsTest, EveryKeyControlNotesTheAnimateStepAlsoWhenRefused) {
    const struct {
        const char* name;
        // The lambdas capture nothing and get the fixture as an argument, so they fit a plain
        // function pointer. Each button or stopwatch is built inside the press, after open, and so
        // carries the session number of its own case.
        void (*press)(KeyCommandsTest&);
        bool locked;
    } cases[] = {
        {"add keyframe", [](KeyCommandsTest& t) { add_keyframe(t.editor, t.host); }, false},
        {"add keyframe, locked", [](KeyCommandsTest& t) { add_keyframe(t.editor, t.host); }, true},
        {"keyframe button",
         [](KeyCommandsTest& t) {
             toggle_key_at_playhead(t.editor, t.host, t.button(1, kOpacity, animation::Kind::Number, false));
         },
         false},
        {"keyframe button, locked",
         [](KeyCommandsTest& t) {
             toggle_key_at_playhead(t.editor, t.host, t.button(1, kOpacity, animation::Kind::Number, false));
         },
         true},
        {"stopwatch",
         [](KeyCommandsTest& t) {
             toggle_property_animation(t.editor, t.host, t.stopwatch(1, kOpacity, animation::Kind::Number));
         },
         false},
        {"stopwatch, locked",
         [](KeyCommandsTest& t) {
             toggle_property_animation(t.editor, t.host, t.stopwatch(1, kOpacity, animation::Kind::Number));
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::Layer solid = solid_layer(1);
        solid.locked = c.locked;
        open(project_with({solid}));
        // Each open brings a new session to the screen, so the origin has to be set again for
        // every case.
        session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
        select({1});
        // The host is shared by all the cases; without clearing, the steps of earlier presses
        // would break the count of one below.
        host.documents.tour_steps.clear();
        c.press(*this);
        // A locked layer gives no undo step, but the tour step checked next is noted all the same.
        EXPECT_EQ(steps(), c.locked ? 0u : 1u);
        ASSERT_EQ(host.tour_steps().size(), 1u);
        EXPECT_EQ(host.tour_steps().back().second, "animate");
    }
}

// Both compositions hold a layer with id 1, so only the composition id in the request can tell the
// two apart.
TEST_F(KeyCommandsTest, KeyControlsEditTheCompositionTheyWereDrawnFor) {
    model::Composition first = editor::testing::comp(1);
    first.layers.push_back(solid_layer(1));
    model::Composition second = editor::testing::comp(2);
    second.layers.push_back(solid_layer(1));
    open(editor::testing::project_of({first, second}));
    session().playhead = 1;
    const KeyframeButton drawn = button(1, kOpacity, animation::Kind::Number, false);
    const Stopwatch watch = stopwatch(1, "/transform/rotation", animation::Kind::Angle);
    // The view changes after the controls were made and before they are pressed. A command that
    // read comp_in_view at the press would edit the second composition.
    session().comp_in_view = 2;
    toggle_key_at_playhead(editor, host, drawn);
    toggle_property_animation(editor, host, watch);
    EXPECT_EQ(steps(), 2u);
    const model::Comps& comps = project().comps;
    EXPECT_NE(comps[0].layers[0].transform.opacity.value.track(), nullptr);
    EXPECT_NE(comps[0].layers[0].transform.rotation.value.track(), nullptr);
    // Compares the whole layer, so a stray change to any of its properties would show, not just
    // one to opacity or rotation.
    EXPECT_EQ(comps[1].layers[0], second.layers[0]);

    // Drawn in a document that is no longer on screen: it is edited, but the tour of the
    // one on screen hears nothing.
    open(project_with({solid_layer(1)}));
    session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
    host.documents.tour_steps.clear();
    // Rotation was animated by the first press of this stopwatch, so this press ends the
    // animation, in the first session and not in the one on screen.
    toggle_property_animation(editor, host, watch);
    EXPECT_TRUE(host.tour_steps().empty());
    // The first session has had three edits: the opacity key, rotation on and rotation off. Its
    // list holds one entry more than that, while steps() looks at the new session and stays at 0.
    EXPECT_EQ(editor.documents.sessions[0].history.steps.size(), 4u);
    EXPECT_EQ(steps(), 0u);

    KeyframeButton gone = drawn;
    // No composition has this id. The command reports it instead of falling back to the one in
    // view, and the history keeps its length.
    gone.comp = 7;
    toggle_key_at_playhead(editor, host, gone);
    EXPECT_EQ(toasts().back(), "That composition is gone.");
    EXPECT_EQ(editor.documents.sessions[0].history.steps.size(), 4u);
}

// The key at 1 s lies on the straight line from 0 to 1, so the value there is still 0.5 once it is
// removed, and adding the key back restores the same value.
TEST_F(KeyCommandsTest, TheKeyframeButtonRemovesTheKeyThenAddsItBack) {
    open(project_with({fading_layer(1, {{0, 0}, {1, 0.5}, {2, 1}})}));
    session().playhead = 1;
    // The request itself says whether to remove or to add, so the test has to flip the flag by
    // hand before the second press.
    KeyframeButton opacity = button(1, kOpacity, animation::Kind::Number, true);
    toggle_key_at_playhead(editor, host, opacity);
    EXPECT_EQ(key_times(opacity_keys(layer(1))), (std::vector<double>{0, 2}));
    opacity.remove = false;
    host.ease = 1;
    toggle_key_at_playhead(editor, host, opacity);
    const auto keys = opacity_keys(layer(1));
    ASSERT_EQ(key_times(keys), (std::vector<double>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(keys[1].value, 0.5);
    EXPECT_EQ(keys[1].interp_in, Interp::Bezier);
    EXPECT_EQ(keys[1].interp_out, Interp::Bezier);
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(last_label(), "Keyframe");

    // A layer that does not exist gets the same message as a missing selection, while an unknown
    // property path on a real layer gets another. Neither adds a step.
    opacity.layer = 5;
    toggle_key_at_playhead(editor, host, opacity);
    EXPECT_EQ(toasts().back(), "Select a layer first.");
    toggle_key_at_playhead(editor, host, button(1, "/transform/nowhere", animation::Kind::Number, false));
    EXPECT_EQ(toasts().back(), "There is nothing to do here.");
    EXPECT_EQ(steps(), 2u);
}

// Ending an animation keeps the value at the playhead as the constant. Layer 1 starts at 1 s, so
// the playhead at 2 s is layer time 1, halfway from 0 to 1 over 2 s, which gives 0.5.
TEST_F(KeyCommandsTest, TheStopwatchStartsAndEndsTheAnimationAtThePlayhead) {
    model::Layer later = fading_layer(1, {{0, 0}, {2, 1}});
    later.start = 1;
    open(project_with({later, solid_layer(2)}));
    session().playhead = 2;
    toggle_property_animation(editor, host, stopwatch(1, kOpacity, animation::Kind::Number));
    EXPECT_EQ(last_label(), "Animate");
    ASSERT_NE(layer(1).transform.opacity.value.constant(), nullptr);
    EXPECT_DOUBLE_EQ(*layer(1).transform.opacity.value.constant(), 0.5);

    // Layer 2 starts at 0, so its first key lands on the playhead time itself. A position track
    // started this way is spatial, as it is with the add keyframe command.
    toggle_property_animation(editor, host, stopwatch(2, "/transform/position", animation::Kind::Vec3));
    ASSERT_NE(position_track(2), nullptr);
    EXPECT_EQ(position_track(2)->keys()[0].time, 2);
    EXPECT_TRUE(position_track(2)->spatial());
    EXPECT_EQ(steps(), 2u);
}

TEST_F(KeyCommandsTest, TheWigglerOpensOnlyWithKeysOrAGraph) {
    // Called before any project is open: the command has to refuse here without a session to look
    // at.
    open_wiggler(editor, host);
    open(project_with({solid_layer(1)}));
    open_wiggler(editor, host);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Select keyframes first.", "Select keyframes first."}));
    EXPECT_TRUE(host.wigglers.empty());
    // A property in the graph is enough by itself; no keys are selected and the opacity is
    // constant. The refused calls above recorded nothing, so the list holds this one opening.
    editor.graph_property = GraphProperty{1, kOpacity};
    open_wiggler(editor, host);
    EXPECT_EQ(host.wigglers, (std::vector<std::pair<double, double>>{{5, 20}}));
}

TEST_F(KeyCommandsTest, WiggleReplacesTheSpanOfEachPropertyWithSeededKeys) {
    model::Layer colour = solid_layer(2);
    open(project_with({fading_layer(1, {{0, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 0.5}, {3, 0.5}}), colour}));
    // The last field is a key's time, not its index: 1 and 2 span the keys at 1, 1.5 and 2 s. The
    // key at 1.5 s is not selected but lies inside the span, so it is replaced too.
    session().selection.keys = {{kOpacity, 1, 1}, {kOpacity, 1, 2}, {"/content/color", 2, 0}};
    wiggle_selected_keys(editor, host, 5, 0.1);
    EXPECT_EQ(last_label(), "Wiggle keyframes");
    const auto keys = opacity_keys(layer(1));
    // The keys at 0 and 3 s stay. At 5 keys a second the span from 1 to 2 s gets keys at 1, 1.2,
    // 1.4, 1.6, 1.8 and 2, and 6 + 2 = 8.
    ASSERT_EQ(keys.size(), 8u);
    EXPECT_EQ(keys.front().time, 0);
    EXPECT_EQ(keys.back().time, 3);
    for (std::size_t i = 1; i <= 6; ++i) {
        EXPECT_NEAR(keys[i].time, 1 + 0.2 * double(i - 1), 1e-9);
        // The track was flat at 0.5, so the distance from 0.5 is the wiggle itself and may not
        // exceed the amount of 0.1.
        EXPECT_LE(std::abs(keys[i].value - 0.5), 0.1);
        EXPECT_TRUE(keys[i].auto_);
    }
    // Guards against one offset being used for the whole span, which would pass the range check
    // above.
    EXPECT_NE(keys[1].value, keys[2].value);
    // One selected key: the colour is left as it was.
    EXPECT_EQ(layer(2).content, colour.content);

    // The same span and settings give the same keys.
    open(project_with({fading_layer(1, {{0, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 0.5}, {3, 0.5}})}));
    // The same two keys are listed in the opposite order, so the result must not depend on the
    // order of selection.
    session().selection.keys = {{kOpacity, 1, 2}, {kOpacity, 1, 1}};
    wiggle_selected_keys(editor, host, 5, 0.1);
    EXPECT_EQ(opacity_keys(layer(1)), keys);
}

TEST_F(KeyCommandsTest, TheWiggleSeedTellsLayersApart) {
    open(project_with({fading_layer(1, {{0, 0.5}, {1, 0.5}}), fading_layer(2, {{0, 0.5}, {1, 0.5}})}));
    session().selection.keys = {{kOpacity, 1, 0}, {kOpacity, 1, 1}, {kOpacity, 2, 0}, {kOpacity, 2, 1}};
    // One key a second over a span of 1 s gives keys at 0 and 1 s, so each layer ends with two
    // again.
    wiggle_selected_keys(editor, host, 1, 0.1);
    const auto first = opacity_keys(layer(1));
    const auto second = opacity_keys(layer(2));
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // Seed 1 * 31 + 18 = 49; the hash of (0, 0, 49) gives 0.5 - 0.0473808584...
    EXPECT_NEAR(first[0].value, 0.4526191415853377, 1e-12);
    // Layer 2 has the same path, times and values as layer 1, so only its id can make the
    // difference: 2 * 31 + 18 = 80 as seed in place of 49.
    EXPECT_NEAR(second[0].value, 0.5713805351805362, 1e-12);
    EXPECT_NE(first[1].value, second[1].value);
}

TEST_F(KeyCommandsTest, WiggleRefusals) {
    open(project_with({fading_layer(1, {{0, 0}, {1, 1}})}));
    wiggle_selected_keys(editor, host, 5, 20);
    EXPECT_EQ(toasts().back(), "Select keyframes first.");
    session().selection.keys = {{kOpacity, 1, 0}, {kOpacity, 1, 1}};
    // The keys are valid here, so the rate is what gets refused: keys are spaced 1 / rate apart,
    // and 0 gives no spacing.
    wiggle_selected_keys(editor, host, 0, 20);
    EXPECT_EQ(toasts().back(), "That value cannot be used.");
    EXPECT_EQ(steps(), 0u);
}

// At 30 frames a second half a frame is about 0.0167 s. The keys at 0.99 and 1.01 s are 0.01 s
// from the playhead at 1 s, so they count as already reached and are skipped in both directions.
TEST_F(KeyCommandsTest, AdjacentKeysSkipTimesWithinHalfAFrame) {
    model::Layer later = fading_layer(1, {{0.01, 0}, {1, 1}});
    later.start = 1;  // keys at 1.01 s and 2 s of the composition
    model::Layer early = fading_layer(2, {{0.5, 1}, {0.99, 0}});
    open(project_with({later, early}));
    const struct {
        std::vector<std::uint64_t> selected;
        bool forward;
        double playhead;
    } cases[] = {
        {{1}, true, 2.0},  {{1}, false, 1.0},  // 1.01 s lies within half a frame, and nothing is before it
        {{2}, false, 0.5},  // 0.99 s lies within half a frame
        {{2}, true, 1.0},  // no key after the playhead
        {{}, false, 0.5},  // every layer without a selection
    };
    for (const auto& c : cases) {
        select(c.selected);
        // Set again for each case because the command moves it. A case that expects 1.0 therefore
        // means the playhead stayed where it was.
        session().playhead = 1.0;
        go_to_adjacent_key(editor, host, c.forward);
        EXPECT_NEAR(session().playhead, c.playhead, 1e-9) << c.forward << " " << c.selected.size();
    }
    // Moving the playhead is not an edit, so the history stays empty.
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
