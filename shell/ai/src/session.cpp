/*
 * Carries bridge events into one app-wide session and lets the rest of the shell switch that
 * session on and off. Turning on opens a channel: the bridge's callback sends into it, and a
 * handler on the app side upgrades a weak session and passes the event on. Connections and
 * disconnections update the client list, while calls join a queue from which one at a time is
 * handed to a task. Turning off takes apart the same state: server, channel, clients, standing
 * permission, queued calls and open approval. The app's global holds a weak handle, so whoever
 * keeps the entity from start_session decides how long the session lives.
 */
#include "shell/ai/session.hpp"

#include <variant>

#include "gui/app/executor.hpp"
#include "platform/log.hpp"
#include "shell/ai/call_task.hpp"
#include "shell/ai/log_target.hpp"
#include "shell/app_info.hpp"

namespace shell::ai {
namespace {

void log(platform::log::Level level, const std::string& message) { platform::log::write(level, kLogTarget, message); }

bridge::ToolResult turned_off() { return bridge::tool_failure(bridge::ToolErrorCode::Off, std::string(kTurnedOff)); }

// An event after AI Connect was turned off: a call is answered "off", anything else dropped.
void answer_late_call(bridge::BridgeEvent& event) {
    auto* call = std::get_if<bridge::AssistantCall>(&event);
    // The reply may be an empty function, so it is tested before it is called.
    if (call != nullptr && call->reply) call->reply(turned_off());
}

ApprovalTimer app_timer() {
    return [](gui::App& app, std::chrono::milliseconds delay) { return app.timer(delay); };
}

// Holds the channel's receiving end; the bridge's events stop reaching the session with it.
// Hands the bridge's events to the session while it lives; calls that still arrive after it
// are answered "off". Never copied: a copy's end would stop the events early.
struct EventTask {
    explicit EventTask(gui::Channel<bridge::BridgeEvent>::Receiver r) : receiver(std::move(r)) {}
    EventTask(const EventTask&) = delete;
    EventTask& operator=(const EventTask&) = delete;
    ~EventTask() {
        // The body runs before the member is destroyed, so the receiver can still take this
        // replacement handler.
        receiver.on_receive([](bridge::BridgeEvent&& event, gui::App&) { answer_late_call(event); });
    }
    gui::Channel<bridge::BridgeEvent>::Receiver receiver;
};

}  // namespace

std::string server_name() { return "brisa-" + std::string(app().short_name); }

AppIdentity app_identity() {
    const AppInfo& info = app();
    return {server_name(), std::string(info.display_name), std::string(info.identifier), std::string(VERSION)};
}

// An empty timer is replaced by the app's own here. An empty starter is kept and makes turn_on
// fail with a message instead.
Session::Session(std::shared_ptr<const ToolHost> host, BridgeStarter starter, ApprovalTimer timer)
    : tool_host(std::move(host)), start_bridge(std::move(starter)),
      approval_timer(timer ? std::move(timer) : app_timer()) {}

// Covers a session released while still on. The server is stopped before the members go, the event
// task among them.
Session::~Session() {
    if (server) server->stop();
}

// On failure the server stays null and start_failed is set, so a later attempt can run. The caller
// has to notify, since this does not.
void Session::turn_on(gui::Context<Session>& cx) {
    auto [sender, receiver] = gui::Channel<bridge::BridgeEvent>::make(cx.app());
    BridgeStart start{app_identity(), tool_host->tools(),
                      [sender = std::move(sender)](bridge::BridgeEvent event) { sender.send(std::move(event)); }};
    auto started = start_bridge ? start_bridge(std::move(start))
                                : tl::unexpected(std::string("the bridge server is not available"));
    if (!started) {
        log(platform::log::Level::Warn, "AI Connect could not start: " + started.error());
        start_failed = true;
        return;
    }
    server = std::move(*started);
    start_failed = false;
    // The handler holds the session weakly: events neither keep it alive nor reach it once it is
    // released.
    receiver.on_receive([weak = cx.weak_entity()](bridge::BridgeEvent&& event, gui::App& app) {
        if (auto session = weak.upgrade()) {
            app.update(*session,
                       [&](Session& s, gui::Context<Session>& scx) { s.on_bridge_event(std::move(event), scx); });
        }
    });
    event_task = std::make_shared<EventTask>(std::move(receiver));
    log(platform::log::Level::Info, "AI Connect: on");
}

void Session::on_bridge_event(bridge::BridgeEvent event, gui::Context<Session>& cx) {
    // Handlers below may rely on a server being set, because events that find none end here.
    if (!server) return answer_late_call(event);
    std::visit(
        [&](auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, bridge::Connected>) {
                log(platform::log::Level::Info, "AI Connect: " + e.client + " connected");
                clients.emplace_back(e.connection, e.client);
            } else if constexpr (std::is_same_v<E, bridge::Disconnected>) {
                std::erase_if(clients, [&](const auto& c) { return c.first == e.connection; });
                // The permission belongs to one connection, so it ends with that one and survives
                // the others leaving.
                if (allowed_for_session == e.connection) allowed_for_session.reset();
            } else if constexpr (std::is_same_v<E, bridge::Refused>) {
                log(platform::log::Level::Warn, "AI Connect refused a connection: " + e.reason);
            } else {
                // The remaining alternative is a call. It is queued together with the server that
                // was running when it came.
                queue.push_back(PendingCall{std::move(e), server});
                start_next_call(cx);
            }
        },
        event);
    cx.notify();
}

void Session::start_next_call(gui::Context<Session>& cx) {
    // One call at a time: while busy is set, new calls wait in the queue in the order they came.
    if (busy || queue.empty()) return;
    auto call = std::make_shared<PendingCall>(std::move(queue.front()));
    queue.pop_front();
    busy = true;
    cx.app().spawn([call, weak = cx.weak_entity()](gui::App& app) { call_task(std::move(*call), weak, app); }).detach();
}

// Works on a session that is already off too: each step then finds nothing to do and the views are
// just notified.
void stop_ai_connect(Session& session, gui::Context<Session>& cx) {
    // State is swapped out before it is acted on, here and for the queue and the approval below,
    // so code run by a reply already sees the session as off and empty.
    if (auto server = std::exchange(session.server, nullptr)) {
        server->stop();
        log(platform::log::Level::Info, "AI Connect: off");
    }
    session.event_task.reset();
    session.clients.clear();
    session.allowed_for_session.reset();
    for (PendingCall& call : std::exchange(session.queue, {})) call.answer(turned_off());
    if (auto pending = std::exchange(session.pending_approval, std::nullopt)) {
        approval::answer_approval(*pending, approval::ApprovalChoice::Deny, cx.app());
    }
    cx.notify();
}

std::optional<gui::Entity<Session>> find_session(gui::App& app) {
    const SessionHandle* handle = app.try_global<SessionHandle>();
    return handle != nullptr ? handle->session.upgrade() : std::nullopt;
}

gui::Entity<Session> start_session(gui::App& app, std::shared_ptr<const ToolHost> host, BridgeStarter starter,
                                   ApprovalTimer timer) {
    auto session = app.new_entity<Session>(
        [&](gui::Context<Session>&) { return Session(std::move(host), std::move(starter), std::move(timer)); });
    // A later session replaces the handle, and from then on find_session returns that one.
    app.set_global(SessionHandle{session.downgrade()});
    return session;
}

void set_ai_connect(bool on, gui::App& app) {
    const auto session = find_session(app);
    if (!session) return;
    app.update(*session, [&](Session& s, gui::Context<Session>& cx) {
        // Turning on twice keeps the running server. After a failed start the server is null, so
        // turning on tries again.
        if (!on) {
            stop_ai_connect(s, cx);
        } else if (!s.server) {
            s.turn_on(cx);
            cx.notify();
        }
    });
}

bool has_session(gui::App& app) { return find_session(app).has_value(); }

bool ai_connect_is_on(gui::App& app) {
    const auto session = find_session(app);
    return session && app.read(*session).server != nullptr;
}

}  // namespace shell::ai
