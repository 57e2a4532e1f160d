#include "path_components.hpp"

namespace shell {

namespace {

enum class Start { Root, CurrentFolder, Plain };

Start start_of(std::string_view path) {
    if (path.starts_with('/')) return Start::Root;
    if (path == "." || path.starts_with("./")) return Start::CurrentFolder;
    return Start::Plain;
}

// The next component after `rest`, skipping empty and "." parts; empty at the end.
std::string_view next_component(std::string_view& rest) {
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        const std::string_view part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (!part.empty() && part != ".") return part;
    }
    return {};
}

}  // namespace

bool same_components(std::string_view a, std::string_view b) {
    if (start_of(a) != start_of(b)) return false;
    for (;;) {
        const std::string_view x = next_component(a);
        const std::string_view y = next_component(b);
        if (x != y) return false;
        if (x.empty()) return true;
    }
}

}  // namespace shell
