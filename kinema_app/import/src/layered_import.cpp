/*
 * Chains the two halves of a layered import: the file becomes a document, then the document a
 * project named from the path.
 */
#include "import/layered_import.hpp"

#include "import/file_names.hpp"
#include "import/layered_document.hpp"
#include "import/psd_project.hpp"

namespace importing {

ImportResult import_layered(const std::filesystem::path& path) {
    auto document = read_layered_document(path);
    if (!document) return import_failure(std::move(document.error()));
    return psd_project(*document, import_name(path));
}

}  // namespace importing
