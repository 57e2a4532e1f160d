/*
 * Takes a path apart into the name and the extension that an import goes by, as UTF-8 text. Both
 * start from `last_part`, so they agree on which part of the path is the file.
 */
#include "import/file_names.hpp"

#include "platform/case/case_mapping.hpp"
#include "platform/utf8.hpp"

namespace importing {

namespace fs = std::filesystem;

namespace {

// The position of the "." that starts the extension, or npos.
std::string::size_type extension_dot(const std::string& name) {
    const auto dot = name.rfind('.');
    // A leading dot belongs to the name: ".psd" has no extension.
    return dot == 0 ? std::string::npos : dot;
}

}  // namespace

std::optional<fs::path> last_part(const fs::path& path) {
    fs::path last;
    for (const fs::path& part : path) {
        const std::string& text = part.native();
        // Skipping these makes "clips/" and "clips/." both end in "clips".
        if (text.empty() || text == "." || text == "/") continue;
        last = part;
    }
    // A path that ends in ".." names no file.
    if (last.empty() || last.native() == "..") return std::nullopt;
    return last;
}

std::optional<std::string> import_extension(const fs::path& path) {
    const auto last = last_part(path);
    if (!last) return std::nullopt;
    const std::string& name = last->native();
    const auto dot = extension_dot(name);
    if (dot == std::string::npos) return std::nullopt;
    // "Shot.PSD" gives "psd", and "shot." gives an empty extension rather than none.
    return platform::lower_case(platform::utf8_lossy(std::string_view(name).substr(dot + 1)));
}

std::string import_name(const fs::path& path) {
    const auto last = last_part(path);
    if (!last) return {};
    const std::string& name = last->native();
    // Without an extension the position is npos, which takes the whole name.
    return platform::utf8_lossy(std::string_view(name).substr(0, extension_dot(name)));
}

std::string path_text(const fs::path& path) { return platform::utf8_lossy(path.native()); }

}  // namespace importing
