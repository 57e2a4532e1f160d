// Deleting, duplicating, splitting, sliding and nesting the selected layers.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/layer_edits.hpp"
#include "editor/commands/edit_frame.hpp"
#include "command_feedback.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/copy.hpp"
#include "key_test_layers.hpp"

namespace editor::commands {
namespace {

using editor::testing::EditorFixture;
using editor::testing::project_with;
using editor::testing::solid_layer;
using Ids = std::vector<std::uint64_t>;

// Runs the commands that restructure layers and checks the layer order, the ids, the selection and
// the links between layers afterwards. A test opens a project, selects layers by id, sets the
// playhead where time matters and calls one command. Layer lists run from back to front, so
// something placed in front of a layer comes after it in the list. New layers take the ids after
// the highest one in these projects, which is how the tests can name them beforehand.
model::Layer locked_layer(std::uint64_t id) { return testing::locked(solid_layer(id)); }

// The in and out points are composition times. The start is separate from both: it is where the
// layer's own time begins, and may lie before the in point.
model::Layer timed_layer(std::uint64_t id, double in, double out, double start) {
    return testing::spanning(solid_layer(id), in, out, start);
}

struct LayerEditsTest : EditorFixture {};

// Layer 2 stays but refers to both deleted layers, as parent and as matte, and the camera is one
// of them too. Those links must be cleared, while the link from layer 4 to the surviving layer 2
// must stay.
TEST_F(LayerEditsTest, DeleteLetsGoOfParentsMattesAndTheCamera) {
    model::Layer child = solid_layer(2);
    child.parent = 1;
    child.matte = model::Matte{3, model::MatteMode::Luma};
    model::Layer kept_parent = solid_layer(4);
    kept_parent.parent = 2;
    model::Project project = project_with({solid_layer(1), child, solid_layer(3), kept_parent});
    model::mut(project.comps, 0).active_camera = 3;
    open(std::move(project));
    select({3, 1});
    // The focus is on a mask of layer 2, which is not deleted; the selection is still reset as a
    // whole.
    session().selection.focus = document::MaskFocus{2, 0};
    delete_selection(editor, host);
    EXPECT_EQ(layer_ids(), (Ids{2, 4}));
    EXPECT_EQ(layer(2).parent, std::nullopt);
    EXPECT_EQ(layer(2).matte, std::nullopt);
    EXPECT_EQ(layer(4).parent, 2u);
    EXPECT_EQ(comp_in_view().active_camera, std::nullopt);
    EXPECT_EQ(session().selection, document::Selection{});
    EXPECT_EQ(last_label(), "Delete");
}

// Selected keys come before selected layers: only the key at 1 s goes, although both layers are
// selected as well.
TEST_F(LayerEditsTest, DeleteWithKeysSelectedDeletesOnlyTheKeys) {
    open(project_with({testing::fading_layer(1, {{0, 1}, {1, 0}, {2, 1}}), solid_layer(2)}));
    select({1, 2});
    session().selection.keys = {{"/transform/opacity", 1, 1.0}};
    delete_selection(editor, host);
    EXPECT_EQ(layer_ids(), (Ids{1, 2}));
    EXPECT_EQ(testing::key_times(testing::opacity_keys(layer(1))), (std::vector<double>{0, 2}));
    EXPECT_TRUE(session().selection.keys.empty());
    EXPECT_EQ(last_label(), "Delete keyframes");
}

TEST_F(LayerEditsTest, DeleteRefusals) {
    struct Case {
        Ids selected;
        const char* text;
    };
    const Case cases[] = {
        {{1, 2}, "This layer is locked. Unlock it to change it."},
        {{9}, "There is nothing to do here."},
    };
    // Opened once for all cases, since a refusal must leave both layers in place for the next one.
    // Layer 1 could be deleted alone, but the locked layer 2 holds it back.
    open(project_with({solid_layer(1), locked_layer(2)}));
    for (const Case& c : cases) {
        select(c.selected);
        delete_selection(editor, host);
        EXPECT_EQ(toasts().back(), c.text);
        EXPECT_EQ(layer_ids(), (Ids{1, 2}));
    }
    select({});
    delete_selection(editor, host);
    // An empty selection is passed over in silence: the two toasts are those of the cases above.
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_EQ(steps(), 0u);
}

TEST_F(LayerEditsTest, DuplicatePutsUnlockedCopiesInFrontAndSelectsThem) {
    model::Layer named = locked_layer(2);
    named.name = "title";
    named.parent = 1;
    open(project_with({solid_layer(1), named, solid_layer(3)}));
    select({3, 9, 2});
    duplicate_layers(editor, host);
    // Copies get their ids in the order of selection: 3 becomes 4, the unknown 9 is skipped
    // without using up an id, and 2 becomes 5. Each copy sits directly in front of its original,
    // wherever that is.
    EXPECT_EQ(layer_ids(), (Ids{1, 2, 5, 3, 4}));
    EXPECT_EQ(session().selection.layers, (Ids{4, 5}));
    // The copy is unlocked so that it can be edited at once, while the original keeps its lock.
    EXPECT_FALSE(layer(5).locked);
    EXPECT_TRUE(layer(2).locked);
    EXPECT_EQ(layer(5).name, "title");
    // The parent was not duplicated, so the copy hangs from the same layer 1 as its original.
    EXPECT_EQ(layer(5).parent, 1u);
    EXPECT_EQ(last_label(), "Duplicate");
}

TEST_F(LayerEditsTest, DuplicateNeedsALayer) {
    open(project_with({solid_layer(1)}));
    // Ids that match no layer count as no selection at all here, whereas delete answers them with
    // another message.
    for (const Ids& selected : {Ids{}, Ids{9}}) {
        select(selected);
        duplicate_layers(editor, host);
        EXPECT_EQ(toasts().back(), "Select a layer first.");
    }
    EXPECT_EQ(steps(), 0u);
}

TEST_F(LayerEditsTest, SplitCutsLayersThePlayheadFallsInside) {
    // Layer 1: 1 s to 5 s; 2: locked; 3: starts within a hair of the playhead.
    open(project_with({timed_layer(1, 1, 5, 0.5), locked_layer(2), timed_layer(3, 3 - 5e-7, 8, 0)}));
    session().playhead = 3;
    select({3, 2, 1});
    split_layers(editor, host);
    // The front part of layer 1 becomes layer 4, next to it in the list. The locked layer is left
    // out without stopping the others, unlike in delete, and layer 3 would leave a piece of only
    // 5e-7 s.
    EXPECT_EQ(layer_ids(), (Ids{1, 4, 2, 3}));
    EXPECT_EQ(layer(1).out_point, 3);
    EXPECT_EQ(layer(4).in_point, 3);
    EXPECT_EQ(layer(4).out_point, 5);
    // The start is kept, not moved to the cut, so the content plays on across the cut without a
    // jump.
    EXPECT_EQ(layer(4).start, 0.5);
    EXPECT_EQ(session().selection.layers, (Ids{4}));
    EXPECT_EQ(last_label(), "Split");
}

// Layer 1 begins just before the playhead and layer 2 ends just after it, so both edges are
// covered. With no layer left to cut, the command says so and adds no step.
TEST_F(LayerEditsTest, SplitWithinAHairOfEitherEdgeIsRefused) {
    open(project_with({timed_layer(1, 1 - 5e-7, 5, 0), timed_layer(2, 0, 1 + 5e-7, 0)}));
    session().playhead = 1;
    select({1, 2});
    split_layers(editor, host);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"There is nothing to do here."}));
    EXPECT_EQ(steps(), 0u);
}

// In, out and start shift by the same amount, so the length of 3 s is kept. Moving the in point
// from 1 to 2 s adds 1 s to each: 2, 5 and 1.5. The out point goes to the end of the frame under
// the playhead, 2 + 1/30 s, so the in point lies 3 s and the start 3.5 s before that.
TEST_F(LayerEditsTest, MoveHereSlidesTheWholeLayer) {
    struct Case {
        void (*command)(Editor&, EditorHost&);
        double in, out, start;
    };
    // Layer 1 from 1 s to 4 s, starting at 0.5 s; playhead at 2 s, 30 fps.
    const Case cases[] = {
        {move_in_here, 2, 5, 1.5},
        {move_out_here, 2 + 1.0 / 30 - 3, 2 + 1.0 / 30, 2 + 1.0 / 30 - 3.5},
    };
    for (const Case& c : cases) {
        // Drops the sessions of the previous case, so each command works on a single fresh
        // document.
        editor.documents = {};
        open(project_with({timed_layer(1, 1, 4, 0.5), solid_layer(2)}));
        session().playhead = 2;
        select({1});
        c.command(editor, host);
        EXPECT_DOUBLE_EQ(layer(1).in_point, c.in);
        EXPECT_DOUBLE_EQ(layer(1).out_point, c.out);
        EXPECT_DOUBLE_EQ(layer(1).start, c.start);
        // Layer 2 is not selected and must stay at 0.
        EXPECT_EQ(layer(2).in_point, 0);
        EXPECT_EQ(last_label(), "Move layer");
    }
}

// The layers are checked before the playhead: with an unknown layer and a NaN playhead together,
// the message is about the layer. Only a selection that passes gets as far as the value.
TEST_F(LayerEditsTest, MoveHereRefusesAsAWhole) {
    struct Case {
        Ids selected;
        double playhead;
        const char* text;
    };
    const Case cases[] = {
        {{1, 2}, 2, "This layer is locked. Unlock it to change it."},
        {{1, 9}, 2, "Select a layer first."},
        {{9, 1}, std::numeric_limits<double>::quiet_NaN(), "Select a layer first."},
        {{1}, std::numeric_limits<double>::infinity(), "That value cannot be used."},
    };
    open(project_with({timed_layer(1, 1, 4, 0), locked_layer(2)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        select(c.selected);
        session().playhead = c.playhead;
        move_in_here(editor, host);
        EXPECT_EQ(toasts().back(), c.text);
        // Layer 1 is a valid target in every case, so this shows that nothing moves when another
        // part of the request fails.
        EXPECT_EQ(layer(1).in_point, 1);
    }
    EXPECT_EQ(steps(), 0u);
}

TEST_F(LayerEditsTest, PrecomposeNamesTheGroupAndSelectsItsLayer) {
    open(project_with({solid_layer(1), solid_layer(2), solid_layer(3), solid_layer(4)}));
    session().template_origin = 0;
    select({1, 3, 2});
    precompose_selection(editor, host);
    // The group takes id 5 and stands where its layers were, behind layer 4.
    ASSERT_EQ(layer_ids(), (Ids{5, 4}));
    const auto& shown = std::get<model::content::Precomp>(layer(5).content);
    // The new composition is looked up by the id its layer refers to, so the test does not depend
    // on its place in the list.
    const model::Composition& group = project().comps[model::position_of(project().comps, shown.comp)];
    EXPECT_EQ(group.name, "Group of 3");
    EXPECT_EQ(session().selection, only_layer(5));
    EXPECT_EQ(last_label(), "Make composition");
    ASSERT_EQ(host.tour_steps().size(), 1u);
    EXPECT_EQ(host.tour_steps()[0].second, "precompose");
}

TEST_F(LayerEditsTest, PrecomposeRefusals) {
    // No project is open here, and the refusal still has to reach the user.
    EXPECT_EQ(feedback_of(host, [&] { precompose_selection(editor, host); }), testing::direct_toast("Select a layer first."));
    model::Project largest_id = project_with({solid_layer(1)});
    model::mut(largest_id.comps, 0).id = std::numeric_limits<std::uint64_t>::max();
    // The main composition is named by id, so it has to follow the change above or it would point
    // to nothing.
    largest_id.main = largest_id.comps[0].id;
    struct Case {
        const char* name;
        model::Project project;
        Ids selected;
        testing::Feedback said;
    };
    // The text alone is not enough: an empty selection is answered by a direct toast, while an
    // unknown layer gets the same words as a refusal from the edit frame. With the largest
    // possible id in use there is no higher one for the new composition.
    const Case cases[] = {
        {"NoSelection", project_with({solid_layer(1)}), {}, testing::direct_toast("Select a layer first.")},
        {"NoSuchLayer", project_with({solid_layer(1)}), {9}, testing::frame_refusal("Select a layer first.")},
        {"NoCompositionIdLeft", model::clone_project(largest_id), {1},
         testing::frame_refusal("That value cannot be used.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.documents = {};
        // The table is const, so each case opens a clone and leaves its own project as it was.
        open(model::clone_project(c.project));
        session().template_origin = 0;
        select(c.selected);
        EXPECT_EQ(feedback_of(host, [&] { precompose_selection(editor, host); }), c.said);
        EXPECT_EQ(steps(), 0u);
        // A refusal must not leave a half-made composition behind.
        EXPECT_EQ(project().comps.size(), 1u);
    }
    // The host is shared by all the calls above, so one check covers them. Unlike the key
    // controls, precompose notes no tour step when it is refused.
    EXPECT_TRUE(host.tour_steps().empty());
}

}  // namespace
}  // namespace editor::commands
