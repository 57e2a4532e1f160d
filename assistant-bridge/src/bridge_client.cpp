/*
 * Carries one tool call at a time to the running editor over a local socket and brings back its
 * reply. `call_app` takes the call lock and enters `call_locked`, which reuses the kept socket or
 * gets a greeted one through `connect_or_start` and `connect_to_app`. `abort_connection` may come
 * from another thread and uses only the abort lock, the ticket and a duplicate of the socket. The
 * abort lock is taken inside the call lock, never the other way round.
 */
#include "bridge/bridge_client.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "bridge/client_name.hpp"
#include "bridge/local_socket.hpp"
#include "bridge/messages.hpp"
#include "bridge/secret_file.hpp"
#include "platform/overloaded.hpp"
#include "platform/scope_guard.hpp"
#include "platform/spawn_apart.hpp"
#include "socket_address.hpp"

namespace bridge {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The editor answers a greeting within its own limit of 5 s; one that does not is stuck.
constexpr auto kGreetingTime = 10s;
constexpr auto kStartWait = 20s;
constexpr auto kRetryPause = 500ms;

constexpr std::string_view kBadState = "The bridge is in a bad state; restart the assistant.";

ToolResult off(std::string message) { return tool_failure(ToolErrorCode::Off, std::move(message)); }
ToolResult failed(std::string message) { return tool_failure(ToolErrorCode::Failed, std::move(message)); }

ConnectOutcome not_verified(std::string why) {
    return {ConnectOutcome::Refused{"The app could not be verified: " + why}};
}

// Sends the greeting and turns the first answer into an outcome. The socket stays the caller's to
// close unless the outcome is Connected.
ConnectOutcome greet(int socket, std::string secret, std::string_view client_name) {
    const ClientMessage hello{
        ClientMessage::Hello{PROTOCOL_VERSION, std::move(secret), clean_client_name(client_name)}};
    if (auto sent = send_client_message(socket, hello); !sent) return {ConnectOutcome::Failed{sent.error().display()}};
    auto answer = read_server_message(socket, Clock::now() + kGreetingTime);
    if (!answer) {
        // An editor that closes without an answer, as one that is stopping does, counts as not
        // running, so the caller may start it and try again.
        if (answer.error().kind == FrameError::Kind::Closed) return {ConnectOutcome::NotRunning{}};
        return {ConnectOutcome::Failed{answer.error().display()}};
    }
    return std::visit(
        platform::Overloaded{
            [&](ServerMessage::Welcome&) { return ConnectOutcome{ConnectOutcome::Connected{socket}}; },
            [](ServerMessage::Refused& refused) {
                return ConnectOutcome{ConnectOutcome::Refused{std::move(refused.message)}};
            },
            [](ServerMessage::Reply&) { return ConnectOutcome{ConnectOutcome::Failed{"unexpected reply"}}; },
        },
        answer->body);
}

}  // namespace

// Runs this process's own executable again. A failed start is not reported: the connection
// attempts that follow stay NotRunning until their time is up.
EditorStarter start_editor_apart(ExpectedPeer self) {
    return [self = std::move(self)] {
        if (auto pid = platform::spawn_apart({"/proc/self/exe", {}, self.path, false})) {
            (void)platform::reap_apart(*pid, "ai-reap");
        }
    };
}

ConnectOutcome connect_to_app(const BridgePaths& paths, std::string_view client_name, const ExpectedPeer& expected) {
    auto secret = read_secret(paths.secret);
    if (!secret) return {ConnectOutcome::NotRunning{}};
    auto connected = connect_socket(paths.socket);
    if (!connected) {
        const int error = connected.error().error;
        // ENOENT means no socket file, ECONNREFUSED a file whose listener is gone. Both may lead
        // to a start of the editor; other errors are reported.
        if (error == ENOENT || error == ECONNREFUSED) return {ConnectOutcome::NotRunning{}};
        return {ConnectOutcome::Failed{std::move(connected.error().text)}};
    }
    const int socket = *connected;
    bool keep = false;
    platform::ScopeGuard close_unless_kept([&] {
        if (!keep) ::close(socket);
    });
    // The peer is checked before the greeting, because the greeting hands it the secret.
    if (auto refused = identify_peer(socket, expected)) return not_verified(refused->display());
    ConnectOutcome outcome = greet(socket, std::move(*secret), client_name);
    // Set before the guard runs: only a welcomed socket stays open.
    keep = std::holds_alternative<ConnectOutcome::Connected>(outcome.value);
    return outcome;
}

BridgeClient::BridgeClient(AppIdentity identity, BridgePaths paths, ExpectedPeer expected, EditorStarter start_editor)
    : identity_(std::move(identity)), paths_(std::move(paths)), expected_(std::move(expected)),
      start_editor_(std::move(start_editor)) {}

BridgeClient::~BridgeClient() {
    if (socket_ >= 0) ::close(socket_);
    if (abort_duplicate_ >= 0) ::close(abort_duplicate_);
}

std::string BridgeClient::not_listening() const {
    const std::string& app = identity_.display_name;
    return app + " is not listening. Ask the user to open " + app +
           ", turn on AI Connect for this session (AI Connect in the app menu, or Settings, AI Connect), and then "
           "try again.";
}

ToolResult BridgeClient::could_not_reach(const std::string& why) const {
    return failed("Could not reach " + identity_.display_name + ": " + why);
}

// Checks the ticket and publishes it under one lock, so an abort either comes first and is seen
// here, or finds the call in `current_`. A call with a null ticket cannot be aborted.
bool BridgeClient::claim_connection(CallTicket* ticket) {
    const std::lock_guard lock(abort_mutex_);
    if (ticket != nullptr && ticket->aborted()) return false;
    current_ = ticket;
    return true;
}

void BridgeClient::release_connection() {
    const std::lock_guard lock(abort_mutex_);
    current_ = nullptr;
}

void BridgeClient::forget_connection() {
    if (socket_ < 0) return;
    ::close(std::exchange(socket_, -1));
    // The duplicate would keep the editor's end open.
    const std::lock_guard lock(abort_mutex_);
    // Closed under the lock so that an abort cannot shut down a descriptor number that has been
    // reused.
    if (abort_duplicate_ >= 0) ::close(std::exchange(abort_duplicate_, -1));
}

// Starts the editor at most once, and only when it is not running and a starter was given. Then it
// tries every 500 ms for up to 20 s, some 40 attempts when each returns at once; a refusal or
// another failure ends the loop early.
ToolResult BridgeClient::connect_or_start(std::string_view client_name, CallTicket* ticket) {
    ConnectOutcome outcome = connect_to_app(paths_, client_name, expected_);
    if (std::holds_alternative<ConnectOutcome::NotRunning>(outcome.value) && start_editor_) {
        const auto until = Clock::now() + kStartWait;
        start_editor_();
        while (std::holds_alternative<ConnectOutcome::NotRunning>(outcome.value) && Clock::now() < until &&
               (ticket == nullptr || !ticket->aborted())) {
            std::this_thread::sleep_for(kRetryPause);
            outcome = connect_to_app(paths_, client_name, expected_);
        }
    }
    return std::visit(platform::Overloaded{
                          [&](ConnectOutcome::Connected& connected) -> ToolResult {
                              // Without its duplicate a call on it could not be aborted.
                              const int duplicate = ::fcntl(connected.socket, F_DUPFD_CLOEXEC, 3);
                              if (duplicate < 0) {
                                  const int error = errno;
                                  ::close(connected.socket);
                                  return could_not_reach(system_text(error));
                              }
                              socket_ = connected.socket;
                              // Ids count within one connection, so a new one starts again at 1.
                              next_id_ = 1;
                              const std::lock_guard lock(abort_mutex_);
                              abort_duplicate_ = duplicate;
                              return ToolOutput{};
                          },
                          [&](ConnectOutcome::NotRunning&) { return off(not_listening()); },
                          [&](ConnectOutcome::Failed& failure) { return could_not_reach(failure.text); },
                          [](ConnectOutcome::Refused& refused) { return off(std::move(refused.text)); },
                      },
                      outcome.value);
}

// One call from claim to reply, with `call_mutex_` held by the caller. On the way out the guard
// withdraws the ticket, after which an abort only marks it.
ToolResult BridgeClient::call_locked(std::string_view tool, const platform::json::Value& args,
                                     std::string_view client_name, CallTicket* ticket) {
    if (!claim_connection(ticket)) return off(not_listening());
    platform::ScopeGuard release([this] { release_connection(); });
    const auto aborted = [ticket] { return ticket != nullptr && ticket->aborted(); };
    // Only a kept socket earns a second try: if it fails, the loop connects anew, and a failure on
    // that fresh connection returns off.
    const bool kept = socket_ >= 0;
    for (bool first = true;; first = false) {
        if (socket_ < 0) {
            if (auto connected = connect_or_start(client_name, ticket); !connected) return connected;
            // Aborted while the connection was made: the abort found nothing to shut down.
            if (aborted()) {
                forget_connection();
                return off(not_listening());
            }
        }
        const std::uint64_t id = next_id_++;
        auto sent = send_client_message(socket_, {ClientMessage::Call{id, std::string(tool), args}});
        // The connection is kept here: a new one would meet the same size limit.
        if (!sent && sent.error().kind == FrameError::Kind::TooLarge) {
            return tool_failure(ToolErrorCode::TooLarge, std::string(kArgumentsTooLarge));
        }
        // Waits without a deadline, so a slow tool is waited out; an abort ends the read by
        // shutting the socket down. Replies with another id are skipped.
        while (sent) {
            auto message = read_server_message(socket_);
            if (!message) break;
            auto* reply = std::get_if<ServerMessage::Reply>(&message->body);
            if (reply == nullptr) break;  // a welcome or a refusal in place of the reply
            if (reply->id == id) return std::move(reply->result);
        }
        forget_connection();
        // A kept connection may belong to an editor that restarted since: one fresh try.
        if (!(first && kept) || aborted()) return off(not_listening());
    }
}

// Calls from several threads queue on the call lock. An exception marks the client bad, and calls
// after it get kBadState.
ToolResult call_app(BridgeClient& client, std::string_view tool, const platform::json::Value& args,
                    std::string_view client_name, const std::shared_ptr<CallTicket>& ticket) {
    const std::lock_guard lock(client.call_mutex_);
    if (client.bad_state_) return failed(std::string(kBadState));
    try {
        return client.call_locked(tool, args, client_name, ticket.get());
    } catch (...) {
        // Whatever the connection holds now cannot be trusted, nor can the next call's.
        client.bad_state_ = true;
        client.forget_connection();
        return failed(std::string(kFailedInsideBridge));
    }
}

// Does not take the call lock, which the running call holds until its reply comes. A ticket still
// queued is only marked, and `claim_connection` then turns it away.
void abort_connection(BridgeClient& client, CallTicket& ticket) {
    const std::lock_guard lock(client.abort_mutex_);
    ticket.aborted_ = true;
    // The shutdown acts on the connection both descriptors share, so it wakes the read blocked on
    // `socket_`; the ticket test spares another call's connection.
    if (client.current_ == &ticket && client.abort_duplicate_ >= 0) ::shutdown(client.abort_duplicate_, SHUT_RDWR);
}

}  // namespace bridge
