#include "downloads_progress.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "shell/ml/models_folder.hpp"

namespace shell::ml {

namespace {

struct Followed {
    std::string id;
    std::uint64_t number = 0;
};

// The downloads whose progress is followed, a global of the UI framework. Later jobs come
// later, so a job of an id that ended unnoticed never has the last word on a newer one.
struct FollowedDownloads {
    std::vector<Followed> list;
};

void drain_notifications(gui::App& app) {
    ModelsState* state = app.try_global<ModelsState>();
    if (state == nullptr || !state->jobs) return;
    // Taken first: a channel left holding numbers would never wake again.
    if (state->jobs->notifications()->take_all().empty()) return;
    FollowedDownloads* followed = app.try_global<FollowedDownloads>();
    if (followed == nullptr) return;
    const std::vector<JobSnapshot> jobs = state->jobs->snapshot();
    bool changed = false;
    std::erase_if(followed->list, [&](const Followed& one) {
        const auto job =
            std::find_if(jobs.begin(), jobs.end(), [&](const JobSnapshot& j) { return j.number == one.number; });
        const auto status = state->statuses.find(one.id);
        if (job == jobs.end() || status == state->statuses.end()) return true;
        auto* downloading = std::get_if<DownloadStatus::Downloading>(&status->second.state);
        if (downloading == nullptr) return true;
        downloading->progress = job->progress;
        changed = true;
        return false;
    });
    if (changed) app.refresh_windows();
}

}  // namespace

void wake_on_job_notifications(gui::App& app, JobList& jobs) {
    jobs.notifications()->set_wake([poster = app.poster()] { poster(drain_notifications); });
}

void follow_download_progress(gui::App& app, std::string_view id, std::uint64_t number) {
    app.default_global<FollowedDownloads>().list.push_back({std::string(id), number});
}

}  // namespace shell::ml
