#include "import/lottie_import.hpp"

#include <string_view>
#include <system_error>

#include "import/file_names.hpp"
#include "import/read_file_limited.hpp"
#include "lottie/project_reader.hpp"

namespace importing {

ImportResult import_lottie(const std::filesystem::path& path) {
    const auto bytes = read_file_limited(path, kLottieReadLimit);
    if (!bytes) return import_failure(bytes.error());
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Picture paths are made from this folder, so it must not depend on the working folder.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::filesystem::path folder = (error ? path : absolute).parent_path();
    auto read = lottie::read_lottie_project(text, path_text(folder));
    if (!read) return import_failure(read.error().display());
    return ImportedProject{std::move(read->project), std::move(read->warnings)};
}

}  // namespace importing
