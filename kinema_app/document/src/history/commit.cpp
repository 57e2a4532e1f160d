/*
 * Turns an edited copy of the project into a history step, or refuses it when it does not fit.
 * Plain edits get a step of their own and bring a new selection; gesture edits keep the selection
 * and merge into the current step while they follow each other quickly. The result is true when
 * content changed, false when the project equals the current one, and an error text when the check
 * fails.
 */
#include "document/history/commit.hpp"

#include <chrono>
#include <memory>
#include <utility>

#include "document/edit_fit.hpp"
#include "document/history/edit_history.hpp"
#include "document/history/live_selection.hpp"
#include "history/record_edit.hpp"
#include "model/copy.hpp"

namespace document {

namespace {

// The check against the current state reads only what changed, so it holds only where
// that state passed a check itself.
tl::expected<void, std::string> check_fits(const DocumentSession& session, const model::Project& next) {
    if (session.history.steps[session.history.current].fit_checked)
        return check_edit_fits(next, current_project(session));
    return check_edit_fits(next);
}

CommitResult commit_with(DocumentSession& session, StepLabel label, model::Project project, Selection selection,
                         EditClock::time_point now) {
    // Pruned against the new project, and before that project is moved into the history.
    Selection pruned = prune_selection(std::move(selection), project.comps, session.comp_in_view);
    if (model::projects_equal(project, current_project(session))) {
        // An edit without content change still applies its selection, but adds no step and records
        // no edit.
        set_live_selection(session, std::move(pruned));
        return false;
    }
    if (auto fits = check_fits(session, project); !fits) return tl::unexpected(std::move(fits.error()));
    // The selection replaced here becomes the step's `before`, which undo brings back.
    Selection before = std::exchange(session.selection, clone_selection(pruned));
    // Ends any running gesture, so the next drag cannot merge into this step.
    session.history.last_gesture.reset();
    push_history_step(session, std::move(label), std::make_shared<const model::Project>(std::move(project)),
                      std::move(before), std::move(pruned));
    record_edit(session, now);
    keep_comp_in_view(session);
    return true;
}

}  // namespace

bool within_gesture(EditClock::time_point last, EditClock::time_point now) {
    // A clock that went backwards counts as the same gesture. With the last edit at 1000 ms, 1599
    // still belongs to it and 1600 does not.
    return now < last || now - last < std::chrono::milliseconds(600);
}

CommitResult commit_edit(DocumentSession& session, std::string_view label, model::Project project, Selection selection,
                         EditClock::time_point now) {
    return commit_with(session, StepLabel::fixed(label), std::move(project), std::move(selection), now);
}

CommitResult commit_edit_with_label(DocumentSession& session, std::string label, model::Project project,
                                    Selection selection, EditClock::time_point now) {
    return commit_with(session, StepLabel::owned(std::move(label)), std::move(project), std::move(selection), now);
}

CommitResult commit_gesture_edit(DocumentSession& session, std::string_view label, model::Project project,
                                 EditClock::time_point now) {
    if (model::projects_equal(project, current_project(session))) return false;
    if (auto fits = check_fits(session, project); !fits) return tl::unexpected(std::move(fits.error()));
    History& history = session.history;
    auto state = std::make_shared<const model::Project>(std::move(project));
    // Merging needs the last step, since later ones follow from the state it would replace, and
    // not step 0, on which replace_current_step panics.
    const bool newest = history.current + 1 == history.steps.size() && history.current != 0;
    if (newest && history.last_gesture && within_gesture(*history.last_gesture, now)) {
        replace_current_step(session, std::move(state), clone_selection(session.selection));
    } else {
        push_history_step(session, StepLabel::fixed(label), std::move(state), clone_selection(session.selection),
                          clone_selection(session.selection));
    }
    // Each change restarts the window, so a long drag stays one step as long as its pauses are
    // short.
    history.last_gesture = now;
    record_edit(session, now);
    return true;
}

}  // namespace document
