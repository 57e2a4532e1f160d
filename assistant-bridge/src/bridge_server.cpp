/*
 * Lets assistants reach the editor over a local socket, with one accept thread and a thread for
 * each admitted connection. `start_bridge` prepares the folder, socket and secret and starts
 * `accept_loop`; `admit` gives a connection its thread, which greets the peer, registers it and
 * then serves its calls in turn. A call goes out as an event, and the thread sleeps in `forward`
 * until the answer comes. The threads share `State`, whose mutex guards the connection tables and
 * whose `stopped` flag is set before a stop sweeps them.
 */
#include "bridge/bridge_server.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bridge/call_tokens.hpp"
#include "bridge/client_name.hpp"
#include "bridge/local_socket.hpp"
#include "bridge/secret_file.hpp"
#include "platform/scope_guard.hpp"
#include "platform/utf8.hpp"
#include "reply_wait.hpp"
#include "socket_address.hpp"

namespace bridge {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kGreetingTime = 5s;
constexpr std::size_t kMostReason = 200;  // bytes of a refusal's reason
constexpr auto kDrainTime = 2s;
constexpr auto kAcceptPause = 50ms;
// One largest incoming frame and its header.
constexpr std::size_t kDrainBytes = MAX_CLIENT_FRAME + 4;
constexpr std::size_t kMaxToolName = 64;
// Measured on the arguments written out as JSON: 65,536 bytes pass, 65,537 do not.
constexpr std::size_t kMaxArgumentBytes = 65'536;

constexpr std::string_view kTooMany = "Too many assistants are connected.";
constexpr std::string_view kNotAllowed = "This program may not use the app.";
constexpr std::string_view kTryAgain = "AI Connect was turned off or restarted. Try again.";
constexpr std::string_view kOtherVersion = "This copy of the app speaks another version; restart the assistant.";
constexpr std::string_view kNoGreeting = "wrong session secret or no greeting";

enum class Stage : std::uint8_t { Greeting, Refusing, Registered };

// The table entry of one connection, reached by other threads under the state's mutex. The socket
// itself is left to the connection's thread.
struct Connection {
    int duplicate = -1;  // lets the stop shut the connection down under its thread
    Stage stage = Stage::Greeting;
    std::shared_ptr<ReplyWait> waiting;  // the call's answer the thread waits for
};

void name_thread(const char* name) { (void)::pthread_setname_np(::pthread_self(), name); }

ToolResult error_result(ToolErrorCode code, std::string_view message) {
    return tool_failure(code, std::string(message));
}

}  // namespace

// The server, the accept thread and the connection threads hold this by shared pointer, so a
// detached thread still has it. The fields above `next_connection` are filled before the accept
// thread starts, which is why the threads read them without the lock.
struct BridgeServer::State {
    int listener = -1;
    std::string secret;
    BridgePaths paths;
    ExpectedPeer expected;
    ServerMessage::Welcome identity;
    std::vector<std::string> tools;
    EventSink events;
    std::atomic<std::uint64_t> next_connection{1};
    std::atomic<bool> stopped{false};

    std::mutex mutex;  // guards the four below; held only briefly, never while blocking
    std::unordered_map<std::uint64_t, Connection> connections;
    std::map<std::uint64_t, std::thread> threads;
    std::vector<std::uint64_t> finished;  // threads that ended, to be joined
    std::thread accept_thread;

    // Closes the socket of a start that failed early; `stop_bridge` leaves -1 here.
    ~State() {
        if (listener >= 0) ::close(listener);
    }

    // Call with the mutex held, since it scans the whole table.
    std::size_t count(Stage stage) const {
        std::size_t n = 0;
        for (const auto& [number, connection] : connections) n += connection.stage == stage;
        return n;
    }

    // A connection that failed its greeting counts among those being turned away, while
    // there is room among them; whether there was. Without room it is not waited on, so
    // peers that fail fast cannot hold a thread each.
    bool mark_refusing(std::uint64_t number) {
        const std::lock_guard lock(mutex);
        if (count(Stage::Refusing) >= kMaxRefusals) return false;
        if (auto found = connections.find(number); found != connections.end()) found->second.stage = Stage::Refusing;
        return true;
    }

    // Runs the sink on the calling thread, so several connections may be in it at the same time.
    // Call it without the mutex: a sink that stops the server needs that mutex.
    void report(BridgeEvent event) {
        if (!events) return;
        // A reason may quote what the peer sent: the log gets no more than its start.
        if (auto* refused = std::get_if<Refused>(&event); refused != nullptr && refused->reason.size() > kMostReason) {
            refused->reason.resize(platform::utf8_char_floor(refused->reason, kMostReason));
            refused->reason += "\u2026";
        }
        events(std::move(event));
    }

    bool knows_tool(std::string_view name) const {
        if (name.size() > kMaxToolName) return false;
        for (const auto& tool : tools) {
            if (tool == name) return true;
        }
        return false;
    }
};

namespace {

using State = BridgeServer::State;

// Tells the client why, lets it read that and the end of the stream, and with `linger`
// reads what it still sends for a short while so that closing does not throw the message
// away.
void refuse(int fd, std::string_view message, bool linger = true) {
    (void)send_server_message(fd, {ServerMessage::Refused{std::string(message)}});
    ::shutdown(fd, SHUT_WR);
    // One start for the whole drain: a peer that sends a byte every second still loses the thread
    // after 2 s.
    const auto start = Clock::now();
    std::size_t drained = 0;
    char buffer[4096];
    while (linger && drained < kDrainBytes) {
        const auto left = kDrainTime - (Clock::now() - start);
        if (left <= 0s) break;
        // Rounding down can turn the last fraction into 0, and a zero socket timeout means waiting
        // without end, hence the floor of 1 µs.
        set_receive_timeout(fd, std::max(std::chrono::duration_cast<std::chrono::microseconds>(left), 1us));
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        drained += static_cast<std::size_t>(n);
    }
    set_receive_timeout(fd, 0us);
    ::shutdown(fd, SHUT_RDWR);
}

// What the server answers itself instead of forwarding the call, if anything.
std::optional<ToolResult> check_call(const State& state, const ClientMessage::Call& call, CallTokens& tokens,
                                     Clock::time_point arrival) {
    // The rate is asked first, so calls that fail the later checks count against it too.
    if (!tokens.admit(arrival)) {
        return error_result(ToolErrorCode::RateLimited,
                            "Too many requests in a short time. Wait a moment and try again.");
    }
    if (!state.knows_tool(call.tool)) return error_result(ToolErrorCode::UnknownTool, kNoSuchTool);
    if (!call.args.is_object() && !call.args.is_null()) {
        return error_result(ToolErrorCode::InvalidArguments, "The arguments must be a JSON object.");
    }
    if (platform::json::dump(call.args).size() > kMaxArgumentBytes) {
        return error_result(ToolErrorCode::TooLarge, kArgumentsTooLarge);
    }
    return std::nullopt;
}

// Hands the call to the editor and waits for its answer; nothing when the server stopped
// meanwhile.
std::optional<ToolResult> forward(State& state, std::uint64_t number, const std::string& client,
                                  ClientMessage::Call call) {
    auto wait = std::make_shared<ReplyWait>();
    {
        const std::lock_guard lock(state.mutex);
        // The stop sets its flag before it sweeps the table under this lock. So either the flag is
        // seen here, or the sweep finds `waiting` and gives it up; otherwise the wait below could
        // outlast the stop.
        if (state.stopped) return std::nullopt;
        if (auto found = state.connections.find(number); found != state.connections.end()) found->second.waiting = wait;
    }
    state.report(AssistantCall{client, std::move(call.tool), std::move(call.args), call.id, number, wait->sender()});
    auto answer = wait->wait();
    {
        const std::lock_guard lock(state.mutex);
        if (auto found = state.connections.find(number); found != state.connections.end())
            found->second.waiting.reset();
    }
    if (state.stopped) return std::nullopt;
    // No answer while the server still runs: the assistant gets a proper reply and the connection
    // goes on.
    if (!answer) {
        return error_result(ToolErrorCode::Cancelled,
                            "The app stopped this request, for example because AI Connect was turned off.");
    }
    return answer;
}

// A registered connection's calls, one at a time, until it ends.
void serve_calls(State& state, int fd, std::uint64_t number, const std::string& client) {
    CallTokens tokens;
    for (;;) {
        auto message = read_client_message(fd);
        if (!message) {
            if (message.error().kind != FrameError::Kind::Closed) {
                state.report(Refused{"dropped a connection: " + message.error().display()});
            }
            return;
        }
        auto* call = std::get_if<ClientMessage::Call>(&message->body);
        // A message other than a call ends the connection without a reply.
        if (call == nullptr || state.stopped) return;
        const std::uint64_t id = call->id;
        auto result = check_call(state, *call, tokens, Clock::now());
        if (!result) result = forward(state, number, client, std::move(*call));
        if (!result) return;
        auto sent = send_server_message(fd, {ServerMessage::Reply{id, std::move(*result)}});
        // An oversized answer is replaced by a short error under the same id, or the client would
        // go on waiting for that id.
        if (!sent && sent.error().kind == FrameError::Kind::TooLarge) {
            sent = send_server_message(
                fd, {ServerMessage::Reply{id, error_result(ToolErrorCode::TooLarge, "The answer was too large.")}});
        }
        if (!sent) return;
    }
}

// The greeting's client name when the connection may go on, after any refusal was sent.
std::optional<std::string> greet(State& state, int fd, std::uint64_t number) {
    // Lingers only when there was a place among the refusals; otherwise the message is sent and
    // the socket shut down at once.
    const auto turn_away = [&](std::string_view message) { refuse(fd, message, state.mark_refusing(number)); };
    if (auto refused = identify_peer(fd, state.expected)) {
        state.report(Refused{refused->display()});
        turn_away(kNotAllowed);
        return std::nullopt;
    }
    // The whole greeting within the time, however slowly its bytes come.
    auto message = read_client_message(fd, std::chrono::steady_clock::now() + kGreetingTime);
    if (!message) {
        // The server is stopping, so a read that failed now is not held against the peer.
        if (state.stopped) return std::nullopt;
        state.report(Refused{message.error().display()});
        turn_away(kTryAgain);
        return std::nullopt;
    }
    const auto* hello = std::get_if<ClientMessage::Hello>(&message->body);
    // The version is compared before the secret, so a client of another version is told to restart
    // and not just to try again.
    if (hello != nullptr && hello->version != PROTOCOL_VERSION) {
        turn_away(kOtherVersion);
        return std::nullopt;
    }
    if (hello == nullptr || !secret_matches(state.secret, hello->secret)) {
        state.report(Refused{std::string(kNoGreeting)});
        turn_away(kTryAgain);
        return std::nullopt;
    }
    return clean_client_name(hello->client);
}

enum class Registration : std::uint8_t { Registered, Full, Stopped };

// Counts and registers under one lock, so two greetings that finish together cannot both take the
// last place. The check in `admit` cannot replace this, because peers still greeting are not
// counted as registered there.
Registration enter(State& state, std::uint64_t number) {
    const std::lock_guard lock(state.mutex);
    if (state.stopped) return Registration::Stopped;
    if (state.count(Stage::Registered) >= kMaxAssistants) return Registration::Full;
    state.connections[number].stage = Stage::Registered;
    return Registration::Registered;
}

// Greets and serves one connection; `announced` tells whether the editor heard of it.
void serve_connection(State& state, int fd, std::uint64_t number, bool& announced) {
    auto client = greet(state, fd, number);
    if (!client) return;
    switch (enter(state, number)) {
        case Registration::Stopped: return;
        case Registration::Full: refuse(fd, kTooMany, state.mark_refusing(number)); return;
        case Registration::Registered: break;
    }
    // The welcome goes out before the editor hears of the connection, so a failed send causes no
    // Connected event.
    if (!send_server_message(fd, {ServerMessage::Welcome{state.identity}})) return;
    state.report(Connected{*client, number});
    announced = true;
    serve_calls(state, fd, number, *client);
}

// Runs on the connection's own thread, which owns `fd` and the connection's entry.
void connection_thread(const std::shared_ptr<State>& state, int fd, std::uint64_t number, bool refusing) {
    name_thread(refusing ? "ai-refuse" : "ai-client");
    bool announced = false;
    try {
        if (refusing) {
            refuse(fd, kTooMany);
        } else {
            serve_connection(*state, fd, number, announced);
        }
    } catch (...) {
        // An answer or an event that could not be made ends only this connection.
    }
    {
        // Duplicate and entry go together under the lock, so the stop never shuts down a number
        // that was closed and reused. This also frees the connection's place before Disconnected
        // is reported.
        const std::lock_guard lock(state->mutex);
        if (auto found = state->connections.find(number); found != state->connections.end()) {
            ::close(found->second.duplicate);
            state->connections.erase(found);
        }
    }
    ::shutdown(fd, SHUT_RDWR);
    // Only a connection whose Connected event was delivered reports its end. A throwing sink must
    // not skip the close and the entry in `finished` below.
    if (announced) {
        try {
            state->report(Disconnected{number});
        } catch (...) {
        }
    }
    ::close(fd);
    const std::lock_guard lock(state->mutex);
    state->finished.push_back(number);
}

// Joins the threads of connections that ended. Under the lock.
std::vector<std::thread> take_finished(State& state) {
    std::vector<std::thread> done;
    for (const std::uint64_t number : state.finished) {
        if (auto found = state.threads.find(number); found != state.threads.end()) {
            done.push_back(std::move(found->second));
            state.threads.erase(found);
        }
    }
    state.finished.clear();
    return done;
}

// Takes over `fd`: it goes to a connection thread or is closed here. Threads that ended are joined
// on the way, so they do not pile up while connections keep coming.
void admit(const std::shared_ptr<State>& state, int fd) {
    const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (duplicate < 0) {
        ::close(fd);
        return;
    }
    std::vector<std::thread> done;
    {
        const std::lock_guard lock(state->mutex);
        done = take_finished(*state);
        // Registered and greeting peers have separate limits, and reaching either makes the
        // newcomer a refusal. When the refusals are full too, it is closed without a word.
        const bool full =
            state->count(Stage::Registered) >= kMaxAssistants || state->count(Stage::Greeting) >= kMaxGreetings;
        // A stopped server admits nothing: the stop's sweep may be over already.
        if (state->stopped || (full && state->count(Stage::Refusing) >= kMaxRefusals)) {
            ::close(duplicate);
            ::close(fd);
        } else {
            const std::uint64_t number = state->next_connection.fetch_add(1);
            state->connections[number] = {duplicate, full ? Stage::Refusing : Stage::Greeting, nullptr};
            try {
                // Started under the lock, which the new thread needs to enter itself in
                // `finished`, so its handle is in `threads` before its number can be looked up.
                state->threads.emplace(number, std::thread(connection_thread, state, fd, number, full));
            } catch (...) {
                state->connections.erase(number);
                ::close(duplicate);
                ::close(fd);
            }
        }
    }
    for (auto& thread : done) thread.join();
}

void accept_loop(const std::shared_ptr<State>& state) {
    name_thread("ai-accept");
    for (;;) {
        const int fd = ::accept4(state->listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            if (state->stopped) return;
            // Running out of descriptors, for one, makes accept fail at once while the peer stays
            // queued; the pause keeps the loop from spinning.
            std::this_thread::sleep_for(kAcceptPause);
            continue;
        }
        if (state->stopped) {
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
            return;
        }
        admit(state, fd);
    }
}

// A stop called from an event sink runs on a connection's own thread, which cannot join itself; it
// is detached and ends by itself after the sink returns.
void join_or_leave(std::thread& thread) {
    if (!thread.joinable()) return;
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
    } else {
        thread.join();
    }
}

// A listening socket with its file at `path`, or the failure's text. A file already there makes
// the bind fail, so the caller removes it first.
tl::expected<int, std::string> listen_at(const std::filesystem::path& path) {
    auto address = socket_address(path);
    if (!address) return tl::unexpected(std::move(address.error()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return tl::unexpected(system_text(errno));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 || ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        ::close(fd);
        return tl::unexpected(system_text(error));
    }
    return fd;
}

// The folder, made when missing; it must be a folder of this user's own (not a link) that
// nobody else may enter.
tl::expected<void, std::string> make_private_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return tl::unexpected(error.message());
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return tl::unexpected(system_text(errno));
    // `lstat` looks at the name itself, so a link to a folder fails S_ISDIR.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        return tl::unexpected(std::string("the folder of the socket is not the user's own"));
    }
    if (::chmod(folder.c_str(), S_IRWXU) != 0) return tl::unexpected(system_text(errno));
    return {};
}

}  // namespace

// The order matters: the folder is private before the socket appears in it, the probe for another
// copy comes before the old socket is removed, and the secret is written only once the socket
// listens, so a failed bind leaves the old secret alone.
tl::expected<std::shared_ptr<BridgeServer>, std::string> start_bridge(const BridgePaths& paths, ExpectedPeer expected,
                                                                      ServerMessage::Welcome identity,
                                                                      std::span<const ToolSpec> tools,
                                                                      EventSink events) {
    if (auto folder = make_private_folder(paths.folder); !folder) return tl::unexpected(std::move(folder.error()));
    if (auto probe = connect_socket(paths.socket)) {
        ::close(*probe);
        return tl::unexpected(std::string(kAnotherCopy));
    }
    std::error_code ignored;
    std::filesystem::remove(paths.socket, ignored);

    auto state = std::make_shared<State>();
    auto listener = listen_at(paths.socket);
    if (!listener) return tl::unexpected(std::move(listener.error()));
    state->listener = *listener;
    auto secret = write_secret(paths.secret);
    if (!secret) {
        std::filesystem::remove(paths.socket, ignored);
        return tl::unexpected(std::move(secret.error()));
    }
    state->secret = std::move(*secret);
    state->paths = paths;
    state->expected = std::move(expected);
    state->identity = std::move(identity);
    for (const auto& tool : tools) state->tools.emplace_back(tool.name);
    state->events = std::move(events);
    // Made before the thread: if the thread cannot start, dropping `server` runs the stop, which
    // removes the secret and the socket.
    auto server = std::make_shared<BridgeServer>(state);
    try {
        state->accept_thread = std::thread(accept_loop, state);
    } catch (const std::system_error& error) {
        return tl::unexpected(std::string(error.what()));
    }
    return server;
}

BridgeServer::~BridgeServer() { stop_bridge(*this); }

// Ends the accept thread, the connections and the waiting calls. Only the first caller does the
// work; a later one returns at once, perhaps before the first has finished.
void stop_bridge(BridgeServer& server) {
    State& state = *server.state_;
    if (state.stopped.exchange(true)) return;
    std::error_code ignored;
    // Without the secret file a client takes the editor as not running before it tries the socket.
    std::filesystem::remove(state.paths.secret, ignored);
    std::map<std::uint64_t, std::thread> threads;
    {
        const std::lock_guard lock(state.mutex);
        // The shutdown wakes threads blocked on their socket, and `give_up` those waiting in
        // `forward`.
        for (auto& [number, connection] : state.connections) {
            ::shutdown(connection.duplicate, SHUT_RDWR);
            if (connection.waiting) connection.waiting->give_up();
        }
    }
    // The socket's name goes first: another copy that starts meanwhile binds a new one, which
    // this stop must leave alone.
    std::filesystem::remove(state.paths.socket, ignored);
    // Ends the accept thread's wait; no new connection is admitted after it.
    ::shutdown(state.listener, SHUT_RDWR);
    // Once this thread has ended nothing adds to `threads`, and the listener can be closed without
    // `accept4` still using its number.
    join_or_leave(state.accept_thread);
    ::close(std::exchange(state.listener, -1));
    {
        const std::lock_guard lock(state.mutex);
        // Moved out so that the joins below run without the lock: an ending thread needs it to
        // remove its entry.
        threads = std::move(state.threads);
        state.threads.clear();
        state.finished.clear();
    }
    for (auto& [number, thread] : threads) join_or_leave(thread);
}

}  // namespace bridge
