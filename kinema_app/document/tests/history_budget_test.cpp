// The budgets with states whose size estimates are gibibytes, held by a fake store, so
// that nothing large is ever allocated.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "document/history/edit_history.hpp"
#include "model/copy.hpp"

namespace document {
namespace {

using namespace std::chrono_literals;

// Checks how the undo history stays within 2 GiB of states in memory and 8 GiB of spilled ones,
// and what becomes of the current and saved steps when states are dropped, replaced or cannot be
// read back. Sizes are only claimed: state() writes one into a composition's duration, and the
// estimate set by session_of_gib() reads it from there. FakeStore is moved into the session and
// records accepted spills, restores and discards in a Log that stays with the test. The estimate
// and the store are set before the first push, because the pushes are what run into the budgets.
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// Keeps the projects it is given; each handle says it holds `handle_size` bytes.
class FakeStore final : public SpillStore {
public:
    struct Log {
        std::vector<std::uint64_t> spilled, restored, discarded;
    };
    FakeStore(Log& log, bool takes, bool gives_back, std::uint64_t handle_size)
        : log_(log), takes_(takes), gives_back_(gives_back), handle_size_(handle_size) {}

    // A refusal leaves no log entry and uses up no id. Ids start at 1, so when the oldest states
    // are spilled in order, state 0 gets handle 1, state 1 handle 2 and so on.
    std::optional<SpillHandle> spill(const model::Project& project) override {
        if (!takes_) return std::nullopt;
        // The project arrives as a const reference, so the store keeps a clone of its own.
        kept_.emplace(next_, model::clone_project(project));
        log_.spilled.push_back(next_);
        return SpillHandle{next_++, handle_size_};
    }
    // The attempt is logged before it can fail, so a test also sees restores that gave nothing
    // back. A success moves the project out and erases the entry, so the same handle cannot be
    // restored twice; a failure leaves the entry until it is discarded.
    std::optional<model::Project> restore(const SpillHandle& handle) override {
        log_.restored.push_back(handle.id);
        const auto it = kept_.find(handle.id);
        if (!gives_back_ || it == kept_.end()) return std::nullopt;
        model::Project project = std::move(it->second);
        kept_.erase(it);
        return project;
    }
    void discard(const SpillHandle& handle) override {
        log_.discarded.push_back(handle.id);
        kept_.erase(handle.id);
    }

private:
    // A reference, because the test reads the log after the store itself has moved into the
    // session.
    Log& log_;
    bool takes_, gives_back_;
    std::uint64_t handle_size_;
    std::uint64_t next_ = 1;
    std::map<std::uint64_t, model::Project> kept_;
};

// A state that the session's estimate takes for `gib` gibibytes; `n` tells states apart.
model::Project state(double gib, std::uint64_t n) {
    model::Composition comp;
    comp.id = 1;
    // The claimed size travels in the duration, so a state of 3 GiB is as small as any other.
    comp.duration = gib;
    model::Project p;
    p.comps = {comp};
    // The push number, by which the tests recognise a state after its index has shifted.
    p.main = n;
    return p;
}

DocumentSession session_of_gib() {
    DocumentSession s = new_document_session(std::make_shared<const model::Project>(state(0, 0)));
    // Ignores the second project and reads comps[0], so each state needs at least one composition.
    // The fractions used here, such as 0.75 and 0.25, are exact in binary and give whole byte
    // counts.
    s.history.estimate_size = [](const model::Project& p, const model::Project&) {
        return static_cast<std::uint64_t>(p.comps[0].duration * static_cast<double>(kGiB));
    };
    return s;
}

// The number n has to match the count of pushes wherever held() is used afterwards, since held()
// works it out from the index.
void push(DocumentSession& s, double gib, std::uint64_t n) {
    push_history_step(s, StepLabel::fixed("Edit"), std::make_shared<const model::Project>(state(gib, n)), {}, {});
}

// Which pushed states the history still holds, by `n`, and which of them are spilled.
std::vector<std::uint64_t> held(const DocumentSession& s, bool spilled) {
    std::vector<std::uint64_t> out;
    for (std::size_t i = 0; i < s.history.steps.size(); ++i) {
        // Skips the states of the other kind: those in memory when spilled ones are asked for, and
        // the reverse.
        if (s.history.steps[i].in_memory() == spilled) continue;
        // Dropping from the front lowers every index by one and raises dropped_steps by one, so
        // the sum stays the push number. With two dropped, index 0 is state 2.
        out.push_back(i + s.history.dropped_steps);
    }
    return out;
}

// Each row pushes its sizes in order and compares what is left. With {1, 1, 1} and no store the
// third push makes 3 GiB, so states 0 (0 bytes) and 1 go and 2 GiB stay; a step saved at index 2
// is then at 0. With 3 GiB handles and five pushes, the fourth brings the spilled states 0 to 2 to
// 9 GiB, so state 0 is discarded; the fifth spills state 3 and costs state 1.
TEST(HistoryBudget, SpillsThenDropsTheOldestStepsAtTheTwoBudgets) {
    enum class Store { None, Takes, Refuses };
    const struct {
        const char* name;
        Store store;
        std::uint64_t handle_gib;
        std::vector<double> pushes;  // sizes in GiB after the opened state
        std::optional<std::size_t> save_after;  // the push after which the document is saved
        std::vector<std::uint64_t> in_memory, spilled;  // states by their push number, 0 the opened one
        std::optional<std::size_t> saved;  // the saved step afterwards
        std::size_t discarded;
    } cases[] = {
        {"no store: drops until 2 GiB fit", Store::None, 0, {1, 1, 1}, std::nullopt, {2, 3}, {}, std::nullopt, 0},
        {"no store: the saved step shifts down", Store::None, 0, {1, 1, 1}, 2, {2, 3}, {}, 0, 0},
        {"no store: a dropped saved step is cleared", Store::None, 0, {1, 1, 1}, 1, {2, 3}, {}, std::nullopt, 0},
        {"exactly at the budget nothing moves", Store::None, 0, {1, 1}, std::nullopt, {0, 1, 2}, {}, 0, 0},
        {"one state above the budget stays alone", Store::None, 0, {1, 3}, 1, {2}, {}, std::nullopt, 0},
        {"a store takes the oldest states instead", Store::Takes, 1, {1, 1, 1}, 3, {2, 3}, {0, 1}, 3, 0},
        {"8 GiB of spilled states: the oldest drop",
         Store::Takes,
         3,
         {1, 1, 1, 1, 1},
         1,
         {4, 5},
         {2, 3},
         std::nullopt,
         2},
        {"exactly 8 GiB of spilled states stay", Store::Takes, 4, {1, 1, 1}, std::nullopt, {2, 3}, {0, 1}, 0, 0},
        {"a store that refuses: drops as without one", Store::Refuses, 1, {1, 1, 1}, 3, {2, 3}, {}, 1, 0},
    };
    for (const auto& c : cases) {
        DocumentSession s = session_of_gib();
        FakeStore::Log log;
        if (c.store != Store::None) {
            s.history.spill_store =
                std::make_unique<FakeStore>(log, c.store == Store::Takes, true, c.handle_gib * kGiB);
        }
        for (std::size_t i = 0; i < c.pushes.size(); ++i) {
            push(s, c.pushes[i], i + 1);
            // An unset save_after equals no number, so those rows keep the saved step the session
            // opened with, which is 0.
            if (c.save_after == i + 1) s.saved_step = s.history.current;
        }
        EXPECT_EQ(held(s, false), c.in_memory) << c.name;
        EXPECT_EQ(held(s, true), c.spilled) << c.name;
        EXPECT_EQ(s.saved_step, c.saved) << c.name;
        // After pushes alone the newest step is current, so current has to move down with every
        // step dropped from the front.
        EXPECT_EQ(s.history.current, s.history.steps.size() - 1) << c.name;
        // Counts only states dropped after being spilled; those dropped straight from memory never
        // reach the store.
        EXPECT_EQ(log.discarded.size(), c.discarded) << c.name;
        // Every state held is the one pushed under its number.
        for (std::size_t i = 0; i < s.history.steps.size(); ++i) {
            if (!s.history.steps[i].in_memory()) continue;
            EXPECT_EQ(std::get<0>(s.history.steps[i].state)->main, i + s.history.dropped_steps) << c.name;
        }
    }
}

TEST(HistoryBudget, ANewEditAfterUndoDropsTheRedoTailWithItsSavedStep) {
    DocumentSession s = session_of_gib();
    FakeStore::Log log;
    s.history.spill_store = std::make_unique<FakeStore>(log, true, true, kGiB);
    // The third push makes 2.25 GiB and spills states 0 and 1; the fourth makes 2.25 GiB again and
    // spills state 2.
    for (std::uint64_t n = 1; n <= 4; ++n) push(s, 0.75, n);
    s.saved_step = 4;
    ASSERT_EQ(held(s, true), (std::vector<std::uint64_t>{0, 1, 2}));
    const auto now = EditClock::time_point{10s};
    // The first undo lands on state 3, which is still in memory, so only the other three need the
    // store.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(undo_redo(s, true, now, false));
    // Undo brought the spilled states back one by one.
    EXPECT_EQ(log.restored, (std::vector<std::uint64_t>{3, 2, 1}));
    EXPECT_EQ(s.history.current, 0u);

    // The number 9 differs from the index 1 it lands on, which tells the new state from the old
    // state 1.
    push(s, 0.25, 9);
    EXPECT_EQ(s.history.steps.size(), 2u);
    EXPECT_EQ(s.history.current, 1u);
    // The saved step 4 was in the redo tail, so no step left matches the saved document.
    EXPECT_FALSE(s.saved_step);
    EXPECT_EQ(std::get<0>(s.history.steps[1].state)->main, 9u);
    EXPECT_FALSE(undo_redo(s, false, now, false));
}

// The store takes states but never returns them. The first undo, to state 3, stays in memory; the
// second needs state 2 and fails. It must leave selection, revisions and edit time alone, yet cut
// off the unreachable states.
TEST(HistoryBudget, AStateThatCannotBeReadBackEndsTheHistoryThere) {
    DocumentSession s = session_of_gib();
    FakeStore::Log log;
    s.history.spill_store = std::make_unique<FakeStore>(log, true, false, kGiB);
    for (std::uint64_t n = 1; n <= 4; ++n) push(s, 1, n);
    ASSERT_EQ(held(s, true), (std::vector<std::uint64_t>{0, 1, 2}));
    s.saved_step = 4;
    // The undo that fails would select layer 3.
    s.history.steps[3].before.layers = {3};
    const auto now = EditClock::time_point{10s};

    ASSERT_TRUE(undo_redo(s, true, now, false));
    s.selection.layers = {5};
    const std::uint64_t view = s.view_revision;
    const std::uint64_t content = s.content_revision;
    // One second later than the undo that worked, so a failed undo that touched last_edit_at would
    // show.
    EXPECT_FALSE(undo_redo(s, true, now + 1s, false));
    EXPECT_EQ(s.selection.layers, std::vector<std::uint64_t>{5});
    EXPECT_EQ(s.content_revision, content);
    EXPECT_EQ(s.last_edit_at, now);
    // States 0 to 2 are gone with their stored copies; 3 is current and 4 can be redone.
    EXPECT_EQ(log.restored, (std::vector<std::uint64_t>{3}));
    EXPECT_EQ(log.discarded, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(s.history.steps.size(), 2u);
    EXPECT_EQ(s.history.current, 0u);
    EXPECT_EQ(s.history.dropped_steps, 3u);
    // Three steps went from the front, so the saved step 4 is now 1, the one that can still be
    // redone.
    EXPECT_EQ(s.saved_step, 1u);
    EXPECT_EQ(s.view_revision, view);
    EXPECT_EQ(std::get<0>(s.history.steps[0].state)->main, 3u);
    EXPECT_FALSE(undo_redo(s, true, now, false));
    EXPECT_TRUE(undo_redo(s, false, now, false));
}

TEST(HistoryBudget, ASavedStepBelowALostOneIsCleared) {
    DocumentSession s = session_of_gib();
    FakeStore::Log log;
    s.history.spill_store = std::make_unique<FakeStore>(log, true, false, kGiB);
    for (std::uint64_t n = 1; n <= 3; ++n) push(s, 1, n);
    ASSERT_EQ(held(s, true), (std::vector<std::uint64_t>{0, 1}));
    // State 1 cannot be read, so it goes together with state 0 below it. The saved step was still
    // 0 and is cleared, while current moves from 3 to 1.
    EXPECT_EQ(restore_step(s, 1), std::make_pair(false, std::size_t{1}));
    EXPECT_FALSE(s.saved_step);
    EXPECT_EQ(s.history.current, 1u);
}

TEST(HistoryBudget, AReplacedStepAfterASpilledOneKeepsItsSize) {
    DocumentSession s = session_of_gib();
    FakeStore::Log log;
    s.history.spill_store = std::make_unique<FakeStore>(log, true, true, kGiB);
    push(s, 1.5, 1);
    push(s, 1, 2);
    // The second push makes 2.5 GiB; spilling state 0 frees nothing, so state 1 goes as well.
    ASSERT_EQ(held(s, true), (std::vector<std::uint64_t>{0, 1}));
    replace_current_step(s, std::make_shared<const model::Project>(state(0.25, 3)), {});
    // With the step before spilled, the replacement keeps the 1 GiB of the state it replaces,
    // although its own claim is 0.25 GiB.
    EXPECT_EQ(s.history.steps[2].size, kGiB);

    // With the step before in memory it is estimated again.
    ASSERT_TRUE(undo_redo(s, true, EditClock::time_point{}, false));
    ASSERT_TRUE(undo_redo(s, false, EditClock::time_point{}, false));
    replace_current_step(s, std::make_shared<const model::Project>(state(0.25, 4)), {});
    EXPECT_EQ(s.history.steps[2].size, kGiB / 4);
}

}  // namespace
}  // namespace document
