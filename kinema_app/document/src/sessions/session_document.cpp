/*
 * Separates a document from its live session so it can be packed elsewhere: session_document takes
 * the snapshot, and document_contents turns that into package contents or an error text.
 */
#include "document/sessions/session_document.hpp"

#include <utility>

#include "document/history/edit_history.hpp"
#include "document/package_reader.hpp"
#include "model/copy.hpp"
#include "platform/refused_allocation.hpp"

namespace document {

SessionDocument session_document(const DocumentSession& session) {
    // Requires package_data to be set; it is read without a test.
    const SessionPackageData& data = *session.package_data;
    // The project is cloned, while the package data is shared by pointer with the session.
    return {model::LoadedProject{model::clone_project(current_project(session)), data.manifest, data.extra},
            session.package_data};
}

tl::expected<PackageContents, std::string> document_contents(const SessionDocument& document) {
    // A refused allocation while packing comes back as the error text below, like other failures.
    auto contents = platform::unless_refused(
        [&]() -> tl::expected<PackageContents, std::string> {
            auto made = contents_to_save(document.loaded, document.data->kept);
            if (!made) return tl::unexpected(made.error().display());
            return std::move(*made);
        },
        std::string("does not fit in memory"));
    if (!contents) return tl::unexpected(std::move(contents.error()));
    return std::move(*contents);
}

tl::expected<PackageContents, std::string> document_value(const DocumentSession& session) {
    return document_contents(session_document(session));
}

}  // namespace document
