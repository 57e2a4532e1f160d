#pragma once
// The undo history of one document: whole project states, never differences, kept under
// two byte budgets: old states move to a spill store, then drop out.
//
// Invariants: `steps` is never empty; `current` indexes it; the current step and every
// step after it are in memory (states are spilled only from before the current step).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "document/history/selection.hpp"
#include "document/history/spill_store.hpp"
#include "document/history/step_label.hpp"
#include "model/project.hpp"

namespace document {

using EditClock = std::chrono::steady_clock;

// The state of a step: shared, so that another thread can hold it without a copy, or
// moved out to the spill store.
using StepState = std::variant<std::shared_ptr<const model::Project>, SpillHandle>;

struct HistoryStep {
    Selection before;  // as it was before the edit
    Selection after;  // right after the edit
    StepState state;
    StepLabel label;
    std::uint64_t size = 0;  // the estimate of `state`'s bytes
    // The state passed a fit check (every state a commit brought did); an edit of it may
    // then be checked against it alone.
    bool fit_checked = false;

    bool in_memory() const { return std::holds_alternative<std::shared_ptr<const model::Project>>(state); }
};

// The size estimate of a new state in bytes, given the state of the step it follows.
using EstimateSize = std::function<std::uint64_t(const model::Project& project, const model::Project& previous)>;

inline constexpr std::uint64_t kMemoryBudget = std::uint64_t{2} << 30;
inline constexpr std::uint64_t kSpillBudget = std::uint64_t{8} << 30;

struct History {
    std::vector<HistoryStep> steps;  // oldest first
    std::optional<EditClock::time_point> last_gesture;  // of the last gesture commit
    EstimateSize estimate_size;
    std::size_t current = 0;
    std::uint64_t memory_budget = kMemoryBudget;  // summed estimates of the states in memory
    std::uint64_t spill_budget = kSpillBudget;  // summed handle sizes of the spilled states
    std::unique_ptr<SpillStore> spill_store;
    std::uint64_t dropped_steps = 0;  // from the old end, since the session began
};

}  // namespace document
