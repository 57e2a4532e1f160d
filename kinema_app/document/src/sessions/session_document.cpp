#include "document/sessions/session_document.hpp"

#include "document/history/edit_history.hpp"
#include "document/package_reader.hpp"
#include "model/copy.hpp"

namespace document {

SessionDocument session_document(const DocumentSession& session) {
    const SessionPackageData& data = session.package_data;
    return {model::LoadedProject{model::clone_project(current_project(session)), data.manifest, data.extra}, data.kept};
}

tl::expected<PackageContents, std::string> document_value(const DocumentSession& session) {
    const SessionDocument document = session_document(session);
    auto contents = contents_to_save(document.loaded, document.kept);
    if (!contents) return tl::unexpected(contents.error().display());
    return std::move(*contents);
}

}  // namespace document
