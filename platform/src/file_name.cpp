/*
 * Takes names apart as bytes, without asking the file system, and returns views into the caller's
 * text.
 */
#include "platform/file_name.hpp"

namespace platform {

std::string_view last_component(std::string_view path) {
    // Each pass drops one trailing empty or "." part: "a/b/./" gives "b", "/" gives nothing.
    for (;;) {
        const std::size_t cut = path.rfind('/');
        const std::string_view part = cut == std::string_view::npos ? path : path.substr(cut + 1);
        if (!part.empty() && part != ".") return part;
        if (cut == std::string_view::npos) return {};
        path = path.substr(0, cut);
    }
}

std::string_view name_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // A leading dot alone starts no extension: ".profile" has none.
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

}  // namespace platform
