/*
 * Settles an ended download on the UI thread: it clears the running and stopping marks, turns the
 * outcome into a status and a toast, and then answers the waiters queued for that model. Only a
 * failure leaves a status behind; success and cancelling erase it. Waiters hear true only for a
 * Done that nobody had asked to stop.
 */
#include <string>
#include <utility>
#include <vector>

#include "platform/placeholders.hpp"
#include "shell/ml/downloads.hpp"
#include "shell/ml/model_rows.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/models_text.hpp"
#include "shell/toasts.hpp"

namespace shell::ml {

namespace {

std::string failure_message(std::string_view reason) {
    // The reason is plain text here, so the word decides. ModelError's text for Damaged, "does not
    // match its checksum", contains it; rewording that text would move such a failure to the
    // general message below.
    if (reason.find("checksum") != std::string_view::npos) return std::string(models_text(ModelsText::ArrivedDamaged));
    return platform::fill_placeholders(models_text(ModelsText::DidNotFinish), {{"reason", reason}});
}

}  // namespace

void finish_download(gui::App& app, std::string_view id, std::optional<DownloadOutcome> outcome) {
    // An empty outcome means the job ended without delivering a result, which counts as a failure.
    const DownloadOutcome ended = outcome ? std::move(*outcome) : DownloadOutcome::failed(std::string(kNoJobResult));
    ModelsState& state = models_state(app);
    if (const auto running = state.running.find(id); running != state.running.end()) state.running.erase(running);
    bool stopped = false;
    if (const auto asked = state.stopping.find(id); asked != state.stopping.end()) {
        state.stopping.erase(asked);
        stopped = true;
    }
    const auto status = state.statuses.find(id);
    // A stop that came too late to halt the job still wins over Done: no ready toast appears and
    // waiters get false. A Failed outcome stays Failed even after a stop.
    const DownloadOutcome::Kind kind =
        stopped && ended.kind == DownloadOutcome::Kind::Done ? DownloadOutcome::Kind::Cancelled : ended.kind;
    switch (kind) {
        case DownloadOutcome::Kind::Cancelled:
            if (status != state.statuses.end()) state.statuses.erase(status);
            break;
        case DownloadOutcome::Kind::Failed:
            state.statuses.insert_or_assign(std::string(id), DownloadStatus{DownloadStatus::Failed{ended.text}});
            show_toast(app, failure_message(ended.text), true);
            break;
        case DownloadOutcome::Kind::Done:
            if (status != state.statuses.end()) state.statuses.erase(status);
            show_toast(app,
                       platform::fill_placeholders(models_text(ModelsText::Ready), {{"name", model_title_and_description(id).title}}),
                       false);
            break;
    }
    release_waiters(app, id, kind == DownloadOutcome::Kind::Done);
    app.refresh_windows();
}

void release_waiters(gui::App& app, std::string_view id, bool ready) {
    ModelsState& state = models_state(app);
    const auto queued = state.waiters.find(id);
    if (queued == state.waiters.end()) return;
    // Moved out and erased before the first callback, so a callback that queues a new waiter for
    // this id does not disturb the loop.
    const std::vector<ModelWaiter> waiters = std::move(queued->second);
    state.waiters.erase(queued);
    for (const ModelWaiter& waiter : waiters) {
        // A waiter whose window is gone is dropped without an answer.
        if (app.window(waiter.window) == nullptr) continue;
        const gui::App::UpdateScope update(app);
        waiter.callback(ready);
    }
}

}  // namespace shell::ml
