#pragma once
// The document record a save or a journal writes: the current project state of a session
// with what its package kept beside it.

#include <memory>
#include <string>

#include "document/history/document_session.hpp"
#include "document/package_contents.hpp"
#include "model/read/project_reader.hpp"
#include "platform/expected.hpp"

namespace document {

struct SessionDocument {
    model::LoadedProject loaded;  // the current state with the manifest and keys it was opened with
    std::shared_ptr<const SessionPackageData> data;  // the package's kept facts, shared
};

// A copy of the current step's state (sharing what copy-on-write shares) with the
// session's package data. Cheap enough for the main thread.
SessionDocument session_document(const DocumentSession& session);

// The contents a package or a journal stores; the document error's text, or "does not
// fit in memory". Any thread: the document is the caller's own.
[[nodiscard]] tl::expected<PackageContents, std::string> document_contents(const SessionDocument& document);

// The contents of `session`'s current state.
[[nodiscard]] tl::expected<PackageContents, std::string> document_value(const DocumentSession& session);

}  // namespace document
