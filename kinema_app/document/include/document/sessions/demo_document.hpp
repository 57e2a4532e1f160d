#pragma once
// Opening the demo project: its file is made in the background when it is missing, then
// opened like any other package.

#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"

namespace document {

// Activates the demo document when it is open; otherwise makes sure its file exists (in
// "Demo/Dizore demos" of the data folder, or in a private folder without one) and opens
// it. A failure shows "The demo project could not be made: {error}".
void open_demo_project(Documents& documents, DocumentHost& host);

}  // namespace document
