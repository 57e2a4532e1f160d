#pragma once
// The operations on a document's undo history and the session fields they keep in step:
// the saved step, the live selection, the composition in view, revisions and edit times.
// All run on the main thread; none blocks an edit for lack of room.

#include <cstddef>
#include <span>
#include <utility>

#include "document/history/document_session.hpp"

namespace document {

// The current step's project. A spilled current step is an internal error: the program
// stops.
const model::Project& current_project(const DocumentSession& session);
const std::shared_ptr<const model::Project>& current_state(const DocumentSession& session);

// Drops the redo tail (clearing a saved step inside it), appends the step after the
// current one, makes it current and applies the budgets. `project` has passed a fit check.
void push_history_step(DocumentSession& session, StepLabel label, std::shared_ptr<const model::Project> project,
                       Selection before, Selection after);

// Puts `project` (which has passed a fit check) and `after` into the current step, keeping
// its label and before-selection; clears the saved step when it was this one; applies the
// budgets. The size is estimated again only while the step before is in memory. The first
// step is never replaced: the program stops.
void replace_current_step(DocumentSession& session, std::shared_ptr<const model::Project> project, Selection after);

// While the estimates of the states in memory exceed the memory budget, spills the oldest
// one before the current step, or drops the oldest step where nothing can be spilled;
// then, while the spilled bytes exceed the spill budget, drops the oldest step. Never
// drops the current step.
void enforce_history_budget(DocumentSession& session);

// Removes step 0 unless it is the current one, shifting the current and saved steps
// (a saved step 0 is cleared); false when refused.
bool drop_oldest_step(DocumentSession& session);

// Brings the state of step `index` back into memory (a step in memory needs nothing; a
// spilled step at or after the current one, or an index past the steps, stops the program). When it cannot be read back, that step and every older one are dropped and
// the current and saved steps shift down; the answer is then false. The index is always
// the one asked.
std::pair<bool, std::size_t> restore_step(DocumentSession& session, std::size_t index);

// Discards the stored copies of removed steps that were spilled.
void drop_history_steps(SpillStore* store, std::span<HistoryStep> removed);

// Moves one step back (`undo`) or forward, unless there is no step that way or a canvas
// drag is in progress: the live selection becomes the undone step's before-selection or
// the redone step's after-selection, both revisions grow, the edit times take `now` and
// the next gesture commit opens a new step. True when it moved; an undo whose step cannot
// be read back does not move, and the history loses the steps up to it.
bool undo_redo(DocumentSession& session, bool undo, EditClock::time_point now, bool drag_in_progress);

// When the composition in view is not in the current state, shows `default_comp_in_view`
// and empties the live selection (the revisions stay).
void keep_comp_in_view(DocumentSession& session);

}  // namespace document
