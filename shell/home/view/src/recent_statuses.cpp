#include <chrono>
#include <unordered_set>
#include <vector>

#include "shell/home/view/recent_section.hpp"

namespace shell::home::view {

namespace {

using namespace std::chrono_literals;

constexpr auto kRefreshEvery = 2s;

// Forgets the statuses and pictures of paths that left the list.
void prune(StartScreen& screen, const std::vector<std::filesystem::path>& recent) {
    std::unordered_set<PathKey, PathKeyHash> listed;
    for (const std::filesystem::path& path : recent) listed.emplace(path);
    std::vector<PathKey> gone;
    for (const auto& [path, check] : screen.file_statuses().table()) {
        if (!listed.contains(path)) gone.push_back(path);
    }
    for (const PathKey& path : gone) screen.file_statuses().forget(path);
    std::erase_if(screen.thumbnails, [&](const auto& entry) { return !listed.contains(entry.first); });
}

// Asks for every status again once the refresh interval has passed; a clock that went back
// waits until it catches up.
void refresh(StartScreen& screen, StartScreen::Clock::time_point now, gui::Context<StartScreen>& cx) {
    if (screen.last_refresh && now - *screen.last_refresh < kRefreshEvery) return;
    screen.last_refresh = now;
    std::vector<PathKey> paths;
    for (const auto& [path, check] : screen.file_statuses().table()) paths.push_back(path);
    for (const PathKey& path : paths) request_file_status(screen, path, cx);
}

}  // namespace

std::vector<std::filesystem::path> shown_recent_files(StartScreen& screen,
                                                      const std::vector<std::filesystem::path>& recent,
                                                      StartScreen::Clock::time_point now,
                                                      gui::Context<StartScreen>& cx) {
    prune(screen, recent);
    refresh(screen, now, cx);
    std::vector<std::filesystem::path> shown;
    shown.reserve(recent.size());
    for (const std::filesystem::path& path : recent) {
        const PathKey key(path);
        const FileCheck* check = screen.file_statuses().find(key);
        if (!check) {
            screen.file_statuses().track(key);
            request_file_status(screen, key, cx);
        } else if (check->status.kind == FileStatus::Kind::Missing) {
            continue;
        }
        shown.push_back(path);
    }
    return shown;
}

}  // namespace shell::home::view
