/*
 * Finds sessions by their number or as the current one. A number names a session wherever it
 * stands in the list, while an index holds only until the list changes, and so do the pointers
 * returned here. A number that is not found gives no index or a null pointer.
 */
#include "document/sessions/documents.hpp"

#include <algorithm>

namespace document {

std::optional<std::size_t> session_index(const Documents& documents, std::uint32_t session_number) {
    const auto& sessions = documents.sessions;
    const auto it = std::find_if(sessions.begin(), sessions.end(),
                                 [&](const DocumentSession& s) { return s.session_number == session_number; });
    if (it == sessions.end()) return std::nullopt;
    return static_cast<std::size_t>(it - sessions.begin());
}

const DocumentSession* find_session(const Documents& documents, std::uint32_t session_number) {
    const auto index = session_index(documents, session_number);
    return index ? &documents.sessions[*index] : nullptr;
}

DocumentSession* find_session(Documents& documents, std::uint32_t session_number) {
    const auto index = session_index(documents, session_number);
    return index ? &documents.sessions[*index] : nullptr;
}

const DocumentSession* current_session(const Documents& documents) {
    // Both an unset index and one past the end count as no current document: with 2 sessions, a
    // current of 2 gives null.
    if (!documents.current || *documents.current >= documents.sessions.size()) return nullptr;
    return &documents.sessions[*documents.current];
}

DocumentSession* current_session(Documents& documents) {
    if (!documents.current || *documents.current >= documents.sessions.size()) return nullptr;
    return &documents.sessions[*documents.current];
}

}  // namespace document
