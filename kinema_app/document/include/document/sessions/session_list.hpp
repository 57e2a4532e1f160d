#pragma once
// Adding, switching and closing documents, and keeping the views in step when the current
// document or its content changes. Main thread only; every operation that changes what
// the views show asks them to redraw.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/history/document_session.hpp"
#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"

namespace document {

// Stops playback, gives `session` the next session number, sets its fields from
// `discarded_revision` on to their initial values (tabs holding only `comp_in_view`,
// `template_origin` from the caller), appends it and makes it current. Answers its number.
std::uint32_t add_document(Documents& documents, DocumentHost& host, DocumentSession session,
                           std::uint8_t template_origin);

// Adds a new, never saved document of `project` named `title` with the package extension.
void add_new_document(Documents& documents, DocumentHost& host, model::Project project, std::string_view title,
                      std::uint8_t template_origin);

// Makes document `index` current; nothing when it is current already or past the end.
void activate_document(Documents& documents, DocumentHost& host, std::size_t index);

// Removes document `index` (nothing past the end) and its recovery files, never asking
// about unsaved work. The current document stays current when it was another one; when it
// was this one, the next one (or the new last one) becomes current; with none left the
// start screen shows.
void close_document(Documents& documents, DocumentHost& host, std::size_t index);

// Leaves the editor for the start screen: no current document.
void show_start_screen(Documents& documents, DocumentHost& host);

// Resets the views' transient state after the current document changed and looks again
// for its missing files.
void reset_document_view(Documents& documents, DocumentHost& host);

// After an edit, undo or redo, or an attempt at one: the current document shows its
// composition in a tab and keeps no tab of a composition that is gone; missing files are
// looked for again.
void refresh_after_edit(Documents& documents, DocumentHost& host);

// Recomputes the current document's missing linked files, in asset order: no stored path,
// a relative path without a folder to take it from, or a file that cannot be examined.
// Embedded files are never missing. A toast tells the user when the list stops being empty.
void check_missing_files(Documents& documents, DocumentHost& host);

}  // namespace document
