// Random runs of commits, gesture commits, undos, redos and saves against a plain list of
// deep copies of every committed state, with budgets so small that states are spilled to
// the scratch file, read back and dropped all the time; a second kind of run has a store
// that refuses states and loses them at random.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "document/history/commit.hpp"
#include "document/history/edit_history.hpp"
#include "document/history/scratch_spill_store.hpp"
#include "document_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "platform/private_folder.hpp"

namespace document {
namespace {

using namespace std::chrono_literals;
using platform::testing::Succeeded;

using fixtures::solid_layer;

// One composition of one solid layer, and an embedded picture of 16 KiB.
model::Project opened_project() {
    model::Composition comp = fixtures::comp(1, 64, 64);
    comp.layers = {solid_layer(1)};
    model::Project p = fixtures::project_of(std::move(comp));
    p.assets = {fixtures::embedded_picture(1, 16 * 1024, 3)};
    return p;
}

// A changed copy: a layer added, removed, retimed or renamed, or the composition renamed.
model::Project edited(const model::Project& from, std::mt19937& random, std::uint64_t serial) {
    // The change is made on a clone and only composition 0 is edited, so `from`, which callers
    // pass as the session's current project, stays as it was.
    model::Project p = model::clone_project(from);
    model::Composition& comp = model::mut(p.comps, 0);
    const std::size_t count = comp.layers.size();
    // A case whose limit forbids it falls through to the next one. With 12 layers an add becomes a
    // removal, and with a single layer a removal becomes a rename, so a run that starts with one
    // layer stays between 1 and 12 layers.
    switch (random() % 4) {
        case 0: {
            if (count < 12) {
                comp.layers.push_back(solid_layer(model::next_id(comp.layers)));
                break;
            }
            [[fallthrough]];
        }
        case 1:
            if (count > 1) {
                comp.layers.erase(comp.layers.begin() + static_cast<std::ptrdiff_t>(random() % count));
                break;
            }
            [[fallthrough]];
        case 2:
            if (count > 0) {
                model::mut(comp.layers, random() % count).name = "Renamed " + std::to_string(serial);
                break;
            }
            [[fallthrough]];
        default: comp.name = "Main " + std::to_string(serial);
    }
    // The result has to differ from `from`, because the oracle counts an accepted edit as a
    // changed state. The serial is the operation number, which does not repeat within a run, so
    // the new name is a fresh one.
    if (model::projects_equal(p, from)) comp.name = "Main " + std::to_string(serial);
    return p;
}

// Refuses to keep a state, or loses one it kept, at random; it counts what it lost.
class FlakyStore final : public SpillStore {
public:
    FlakyStore(std::unique_ptr<SpillStore> inner, std::uint32_t seed) : inner_(std::move(inner)), random_(seed) {}

    std::optional<SpillHandle> spill(const model::Project& project) override {
        // About one state in five is refused before the inner store hears of it, so a refusal
        // leaves nothing behind that would need a discard.
        if (random_() % 5 == 0) return std::nullopt;
        return inner_->spill(project);
    }
    std::optional<model::Project> restore(const SpillHandle& handle) override {
        // The inner store is asked even when the answer is then thrown away. It gives a state back
        // once, so after a pretended loss it no longer holds that state either.
        auto project = inner_->restore(handle);
        if (random_() % 4 != 0) return project;
        ++lost;
        return std::nullopt;
    }
    void discard(const SpillHandle& handle) override { inner_->discard(handle); }

    // Counts just the losses made up here, about one restore in four. `run` compares the count
    // before and after an undo to learn whether that undo hit one.
    std::size_t lost = 0;

private:
    std::unique_ptr<SpillStore> inner_;
    // A generator of its own: the number of calls the history makes to the store does not shift
    // the draws that `run` takes for its operations.
    std::mt19937 random_;
};

// Deep copies of every state committed, with the undo position and the saved state, moved as the editor
// would move them; the history's steps are this list from `dropped_steps` on.
struct Oracle {
    // Nothing is removed at the front when the history drops steps, so step `i` of the history is
    // `states[i + dropped_steps]`. `current` and `saved` are indexes into this list too.
    std::vector<model::Project> states;
    std::size_t current = 0;
    // Starts at 0 because a newly opened document counts as saved.
    std::optional<std::size_t> saved = 0;
    std::optional<EditClock::time_point> last_gesture;

    void push(model::Project p) {
        // Cuts the redo branch first. With five states and `current` 2, states 3 and 4 go, the new
        // one becomes index 3 and `current` follows. A save at 4 is forgotten, while one at 2 is
        // kept, hence the strict comparison below.
        states.resize(current + 1);
        if (saved && *saved > current) saved.reset();
        states.push_back(std::move(p));
        ++current;
    }
};

// Totals over all seeds of a test, used to prove that a path was taken at all. `spilled` adds up
// the spilled steps after every operation, so a step that stays spilled is counted many times.
struct Seen {
    std::size_t spilled = 0, restored = 0, dropped = 0, refused = 0, coalesced = 0, lost = 0;
};

std::size_t files_in(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) n += entry.is_regular_file();
    return n;
}

// Compares the whole session with the oracle after an operation. A failed ASSERT leaves just this
// function, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE to stop the run as well.
void check(const DocumentSession& s, const Oracle& oracle, const std::filesystem::path& folder, bool after_commit) {
    const History& h = s.history;
    const std::size_t dropped = h.dropped_steps;
    ASSERT_EQ(h.steps.size() + dropped, oracle.states.size());
    ASSERT_EQ(h.current + dropped, oracle.current);
    // A save that lies before the dropped steps has no step any more. With 5 dropped, a save at 7
    // is step 2 and a save at 3 is none.
    const std::optional<std::size_t> saved =
        oracle.saved && *oracle.saved >= dropped ? std::optional(*oracle.saved - dropped) : std::nullopt;
    ASSERT_EQ(s.saved_step, saved);
    ASSERT_TRUE(model::projects_equal(current_project(s), oracle.states[oracle.current]));

    std::uint64_t in_memory = 0, spilled = 0, spilled_steps = 0;
    for (std::size_t i = 0; i < h.steps.size(); ++i) {
        const HistoryStep& step = h.steps[i];
        // A spilled state cannot be compared without reading it back, which would use it up. It is
        // compared later, when an undo makes it the current step.
        if (const auto* handle = std::get_if<SpillHandle>(&step.state)) {
            ASSERT_LT(i, h.current) << "only steps before the current one are spilled";
            spilled += handle->size;
            ++spilled_steps;
            continue;
        }
        in_memory += step.size;
        ASSERT_TRUE(model::projects_equal(*std::get<0>(step.state), oracle.states[i + dropped])) << i;
    }
    // The store names no file.
    ASSERT_EQ(files_in(folder), 0u);
    // The budgets are checked after commits alone, and when there are steps before the current one
    // that could be spilled or dropped.
    if (after_commit && h.current > 0) {
        // Memory may stay over its budget once every step before the current one is spilled, since
        // the current step itself has to remain in memory.
        ASSERT_TRUE(in_memory <= h.memory_budget || spilled_steps == h.current);
        ASSERT_LE(spilled, h.spill_budget);
    }
}

void run(std::uint32_t seed, bool flaky, Seen& seen) {
    std::mt19937 random(seed);
    // Declared before the session, so it is destroyed after it: the store inside the session is
    // gone before its folder is.
    auto parent = platform::PrivateFolder::create("history-property");
    ASSERT_THAT(parent, Succeeded());
    auto store = ScratchSpillStore::create(parent->path());
    ASSERT_THAT(store, Succeeded());

    DocumentSession s = new_document_session(std::make_shared<const model::Project>(opened_project()));
    FlakyStore* flaky_store = nullptr;
    if (flaky) {
        auto wrapped = std::make_unique<FlakyStore>(std::move(*store), seed);
        // The raw pointer has to be taken before the move below. The session owns the store from
        // then on, and the pointer stays null in a run with the plain store.
        flaky_store = wrapped.get();
        s.history.spill_store = std::move(wrapped);
    } else {
        s.history.spill_store = std::move(*store);
    }
    s.history.memory_budget = 40'000;  // two or three states of a few layers
    s.history.spill_budget = 80'000;  // a handful of texts, each with its picture
    Oracle oracle;
    // Built a second time instead of copied from the session, so the oracle shares no data with
    // the history it judges.
    oracle.states.push_back(opened_project());
    EditClock::time_point now{1000s};
    // Chosen around the 600 ms within which gesture commits merge: 599 ms still merges, 600 ms
    // does not, and -300 ms sets the clock back, which counts as quick.
    const std::chrono::milliseconds steps[] = {100ms, 500ms, 599ms, 600ms, 2000ms, -300ms};

    for (std::uint64_t op = 0; op < 300; ++op) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " operation " + std::to_string(op));
        now += steps[random() % std::size(steps)];
        // Commits and failed undos can drop steps, so what was possible before the operation is
        // worked out from this earlier count.
        const std::uint64_t dropped_before = s.history.dropped_steps;
        bool commit = false;
        switch (random() % 10) {
            case 0:
            case 1: {
                model::Project next = edited(current_project(s), random, op);
                const bool refuse = random() % 8 == 0;
                // This width makes `commit_edit` refuse the state. The oracle is then left alone,
                // its gesture time included, and `check` shows that the history did not move.
                if (refuse) model::mut(next.comps, 0).width = 16385;
                // The copy has to be taken first, since the commit takes `next` by move.
                model::Project copy = model::deep_clone_project(next);
                const auto result = commit_edit(s, "Edit", std::move(next), {}, now);
                ASSERT_EQ(result.has_value(), !refuse);
                if (refuse) {
                    ++seen.refused;
                    break;
                }
                oracle.push(std::move(copy));
                oracle.last_gesture.reset();
                commit = true;
                break;
            }
            case 2:
            case 3:
            case 4: {
                model::Project next = edited(current_project(s), random, op);
                model::Project copy = model::deep_clone_project(next);
                ASSERT_THAT(commit_gesture_edit(s, "Drag", std::move(next), now), Succeeded());
                // A gesture merges into the newest step alone, and never into the first one the
                // history still has. With 5 steps dropped, oracle index 5 is step 0 and a new step
                // is pushed instead.
                const bool newest = oracle.current + 1 == oracle.states.size() && oracle.current != dropped_before;
                const bool quick =
                    oracle.last_gesture && (now < *oracle.last_gesture || now - *oracle.last_gesture < 600ms);
                if (newest && quick) {
                    oracle.states[oracle.current] = std::move(copy);
                    // The saved state was just overwritten by the merge, so no step matches the
                    // file any more.
                    if (oracle.saved == oracle.current) oracle.saved.reset();
                    ++seen.coalesced;
                } else {
                    oracle.push(std::move(copy));
                }
                // Set for merged commits too, so the window slides: drags 500 ms apart keep
                // merging however long they go on.
                oracle.last_gesture = now;
                commit = true;
                break;
            }
            case 5:
            case 6:
            case 7: {
                const bool drag = random() % 10 == 0;
                const bool possible = oracle.current > dropped_before && !drag;
                // Has to be read before the undo, which puts the state back in memory. `possible`
                // comes first because it guarantees that there is a step `current - 1`.
                const bool was_spilled = possible && !s.history.steps[s.history.current - 1].in_memory();
                const std::size_t lost_before = flaky_store ? flaky_store->lost : 0;
                const bool moved = undo_redo(s, true, now, drag);
                const bool lost = flaky_store && flaky_store->lost != lost_before;
                EXPECT_EQ(moved, possible && !lost);
                if (!possible) break;
                oracle.last_gesture.reset();
                if (lost) {
                    // Every step before the current one is gone.
                    ++seen.lost;
                    // The current step has become the first one of the history, so the oracle's
                    // index for it equals the number of dropped steps.
                    ASSERT_EQ(s.history.dropped_steps, oracle.current);
                    break;
                }
                seen.restored += was_spilled;
                --oracle.current;
                break;
            }
            case 8: {
                const bool possible = oracle.current + 1 < oracle.states.size();
                EXPECT_EQ(undo_redo(s, false, now, false), possible);
                if (!possible) break;
                ++oracle.current;
                oracle.last_gesture.reset();
                break;
            }
            // The same save in both numberings: the session's step moves down when steps are
            // dropped, while the oracle's index stays put.
            default: s.saved_step = s.history.current; oracle.saved = oracle.current;
        }
        ASSERT_GE(s.history.dropped_steps, dropped_before);
        seen.dropped += s.history.dropped_steps - dropped_before;
        for (const HistoryStep& step : s.history.steps) seen.spilled += !step.in_memory();
        ASSERT_NO_FATAL_FAILURE(check(s, oracle, parent->path(), commit));
    }
}

TEST(HistoryProperty, RandomEditsKeepTheStatesOfAPlainListUnderSpillingAndDropping) {
    Seen seen;
    // The seeds are fixed and the counts are summed over them, so a single seed need not reach
    // every path.
    for (const std::uint32_t seed : {1u, 7u, 42u, 2026u}) {
        ASSERT_NO_FATAL_FAILURE(run(seed, false, seen));
    }
    // The runs went through every path they are meant to.
    EXPECT_GT(seen.spilled, 0u);
    EXPECT_GT(seen.restored, 0u);
    EXPECT_GT(seen.dropped, 0u);
    EXPECT_GT(seen.refused, 0u);
    EXPECT_GT(seen.coalesced, 0u);
}

TEST(HistoryProperty, AStoreThatRefusesAndLosesStatesOnlyShortensTheHistory) {
    Seen seen;
    for (const std::uint32_t seed : {3u, 11u, 99u}) {
        ASSERT_NO_FATAL_FAILURE(run(seed, true, seen));
    }
    // Some spilled states must still come back, or the test would show nothing but losses.
    EXPECT_GT(seen.restored, 0u);
    EXPECT_GT(seen.lost, 0u);
}

}  // namespace
}  // namespace document
