// Every icon the program's sources ask for is one the program serves: a view that names an
// icon nobody vendored fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "icons/app_assets.hpp"

namespace icons {
namespace {

namespace fs = std::filesystem;

bool is_icon_name(std::string_view name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

// The icon paths a source names: "icons/NAME.svg" literals, bare names handed to a kit
// widget's `.icon("NAME")`, and the icon of an empty state, `EmptyState("id", "NAME", ...)`.
void collect_icons(std::string_view text, std::set<std::string>& paths) {
    constexpr std::string_view kPath = "\"icons/";
    for (std::size_t at = text.find(kPath); at != std::string_view::npos; at = text.find(kPath, at + 1)) {
        const std::size_t start = at + kPath.size();
        const std::size_t end = text.find(".svg\"", start);
        if (end == std::string_view::npos) break;
        if (is_icon_name(text.substr(start, end - start)))
            paths.insert(std::string(text.substr(at + 1, end + 4 - at - 1)));
    }
    constexpr std::string_view kCall = ".icon(\"";
    for (std::size_t at = text.find(kCall); at != std::string_view::npos; at = text.find(kCall, at + 1)) {
        const std::size_t start = at + kCall.size();
        const std::size_t end = text.find("\")", start);
        if (end == std::string_view::npos) break;
        const std::string_view name = text.substr(start, end - start);
        if (is_icon_name(name)) paths.insert("icons/" + std::string(name) + ".svg");
    }
    // The second string literal after "EmptyState(", across spaces and line breaks.
    constexpr std::string_view kEmpty = "EmptyState(";
    const auto literal_after = [&](std::size_t from, std::size_t& end) -> std::optional<std::string_view> {
        const std::size_t open = text.find_first_not_of(" \t\r\n,", from);
        if (open == std::string_view::npos || text[open] != '"') return std::nullopt;
        end = text.find('"', open + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return text.substr(open + 1, end - open - 1);
    };
    for (std::size_t at = text.find(kEmpty); at != std::string_view::npos; at = text.find(kEmpty, at + 1)) {
        std::size_t end = 0;
        if (!literal_after(at + kEmpty.size(), end)) continue;
        const std::optional<std::string_view> name = literal_after(end + 1, end);
        if (name && is_icon_name(*name)) paths.insert("icons/" + std::string(*name) + ".svg");
    }
}

// The icon paths of the program's C++ sources in `folder`, its tests and test helpers aside.
std::set<std::string> icons_named_in(const fs::path& folder) {
    std::set<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        if (it->is_directory() && (p.filename() == "tests" || p.filename() == "testing")) {
            it.disable_recursion_pending();
            continue;
        }
        if (p.extension() != ".cpp" && p.extension() != ".hpp") continue;
        std::ifstream in(p, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        collect_icons(text.str(), paths);
    }
    return paths;
}

TEST(UsedIcons, EveryIconTheSourcesNameIsServed) {
    const fs::path root = KINEMA_SOURCE;
    std::set<std::string> used;
    for (const char* folder : {"kinema_app", "shell", "ui", "gui-kit"}) used.merge(icons_named_in(root / folder));
    ASSERT_GT(used.size(), 50u) << "the sources were not found under " << root;
    const AppAssets assets;
    for (const std::string& path : used) {
        const gui::AssetLoad load = assets.load(path);
        EXPECT_TRUE(load && *load) << path << " is named in the sources but not served";
    }
}

}  // namespace
}  // namespace icons
