/*
 * Takes one queued call through its checks, its tool, the user's approval and its action to a
 * single answer. A CallRun holds the call and moves from start() to finish(), either straight
 * through or by way of ask(), chosen() and run_action(). The waits are one-shot channels whose
 * continuations own the run, so it lives as long as something may still answer. The session is
 * held weakly and looked up again after each step that may have ended it. finish() frees the
 * session for its next call.
 */
#include "shell/ai/call_task.hpp"

#include <fmt/format.h>

#include <memory>
#include <variant>

#include "gui-kit/root.hpp"
#include "platform/log.hpp"
#include "shell/ai/log_target.hpp"
#include "shell/main_window.hpp"

namespace shell::ai {
namespace {

using approval::ApprovalChoice;
using bridge::ToolErrorCode;
using bridge::ToolResult;

constexpr std::string_view kNoWindowToAsk = "The app has no window open to ask the user in.";
constexpr std::size_t kMaxChanges = 8;

ToolResult failure(ToolErrorCode code, std::string_view message) {
    return bridge::tool_failure(code, std::string(message));
}

// Does nothing when the session is gone, so a caller that owes the assistant an answer has to test
// for that itself.
template <class F>
void update_session(const gui::WeakEntity<Session>& weak, gui::App& app, F&& f) {
    if (auto session = weak.upgrade()) {
        app.update(*session, [&](Session& s, gui::Context<Session>& cx) {
            f(s, cx);
            cx.notify();
        });
    }
}

approval::ApprovalRequest approval_request(ChangeDescription texts, const std::string& client, bridge::ToolKind kind,
                                           approval::ChoiceSender sender) {
    // Of eleven changes the first eight are kept. The preview keeps all its lines, each one
    // shortened, because the view counts those it does not show.
    if (texts.changes.size() > kMaxChanges) texts.changes.resize(kMaxChanges);
    for (std::string& change : texts.changes) change = approval::truncate_approval_text(std::move(change));
    for (std::string& line : texts.preview) line = approval::truncate_approval_text(std::move(line));
    return {std::move(texts.changes),
            std::move(texts.preview),
            approval::truncate_approval_text(std::move(texts.summary)),
            std::move(texts.document),
            texts.undo_note,
            client,
            kind,
            std::move(sender)};
}

// The call's way through its steps; it ends with exactly one answer.
class CallRun : public std::enable_shared_from_this<CallRun> {
public:
    CallRun(PendingCall call, gui::WeakEntity<Session> session)
        : call_(std::move(call)), session_(std::move(session)) {}

    void start(gui::App& app) {
        const auto session = session_.upgrade();
        // Turned off after the call arrived: it is not run.
        if (!session || !brought_by_running_bridge(*session))
            return finish(failure(ToolErrorCode::Off, kTurnedOff), app);
        host_ = gui::App::peek(*session).tool_host;
        spec_ = bridge::find_tool(host_->tools(), call_.call.tool);
        if (spec_ == nullptr) return finish(failure(ToolErrorCode::UnknownTool, bridge::kNoSuchTool), app);
        // Reading tools skip this test and run even while a dialog is open.
        if (spec_->kind != bridge::ToolKind::Read) {
            if (auto busy = check_app_free(*host_, app)) return finish(tl::unexpected(std::move(*busy)), app);
        }
        update_session(session_, app, [&](Session& s, auto&) { s.activity = std::string(spec_->title); });
        // The arguments are moved out here; the client and tool names stay in the call for the
        // approval and the log.
        CallOutcome outcome = host_->prepare_call(ToolCall{std::move(call_.call.args), call_.call.client, spec_}, app);
        if (auto* done = std::get_if<CallOutcome::Done>(&outcome.value)) return finish(std::move(done->result), app);
        auto& asks = std::get<CallOutcome::NeedsApproval>(outcome.value);
        const auto live = session_.upgrade();
        if (!live) return finish(failure(ToolErrorCode::Off, kTurnedOff), app);
        // The permission belongs to a connection, not to a client name: with 7 allowed, a call
        // from 8 is still asked about. An empty permission equals no connection.
        if (spec_->kind == bridge::ToolKind::Edit &&
            gui::App::peek(*live).allowed_for_session == call_.call.connection) {
            return run_action(std::move(asks.action), app);
        }
        ask(std::move(asks), app);
    }

private:
    // Whether AI Connect still runs the bridge that brought the call.
    bool brought_by_running_bridge(const gui::Entity<Session>& session) const {
        // The null test is needed: with AI Connect off and the old server destroyed, both pointers
        // are null and would compare equal. After off and on again the server is another object,
        // so calls from the earlier one are refused.
        const std::shared_ptr<BridgeServer> running = gui::App::peek(session).server;
        return running != nullptr && running == call_.server.lock();
    }

    void ask(CallOutcome::NeedsApproval asks, gui::App& app) {
        const auto window = main_window(app);
        if (!window || app.window(*window) == nullptr) return finish(failure(ToolErrorCode::Busy, kNoWindowToAsk), app);
        auto [sender, choice] = OneShot<ApprovalChoice>::make(app);
        auto pending = approval::open_approval_view(
            *window, approval_request(std::move(asks.texts), call_.call.client, spec_->kind, std::move(sender)), app);
        if (!pending) return finish(failure(ToolErrorCode::Busy, kNoWindowToAsk), app);
        const auto session = session_.upgrade();
        if (!session) {
            approval::answer_approval(*pending, ApprovalChoice::Deny, app);
            return finish(failure(ToolErrorCode::Off, kTurnedOff), app);
        }
        update_session(session_, app, [&](Session& s, auto&) { s.pending_approval = *pending; });
        // Kept in a member because the wait outlasts this function. The timer answers through the
        // same channel as the buttons, so whichever comes first wins and the other is refused.
        timeout_ = gui::App::peek(*session)
                       .approval_timer(app, kApprovalTime)
                       .then([pending = *pending](
                                 gui::App& a) { approval::answer_approval(pending, ApprovalChoice::TimedOut, a); },
                             app);
        // Attached only after the early returns above, which answer the call themselves; a
        // continuation set up earlier could answer it again. It holds the run alive while the user
        // decides, and a channel closed without a choice counts as a refusal.
        std::move(choice)
            .then(
                [self = shared_from_this(), action = std::move(asks.action)](std::optional<ApprovalChoice> chosen,
                                                                             gui::App& a) mutable {
                    self->chosen(chosen.value_or(ApprovalChoice::Deny), std::move(action), a);
                },
                app)
            .detach();
    }

    void chosen(ApprovalChoice choice, ToolAction action, gui::App& app) {
        timeout_ = {};
        update_session(session_, app, [](Session& s, auto&) { s.pending_approval.reset(); });
        switch (choice) {
            case ApprovalChoice::AllowForSession:
                // One connection is remembered at a time: allowing 5 after 3 means that 3 is asked
                // about again.
                update_session(session_, app, [&](Session& s, auto&) {
                    s.allowed_for_session =
                        spec_->kind == bridge::ToolKind::Edit ? std::optional(call_.call.connection) : std::nullopt;
                });
                [[fallthrough]];
            case ApprovalChoice::AllowOnce: return run_action(std::move(action), app);
            case ApprovalChoice::Deny:
                return finish(failure(ToolErrorCode::Denied, "The user did not allow this."), app);
            case ApprovalChoice::TimedOut:
                return finish(
                    failure(ToolErrorCode::Expired, "Nobody answered in the app in time, so nothing was changed."),
                    app);
        }
    }

    // Reached at once from start() or after a wait for the user, so the state of the bridge and
    // the app is tested again just before the change. The approval dialog itself does not count as
    // busy: it is closed in the turn that sends the choice, and the choice arrives in a later one.
    void run_action(ToolAction action, gui::App& app) {
        // AI Connect was turned off meanwhile, even if it is on again since.
        const auto session = session_.upgrade();
        if (!session || !brought_by_running_bridge(*session))
            return finish(failure(ToolErrorCode::Off, kTurnedOff), app);
        if (spec_->kind != bridge::ToolKind::Read) {
            if (auto busy = check_app_free(*host_, app)) return finish(tl::unexpected(std::move(*busy)), app);
        }
        auto [sender, result] = OneShot<ToolResult>::make(app);
        // The receiver is set up before the action runs. Even an action that answers at once is
        // heard on a later turn of the loop, and one that drops its slot is answered as cancelled.
        std::move(result)
            .then(
                [self = shared_from_this()](std::optional<ToolResult> answer, gui::App& a) {
                    self->finish(answer ? std::move(*answer) : failure(ToolErrorCode::Cancelled, kClosedUnfinished), a);
                },
                app)
            .detach();
        action(ReplySlot(std::move(sender)), app);
    }

    // The log line comes first because answering moves the result away. The answer goes out even
    // when the session is gone; otherwise busy is cleared before the next call starts, in the same
    // update.
    void finish(ToolResult result, gui::App& app) {
        if (result) {
            platform::log::write(platform::log::Level::Info, kLogTarget,
                                 fmt::format("AI Connect: {} ran {}", call_.call.client, call_.call.tool));
        } else {
            platform::log::write(platform::log::Level::Info, kLogTarget,
                                 fmt::format("AI Connect: {} asked for {}: {}", call_.call.client, call_.call.tool,
                                             bridge::code_log_name(result.error().code)));
        }
        call_.answer(std::move(result));
        update_session(session_, app, [](Session& s, gui::Context<Session>& cx) {
            s.busy = false;
            s.activity.reset();
            s.start_next_call(cx);
        });
    }

    PendingCall call_;
    gui::WeakEntity<Session> session_;
    std::shared_ptr<const ToolHost> host_;
    // Comes from the tools of host_, which is held for as long as the run.
    const bridge::ToolSpec* spec_ = nullptr;
    gui::Task<void> timeout_;
};

}  // namespace

// The run has to be owned by a shared pointer, as its continuations call shared_from_this(). One
// that finishes without waiting is destroyed on return.
void call_task(PendingCall call, gui::WeakEntity<Session> session, gui::App& app) {
    std::make_shared<CallRun>(std::move(call), std::move(session))->start(app);
}

// Without a main window no dialog is counted, but the host is still asked.
std::optional<bridge::ToolError> check_app_free(const ToolHost& host, gui::App& app) {
    gui::Window* window = find_main_window(app);
    const bool dialog = window != nullptr && gui_kit::has_open_dialog(*window, app);
    if (dialog || host.waiting_for_user(app)) {
        return bridge::ToolError{ToolErrorCode::Busy,
                                 "The app is waiting for the user in another window. Ask them to finish or close it, "
                                 "then try again."};
    }
    return std::nullopt;
}

}  // namespace shell::ai
