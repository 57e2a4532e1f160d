#include "import/lottie_import.hpp"

#include <string_view>

#include "import/read_file_limited.hpp"
#include "lottie/project_reader.hpp"

namespace importing {

ImportResult import_lottie(const std::filesystem::path& path) {
    const auto bytes = read_file_limited(path, kLottieReadLimit);
    if (!bytes) return import_failure(bytes.error());
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto read = lottie::read_lottie_project(text, path.parent_path().string());
    if (!read) return import_failure(read.error().display());
    return ImportedProject{std::move(read->project), std::move(read->warnings)};
}

}  // namespace importing
