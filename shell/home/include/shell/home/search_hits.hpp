#pragma once
// What the start screen's search finds: tasks, sizes and templates, and recent files,
// each source matched by the learn search rule and ordered on its own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/learn/search_score.hpp"
#include "shell/start_item.hpp"

namespace shell::home {

enum class HitKind : std::uint8_t { Task = 0, Template = 1, RecentFile = 2 };

struct SearchHit {
    HitKind kind = HitKind::Task;
    std::size_t index = 0;  // in its source list
    std::uint32_t score = 0;
    std::string title;  // the item's title, or the file's name
    std::string body;  // the item's description, or the file's folder
    std::filesystem::path path;  // recent files only
};

// Items match by their title, and by their description and keywords.
std::vector<SearchHit> task_hits(const learn::FoldedQuery& query, const std::vector<StartItem>& tasks);
// `items` is the sizes followed by the templates, as one list.
std::vector<SearchHit> template_hits(const learn::FoldedQuery& query, const std::vector<StartItem>& items);
// Files match by their name, and by the folder they are in; `paths` leaves out missing files.
std::vector<SearchHit> recent_file_hits(const learn::FoldedQuery& query,
                                        const std::vector<std::filesystem::path>& paths);

// The same for a query as typed, folded for the one call.
std::vector<SearchHit> task_hits(std::string_view query, const std::vector<StartItem>& tasks);
std::vector<SearchHit> template_hits(std::string_view query, const std::vector<StartItem>& items);
std::vector<SearchHit> recent_file_hits(std::string_view query, const std::vector<std::filesystem::path>& paths);

// Higher score first; equal scores keep source order.
void order_hits(std::vector<SearchHit>& hits);

}  // namespace shell::home
