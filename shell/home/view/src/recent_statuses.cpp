#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "shell/home/view/recent_section.hpp"

namespace shell::home::view {

namespace {

using namespace std::chrono_literals;

constexpr auto kRefreshEvery = 2s;

// Forgets the statuses and pictures of paths that left the list (a short one: a scan is
// enough).
void prune(StartScreen& screen, const std::vector<PathKey>& listed) {
    const auto gone = [&](const PathKey& path) {
        return std::find(listed.begin(), listed.end(), path) == listed.end();
    };
    std::vector<PathKey> forgotten;
    for (const auto& [path, check] : screen.file_statuses().table()) {
        if (gone(path)) forgotten.push_back(path);
    }
    for (const PathKey& path : forgotten) screen.file_statuses().forget(path);
    std::erase_if(screen.thumbnails, [&](const auto& entry) { return gone(entry.first); });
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

ShownRecent shown_recent_files(StartScreen& screen, const std::vector<std::filesystem::path>& recent,
                               StartScreen::Clock::time_point now, gui::Context<StartScreen>& cx) {
    std::vector<PathKey> listed(recent.begin(), recent.end());
    prune(screen, listed);
    refresh(screen, now, cx);
    ShownRecent shown;
    shown.paths.reserve(recent.size());
    shown.keys.reserve(recent.size());
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const FileCheck* check = screen.file_statuses().find(listed[i]);
        if (!check) {
            screen.file_statuses().track(listed[i]);
            request_file_status(screen, listed[i], cx);
        } else if (check->status.kind == FileStatus::Kind::Missing) {
            continue;
        }
        shown.paths.push_back(recent[i]);
        shown.keys.push_back(std::move(listed[i]));
    }
    return shown;
}

}  // namespace shell::home::view
