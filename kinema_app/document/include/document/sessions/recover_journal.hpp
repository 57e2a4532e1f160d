#pragma once
// Bringing back the work of an ended session: its journal read with the package reader's
// checks becomes a new, modified document, and the old entry goes only once the new
// journal and its note are on disk, so one whole copy of the work always exists.

#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"
#include "shell/recovery.hpp"

namespace document {

// Opens `entry` as a new document named "{name} (recovered)" with the file path its note
// records. A journal that does not read is logged and shown as a toast; the entry stays.
void read_journal(Documents& documents, DocumentHost& host, const shell::recovery::RecoveryEntry& entry);

}  // namespace document
