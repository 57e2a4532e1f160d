/*
 * Runs exports one at a time on worker threads and reports how they end. Queued jobs wait in jobs_
 * until none is running; the worker then reports through a channel and marks the job's id on the
 * wake, which calls follow. Follow takes over progress or, once the channel is closed, completes
 * the job: its reply is answered, a toast shown and the next job started. Registry, channel and
 * job share the progress, which is also how a cancel request reaches the worker.
 */
#include "document/jobs/export_jobs.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "document/display_name.hpp"
#include "document/jobs/job_body.hpp"
#include "document/jobs/job_texts.hpp"
#include "document/sessions/document_folder.hpp"
#include "jobs/job_channel.hpp"
#include "jobs/job_wake.hpp"
#include "model/ui_strings.hpp"
#include "platform/log.hpp"
#include "platform/placeholders.hpp"

namespace document {

namespace {

void log_line(platform::log::Level level, std::string_view target, const std::string& message) {
    if (platform::log::enabled(level, target)) platform::log::write(level, target, message);
}

template <class State>
bool is(const ExportJob& job) {
    return std::holds_alternative<State>(job.state);
}

void end_job(ExportJob& job, JobOutcome outcome) {
    job.state = std::move(outcome);
    // Set for failed and cancelled jobs too, so full progress means ended, not succeeded.
    job.progress = 1.0f;
    job.project.reset();  // nothing will read it any more
}

}  // namespace

ExportJobs::ExportJobs(DocumentHost& host, ExportRoutine routine, platform::ThreadStarter start_thread)
    : host_(host),
      routine_(std::move(routine)),
      start_thread_(std::move(start_thread)),
      wake_(std::make_shared<JobWake>(host.poster(),
                                      [this](const std::vector<std::uint64_t>& changed) { follow(changed); })) {}

// A running job is asked to stop by the release of its registry, and it keeps the wake
// alive until it does; what it reports now reaches nobody.
ExportJobs::~ExportJobs() { wake_->detach(); }

void ExportJobs::queue_export_job(const std::optional<CurrentDocument>& document, ExportRequest request,
                                  ReplySlot reply, const std::function<void(std::string_view step)>& advance_tour) {
    if (!document) return;
    ExportJob job;
    job.name = display_name(request.output);
    job.request = std::move(request);
    job.document_folder = document_folder(document->path);
    // Edits made while the job waits create other states and do not reach this export.
    job.project = document->project;  // a step's state never changes, so sharing it is the copy
    job.job_id = job_counter_++;
    // Replies are kept apart from the jobs and matched by id.
    if (reply) replies_.emplace_back(job.job_id, std::move(reply));
    jobs_.push_back(std::move(job));
    if (advance_tour) advance_tour("export");
    start_queued_export_job();
}

void ExportJobs::start_queued_export_job() {
    // Returning here while a job runs is what keeps exports one at a time; complete calls again
    // when it ends.
    if (std::any_of(jobs_.begin(), jobs_.end(), is<JobRunning>)) return;
    // Jobs are appended at the back, so the first queued one has waited longest.
    const auto next = std::find_if(jobs_.begin(), jobs_.end(), is<JobQueued>);
    if (next == jobs_.end()) return;
    ExportJob& job = *next;
    job.state = JobRunning{};

    auto channel = std::make_shared<JobChannel>();
    // The callback holds the wake and the id rather than `this`, because the worker may outlive
    // this object.
    channel->progress = registry_.add(job.name, [wake = wake_, job_id = job.job_id] { wake->mark(job_id); });
    followed_.push_back({job.job_id, channel});
    // The body owns copies of what it needs, so it does not depend on the entry in jobs_, which
    // may move as the vector grows.
    auto body = [sender = std::make_shared<const JobSender>(job.job_id, channel, wake_), routine = routine_,
                 folder = job.document_folder, project = job.project, request = job.request]() mutable {
        JobProgress& progress = sender->progress();
        // A routine that throws ends without a result, which fails the job.
        run_job_body([&] {
            // A cancel that arrives before the routine starts skips the export altogether.
            sender->finish(progress.cancel_requested() ? JobOutcome::cancelled()
                                                       : routine(folder, project, request, progress));
        });
        project.reset();  // the export is over: nothing here needs the project any longer
    };
    if (auto started = start_thread_(platform::job_thread_name(job.name), std::move(body)); !started) {
        // The job is not ended here: a running job leaves that state through follow, once its
        // channel is closed.
        log_line(platform::log::Level::Error, job_texts::kLogTarget,
                 fmt::format(fmt::runtime(job_texts::kNoThread), started.error()));
    }
    job.progress_id = channel->progress->id();
    host_.notify();
}

// A job that is still running was marked for its progress: it takes the worker's count,
// and its views redraw.
void ExportJobs::follow(const std::vector<std::uint64_t>& changed) {
    // Ended jobs are collected first, because completing one may start another and add to
    // followed_ while the loop still uses it.
    std::vector<std::pair<std::uint64_t, JobOutcome>> ended;
    bool progressed = false;
    for (const std::uint64_t job_id : changed) {
        const auto followed = std::find_if(followed_.begin(), followed_.end(),
                                           [job_id](const Followed& entry) { return entry.job_id == job_id; });
        // A mark can refer to a job that has already been removed from the list.
        if (followed == followed_.end()) continue;
        // The outcome is read only after closed is seen; the acquire load makes visible what was
        // written before a matching release.
        if (!followed->channel->closed.load(std::memory_order_acquire)) {
            if (const auto job = find_job(job_id); job != jobs_.end() && is<JobRunning>(*job))
                job->progress = progress_fraction(*followed->channel->progress);
            progressed = true;
            continue;
        }
        ended.emplace_back(job_id, followed->channel->progress->outcome().value_or(
                                       JobOutcome::failed(std::string(job_texts::kNoResult))));
        registry_.remove(followed->channel->progress->id());
        followed_.erase(followed);
    }
    for (auto& [job_id, outcome] : ended) complete(job_id, std::move(outcome));
    if (progressed && ended.empty()) host_.notify();  // each completion notifies already
}

void ExportJobs::cancel_job(std::uint64_t job_id) {
    const auto job = find_job(job_id);
    if (job == jobs_.end()) return;
    if (is<JobQueued>(*job)) {
        // A queued job has no worker, so it is ended and answered right here. A running one is
        // only asked to stop and ends later through follow; an ended one is left alone.
        end_job(*job, JobOutcome::cancelled());
        answer_reply(job_id, JobOutcome::cancelled());
    } else if (is<JobRunning>(*job) && job->progress_id) {
        if (const auto progress = registry_.find(*job->progress_id)) progress->request_cancel();
    }
}

std::vector<ExportJob>::iterator ExportJobs::find_job(std::uint64_t job_id) {
    return std::find_if(jobs_.begin(), jobs_.end(), [job_id](const ExportJob& entry) { return entry.job_id == job_id; });
}

void ExportJobs::answer_reply(std::uint64_t job_id, const JobOutcome& outcome) {
    const auto waiting = std::find_if(replies_.begin(), replies_.end(),
                                      [job_id](const auto& entry) { return entry.first == job_id; });
    if (waiting == replies_.end()) return;
    // Taken out of the list before the call, so a reply is given once and may itself change
    // replies_.
    const ReplySlot reply = std::move(waiting->second);
    replies_.erase(waiting);
    reply(outcome);
}

void ExportJobs::complete(std::uint64_t job_id, JobOutcome outcome) {
    answer_reply(job_id, outcome);
    // Looked up after the reply has run: a reply that queues another export can grow jobs_ and
    // invalidate an earlier iterator.
    const auto job = find_job(job_id);
    if (job != jobs_.end()) {
        switch (outcome.kind) {
        case JobOutcome::Kind::Finished:
            host_.show_toast(platform::fill_placeholders(model::ui_strings().text(model::UiRow::ExportReady),
                                                         {{"name", job->name}}));
            break;
        case JobOutcome::Kind::Failed:
            log_line(platform::log::Level::Warn, job_texts::kSheetsLogTarget,
                     fmt::format(fmt::runtime(job_texts::kRenderFailed), outcome.text));
            host_.show_toast(platform::fill_placeholders(model::ui_strings().text(model::UiRow::ExportFailed),
                                                         {{"reason", outcome.text}}));
            break;
        case JobOutcome::Kind::Cancelled:
            host_.show_toast(std::string(model::ui_strings().text(model::UiRow::ExportCancelled)));
            break;
        }
        // Comes last because the toasts still read outcome.text, which is moved away here.
        end_job(*job, std::move(outcome));
    }
    // Works only after end_job, since a job still marked as running would block the next one.
    start_queued_export_job();
    host_.notify();
}

}  // namespace document
