/*
 * Checks what committing a project state does to a session: its history steps, selection,
 * revisions and edit times. An ordinary commit pushes a step, while a gesture commit may replace
 * the newest one if it follows the last gesture quickly. Both refuse a state that fails the size
 * and limit check and leave the session untouched then. The tests pass the time in themselves, so
 * nothing depends on the real clock. Pruning and setting the live selection, which commits also
 * rely on, are tested on their own in between.
 */
#include "document/history/commit.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/history/edit_history.hpp"
#include "document/history/live_selection.hpp"
#include "document_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace document {
namespace {

using namespace std::chrono_literals;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

// An arbitrary start, late enough that a test can also go back in time without reaching zero.
const EditClock::time_point kT0{100s};

using fixtures::layers;
using fixtures::solid_layer;

// Composition 1 "Main" with solid layers 1 and 2, layer 2 holding one mask.
model::Project base_project() {
    model::Composition comp = fixtures::comp(1, 100, 100);
    comp.name = "Main";
    model::Layer masked = solid_layer(2);
    masked.masks.resize(1);
    comp.layers = {solid_layer(1), masked};
    // Selections in the tests refer to the layer ids 1 and 2; any other id stands for a layer that
    // does not exist.
    return fixtures::project_of(std::move(comp));
}

// The smallest change that makes a state differ. It works on a clone, so the state passed in keeps
// its name.
model::Project renamed(const model::Project& from, const char* name) {
    model::Project p = model::clone_project(from);
    model::mut(p.comps, 0).name = name;
    return p;
}

model::Project too_large(const model::Project& from) {
    model::Project p = model::clone_project(from);
    // A width that the check refuses, whatever the rest of the project holds.
    model::mut(p.comps, 0).width = 16385;
    return p;
}

// A fresh session has one step, the opened state, which also counts as saved, and both its
// revisions are 1.
DocumentSession opened() { return new_document_session(std::make_shared<const model::Project>(base_project())); }

// What a refused commit must leave exactly as it was.
struct Trace {
    // Copies of the values, not references, so that a trace taken before a commit can be compared
    // with one taken after.
    std::size_t steps, current;
    std::optional<std::size_t> saved;
    Selection selection;
    std::uint64_t view, content;
    std::optional<EditClock::time_point> first, last, gesture;
    bool operator==(const Trace&) const = default;
};

Trace trace(const DocumentSession& s) {
    // The values follow the order of the fields. Neighbours of one type, such as the two
    // revisions, could be swapped here without a compile error.
    return {s.history.steps.size(), s.history.current,           s.saved_step,   s.selection,           s.view_revision,
            s.content_revision,     s.first_unjournaled_edit_at, s.last_edit_at, s.history.last_gesture};
}

// Each kind of commit is tried on a fresh session and on one with history, because a gesture
// commit takes another path when there is a step it could replace.
TEST(Commit, ATooLargeStateIsRefusedByEveryCommitAndLeavesNoTrace) {
    using Commit = std::function<CommitResult(DocumentSession&, model::Project)>;
    const struct {
        const char* name;
        Commit commit;
    } cases[] = {
        {"ordinary",
         [](DocumentSession& s, model::Project p) { return commit_edit(s, "Resize", std::move(p), layers({2}), kT0); }},
        {"owned label",
         [](DocumentSession& s, model::Project p) {
             return commit_edit_with_label(s, "Resize 2", std::move(p), layers({2}), kT0);
         }},
        {"gesture",
         [](DocumentSession& s, model::Project p) { return commit_gesture_edit(s, "Drag", std::move(p), kT0); }},
    };
    for (const auto& c : cases) {
        DocumentSession fresh = opened();
        // Differs from the selection the commits pass in, so a refused commit that still applied
        // its own would show.
        fresh.selection = layers({1});
        const Trace before = trace(fresh);
        EXPECT_THAT(c.commit(fresh, too_large(base_project())),
                    FailsWith("That change would make the project too large to save."))
            << c.name;
        EXPECT_EQ(trace(fresh), before) << c.name;
        EXPECT_FALSE(fresh.first_unjournaled_edit_at) << c.name;

        // The same after earlier edits and a gesture in flight.
        DocumentSession edited = opened();
        ASSERT_THAT(commit_edit(edited, "Rename", renamed(base_project(), "A"), layers({1}), kT0), Succeeded());
        // Leaves a gesture in flight at kT0 + 1 s, whose time must survive the refusal too.
        ASSERT_THAT(commit_gesture_edit(edited, "Drag", renamed(base_project(), "B"), kT0 + 1s), Succeeded());
        const Trace later = trace(edited);
        EXPECT_THAT(c.commit(edited, too_large(current_project(edited))),
                    FailsWith("That change would make the project too large to save."))
            << c.name;
        EXPECT_EQ(trace(edited), later) << c.name;
    }
}

// A full check of every state would be needed only once: after a step is marked as checked, the
// next state is checked against it, and what did not change is not looked at again. The test makes
// that visible with a fault in a part the edit leaves alone.
TEST(Commit, ChecksTheOpenedStateInFullUntilACommitHasChecked) {
    // Layer 2's opacity is not a number: the state would not open again.
    model::Project broken = base_project();
    model::mut(model::mut(broken.comps, 0).layers, 1).transform.opacity.value = std::nan("");
    // An edit of layer 1 leaves layer 2 alone: only the full check sees the broken limit.
    const auto rename_layer_1 = [](const model::Project& from) {
        model::Project p = model::clone_project(from);
        model::mut(model::mut(p.comps, 0).layers, 0).name = "Renamed";
        return p;
    };
    for (const bool trusted : {false, true}) {
        // Cloned, since the loop needs the broken project again for its second round.
        DocumentSession s = new_document_session(std::make_shared<const model::Project>(model::clone_project(broken)));
        // Opening a document does not mark its state as checked, so the first commit has to check
        // in full.
        ASSERT_FALSE(s.history.steps[0].fit_checked);
        // A step taken for checked is checked against alone.
        s.history.steps[0].fit_checked = trusted;
        // Not marked: the full check meets the broken opacity in layer 2 and refuses. Marked: only
        // the renamed layer 1 is examined, and the commit succeeds.
        EXPECT_EQ(commit_edit(s, "Rename", rename_layer_1(broken), {}, kT0).has_value(), trusted) << trusted;
        if (trusted) continue;
        // The refused commit above must not have marked the step, so the gesture is refused for
        // the same reason.
        EXPECT_THAT(commit_gesture_edit(s, "Drag", rename_layer_1(broken), kT0),
                    FailsWith("That change would make the project too large to save."));

        // Mending the layer passes the full check; the step it makes is checked against alone.
        ASSERT_THAT(commit_edit(s, "Opacity", base_project(), {}, kT0), Succeeded());
        EXPECT_TRUE(s.history.steps[1].fit_checked);
        ASSERT_THAT(commit_gesture_edit(s, "Drag", rename_layer_1(base_project()), kT0), Succeeded());
        // 100 ms after the first drag, so it replaces that step. The history stays at three:
        // opened, "Opacity" and one "Drag", and the replaced step carries the mark as well.
        ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(rename_layer_1(base_project()), "B"), kT0 + 100ms),
                    Succeeded());
        EXPECT_EQ(s.history.steps.size(), 3u);
        EXPECT_TRUE(s.history.steps[2].fit_checked);
    }
}

TEST(Commit, AnUnchangedStateOnlyMovesTheSelection) {
    DocumentSession s = opened();
    // The result false means success without a step, not an error; an error would be the
    // unexpected side of the result.
    EXPECT_EQ(commit_edit(s, "Select", base_project(), layers({2, 1}), kT0), CommitResult(false));
    EXPECT_EQ(s.selection, layers({2, 1}));
    // Only the view revision rises, from 1 to 2: the picture is the same, but the selection shown
    // is not.
    EXPECT_EQ(s.view_revision, 2u);
    EXPECT_EQ(s.content_revision, 1u);
    EXPECT_EQ(s.history.steps.size(), 1u);
    EXPECT_FALSE(s.last_edit_at);

    // The same selection again changes nothing at all.
    EXPECT_EQ(commit_edit(s, "Select", base_project(), layers({2, 1}), kT0), CommitResult(false));
    // Both the project and the selection are equal now, so not even the view revision moves.
    EXPECT_EQ(s.view_revision, 2u);
    // An unchanged gesture state neither.
    EXPECT_EQ(commit_gesture_edit(s, "Drag", base_project(), kT0), CommitResult(false));
    EXPECT_EQ(s.view_revision, 2u);
    EXPECT_EQ(s.history.steps.size(), 1u);
}

TEST(Commit, AnEditPushesAStepWithBothSelectionsAndRecordsTheEdit) {
    DocumentSession s = opened();
    s.selection = layers({1});
    // Layer 7 does not exist: the stored selections are pruned.
    ASSERT_EQ(commit_edit_with_label(s, "Rename to A", renamed(base_project(), "A"), layers({7, 2}), kT0),
              CommitResult(true));
    // Two seconds later, so that the first and the last edit time can be told apart.
    ASSERT_EQ(commit_edit(s, "Rename", renamed(base_project(), "B"), layers({1}), kT0 + 2s), CommitResult(true));
    ASSERT_EQ(s.history.steps.size(), 3u);
    const HistoryStep& first = s.history.steps[1];
    EXPECT_EQ(first.label.text(), "Rename to A");
    EXPECT_EQ(first.before, layers({1}));
    EXPECT_EQ(first.after, layers({2}));
    // The state before a step is the selection the previous one left, already pruned: layer 7 is
    // not in it.
    EXPECT_EQ(s.history.steps[2].before, layers({2}));
    EXPECT_EQ(s.selection, layers({1}));
    EXPECT_EQ(current_project(s).comps[0].name, "B");
    // Each commit changes the project and the selection together, yet raises the view revision
    // only once: 1, 2, 3.
    EXPECT_EQ(s.view_revision, 3u);
    EXPECT_EQ(s.content_revision, 3u);
    // Stays at the oldest edit not yet in the journal, while `last_edit_at` moves with each edit.
    EXPECT_EQ(s.first_unjournaled_edit_at, kT0);
    EXPECT_EQ(s.last_edit_at, kT0 + 2s);
    // Still the opened step: a commit moves the current step, not the saved one.
    EXPECT_EQ(s.saved_step, 0u);
}

TEST(Commit, AnEditThatRemovesTheCompositionInViewShowsTheMainOneAndEmptiesTheSelection) {
    model::Project two = base_project();
    // A copy, so composition 4 has layers with the ids 1 and 2 as well. The emptied selection
    // below therefore follows from the change of view; pruning against composition 4 would have
    // kept layer 1.
    model::Composition second = two.comps[0];
    second.id = 4;
    two.comps.push_back(second);
    two.main = 4;
    DocumentSession s = new_document_session(std::make_shared<const model::Project>(model::clone_project(two)));
    ASSERT_EQ(s.comp_in_view, 4u);
    // A session opens on the main composition, 4; the view is moved to the one about to be
    // deleted.
    s.comp_in_view = 1;
    model::Project without = model::clone_project(two);
    without.comps.erase(without.comps.begin());
    ASSERT_THAT(commit_edit(s, "Delete", std::move(without), layers({1}), kT0), Succeeded());
    EXPECT_EQ(s.comp_in_view, 4u);
    EXPECT_EQ(s.selection, Selection{});
}

// Composition 1, layer 3: a shape layer of [group {rect, path, group {path}}, fill, stroke,
// path]; layer 2 holds one mask.
model::Project shape_project() {
    // Wraps a value as an item, so the lists below can be written in place.
    const auto item = [](auto v) { return model::ShapeItem{std::move(v)}; };
    model::Group inner;
    inner.items = {item(model::shape::Path{})};
    model::Group outer;
    outer.items = {item(model::shape::Rect{}), item(model::shape::Path{}), item(inner)};
    model::content::Shape shape;
    // Top-level indexes are 0 for the group, 1 for the fill, 2 for the stroke and 3 for the path.
    // Inside the group, 0 is the rect, 1 the path and 2 the inner group, so {0, 2, 0} leads to the
    // innermost path.
    shape.items = {item(outer), item(model::FillItem{}), item(model::StrokeItem{}), item(model::shape::Path{})};
    model::Project p = base_project();
    model::Layer layer = solid_layer(3);
    layer.content = shape;
    model::mut(p.comps, 0).layers.push_back(layer);
    return p;
}

// Only an item that is itself a path may stay selected; each index before the last has to lead
// into a group.
TEST(PruneSelection, KeepsOnlyWhatExistsInTheCompositionInView) {
    const model::Project p = shape_project();
    const auto key = [](std::uint64_t layer, double t) { return SelectedKey{"transform.position", layer, t}; };
    const auto shape_at = [](std::uint64_t layer, std::vector<std::size_t> path) {
        Selection s;
        s.shape_item = ShapeItemRef{layer, std::move(path)};
        return s;
    };
    const auto focus = [](std::uint64_t layer, std::uint32_t mask) {
        Selection s;
        s.focus = MaskFocus{layer, mask};
        return s;
    };
    Selection mixed = layers({9, 2, 1, 8});
    // Layer 9 does not exist, so its key goes with it, while the keys of layers 1 and 2 stay.
    mixed.keys = {key(9, 0), key(1, 0.5), key(2, 1)};
    Selection mixed_kept = layers({2, 1});
    mixed_kept.keys = {key(1, 0.5), key(2, 1)};
    const struct {
        const char* name;
        Selection in;
        std::uint64_t comp;
        Selection out;
    } cases[] = {
        {"missing layers and their keys go, the rest keep their order", mixed, 1, mixed_kept},
        {"a composition that is gone empties everything", layers({1, 2}), 5, Selection{}},
        {"a focus on an existing mask stays", focus(2, 0), 1, focus(2, 0)},
        {"a focus past the layer's masks goes", focus(2, 1), 1, Selection{}},
        {"a focus on a missing layer goes", focus(9, 0), 1, Selection{}},
        {"a path item at the top stays", shape_at(3, {3}), 1, shape_at(3, {3})},
        {"a path item inside a group stays", shape_at(3, {0, 1}), 1, shape_at(3, {0, 1})},
        {"a path item two groups down stays", shape_at(3, {0, 2, 0}), 1, shape_at(3, {0, 2, 0})},
        {"a fill goes", shape_at(3, {1}), 1, Selection{}},
        {"a stroke goes", shape_at(3, {2}), 1, Selection{}},
        {"a group goes", shape_at(3, {0}), 1, Selection{}},
        {"a path through a rect goes", shape_at(3, {0, 0, 0}), 1, Selection{}},
        {"an index past its list goes", shape_at(3, {0, 3}), 1, Selection{}},
        {"an empty path goes", shape_at(3, {}), 1, Selection{}},
        {"a layer that is not a shape goes", shape_at(1, {0}), 1, Selection{}},
    };
    for (const auto& c : cases) EXPECT_EQ(prune_selection(c.in, p.comps, c.comp), c.out) << c.name;
}

// The comparison covers layers and their order, the mask focus, the shape item and the keys; a
// difference in any one counts as a change.
TEST(SetLiveSelection, RaisesTheViewRevisionOnlyOnADifference) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto with = [](auto change) {
        Selection s = layers({1, 2});
        change(s);
        return s;
    };
    const Selection plain = layers({1, 2});
    const auto key = [](double t) { return SelectedKey{"opacity", 1, t}; };
    const struct {
        const char* name;
        Selection from, to;
        bool rises;
    } cases[] = {
        {"the same", plain, plain, false},
        {"the layers in another order", plain, layers({2, 1}), true},
        {"a layer more", plain, layers({1, 2, 3}), true},
        {"a focus set", plain, with([](Selection& s) {
             s.focus = MaskFocus{2, 0};
         }),
         true},
        {"the same focus", with([](Selection& s) {
             s.focus = MaskFocus{2, 0};
         }),
         with([](Selection& s) {
             s.focus = MaskFocus{2, 0};
         }),
         false},
        {"another mask", with([](Selection& s) {
             s.focus = MaskFocus{2, 0};
         }),
         with([](Selection& s) {
             s.focus = MaskFocus{2, 1};
         }),
         true},
        {"the same shape item", with([](Selection& s) {
             s.shape_item = ShapeItemRef{3, {0, 1}};
         }),
         with([](Selection& s) {
             s.shape_item = ShapeItemRef{3, {0, 1}};
         }),
         false},
        {"a shape item deeper", with([](Selection& s) {
             s.shape_item = ShapeItemRef{3, {0}};
         }),
         with([](Selection& s) {
             s.shape_item = ShapeItemRef{3, {0, 1}};
         }),
         true},
        {"the same keys", with([&](Selection& s) { s.keys = {key(0.5)}; }),
         with([&](Selection& s) { s.keys = {key(0.5)}; }), false},
        {"a key at another time", with([&](Selection& s) { s.keys = {key(0.5)}; }),
         with([&](Selection& s) { s.keys = {key(1)}; }), true},
        {"a key at a time that is not a number never equals itself", with([&](Selection& s) { s.keys = {key(nan)}; }),
         with([&](Selection& s) { s.keys = {key(nan)}; }), true},
    };
    for (const auto& c : cases) {
        DocumentSession s = opened();
        // Assigned directly, so the revision is still 1 when the call under test runs.
        s.selection = c.from;
        set_live_selection(s, c.to);
        EXPECT_EQ(s.view_revision, c.rises ? 2u : 1u) << c.name;
        EXPECT_EQ(s.content_revision, 1u) << c.name;
        // Compares the layers alone: a selection whose key time is not a number does not equal its
        // own copy.
        EXPECT_EQ(s.selection.layers, c.to.layers) << c.name;
    }
}

// Gesture commits at the given times after kT0, with `between` run before the last one.
struct GestureCase {
    const char* name;
    // The last entry is also the time `last_gesture` must have in the end.
    std::vector<std::chrono::nanoseconds> times;
    std::function<void(DocumentSession&)> between;
    // Counts the opened state too, so a single merged gesture gives 2.
    std::size_t steps;  // afterwards
};

// The gap is measured from the last gesture commit, not from the start of the run: five commits
// over 1.599 s stay one step because no gap exceeds 400 ms. A gap of 500 ms still merges, 600 ms
// does not, and a clock that went back counts as no gap.
TEST(GestureCommit, CoalescesOnlyAQuickRunOnTheNewestStep) {
    const auto ordinary = [](DocumentSession& s) {
        ASSERT_THAT(commit_edit(s, "Rename", renamed(current_project(s), "X"), {}, kT0), Succeeded());
    };
    // Ends on the same newest step it began with, so a new step afterwards shows that the undo and
    // redo themselves ended the run.
    const auto undo_redo_once = [](DocumentSession& s) {
        ASSERT_TRUE(undo_redo(s, true, kT0, false));
        ASSERT_TRUE(undo_redo(s, false, kT0, false));
    };
    const GestureCase cases[] = {
        {"0.5 s apart: one step", {0s, 500ms}, {}, 2},
        {"0.6 s apart: two steps", {0s, 600ms}, {}, 3},
        {"a quick run of many: one step", {0s, 400ms, 800ms, 1200ms, 1599ms}, {}, 2},
        {"the clock went back: one step", {5s, 1s}, {}, 2},
        {"an ordinary commit between: a new step", {0s, 100ms}, ordinary, 4},
        {"an undo and redo between: a new step", {0s, 100ms}, undo_redo_once, 3},
    };
    for (const auto& c : cases) {
        DocumentSession s = opened();
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            // Runs just before the last commit. With the ordinary edit the steps are opened, G0, X
            // and G1, which makes 4.
            if (i + 1 == c.times.size() && c.between) c.between(s);
            // A new name each time: an unchanged state would be no commit and would not renew the
            // gesture time.
            const std::string name = "G" + std::to_string(i);
            ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(current_project(s), name.c_str()), kT0 + c.times[i]),
                        Succeeded())
                << c.name;
        }
        EXPECT_EQ(s.history.steps.size(), c.steps) << c.name;
        EXPECT_EQ(current_project(s).comps[0].name, "G" + std::to_string(c.times.size() - 1)) << c.name;
        // Follows the newest commit even when that one lies earlier on the clock.
        EXPECT_EQ(s.history.last_gesture, kT0 + c.times.back()) << c.name;
    }
}

TEST(GestureCommit, KeepsTheOpeningLabelAndSelectionAndTheOpenedStateUndoable) {
    DocumentSession s = opened();
    s.selection = layers({2});
    ASSERT_THAT(commit_gesture_edit(s, "Move", renamed(base_project(), "A"), kT0), Succeeded());
    // Moved between the two commits of one gesture, so the merged step has to choose which
    // selection it keeps on each side.
    s.selection = layers({1});
    ASSERT_THAT(commit_gesture_edit(s, "Scale", renamed(base_project(), "B"), kT0 + 100ms), Succeeded());
    ASSERT_EQ(s.history.steps.size(), 2u);
    const HistoryStep& step = s.history.steps[1];
    // Label and `before` come from the commit that opened the step; `after` comes from the latest
    // one.
    EXPECT_EQ(step.label.text(), "Move");
    EXPECT_EQ(step.before, layers({2}));
    EXPECT_EQ(step.after, layers({1}));
    EXPECT_EQ(s.selection, layers({1}));
    // Each gesture commit is an edit the views and the frame cache see.
    EXPECT_EQ(s.content_revision, 3u);
    EXPECT_EQ(s.last_edit_at, kT0 + 100ms);
    // One undo passes over both commits of the gesture and lands on the opened state, which the
    // merging has not overwritten.
    EXPECT_TRUE(undo_redo(s, true, kT0 + 1s, false));
    EXPECT_EQ(current_project(s).comps[0].name, "Main");
}

TEST(GestureCommit, AtTheFirstStepAlwaysPushes) {
    // A budget below one state keeps the newest step alone, as the first step.
    DocumentSession s = opened();
    // One byte, so every push drops all steps but the newest.
    s.history.memory_budget = 1;
    ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(base_project(), "A"), kT0), Succeeded());
    // The opened state has been dropped, and "A" is now the first step.
    ASSERT_EQ(s.history.current, 0u);
    // Quick enough to be merged, but there is no step before this one to undo to, so a new step is
    // pushed.
    ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(base_project(), "B"), kT0 + 100ms), Succeeded());
    // One drop for the opened state and one for "A". Had "B" replaced "A", only one step would
    // have been dropped.
    EXPECT_EQ(s.history.dropped_steps, 2u);
    EXPECT_EQ(s.history.steps.size(), 1u);
    EXPECT_EQ(current_project(s).comps[0].name, "B");
}

TEST(GestureCommit, AfterAnUndoPushesAndDropsTheRedoTail) {
    DocumentSession s = opened();
    ASSERT_THAT(commit_edit(s, "A", renamed(base_project(), "A"), {}, kT0), Succeeded());
    ASSERT_THAT(commit_edit(s, "B", renamed(base_project(), "B"), {}, kT0), Succeeded());
    ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(base_project(), "C"), kT0), Succeeded());
    // Goes back to "B", leaving "C" as the step that could be redone.
    ASSERT_TRUE(undo_redo(s, true, kT0, false));
    ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(base_project(), "D"), kT0 + 100ms), Succeeded());
    // Opened, "A", "B" and "D": the new step took the place of "C" and did not overwrite "B",
    // though only 100 ms had passed since the last gesture.
    ASSERT_EQ(s.history.steps.size(), 4u);
    EXPECT_EQ(s.history.current, 3u);
    EXPECT_EQ(current_project(s).comps[0].name, "D");
    // With "C" dropped there is nothing left to redo.
    EXPECT_FALSE(undo_redo(s, false, kT0, false));
}

TEST(GestureCommit, ReplacingTheSavedStepMarksTheDocumentChanged) {
    DocumentSession s = opened();
    ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(base_project(), "A"), kT0), Succeeded());
    // Stands for a save made in the middle of the gesture.
    s.saved_step = s.history.current;
    ASSERT_THAT(commit_gesture_edit(s, "Drag", renamed(base_project(), "B"), kT0 + 100ms), Succeeded());
    EXPECT_EQ(s.history.steps.size(), 2u);
    // The index 1 still exists but now holds "B", which was not saved. Keeping the mark would make
    // the changed document look saved.
    EXPECT_FALSE(s.saved_step);
}

}  // namespace
}  // namespace document
