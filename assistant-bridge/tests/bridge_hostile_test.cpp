// Peers that try to get past the bridge server or wear it down; after each one the server
// still welcomes a proper assistant and answers its call.

#include <grp.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge_fixture.hpp"

extern char** environ;

namespace bridge {
namespace {

using namespace std::chrono_literals;
using platform::testing::Succeeded;
using testing::Assistant;
using testing::BridgeServerTest;

using testing::kTryAgain;
constexpr std::string_view kNotAllowed = "This program may not use the app.";
constexpr std::string_view kTooMany = "Too many assistants are connected.";
constexpr std::string_view kRateLimited = "Too many requests in a short time. Wait a moment and try again.";

std::size_t thread_count() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// The thread count once it fell to `target`, or after 3 seconds.
std::size_t thread_count_settling_at(std::size_t target) {
    for (int i = 0; i < 300 && thread_count() > target; ++i) std::this_thread::sleep_for(10ms);
    return thread_count();
}

void send_bytes(int fd, std::string_view bytes) {
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

// A socket pair whose far end another process writes to.
struct Relay {
    int near = -1;
    int far = -1;
    Relay() {
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        near = ends[0];
        far = ends[1];
    }
    ~Relay() {
        for (const int end : {near, far}) {
            if (end >= 0) ::close(end);
        }
    }
    // The near end, once the other process holds the far one.
    std::unique_ptr<Assistant> take() {
        ::close(std::exchange(far, -1));
        return std::make_unique<Assistant>(std::exchange(near, -1));
    }
};

int exit_status_of(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class BridgeHostileTest : public BridgeServerTest {
protected:
    BridgeHostileTest() {
        events_.on_call = [](AssistantCall& call) { call.reply(ToolOutput{"answered " + call.tool, {}, {}}); };
    }

    // A new assistant is welcomed and its call answered.
    void expect_still_serving() {
        Assistant assistant(paths_.socket);
        assistant.hello(secret());
        auto welcome = assistant.read();
        ASSERT_THAT(welcome, Succeeded());
        ASSERT_TRUE(std::holds_alternative<ServerMessage::Welcome>(welcome->body));
        assistant.call(77, "list_layers", platform::json::Value::object());
        const auto reply = assistant.reply();
        EXPECT_EQ(reply.id, 77u);
        EXPECT_EQ(reply.result, (ToolResult{ToolOutput{"answered list_layers", {}, {}}}));
    }

    // The reasons of the Refused events from `from` on, once `count` events arrived.
    std::vector<std::string> refusals(std::size_t count, std::size_t from = 0) {
        std::vector<std::string> reasons;
        const auto events = events_.wait_for(count);
        for (std::size_t i = from; i < events.size(); ++i) {
            if (const auto* refused = std::get_if<Refused>(&events[i])) reasons.push_back(refused->reason);
        }
        return reasons;
    }
};

// Connects to the server in a child that has dropped to `uid`; the child writes the errno
// of its connect to `relay`, then everything the server sends it.
pid_t connect_as(uid_t uid, const std::filesystem::path& socket, int relay) {
    const sockaddr_un address = testing::socket_address_of(socket);
    const pid_t child = ::fork();
    if (child != 0) return child;
    // Only calls that are safe after a fork from here on.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0) {
        ::_exit(2);
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    int error = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) error = errno;
    if (::write(relay, &error, sizeof error) != sizeof error) ::_exit(3);
    char buffer[4096];
    ssize_t n = 0;
    while (error == 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0) {
        if (::write(relay, buffer, static_cast<std::size_t>(n)) != n) ::_exit(3);
    }
    ::_exit(0);
}

TEST_F(BridgeHostileTest, RefusesAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    constexpr uid_t kStranger = 54321;
    // Let the stranger reach the folder, so that what stops it is the folder or the socket.
    std::filesystem::permissions(data_.path(), std::filesystem::perms(0711));
    struct Case {
        const char* what;
        mode_t folder;
        mode_t socket;
        int connect_error;
    };
    const Case cases[] = {
        {"private folder", 0700, 0600, EACCES},
        {"open folder, private socket", 0777, 0600, EACCES},
        {"open folder and socket", 0777, 0666, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::chmod(paths_.folder.c_str(), c.folder), 0);
        ASSERT_EQ(::chmod(paths_.socket.c_str(), c.socket), 0);
        Relay relay;
        const pid_t child = connect_as(kStranger, paths_.socket, relay.far);
        ASSERT_GT(child, 0);
        auto seen = relay.take();
        int error = -1;
        EXPECT_EQ(::recv(seen->fd(), &error, sizeof error, MSG_WAITALL), static_cast<ssize_t>(sizeof error));
        EXPECT_EQ(error, c.connect_error) << std::strerror(error);
        if (c.connect_error == 0) {
            EXPECT_EQ(seen->refusal(), kNotAllowed);
            EXPECT_TRUE(seen->ended());
        }
        EXPECT_EQ(exit_status_of(child), 0);
    }
    EXPECT_EQ(refusals(1), std::vector<std::string>{"the connection comes from another user"});
    expect_still_serving();
}

// A script for another executable: it connects to the socket it is given and writes out
// whatever the server sends until the server ends the stream.
constexpr const char* kPythonPeer =
    "import socket, sys\n"
    "s = socket.socket(socket.AF_UNIX)\n"
    "s.connect(sys.argv[1])\n"
    "while chunk := s.recv(4096):\n"
    "    sys.stdout.buffer.write(chunk)\n";

TEST_F(BridgeHostileTest, RefusesAProgramThatIsNotTheEditor) {
    Relay relay;
    posix_spawn_file_actions_t actions;
    ASSERT_EQ(::posix_spawn_file_actions_init(&actions), 0);
    ASSERT_EQ(::posix_spawn_file_actions_adddup2(&actions, relay.far, STDOUT_FILENO), 0);
    const std::string socket = paths_.socket.native();
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>("-c"), const_cast<char*>(kPythonPeer),
                    const_cast<char*>(socket.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, "python3", &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned == ENOENT) GTEST_SKIP() << "no python3 to act as another program";
    ASSERT_EQ(spawned, 0) << std::strerror(spawned);
    auto seen = relay.take();
    EXPECT_EQ(seen->refusal(), kNotAllowed);
    EXPECT_TRUE(seen->ended());
    EXPECT_EQ(exit_status_of(child), 0);
    EXPECT_EQ(refusals(1), std::vector<std::string>{"the connection comes from another program"});
    expect_still_serving();
}

std::string header(std::uint32_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

std::string encoded_frame(const ClientMessage& message) {
    const std::string body = encode_client_message(message);
    return header(static_cast<std::uint32_t>(body.size())) + body;
}

TEST_F(BridgeHostileTest, RefusesBrokenGreetingsAndKeepsServing) {
    struct Case {
        const char* what;
        std::string bytes;  // sent instead of a greeting
        bool stays;  // whether the peer stays to read the refusal, or is gone at once
        const char* reason;
    };
    const std::string wrong_secret =
        encoded_frame({ClientMessage::Hello{PROTOCOL_VERSION, std::string(64, 'a'), "Claude"}});
    const Case cases[] = {
        {"wrong secret", wrong_secret, true, "wrong session secret or no greeting"},
        {"one byte over the limit", header(MAX_CLIENT_FRAME + 1) + "{\"type\":", true,
         "frame of 262145 bytes is over the limit"},
        {"a server-sized frame", header(MAX_SERVER_FRAME + 1) + "{\"type\":", true,
         "frame of 8388609 bytes is over the limit"},
        {"truncated, then half-closed", header(256) + "{\"type\":\"h", true, "unexpected end of file"},
        {"truncated, then gone", header(256) + "{\"type\":\"h", false, "unexpected end of file"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        {
            Assistant peer(paths_.socket);
            send_bytes(peer.fd(), c.bytes);
            if (c.stays) {
                ::shutdown(peer.fd(), SHUT_WR);
                EXPECT_EQ(peer.refusal(), kTryAgain);
                EXPECT_TRUE(peer.ended());
            }
        }
        // The refusal, then Connected, Call and Disconnected of the well-behaved assistant.
        EXPECT_EQ(refusals(4 * i + 1, 4 * i), std::vector<std::string>{c.reason});
        expect_still_serving();
        ASSERT_EQ(events_.wait_for(4 * i + 4).size(), 4 * i + 4);
    }
}

TEST_F(BridgeHostileTest, TenAtOnceLetInFourAndTurnTheRestAway) {
    std::vector<std::unique_ptr<Assistant>> crowd;
    for (int i = 0; i < 10; ++i) crowd.push_back(std::make_unique<Assistant>(paths_.socket));
    for (auto& assistant : crowd) assistant->hello(secret());
    std::vector<Assistant*> welcomed;
    for (auto& assistant : crowd) {
        auto answer = assistant->read();
        ASSERT_THAT(answer, Succeeded());
        if (std::holds_alternative<ServerMessage::Welcome>(answer->body)) {
            welcomed.push_back(assistant.get());
        } else {
            EXPECT_EQ(std::get<ServerMessage::Refused>(answer->body).message, kTooMany);
            EXPECT_TRUE(assistant->ended());
        }
    }
    ASSERT_EQ(welcomed.size(), kMaxAssistants);
    // Those let in are all served side by side.
    for (std::uint64_t id = 0; id < welcomed.size(); ++id) welcomed[id]->call(id, "add_layer");
    for (std::uint64_t id = 0; id < welcomed.size(); ++id) EXPECT_EQ(welcomed[id]->reply().id, id);
    crowd.clear();
    // Connected, a call and Disconnected for each one let in; nothing for the others.
    const auto events = events_.wait_for(3 * kMaxAssistants);
    EXPECT_EQ(events.size(), 3 * kMaxAssistants);
    EXPECT_TRUE(refusals(3 * kMaxAssistants).empty());
    expect_still_serving();
}

TEST_F(BridgeHostileTest, AnswersAFloodOfCallsWithRateLimitedAndRefillsTwoASecond) {
    auto flooding = connected();
    const auto answers = [&](std::uint64_t first, std::uint64_t count) {
        for (std::uint64_t id = first; id < first + count; ++id) flooding->call(id, "list_layers");
        std::vector<bool> admitted;
        for (std::uint64_t id = first; id < first + count; ++id) {
            const auto reply = flooding->reply();
            EXPECT_EQ(reply.id, id);
            if (!reply.result) {
                EXPECT_EQ(reply.result.error(), (ToolError{ToolErrorCode::RateLimited, std::string(kRateLimited)}));
            }
            admitted.push_back(reply.result.has_value());
        }
        return admitted;
    };
    std::vector<bool> burst(25, false);
    std::fill_n(burst.begin(), 20, true);
    EXPECT_EQ(answers(0, 25), burst);
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(answers(100, 3), (std::vector<bool>{true, true, false}));
    // The limit is per connection; the flooding one stays open meanwhile.
    expect_still_serving();
}

TEST_F(BridgeHostileTest, FloodsOfConnectionsDoNotPileUpThreads) {
    struct Case {
        const char* what;
        std::string bytes;  // each connection sends this, then stays
    };
    const Case cases[] = {
        {"silent", ""},
        {"a frame over the limit", header(MAX_CLIENT_FRAME + 1)},
        {"a wrong secret", encoded_frame({ClientMessage::Hello{PROTOCOL_VERSION, std::string(64, 'a'), "x"}})},
    };
    const std::size_t before = thread_count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(thread_count_settling_at(before), before);
        std::vector<std::unique_ptr<Assistant>> flood;
        std::size_t most = before;
        for (int i = 0; i < 100; ++i) {
            flood.push_back(std::make_unique<Assistant>(paths_.socket));
            if (!c.bytes.empty()) (void)::send(flood.back()->fd(), c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL);
            most = std::max(most, thread_count());
        }
        std::this_thread::sleep_for(100ms);
        most = std::max(most, thread_count());
        // Those greeting and those being turned away, and as many again that have been let go
        // and are still ending: far fewer than the connections.
        EXPECT_LE(most, before + 2 * (kMaxGreetings + kMaxRefusals));
        flood.clear();
        EXPECT_EQ(thread_count_settling_at(before), before);
        expect_still_serving();
    }
}

}  // namespace
}  // namespace bridge
