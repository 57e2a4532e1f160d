#include "editor/commands/follow_jobs.hpp"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "document/history/edit_history.hpp"
#include "document/jobs/job_body.hpp"
#include "document/jobs/job_texts.hpp"
#include "document/sessions/document_folder.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/follow_settings.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "platform/clamp.hpp"
#include "platform/job_thread.hpp"
#include "platform/log.hpp"

namespace editor::commands {

namespace {

constexpr std::uint64_t kProgressSteps = 1000;  // the record counts progress in thousandths

// What the job thread shares with the main thread: the job's record in the job list (its
// progress and stop request) and its one answer. Progress wakes coalesce: at most one
// progress step is on its way to the editor at a time.
struct FollowChannel {
    FollowChannel(std::shared_ptr<document::JobProgress> job_record, EditorPoster poster)
        : record(std::move(job_record)), post(std::move(poster)) {}

    const std::shared_ptr<document::JobProgress> record;
    const EditorPoster post;
    std::atomic<bool> progress_posted{false};
    std::mutex mutex;
    std::optional<render::FollowOutcome> answer;  // under `mutex`
};

// Main thread: the running job takes its record's progress. The exchange pairs with the
// worker's, so the counters it stored before posting are seen here.
void sync_progress(Editor& editor, EditorHost& host, FollowChannel& channel) {
    channel.progress_posted.exchange(false, std::memory_order_acq_rel);
    if (!editor.following || editor.following->job != channel.record->id()) return;
    editor.following->progress = document::progress_fraction(*channel.record);
    host.notify();
}

// The job thread's side of the record.
class RecordedProgress final : public render::FollowProgress {
public:
    explicit RecordedProgress(std::shared_ptr<FollowChannel> channel) : channel_(std::move(channel)) {}

    bool cancelled() const override { return channel_->record->cancel_requested(); }
    void report(double fraction) override {
        const double f = platform::clamp01(static_cast<float>(fraction));
        channel_->record->total.store(kProgressSteps, std::memory_order_relaxed);
        channel_->record->done.store(static_cast<std::uint64_t>(std::llround(f * static_cast<double>(kProgressSteps))),
                                     std::memory_order_relaxed);
        if (!channel_->post || channel_->progress_posted.exchange(true, std::memory_order_acq_rel)) return;
        channel_->post(
            [channel = channel_](Editor& editor, EditorHost& host) { sync_progress(editor, host, *channel); });
    }

private:
    std::shared_ptr<FollowChannel> channel_;
};

// The sending end of the job's answer. When the last copy of the job's body lets it go,
// ran or not, it posts the end of the job with the answer, if one was sent.
class AnswerSender {
public:
    AnswerSender(std::shared_ptr<FollowChannel> channel, FollowResult captured)
        : channel_(std::move(channel)), captured_(std::move(captured)) {}
    // Without a poster there is no editor to tell; a poster that fails drops the answer.
    ~AnswerSender() {
        if (!channel_->post) return;
        document::run_job_body([&] {
            channel_->post(
                [channel = channel_, captured = std::move(captured_)](Editor& editor, EditorHost& host) mutable {
                    std::optional<render::FollowOutcome> answer;
                    {
                        const std::lock_guard lock(channel->mutex);
                        answer.swap(channel->answer);
                    }
                    captured.answer =
                        answer ? std::move(*answer) : render::FollowFailed{std::string(document::job_texts::kNoResult)};
                    editor.jobs->remove(channel->record->id());  // the job ended: nothing will ask for it again
                    apply_follow_result(editor, host, std::move(captured));
                });
        });
    }
    AnswerSender(const AnswerSender&) = delete;
    AnswerSender& operator=(const AnswerSender&) = delete;

    const std::shared_ptr<FollowChannel>& channel() const { return channel_; }
    void send(render::FollowOutcome answer) const {
        const std::lock_guard lock(channel_->mutex);
        channel_->answer = std::move(answer);
    }

private:
    std::shared_ptr<FollowChannel> channel_;
    FollowResult captured_;
};

// The playhead's end of the range: the work area's end within the duration.
double follow_end(const model::Composition& comp) {
    if (!comp.work_area) return comp.duration;
    return std::fmin(comp.work_area->second, comp.duration);  // a duration that is NaN gives the work area's end
}

// The marked square's centre and the further points the mode follows.
std::vector<model::Vec2> followed_points(const TrackerSetup& setup) {
    std::vector<model::Vec2> points;
    for (std::size_t i = 0; i < followed_point_count(setup); ++i)
        points.push_back({setup.points[i].x, setup.points[i].y});
    return points;
}

}  // namespace

void start_follow_job(Editor& editor, EditorHost& host, FollowJobKind kind) {
    if (editor.following) return;
    const document::DocumentSession* session = current_session(editor);
    if (!editor.tracker || followed_point_count(*editor.tracker) == 0 || !session) return;
    const TrackerSetup& setup = *editor.tracker;
    // Layer ids repeat across compositions: the set-up holds only in the one it was made in.
    if (current_view(editor) != setup.view) return;
    const std::shared_ptr<const model::Project>& project = document::current_state(*session);  // steps never change
    const std::size_t c = model::position_of(project->comps, session->comp_in_view);
    if (c >= project->comps.size()) return;
    const model::Composition& comp = project->comps[c];
    const std::size_t l = model::position_of(comp.layers, setup.layer);
    FollowResult captured{{},
                          session->session_number,
                          comp.id,
                          setup.layer,
                          l < comp.layers.size() ? comp.layers[l].name : std::string(),
                          kind};
    render::FollowJob job{project,
                          document::document_folder(session->path),
                          comp.id,
                          setup.layer,
                          session->playhead,
                          follow_end(comp),
                          followed_points(setup),
                          setup.size};

    const std::string name(ui_text(model::UiRow::FollowMovement));
    const auto channel = std::make_shared<FollowChannel>(editor.jobs->add(name), host.editor_poster());
    const std::uint64_t id = channel->record->id();
    auto body = [sender = std::make_shared<const AnswerSender>(channel, std::move(captured)),
                 routine = host.follow_routine(), job = std::move(job)]() mutable {
        RecordedProgress progress(sender->channel());
        // A routine that throws ends without an answer.
        document::run_job_body([&] { sender->send(routine(std::move(job), progress)); });
    };
    // Running before the thread starts: an answer posted at once ends it.
    editor.following = Following{id, 0.0f};
    if (auto started = host.job_thread_starter()(platform::job_thread_name(name), std::move(body)); !started)
        platform::log::write(platform::log::Level::Error, document::job_texts::kLogTarget,
                             fmt::format(fmt::runtime(document::job_texts::kNoThread), started.error()));
    host.notify();
}

}  // namespace editor::commands
