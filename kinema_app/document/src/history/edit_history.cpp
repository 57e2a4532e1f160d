/*
 * Keeps the undo history as a list of whole project states with an index to the current one. New
 * states are pushed or replace the current step, after which the budgets are enforced by spilling
 * old states to the store or dropping them. Undo and redo move the index, fetching a spilled state
 * back first. Only steps before the current one may be spilled; current_state, restore_step and
 * redo rely on this. Dropping steps from the front renumbers the rest, so the current and saved
 * indices shift with them.
 */
#include "document/history/edit_history.hpp"

#include <iterator>
#include <numeric>
#include <vector>

#include "history/record_edit.hpp"
#include "model/edit_access.hpp"
#include "shell/panic.hpp"

namespace document {

namespace {

using ProjectPtr = std::shared_ptr<const model::Project>;

// Takes steps [first, last) out of the history and disposes of them.
void remove_steps(History& history, std::size_t first, std::size_t last) {
    auto& steps = history.steps;
    // Moved out before the erase so that the spill handles survive long enough to be discarded in
    // the store.
    std::vector<HistoryStep> removed(std::make_move_iterator(steps.begin() + static_cast<std::ptrdiff_t>(first)),
                                     std::make_move_iterator(steps.begin() + static_cast<std::ptrdiff_t>(last)));
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(first), steps.begin() + static_cast<std::ptrdiff_t>(last));
    drop_history_steps(history.spill_store.get(), removed);
}

std::uint64_t memory_bytes(const History& history) {
    return std::accumulate(history.steps.begin(), history.steps.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const HistoryStep& s) { return s.in_memory() ? sum + s.size : sum; });
}

std::uint64_t spilled_bytes(const History& history) {
    return std::accumulate(history.steps.begin(), history.steps.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const HistoryStep& s) {
                               const auto* handle = std::get_if<SpillHandle>(&s.state);
                               return handle ? sum + handle->size : sum;
                           });
}

// Spills the oldest state in memory before the current step; false when there is none or
// the store does not take it.
bool spill_oldest(History& history) {
    if (!history.spill_store) return false;
    for (std::size_t i = 0; i < history.current; ++i) {
        HistoryStep& step = history.steps[i];
        if (!step.in_memory()) continue;
        // The in-memory state is replaced only once the store has returned a handle, so a failed
        // spill loses nothing.
        const auto handle = history.spill_store->spill(*std::get<ProjectPtr>(step.state));
        if (!handle) return false;
        step.state = *handle;
        return true;
    }
    return false;
}

// Drops the `n` oldest steps (never the current one), shifting the current and saved
// steps; a saved step among them is cleared.
void drop_front(DocumentSession& session, std::size_t n) {
    History& history = session.history;
    remove_steps(history, 0, n);
    // Callers keep n at or below current, so this cannot wrap. With current 3 and saved 2,
    // dropping two steps leaves current 1 and saved 0.
    history.current -= n;
    history.dropped_steps += n;
    if (session.saved_step && *session.saved_step >= n) {
        *session.saved_step -= n;
    } else {
        session.saved_step.reset();
    }
}

}  // namespace

const std::shared_ptr<const model::Project>& current_state(const DocumentSession& session) {
    const auto* state = std::get_if<ProjectPtr>(&session.history.steps[session.history.current].state);
    if (!state) shell::panic("the current step is never spilled");
    return *state;
}

const model::Project& current_project(const DocumentSession& session) { return *current_state(session); }

void push_history_step(DocumentSession& session, StepLabel label, std::shared_ptr<const model::Project> project,
                       Selection before, Selection after) {
    History& history = session.history;
    remove_steps(history, history.current + 1, history.steps.size());
    // A saved step among the removed redo steps must be forgotten, or a later step that gets the
    // same index would pass for the saved one.
    if (session.saved_step && *session.saved_step > history.current) session.saved_step.reset();
    // Measured before the push, while current_project is still the state the new step follows.
    const std::uint64_t size = history.estimate_size(*project, current_project(session));
    history.steps.push_back(
        HistoryStep{std::move(before), std::move(after), std::move(project), std::move(label), size, true});
    history.current = history.steps.size() - 1;
    enforce_history_budget(session);
}

void replace_current_step(DocumentSession& session, std::shared_ptr<const model::Project> project, Selection after) {
    History& history = session.history;
    const std::size_t i = history.current;
    if (i == 0) shell::panic("the first step is never replaced");
    HistoryStep& step = history.steps[i];
    // A spilled predecessor cannot be compared against, so the step then keeps its earlier size.
    if (const auto* previous = std::get_if<ProjectPtr>(&history.steps[i - 1].state)) {
        step.size = history.estimate_size(*project, **previous);
    }
    step.state = std::move(project);
    step.fit_checked = true;
    step.after = std::move(after);
    // The step now holds other content than what was saved under this index.
    if (session.saved_step == i) session.saved_step.reset();
    enforce_history_budget(session);
}

void enforce_history_budget(DocumentSession& session) {
    History& history = session.history;
    while (memory_bytes(history) > history.memory_budget) {
        // Spilling comes first because it keeps the step undoable. Without a store, with nothing
        // left to spill or when the store declines, the oldest step is dropped; the loop gives up
        // once the current step is the first.
        if (!spill_oldest(history) && !drop_oldest_step(session)) break;
    }
    // Spilled states have a budget of their own, and dropping is the only way to lower it.
    while (spilled_bytes(history) > history.spill_budget) {
        if (!drop_oldest_step(session)) break;
    }
}

bool drop_oldest_step(DocumentSession& session) {
    History& history = session.history;
    if (history.current == 0) return false;
    drop_front(session, 1);
    return true;
}

std::pair<bool, std::size_t> restore_step(DocumentSession& session, std::size_t index) {
    History& history = session.history;
    if (index >= history.steps.size()) shell::panic("a step to restore is in the history");
    HistoryStep& step = history.steps[index];
    if (step.in_memory()) return {true, index};
    if (index >= history.current) shell::panic("the current step and the steps after it are never spilled");
    if (history.spill_store) {
        if (auto project = history.spill_store->restore(std::get<SpillHandle>(step.state))) {
            step.state = std::make_shared<const model::Project>(std::move(*project));
            return {true, index};
        }
    }
    // A state that cannot be fetched cuts off the steps before it as well, since undo could not
    // pass it. If index 1 fails with current at 3, steps 0 and 1 go and current becomes 1. The
    // returned index is still the old number.
    drop_front(session, index + 1);
    return {false, index};
}

void drop_history_steps(SpillStore* store, std::span<HistoryStep> removed) {
    if (!store) return;
    for (const HistoryStep& step : removed) {
        if (const auto* handle = std::get_if<SpillHandle>(&step.state)) store->discard(*handle);
    }
}

bool undo_redo(DocumentSession& session, bool undo, EditClock::time_point now, bool drag_in_progress) {
    History& history = session.history;
    const bool possible = undo ? history.current != 0 : history.current + 1 < history.steps.size();
    if (!possible || drag_in_progress) return false;
    // Closes the gesture, so a drag right after undo or redo gets a step of its own.
    history.last_gesture.reset();
    Selection target;
    if (undo) {
        // Undo restores the selection from before the step being left; redo takes the one from
        // after the step being entered.
        target = clone_selection(history.steps[history.current].before);
        // On failure the steps before the current one are gone and current is 0, so the document
        // stays as it is.
        if (!restore_step(session, history.current - 1).first) return false;
        --history.current;
    } else {
        // The result can be ignored: steps after the current one are in memory.
        restore_step(session, history.current + 1);
        ++history.current;
        target = clone_selection(history.steps[history.current].after);
    }
    session.selection = std::move(target);
    record_edit(session, now);
    keep_comp_in_view(session);
    return true;
}

void keep_comp_in_view(DocumentSession& session) {
    const model::Project& project = current_project(session);
    // When the composition in view no longer exists, the default one is shown and the selection
    // cleared, as it referred to the composition that is gone.
    if (model::position_of(project.comps, session.comp_in_view) < project.comps.size()) return;
    session.comp_in_view = default_comp_in_view(project);
    session.selection = Selection{};
}

}  // namespace document
