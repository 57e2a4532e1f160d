#pragma once
// One model download on its own job thread: every missing file of the model (and of the
// model it needs) fetched over HTTPS into a partial file, checked for its size and SHA-256
// and only then renamed into place.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "shell/ml/catalogue.hpp"
#include "shell/ml/job_list.hpp"
#include "shell/update/https_agent.hpp"

namespace shell::ml {

// The download's result channel: one outcome, sent once. A sender destroyed before it sent
// delivers none, which the receiver reads as "the job ended without a result".
class DownloadResultSender {
public:
    using Deliver = std::function<void(std::optional<DownloadOutcome>)>;
    explicit DownloadResultSender(Deliver deliver) : deliver_(std::move(deliver)) {}
    DownloadResultSender(DownloadResultSender&& other) noexcept : deliver_(std::exchange(other.deliver_, nullptr)) {}
    DownloadResultSender& operator=(DownloadResultSender&&) = delete;
    DownloadResultSender(const DownloadResultSender&) = delete;
    ~DownloadResultSender() {
        if (deliver_) deliver_(std::nullopt);
    }

    void send(DownloadOutcome outcome) {
        if (auto deliver = std::exchange(deliver_, nullptr)) deliver(std::move(outcome));
    }

private:
    Deliver deliver_;
};

// Everything the job thread owns; built on the main thread and moved into the thread.
struct DownloadJob {
    std::string user_agent;  // "{executable}/1.2.1 models"
    std::filesystem::path models_dir;
    std::string base_url;
    Model model;
    // The catalogue the model came from, read for the model it needs; read-only.
    std::shared_ptr<const ModelCatalogue> catalogue;
    update::HttpsTrust trust;  // the system's certificates unless a test names its own
    std::shared_ptr<JobEntry> entry;
    std::shared_ptr<JobNotifications> notifications;
    DownloadResultSender result;
};

// The job thread's body: ends by storing the outcome in the entry, sending the job's number
// on the notification channel and the outcome on the result channel.
void run_download_job(DownloadJob job);

}  // namespace shell::ml
