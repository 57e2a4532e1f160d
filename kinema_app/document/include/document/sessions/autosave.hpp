#pragma once
// When autosave journals are written: now for one document, periodically for the documents
// that are due, and for every modified document at quit. Main thread only; the periodic
// writes themselves run in the background.

#include <cstddef>
#include <cstdint>

#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"

namespace document {

enum class AutosaveOutcome : std::uint8_t { NothingToDo, Written, Failed };

// Writes the journal of document `index` and then its recovery note, on this thread.
// Nothing to do past the end and for a document with no unsaved work; failed without a
// session folder, when the document cannot be written as JSON or when the write fails. A
// background write of the same document is called off or waited for first.
AutosaveOutcome autosave_document(Documents& documents, DocumentHost& host, std::size_t index);

// The periodic rules, looked at every 30th tick of the editor: no write while a canvas drag
// is under way; otherwise every document whose journal is due gets a background write.
void autosave_due_documents(Documents& documents, DocumentHost& host);

// Ends the session's journal: a background write of it is called off or waited for, its
// recovery files are removed and the journal is closed. For a save that left the document
// unchanged, "Don't save" and a close.
void forget_journal(DocumentSession& session);

// At quit: the journal of every modified document, then the session folder kept when one
// was written or a write failed, removed when nothing needed keeping. Without the editor's
// documents the session folder is removed. A second call returns at once.
AutosaveOutcome keep_unsaved_work_on_quit(Documents* documents, DocumentHost* host);

}  // namespace document
