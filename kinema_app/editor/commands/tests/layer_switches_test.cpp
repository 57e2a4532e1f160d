// The timeline row switches: one flag flipped per click, locked layers refused for most.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_feedback.hpp"
#include "control_in_view.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/layer_switches.hpp"
#include "editor/commands/project_panel_edits.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::comp;
using testing::control_in_view;
using testing::EditorFixture;
using testing::feedback_of;
using testing::frame_refusal;
using testing::locked;
using testing::project_of;
using testing::project_with;
using testing::solid_layer;

using Switch = void (*)(Editor&, EditorHost&, const commands::LayerControl&);

// Pairs each toggle command with the layer flag it flips, so the same tests run for every switch
// through a pointer to member. The commands receive a control that names a layer and its
// composition, not the selection or the view of the moment. The tests cover a plain flip and its
// undo, a locked layer, a view changed between drawing and clicking, and a layer that is gone. The
// column for locked layers decides whether a flip or a refusal is expected there.
struct SwitchCase {
    const char* name;
    Switch command;
    bool model::Layer::*flag;
    bool works_when_locked;
};

struct LayerSwitchTest : EditorFixture, ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LayerSwitchTest, FlipsTheFlagOfThatLayerOnlyAndUndoes) {
    const SwitchCase& c = GetParam();
    open(project_with({solid_layer(1), solid_layer(2)}));
    // Read instead of assumed, since some flags start on and others off.
    const bool before = layer(2).*c.flag;
    c.command(editor, host, control_in_view(editor, 2));
    EXPECT_EQ(layer(2).*c.flag, !before);
    // Both layers are built alike, so the value read from layer 2 also serves for layer 1.
    EXPECT_EQ(layer(1).*c.flag, before);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Switch");

    c.command(editor, host, control_in_view(editor, 2));
    EXPECT_EQ(layer(2).*c.flag, before);
    // Undoes the second flip only, which shows that two clicks on the same switch are two steps.
    undo_redo(editor, host, true);
    EXPECT_EQ(layer(2).*c.flag, !before);
}

TEST_P(LayerSwitchTest, OnALockedLayer) {
    const SwitchCase& c = GetParam();
    open(project_with({locked(solid_layer(1))}));
    const bool before = layer(1).*c.flag;
    const testing::Feedback said = feedback_of(host, [&] { c.command(editor, host, control_in_view(editor, 1)); });
    // The lock switch has to work here, or a locked layer could never be unlocked with it.
    if (c.works_when_locked) {
        EXPECT_EQ(layer(1).*c.flag, !before);
        EXPECT_EQ(steps(), 1u);
    } else {
        EXPECT_EQ(layer(1).*c.flag, before);
        EXPECT_EQ(steps(), 0u);
        EXPECT_EQ(said, frame_refusal("This layer is locked. Unlock it to change it."));
    }
}

// The control of layer 1 of composition 1 still names it after composition 2, which has
// a layer 1 too, comes into view: the switch edits composition 1 only.
TEST_P(LayerSwitchTest, AControlKeepsItsCompositionAfterTheViewChanges) {
    model::Project two = project_of({comp(1), comp(2)});
    model::mut(two.comps, 0).layers.push_back(solid_layer(1));
    model::mut(two.comps, 1).layers.push_back(solid_layer(1));
    open(std::move(two));
    // Taken while composition 1 is in view, as a row drawn before the change would hold it.
    const LayerControl drawn = control_in_view(editor, 1);
    view_comp(editor, host, 2);
    const bool before = layer(1).*GetParam().flag;
    GetParam().command(editor, host, drawn);
    // layer() looks in the composition in view, now the second, whose layer 1 must stay as it was.
    // Composition 1 is therefore read from the project below.
    EXPECT_EQ(layer(1).*GetParam().flag, before);
    const model::Composition& first = project().comps[0];
    EXPECT_EQ(first.layers[0].*GetParam().flag, !before);
    EXPECT_EQ(steps(), 1u);
}

TEST_P(LayerSwitchTest, ALayerDeletedMeanwhileIsRefused) {
    open(project_with({solid_layer(1)}));
    // No layer has the id 7, so the control names one that cannot be found.
    const testing::Feedback said =
        feedback_of(host, [&] { GetParam().command(editor, host, control_in_view(editor, 7)); });
    EXPECT_EQ(said, frame_refusal("Select a layer first."));
    EXPECT_EQ(steps(), 0u);
}

// Only visibility and the lock itself can be switched on a locked layer.
INSTANTIATE_TEST_SUITE_P(
    Switches, LayerSwitchTest,
    ::testing::Values(SwitchCase{"Visible", toggle_layer_visible, &model::Layer::visible, true},
                      SwitchCase{"Locked", toggle_layer_locked, &model::Layer::locked, true},
                      SwitchCase{"Solo", toggle_layer_solo, &model::Layer::solo, false},
                      SwitchCase{"DizoreBlur", toggle_layer_dizore_blur, &model::Layer::dizore_blur, false},
                      SwitchCase{"EffectsOn", toggle_layer_effects_on, &model::Layer::effects_on, false},
                      SwitchCase{"Shy", toggle_layer_shy, &model::Layer::shy, false},
                      SwitchCase{"ThreeD", toggle_layer_three_d, &model::Layer::three_d, false}),
    testing::case_name<SwitchCase>);

TEST_F(EditorFixture, ASwitchWithTheCompositionGoneIsRefused) {
    open(project_with({solid_layer(1)}));
    // Set before the control is made, so the control names composition 99. Layer 1 exists in
    // composition 1, yet the missing composition is what is reported.
    session().comp_in_view = 99;
    const testing::Feedback said =
        feedback_of(host, [&] { toggle_layer_solo(editor, host, control_in_view(editor, 1)); });
    EXPECT_EQ(said, frame_refusal("That composition is gone."));
}

}  // namespace
}  // namespace editor::commands
