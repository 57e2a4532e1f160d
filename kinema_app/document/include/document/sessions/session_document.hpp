#pragma once
// The document record a save or a journal writes: the current project state of a session
// with what its package kept beside it.

#include <string>

#include "document/history/document_session.hpp"
#include "document/package_contents.hpp"
#include "model/read/project_reader.hpp"
#include "platform/expected.hpp"

namespace document {

struct SessionDocument {
    model::LoadedProject loaded;  // the current state with the manifest and keys it was opened with
    PackageContents kept;  // the package's kept facts
};

// Copies of the current step's state and of the session's package data.
SessionDocument session_document(const DocumentSession& session);

// The contents a package or a journal of `session` stores, or the document error's text.
[[nodiscard]] tl::expected<PackageContents, std::string> document_value(const DocumentSession& session);

}  // namespace document
