#pragma once
// The commit through which every edit reaches the history. The caller copies the current
// project, changes the copy and hands it over by move with the time of the user's action.
// A reference that `mut` gave into the copy is not held across a further copy of the
// project: the copy shares that part again, and a write through it would reach both.

#include <string>
#include <string_view>

#include "document/history/document_session.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace document {

// True when a step was added or replaced, false when the new state equals the current one;
// a refusal carries the message to show. A refused commit changes nothing in the session.
using CommitResult = tl::expected<bool, std::string>;

// An ordinary edit: the selection is pruned against the new state; an unchanged state
// only sets the live selection; otherwise a step is pushed, the live selection becomes
// the pruned one and the next gesture commit opens a new step. `label` is a static text.
[[nodiscard]] CommitResult commit_edit(DocumentSession& session, std::string_view label, model::Project project,
                                       Selection selection, EditClock::time_point now);
// The same with a composed label.
[[nodiscard]] CommitResult commit_edit_with_label(DocumentSession& session, std::string label, model::Project project,
                                                  Selection selection, EditClock::time_point now);

// The previous gesture commit at `last` was less than 0.6 s before `now`, or the clock
// went back since: a gesture commit now joins its step.
bool within_gesture(EditClock::time_point last, EditClock::time_point now);

// A continuous edit (drags, typing): folded into the current step when the previous
// commit was a gesture commit less than 0.6 s before (or later, the clock having gone
// back) and the current step is the newest and not the first; otherwise a new step with
// `label`. The live selection stays; nothing is pruned.
[[nodiscard]] CommitResult commit_gesture_edit(DocumentSession& session, std::string_view label, model::Project project,
                                               EditClock::time_point now);

}  // namespace document
