#pragma once
// Following the downloads' progress on the main thread: the job list's notifications post
// one drain to the UI thread, which copies each followed job's progress into its
// `Downloading` status.

#include <cstdint>
#include <string_view>

#include "gui/app/app.hpp"
#include "shell/ml/job_list.hpp"

namespace shell::ml {

// Makes the job list's notifications wake the app's UI thread.
void wake_on_job_notifications(gui::App& app, JobList& jobs);

// Follows job `number` into the status of `id` until a notification finds that status gone
// or failed, or the job gone.
void follow_download_progress(gui::App& app, std::string_view id, std::uint64_t number);

}  // namespace shell::ml
