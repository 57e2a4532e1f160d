/*
 * Closes document and composition tabs, asking about saving when a document has changes and
 * refusing to close a document's only composition tab.
 */
#include "editor/commands/document_tabs.hpp"

#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/closing.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"

namespace editor::commands {

void close_document_tab(Editor& editor, EditorHost& host, std::size_t index) {
    document::Documents& documents = editor.documents;
    if (index >= documents.sessions.size()) return;
    const document::DocumentSession& session = documents.sessions[index];
    if (document::is_unchanged(session)) {
        document::close_document(documents, host, index);
        return;
    }
    // The callback keeps the session number, not the index, because the list may have shifted by
    // the time the answer arrives.
    document::ask_save_before_closing(documents, host, session.session_number,
                                      [&editor, &host, number = session.session_number] {
                                          document::close_document_if_clean(editor.documents, host, number);
                                      });
}

void close_comp_tab(Editor& editor, EditorHost& host, std::uint64_t comp) {
    document::DocumentSession* session = current_session(editor);
    if (!session || session->comp_tabs.size() < 2) return;
    std::erase(session->comp_tabs, comp);
    // With tabs {4, 7, 9}, closing 7 while it is in view shows 9; closing a tab that is not in
    // view leaves the view alone.
    if (!session->comp_tabs.empty() && session->comp_in_view == comp) {
        document::view_comp(editor.documents, host, session->comp_tabs.back());
    }
    host.notify();
}

}  // namespace editor::commands
