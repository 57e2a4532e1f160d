#pragma once
// What every change of the document's content records in its session.

#include "document/history/document_session.hpp"

namespace document {

// Both revisions grow; the first edit time is set when empty, the last one always; no
// journal holds the new state yet.
inline void record_edit(DocumentSession& session, EditClock::time_point now) {
    session.kept_safe = false;
    ++session.view_revision;
    ++session.content_revision;
    if (!session.first_unjournaled_edit_at) session.first_unjournaled_edit_at = now;
    session.last_edit_at = now;
}

}  // namespace document
