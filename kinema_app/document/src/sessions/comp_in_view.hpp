#pragma once
// The composition the current document shows.

#include "document/history/edit_history.hpp"
#include "document/sessions/documents.hpp"
#include "model/edit_access.hpp"

namespace document {

// The composition in view of the current document, or null without one.
inline const model::Composition* comp_in_view(const Documents& documents) {
    const DocumentSession* session = current_session(documents);
    if (!session) return nullptr;
    const model::Comps& comps = current_project(*session).comps;
    const std::size_t c = model::position_of(comps, session->comp_in_view);
    return c == comps.size() ? nullptr : &comps[c];
}

}  // namespace document
