#pragma once
// Asking about unsaved work before documents close or the application quits. Main thread
// only; the questions are answered asynchronously through the host.

#include <cstdint>
#include <vector>

#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"

namespace document {

// Asks about each modified document in list order that is not in `asked` (session
// numbers), showing it first; each answer that lets the sequence go on adds the document
// to `asked` and asks about the next. When none is left, `then` runs. "Cancel" ends the
// sequence without running it.
void confirm_unsaved_documents(Documents& documents, DocumentHost& host, std::vector<std::uint32_t> asked,
                               Continuation then);

// "Save changes to {name} before closing?" with "Save" (saves, then `then`), "Don't save"
// (marks the changes discarded, drops the journal and recovery files, then `then`) and
// "Cancel" (drops `then`).
void ask_save_before_closing(Documents& documents, DocumentHost& host, std::uint32_t session_number,
                             Continuation then);

// Closes the document with `session_number` when it is open and holds no unsaved changes
// (as `confirm_unsaved_documents` judges them); otherwise does nothing.
void close_document_if_clean(Documents& documents, DocumentHost& host, std::uint32_t session_number);

}  // namespace document
