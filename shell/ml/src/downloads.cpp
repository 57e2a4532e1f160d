/*
 * Starts and cancels model downloads, each run by a body on a thread of its own. A start writes
 * the Downloading status, registers a job, packs what the thread needs into one DownloadJob and
 * stores a cancel function under the model's id. The outcome is posted back to the UI thread,
 * where finish_download clears those entries. Cancelling only asks the job to stop, so the entries
 * stay until its outcome arrives.
 */
#include "shell/ml/downloads.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "downloads_progress.hpp"
#include "platform/log.hpp"
#include "shell/app_info.hpp"
#include "shell/ml/models_folder.hpp"

namespace shell::ml {

namespace {

constexpr std::string_view kJobsLogTarget = "doc::jobs";

bool is_downloading(const ModelsState& state, std::string_view id) {
    const auto status = state.statuses.find(id);
    return status != state.statuses.end() && status->second.downloading();
}

JobList& job_list(gui::App& app, ModelsState& state) {
    // Created on first use, with the wake function set before the first job is registered, so that
    // no job's progress is sent to a channel that wakes nobody.
    if (!state.jobs) {
        state.jobs = std::make_shared<JobList>();
        wake_on_job_notifications(app, *state.jobs);
    }
    return *state.jobs;
}

// Posts the outcome to the completion step on the UI thread, from whichever thread sends it.
DownloadResultSender result_sender(gui::App& app, std::string_view id) {
    // The id is copied because the caller's view need not live until the outcome arrives.
    return DownloadResultSender([poster = app.poster(), id = std::string(id)](std::optional<DownloadOutcome> outcome) {
        poster([id, outcome = std::move(outcome)](gui::App& a) { finish_download(a, id, outcome); });
    });
}

}  // namespace

void start_download(gui::App& app, std::string_view id, DownloadSetup setup) {
    // Without a catalogue or a models folder, or for an id the catalogue lacks, nothing starts and
    // no status is written.
    if (!setup.catalogue || !setup.models_dir) return;
    const Model* model = find_model(setup.catalogue->model, id);
    if (model == nullptr) return;
    ModelsState& state = models_state(app);
    // A second start while this id counts as downloading does nothing, so the first job keeps its
    // status and its cancel function.
    if (is_downloading(state, id)) return;
    JobList& jobs = job_list(app, state);
    // The progress drain writes into this status and stops following a job whose id has no
    // Downloading status.
    state.statuses.insert_or_assign(std::string(id), DownloadStatus{DownloadStatus::Downloading{0.0f}});

    const std::shared_ptr<JobEntry> entry = jobs.register_job(fmt::format("download {}", id));
    const std::uint64_t number = entry->number();
    const std::string thread_name = platform::job_thread_name(entry->name());
    // Shared so the thread's body stays copyable; dropping the body unrun drops the job,
    // whose result sender then delivers no outcome.
    auto job = std::make_shared<DownloadJob>(DownloadJob{
        .user_agent = fmt::format("{}/1.2.1 models", shell::app().executable),
        .models_dir = *setup.models_dir,
        .base_url = setup.catalogue->base_url,
        .model = *model,
        .catalogue = setup.catalogue,
        .trust = std::move(setup.trust),
        .entry = entry,
        .notifications = jobs.notifications(),
        .result = result_sender(app, id),
    });
    auto started = setup.start_thread(thread_name,
                                      [job = std::move(job), body = std::move(setup.body)] { body(std::move(*job)); });
    if (!started) {
        platform::log::write(platform::log::Level::Error, kJobsLogTarget,
                             fmt::format("could not start a job thread: {}", started.error()));
        // With no thread, nothing else would record an outcome in the entry. The model's status is
        // left to finish_download, which turns the empty outcome of the dropped job into a
        // failure.
        entry->set_outcome(DownloadOutcome::failed(std::string(kNoJobResult)));
    }

    // Holds the shared job list and the job's number, so the function does not depend on
    // references into ModelsState.
    state.running.insert_or_assign(std::string(id), [jobs = state.jobs, number] { jobs->cancel(number); });
    app.refresh_windows();
    follow_download_progress(app, id, number);
}

void download_model(std::string_view id, gui::App& app) {
    // A copy the job owns: its detached thread may outlive the process's own catalogue at exit.
    start_download(app, id,
                   DownloadSetup{.catalogue = std::make_shared<const ModelCatalogue>(ensure_model_catalogue()),
                                 .models_dir = shell::models_dir(),
                                 .trust = {},
                                 .start_thread = platform::start_detached_thread,
                                 .body = run_download_job});
}

void cancel_download(std::string_view id, gui::App& app) {
    ModelsState* state = app.try_global<ModelsState>();
    if (state == nullptr) return;
    const auto running = state->running.find(id);
    if (running == state->running.end()) return;
    const std::function<void()> cancel = running->second;
    // Marked before the request goes out, so that finish_download treats even a Done that was
    // already on its way as cancelled.
    state->stopping.insert(std::string(id));
    cancel();
}

}  // namespace shell::ml
