#pragma once
// AI Connect: one session entity for the life of the editor. It switches the bridge server
// on and off, keeps the connected assistants, queues their calls and hands them on one at
// a time. Everything runs on the UI thread; the bridge's threads reach it only through its
// event channel.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bridge/app_identity.hpp"
#include "bridge/bridge_event.hpp"
#include "bridge/registration.hpp"
#include "bridge/tool_spec.hpp"
#include "gui/app/app.hpp"
#include "gui/app/task.hpp"
#include "platform/expected.hpp"
#include "shell/ai/approval.hpp"
#include "shell/ai/tool_host.hpp"

namespace shell::ai {

inline constexpr std::string_view kTurnedOff =
    "AI Connect was turned off in the app. Ask the user to turn it on again.";

// The names and version the bridge gives to assistants.
using AppIdentity = bridge::AppIdentity;

// The maker's word and the program's short name: "brisa-kinema". Needs the application record.
std::string server_name();
// Needs the application record.
AppIdentity app_identity();

// A running bridge server. Stopping it a second time does nothing more.
class BridgeServer {
public:
    virtual ~BridgeServer() = default;
    virtual void stop() = 0;
};

struct BridgeStart {
    AppIdentity identity;
    std::span<const bridge::ToolSpec> tools;
    std::function<void(bridge::BridgeEvent)> events;  // from any thread, never blocks
};

// Starts the bridge server, or says why it could not.
using BridgeStarter = std::function<tl::expected<std::shared_ptr<BridgeServer>, std::string>(BridgeStart)>;

// Waits before the approval's time limit answers; a test's clock may stand in for the app's.
using ApprovalTimer = std::function<gui::Task<void>(gui::App&, std::chrono::milliseconds)>;

inline constexpr std::chrono::seconds kApprovalTime{120};

// One row of the AI Connect page's assistants.
struct AssistantStatusRow {
    bridge::AssistantKind kind = bridge::AssistantKind::ClaudeDesktop;
    bridge::RegistrationStatus status;
    bool operator==(const AssistantStatusRow&) const = default;
};

// The page's last reading of the assistants' statuses.
struct StatusCache {
    gui::App::Clock::time_point read_at;
    std::optional<std::vector<AssistantStatusRow>> rows;
    bool temporary_place = false;  // setting up is refused: the program runs from a temporary place
};

// One queued call (its tool, arguments and client name are the call's); answering it
// consumes it.
struct PendingCall {
    bridge::AssistantCall call;
    std::weak_ptr<BridgeServer> server;  // the bridge that brought it: it runs only while that one does

    void answer(bridge::ToolResult result) {
        if (auto reply = std::exchange(call.reply, nullptr)) reply(std::move(result));
    }
};

struct Session {
    std::vector<std::pair<std::uint64_t, std::string>> clients;  // (connection, client), in connection order
    std::deque<PendingCall> queue;
    std::shared_ptr<void> event_task;  // receives the bridge's events while held
    std::optional<std::string> activity;  // title of the running tool
    std::optional<std::string> setup_notice;  // the AI Connect page's last notice
    StatusCache status_cache;
    std::shared_ptr<const ToolHost> tool_host;
    std::shared_ptr<BridgeServer> server;  // present exactly while AI Connect is on
    std::optional<approval::PendingApproval> pending_approval;
    // The connection of the assistant whose changes the user allowed for the rest of the
    // session; another assistant is still asked.
    std::optional<std::uint64_t> allowed_for_session;
    bool busy = false;
    bool start_failed = false;
    BridgeStarter start_bridge;
    ApprovalTimer approval_timer;

    Session(std::shared_ptr<const ToolHost> host, BridgeStarter starter, ApprovalTimer timer = {});
    Session(Session&&) = default;
    Session& operator=(Session&&) = default;
    // Stops a bridge server that still runs.
    ~Session();

    void turn_on(gui::Context<Session>& cx);
    void on_bridge_event(bridge::BridgeEvent event, gui::Context<Session>& cx);
    void start_next_call(gui::Context<Session>& cx);
};

// The app-wide weak handle to the session.
struct SessionHandle {
    gui::WeakEntity<Session> session;
};

// The live session, when start-up made one and it still exists.
std::optional<gui::Entity<Session>> find_session(gui::App& app);

// Creates the session, AI Connect off, and registers its handle.
gui::Entity<Session> start_session(gui::App& app, std::shared_ptr<const ToolHost> host, BridgeStarter starter,
                                   ApprovalTimer timer = {});

void set_ai_connect(bool on, gui::App& app);
// Inside an update of the session.
void stop_ai_connect(Session& session, gui::Context<Session>& cx);

bool has_session(gui::App& app);
// Not while the session is being updated.
bool ai_connect_is_on(gui::App& app);

}  // namespace shell::ai
