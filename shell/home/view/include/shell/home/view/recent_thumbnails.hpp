#pragma once
// The pictures of the recent files' tiles: read and decoded in the background once per
// file version, kept in the start screen's `thumbnails` until the file changes.

#include <filesystem>
#include <memory>
#include <optional>

#include "gui/app/app.hpp"
#include "shell/app_content.hpp"
#include "shell/home/file_status.hpp"
#include "shell/home/path_key.hpp"
#include "shell/home/view/start_screen.hpp"

namespace shell::home::view {

using Picture = std::shared_ptr<const gui::BgraImage>;

// The picture the tile of `path` shows now, null for the placeholder. While the status has
// no time (pending, or present without one), a Ready picture kept from before, if any, and
// no load; otherwise the one loaded for the status's time, starting a load when there is no
// entry for that time yet. A failed load is not tried again until the time changes.
Picture recent_thumbnail(StartScreen& screen, const PathKey& path, const FileStatus& status,
                         AppContent::ThumbnailReader reader, gui::Context<StartScreen>& cx);

// The decoded picture of the bytes `reader` gives for `path`; null without a reader, without
// bytes or when they do not decode. For the file checks' worker thread.
Picture thumbnail_job(const std::filesystem::path& path, AppContent::ThumbnailReader reader);

// Stores the result of `job` on the UI thread, unless the screen is gone by then.
void thumbnail_completion(gui::Task<Picture> job, PathKey path, std::optional<FileTime> stamp,
                          gui::WeakEntity<StartScreen> screen, gui::App& app);

// Makes the entry of `path` Ready with `picture` (Failed when null) and re-renders, when it
// is still loading for `stamp`; a result for an older time is dropped.
void store_thumbnail(StartScreen& screen, const PathKey& path, const std::optional<FileTime>& stamp, Picture picture,
                     gui::Context<StartScreen>& cx);

}  // namespace shell::home::view
