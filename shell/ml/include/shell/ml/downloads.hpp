#pragma once
// The main thread's side of model downloads: starting one on its job thread, following its
// progress into the models state, finishing it (status, toast, waiters) and cancelling it.
// Everything here runs on the UI thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "gui/app/app.hpp"
#include "platform/job_thread.hpp"
#include "shell/ml/catalogue.hpp"
#include "shell/ml/download_job.hpp"
#include "shell/ml/job_list.hpp"
#include "shell/update/https_agent.hpp"

namespace shell::ml {

// The failure of a download whose job thread ended without telling how.
inline constexpr std::string_view kNoJobResult = "the job ended without a result";

// What a download runs on and with.
struct DownloadSetup {
    std::shared_ptr<const ModelCatalogue> catalogue;
    std::optional<std::filesystem::path> models_dir;  // none: nothing is downloaded
    update::HttpsTrust trust;
    platform::ThreadStarter start_thread;
    std::function<void(DownloadJob)> body = run_download_job;
};

// Starts downloading the catalogue model `id` on a job thread of its own, unless the
// catalogue has no such model, there is no models folder, or it is downloading already.
// Its status reads `Downloading` at 0 at once; a thread that cannot start is logged and the
// download then ends as failed.
void start_download(gui::App& app, std::string_view id, DownloadSetup setup);

// The same with the process's catalogue, models folder and certificates, on a detached
// thread running `run_download_job`.
void download_model(std::string_view id, gui::App& app);

// The completion step: clears the running download, sets or removes the status, shows the
// toast, then calls the waiters in their windows and redraws. No outcome means the job
// ended without a result.
void finish_download(gui::App& app, std::string_view id, std::optional<DownloadOutcome> outcome);

// Asks the running download of `id` to stop; nothing when none runs. It ends `Cancelled`
// through `finish_download` once its thread notices.
void cancel_download(std::string_view id, gui::App& app);

// Takes the waiters of `id` out of the models state and calls each, in order, with `ready`
// in an update of its own window; one whose window is gone is dropped uncalled.
void release_waiters(gui::App& app, std::string_view id, bool ready);

}  // namespace shell::ml
