#include "shell/home/view/recent_thumbnails.hpp"

#include <cstdint>
#include <utility>
#include <vector>

#include "shell/home/thumbnail.hpp"

namespace shell::home::view {

using State = ThumbnailEntry::State;

Picture recent_thumbnail(StartScreen& screen, const PathKey& path, const FileStatus& status,
                         AppContent::ThumbnailReader reader, gui::Context<StartScreen>& cx) {
    const auto found = screen.thumbnails.find(path);
    // Without a time nothing is loaded: a path the status could not read (one with a NUL
    // byte among them) might be read as another file.
    if (!status.modified) {
        return found != screen.thumbnails.end() && found->second.state == State::Ready ? found->second.picture
                                                                                       : nullptr;
    }
    if (found != screen.thumbnails.end() && found->second.stamp == status.modified) {
        return found->second.state == State::Ready ? found->second.picture : nullptr;
    }
    // Stored before the job starts, so that one load runs per path and time.
    screen.thumbnails.insert_or_assign(path, ThumbnailEntry{.stamp = status.modified});
    // On the file checks' thread: a read can hang on a dead mount, and a decode can take
    // up to kMostThumbnailDecodedBytes, so one runs at a time, off the shared executor.
    thumbnail_completion(spawn_file_job<Picture>(
                             cx.app(), [file = path.path(), reader] { return thumbnail_job(file, reader); }, nullptr),
                         path, status.modified, cx.weak_entity(), cx.app());
    return nullptr;
}

Picture thumbnail_job(const std::filesystem::path& path, AppContent::ThumbnailReader reader) {
    if (!reader) return nullptr;
    const std::optional<std::vector<std::uint8_t>> bytes = reader(path);
    if (!bytes) return nullptr;
    return decode_thumbnail(*bytes);
}

void thumbnail_completion(gui::Task<Picture> job, PathKey path, std::optional<FileTime> stamp,
                          gui::WeakEntity<StartScreen> screen, gui::App& app) {
    std::move(job)
        .then(
            [path = std::move(path), stamp, screen = std::move(screen)](Picture picture, gui::App& a) {
                const std::optional<gui::Entity<StartScreen>> entity = screen.upgrade();
                if (!entity) return;
                a.update(*entity, [&](StartScreen& s, gui::Context<StartScreen>& cx) {
                    store_thumbnail(s, path, stamp, std::move(picture), cx);
                });
            },
            app)
        .detach();
}

void store_thumbnail(StartScreen& screen, const PathKey& path, const std::optional<FileTime>& stamp, Picture picture,
                     gui::Context<StartScreen>& cx) {
    const auto found = screen.thumbnails.find(path);
    if (found == screen.thumbnails.end() || found->second.stamp != stamp) return;
    ThumbnailEntry& entry = found->second;
    entry.state = picture ? State::Ready : State::Failed;
    entry.picture = std::move(picture);
    cx.notify();
}

}  // namespace shell::home::view
