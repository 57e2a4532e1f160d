#pragma once
// The frame every gesture shares: change a copy of the current project, then commit it as
// a gesture unless the change refused.

#include <string>
#include <string_view>
#include <utility>

#include "animation/refusal.hpp"
#include "document/history/commit.hpp"
#include "document/history/edit_history.hpp"
#include "document/editable_layer.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace document {

inline CommitResult refused(animation::Refusal refusal) {
    return tl::unexpected(std::string(animation::refusal_text(refusal)));
}

// NoComp when the composition in view is gone; else `change(comps, comp_id)` answers a
// Refusal, and anything but Done drops the copy.
template <class Change>
CommitResult run_gesture(DocumentSession& session, std::string_view label, EditClock::time_point now, Change&& change) {
    model::Project copy = model::clone_project(current_project(session));
    if (model::position_of(copy.comps, session.comp_in_view) == copy.comps.size())
        return refused(animation::Refusal::NoComp);
    const animation::Refusal refusal = change(copy.comps, session.comp_in_view);
    if (refusal != animation::Refusal::Done) return refused(refusal);
    return commit_gesture_edit(session, label, std::move(copy), now);
}

// The same for a gesture on one layer of the composition in view: its refusal when it is
// missing or locked, else `change(layer)`.
template <class Change>
CommitResult run_layer_gesture(DocumentSession& session, std::string_view label, EditClock::time_point now,
                               std::uint64_t layer_id, Change&& change) {
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        const EditableLayer found = find_editable_layer(comps, comp, layer_id);
        if (!found.layer) return found.refusal;
        return change(*found.layer);
    });
}

}  // namespace document
