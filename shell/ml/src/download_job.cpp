#include "shell/ml/download_job.hpp"

namespace shell::ml {

void run_download_job(DownloadJob job) {
    DownloadOutcome outcome = DownloadOutcome::failed("not built yet");
    job.entry->set_outcome(outcome);
    (void)job.notifications->try_send(job.entry->number());
    job.result.send(std::move(outcome));
}

}  // namespace shell::ml
