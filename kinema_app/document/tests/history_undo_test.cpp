/*
 * Tests undo and redo over a short history, and with them the session a document opens with, the
 * size estimate of a step and the selection for editing a shape's points. Most tests start from
 * `two_edits`, whose steps 0, 1 and 2 hold the states "O", "A" and "B" with step 2 current. They
 * then move with `undo_redo` and read the project, selection, revisions and time marks from the
 * session. Some set `current`, a step's state or its selections directly to reach a situation that
 * commits alone would not give. The death tests break a precondition on purpose and expect the
 * program to stop with its message.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/history/commit.hpp"
#include "document/history/edit_history.hpp"
#include "document/history/live_selection.hpp"
#include "document_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace document {
namespace {

using namespace std::chrono_literals;
using platform::testing::Succeeded;

// A fixed start time, so the tests decide every moment themselves and do not depend on a real
// clock.
const EditClock::time_point kT0{50s};

using fixtures::layers;

model::Composition comp(std::uint64_t id, const char* name) {
    model::Composition c = fixtures::comp(id, 64, 64);
    c.name = name;
    return c;
}

model::Project named(const char* name) { return fixtures::project_of(comp(1, name)); }

// "O" opened, then edits "A" and "B". Commits prune selections of layers that do not exist,
// so the steps' selections are set by hand.
DocumentSession two_edits() {
    DocumentSession s = new_document_session(std::make_shared<const model::Project>(named("O")));
    EXPECT_THAT(commit_edit(s, "A", named("A"), {}, kT0), Succeeded());
    EXPECT_THAT(commit_edit(s, "B", named("B"), {}, kT0), Succeeded());
    s.history.steps[1].before = layers({10});
    s.history.steps[1].after = layers({11});
    s.history.steps[2].before = layers({20});
    s.history.steps[2].after = layers({21});
    // The commits above set this mark. It is cleared so that a test can see whether an undo sets
    // it again.
    s.first_unjournaled_edit_at.reset();
    return s;
}

TEST(UndoRedo, MovesOneStepAndTakesTheSelectionOfTheStepMovedOver) {
    DocumentSession s = two_edits();
    const std::uint64_t view = s.view_revision, content = s.content_revision;
    // As if a gesture had just ended, to show that an undo closes it and a later drag cannot merge
    // across the undo.
    s.history.last_gesture = kT0;

    ASSERT_TRUE(undo_redo(s, true, kT0 + 1s, false));
    EXPECT_EQ(current_project(s).comps[0].name, "A");
    // An undo takes `before` of the step it leaves, here step 2, and not a selection of step 1,
    // where it arrives.
    EXPECT_EQ(s.selection, layers({20}));
    EXPECT_FALSE(s.history.last_gesture);
    EXPECT_EQ(s.first_unjournaled_edit_at, kT0 + 1s);
    EXPECT_EQ(s.last_edit_at, kT0 + 1s);

    ASSERT_TRUE(undo_redo(s, true, kT0 + 2s, false));
    EXPECT_EQ(current_project(s).comps[0].name, "O");
    EXPECT_EQ(s.selection, layers({10}));
    // Keeps the time of the first edit since the mark was cleared, while `last_edit_at` moves with
    // each step.
    EXPECT_EQ(s.first_unjournaled_edit_at, kT0 + 1s);
    EXPECT_EQ(s.last_edit_at, kT0 + 2s);

    ASSERT_TRUE(undo_redo(s, false, kT0 + 3s, false));
    EXPECT_EQ(current_project(s).comps[0].name, "A");
    // A redo takes `after` of the step it arrives at, step 1.
    EXPECT_EQ(s.selection, layers({11}));
    // Two undos and a redo each add one: moving back to an earlier state is a change for the views
    // too, so the revisions never go back.
    EXPECT_EQ(s.view_revision, view + 3);
    EXPECT_EQ(s.content_revision, content + 3);
    EXPECT_EQ(s.history.steps.size(), 3u);
}

TEST(UndoRedo, DoesNothingAtTheEndsOrDuringADrag) {
    const struct {
        const char* name;
        std::size_t at;
        bool undo, drag;
    } cases[] = {
        {"undo at the first step", 0, true, false},
        {"redo at the newest step", 2, false, false},
        {"undo during a drag", 1, true, true},
        {"redo during a drag", 1, false, true},
    };
    for (const auto& c : cases) {
        DocumentSession s = two_edits();
        // Set directly, since moving there with `undo_redo` would already change the marks and
        // revisions that must stay untouched.
        s.history.current = c.at;
        s.history.last_gesture = kT0;
        const Selection live = s.selection;
        EXPECT_FALSE(undo_redo(s, c.undo, kT0 + 1s, c.drag)) << c.name;
        EXPECT_EQ(s.history.current, c.at) << c.name;
        EXPECT_EQ(s.history.last_gesture, kT0) << c.name;
        EXPECT_EQ(s.selection, live) << c.name;
        // A new session starts at 1 and the two commits made it 3; the refused move adds nothing.
        EXPECT_EQ(s.content_revision, 3u) << c.name;
        EXPECT_FALSE(s.first_unjournaled_edit_at) << c.name;
    }
}

TEST(UndoRedo, TheSavedStepTellsWhetherTheDocumentChanged) {
    DocumentSession s = two_edits();
    // An empty `saved_step` equals no index, so a document whose saved state is gone counts as
    // changed at every step.
    const auto unchanged = [&] { return s.saved_step == s.history.current; };
    s.saved_step = s.history.current;  // saved at "B"
    ASSERT_THAT(commit_edit(s, "C", named("C"), {}, kT0), Succeeded());
    EXPECT_FALSE(unchanged());
    ASSERT_TRUE(undo_redo(s, true, kT0, false));
    EXPECT_TRUE(unchanged());
    // Past the save and a new edit: the saved state is gone for good.
    ASSERT_TRUE(undo_redo(s, true, kT0, false));
    // The save was step 2, which this commit cuts off from step 1. "D" then takes index 2 itself,
    // so a mark left in place would call "D" saved.
    ASSERT_THAT(commit_edit(s, "D", named("D"), {}, kT0), Succeeded());
    EXPECT_FALSE(s.saved_step);
    EXPECT_FALSE(unchanged());
}

TEST(UndoRedo, ACompositionMissingAfterwardsIsReplacedAndTheSelectionEmptied) {
    model::Project both = named("O");
    both.comps.push_back(comp(7, "Second"));
    DocumentSession s = new_document_session(std::make_shared<const model::Project>(named("O")));
    ASSERT_THAT(commit_edit(s, "Add", model::clone_project(both), {}, kT0), Succeeded());
    // Composition 7 exists in step 1 but not in step 0, so the undo takes away the one in view and
    // must fall back to composition 1.
    s.comp_in_view = 7;
    // This selection would be taken by the undo, were its composition still there.
    s.history.steps[1].before = layers({3});
    ASSERT_TRUE(undo_redo(s, true, kT0, false));
    EXPECT_EQ(s.comp_in_view, 1u);
    EXPECT_EQ(s.selection, Selection{});
}

TEST(UndoRedoDeathTest, ASpilledCurrentStepStopsTheProgram) {
    DocumentSession s = two_edits();
    s.history.steps[2].state = SpillHandle{1, 10};
    EXPECT_DEATH((void)current_project(s), "the current step is never spilled");
}

TEST(UndoRedoDeathTest, BrokenPreconditionsStopTheProgram) {
    DocumentSession opened = new_document_session(std::make_shared<const model::Project>(named("O")));
    EXPECT_DEATH(replace_current_step(opened, std::make_shared<const model::Project>(named("A")), {}),
                 "the first step is never replaced");
    DocumentSession s = two_edits();
    // The current step is in memory: nothing to do. One past the steps is no step.
    EXPECT_EQ(restore_step(s, 2), std::pair(true, std::size_t{2}));
    EXPECT_DEATH((void)restore_step(s, 3), "a step to restore is in the history");
    ASSERT_TRUE(undo_redo(s, true, kT0, false));
    // The undo made step 1 current, so step 2 is a redo step. Redo has no way to read a state back
    // and relies on these steps being in memory.
    s.history.steps[2].state = SpillHandle{1, 10};
    EXPECT_DEATH((void)undo_redo(s, false, kT0, false), "the current step and the steps after it are never spilled");
}

TEST(NewDocumentSession, ShowsTheMainCompositionElseTheFirstElseOne) {
    const auto with = [](std::vector<std::uint64_t> ids, std::optional<std::uint64_t> main) {
        model::Project p;
        for (std::uint64_t id : ids) p.comps.push_back(comp(id, "C"));
        p.main = main;
        return p;
    };
    // In turn: a main composition that exists, one that does not, none named, and a project
    // without compositions, where id 1 is shown although nothing has it.
    const struct {
        model::Project project;
        std::uint64_t shown;
    } cases[] = {
        {with({3, 5}, 5), 5},
        {with({3, 5}, 9), 3},
        {with({3, 5}, std::nullopt), 3},
        {with({}, 4), 1},
    };
    for (const auto& c : cases) {
        const DocumentSession s =
            new_document_session(std::make_shared<const model::Project>(model::clone_project(c.project)));
        EXPECT_EQ(s.comp_in_view, c.shown);
        ASSERT_EQ(s.history.steps.size(), 1u);
        EXPECT_EQ(s.history.steps[0].label.text(), "Opened");
        EXPECT_EQ(s.saved_step, 0u);
    }
}

TEST(EstimateStepSize, CountsLayersAndAnEighthOfEmbeddedBytes) {
    model::Project p = named("O");
    model::mut(p.comps, 0).layers.resize(3);
    model::Composition other = comp(2, "Other");
    other.layers.resize(2);
    p.comps.push_back(other);
    const model::Asset embedded = fixtures::embedded_picture(1, 1007, 0);
    model::Asset linked;
    linked.path = "/a.png";
    p.assets = {embedded, linked, embedded};
    // 4096 + 5 * 2000 + 2 * 125 = 14346. The eighth is rounded down for each picture: 1007 / 8 is
    // 125, while dividing the sum 2014 would give 251. The picture listed twice counts twice, and
    // the linked file adds nothing.
    EXPECT_EQ(estimate_step_size(p), 4096u + 5 * 2000u + 2 * (1007u / 8));
}

TEST(EditPoints, TogglesTheCardsItemAsSelectedWhenTheMenuWasBuiltAndClearsTheFocus) {
    const ShapeItemRef card{4, {0, 2}};
    // The live selection already holds the card's item: only the one the menu saw counts.
    Selection live = layers({4});
    live.focus = MaskFocus{4, 0};
    live.shape_item = card;
    // The item is switched off just when `at_menu` equals the card's in both layer and path;
    // otherwise the card's item is chosen. The layers come from the live selection, or are empty
    // when there is none.
    const struct {
        const char* name;
        const Selection* live;
        std::optional<ShapeItemRef> at_menu;
        std::optional<ShapeItemRef> shape_item;
        std::vector<std::uint64_t> layers;
    } cases[] = {
        {"another item was selected", &live, ShapeItemRef{4, {1}}, card, {4}},
        {"the same path on another layer was selected", &live, ShapeItemRef{5, {0, 2}}, card, {4}},
        {"no item was selected", &live, std::nullopt, card, {4}},
        {"the card's item was selected", &live, card, std::nullopt, {4}},
        {"no document", nullptr, std::nullopt, card, {}},
    };
    for (const auto& c : cases) {
        const Selection chosen = edit_points_selection(c.live, card, c.at_menu);
        EXPECT_EQ(chosen.shape_item, c.shape_item) << c.name;
        EXPECT_FALSE(chosen.focus) << c.name;
        EXPECT_EQ(chosen.layers, c.layers) << c.name;
    }
}

}  // namespace
}  // namespace document
