/*
 * Runs the bridge server against real Unix sockets and checks it from two sides: what an assistant
 * reads on its connection, and what the server reports to the app through the event log. The
 * fixture supplies the paths, the running server and the log, and a test replaces the server when
 * it needs other starting conditions. Events are checked by position and total count, so an extra
 * or missing report fails a test as surely as a wrong one. Because server and assistants run
 * concurrently, tests wait for an expected number of events before they look, and read the log
 * directly only where an earlier reply or stop already guarantees its contents.
 */
#include "bridge/bridge_server.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge_fixture.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"

namespace bridge {
namespace {

namespace json = platform::json;
using platform::testing::FailsWith;
using platform::testing::Succeeded;
using platform::testing::text_of;
using testing::Assistant;
using testing::BridgeServerTest;
using testing::EventLog;
using testing::kIdentity;
using testing::kTools;
using ::testing::MatchesRegex;

using testing::kTryAgain;

// Uses lstat, so a symbolic link is reported as a link and not as what it points to. The result
// holds the file type as well as the permissions, which is why callers mask with 07777 before
// comparing. A missing path gives 0, which matches neither a socket nor any of the expected
// permissions.
mode_t mode_of(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST_F(BridgeServerTest, StartMakesPrivateFilesAndStopRemovesThem) {
    EXPECT_EQ(mode_of(paths_.folder) & 07777, 0700);
    EXPECT_TRUE(S_ISSOCK(mode_of(paths_.socket)));
    EXPECT_EQ(mode_of(paths_.socket) & 07777, 0600);
    EXPECT_EQ(mode_of(paths_.secret) & 07777, 0600);
    const std::string first = secret();
    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{64}"));

    // The first server still runs here, so the second start on the same paths has to fail instead
    // of taking over its socket.
    EXPECT_THAT(start_bridge(paths_, *expected_peer(), kIdentity, kTools, events_.sink()),
                FailsWith("another copy of the app is listening"));

    // Stopping twice checks that a repeated stop does no harm once the files are already gone.
    stop_bridge(*server_);
    stop_bridge(*server_);
    EXPECT_FALSE(std::filesystem::exists(paths_.secret));
    EXPECT_FALSE(std::filesystem::exists(paths_.socket));
    EXPECT_TRUE(std::filesystem::is_directory(paths_.folder));

    server_ = start();
    ASSERT_NE(server_, nullptr);
    // A secret is good for one run only: an assistant still holding the one from before the
    // restart could not greet the new server.
    EXPECT_NE(secret(), first);
}

TEST_F(BridgeServerTest, StartReplacesWhatACrashLeft) {
    // The running server has to go first, since it owns the socket path that the stale socket is
    // about to be bound to.
    server_.reset();
    // A socket file nobody listens on, and a secret file others could read.
    const int stale = testing::bound_socket(testing::socket_address_of(paths_.socket), false);
    ASSERT_GE(stale, 0);
    ::close(stale);
    { std::ofstream(paths_.secret) << "old"; }
    // Set explicitly because the mode of a newly written file depends on the umask. The check for
    // 0600 below then proves that the wider permissions do not survive the start.
    std::filesystem::permissions(paths_.secret, std::filesystem::perms(0644));

    server_ = start();
    ASSERT_NE(server_, nullptr);
    EXPECT_EQ(mode_of(paths_.secret) & 07777, 0600);
    EXPECT_THAT(secret(), MatchesRegex("[0-9a-f]{64}"));
    auto assistant = connected();
}

TEST(BridgeStart, RefusesASocketPathTooLongToBind) {
    auto data = *platform::PrivateFolder::create("bridge-long");
    // The 120-letter component alone is longer than the 108 bytes Linux has for a socket address
    // path, so the test does not depend on how long the temporary folder's own path is.
    const auto paths = bridge_paths(data.path() / std::string(120, 'x'));
    EventLog events;
    EXPECT_THAT(start_bridge(paths, *expected_peer(), kIdentity, kTools, events.sink()),
                FailsWith("path must be shorter than SUN_LEN"));
}

TEST_F(BridgeServerTest, WelcomesTheRightGreetingAndReportsTheCleanName) {
    Assistant assistant(paths_.socket);
    // The name mixes outer spaces, a line end and a control byte. The reported name has lost all
    // three but keeps the single space between the words.
    assistant.hello(secret(), "  Claude\x01 Desktop \n");
    auto welcome = assistant.read();
    ASSERT_THAT(welcome, Succeeded());
    EXPECT_EQ(*welcome, (ServerMessage{kIdentity}));
    const auto events = events_.wait_for(1);
    ASSERT_EQ(events.size(), 1u);
    const auto* connected = std::get_if<Connected>(&events[0]);
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(connected->client, "Claude Desktop");
}

TEST_F(BridgeServerTest, AnAssistantThatGoesIsReportedWithHowItWent) {
    struct Case {
        const char* name;
        std::string last_bytes;  // sent before the assistant closes
        std::optional<std::string> refused;  // the report before Disconnected
    };
    // The strings with zero bytes are built with an explicit length, as a plain literal would end
    // at its first zero. Two bytes are only half of the four-byte length; in the last case the
    // length says 2 and the two bytes that follow complete the frame, so it fails in parsing and
    // not in reading.
    const Case cases[] = {
        {"a clean close", "", std::nullopt},
        {"half a frame", std::string("\0\0", 2), "dropped a connection: unexpected end of file"},
        {"a body that is no JSON", std::string("\0\0\0\2{x", 6), "dropped a connection: malformed frame: "},
    };
    // Counts the events of the finished cases, as all cases share one log. The clean close adds
    // Connected and Disconnected, so the second case starts at 2; its Connected makes that 3, its
    // Refused is events[3] and its Disconnected events[4], and the third case starts at 5.
    std::size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto assistant = connected(seen);
        ++seen;
        const auto sent = ::send(assistant->fd(), c.last_bytes.data(), c.last_bytes.size(), 0);
        ASSERT_EQ(sent, static_cast<ssize_t>(c.last_bytes.size()));
        // Destroying the assistant closes its socket, which is what the server notices.
        assistant.reset();
        const std::size_t expected = seen + (c.refused ? 2 : 1);
        const auto events = events_.wait_for(expected);
        ASSERT_EQ(events.size(), expected);
        if (c.refused) {
            const auto* refused = std::get_if<Refused>(&events[seen]);
            ASSERT_NE(refused, nullptr);
            EXPECT_TRUE(refused->reason.starts_with(*c.refused)) << refused->reason;
        }
        EXPECT_TRUE(std::holds_alternative<Disconnected>(events.back()));
        seen = expected;
    }
}

TEST_F(BridgeServerTest, RefusesBadGreetings) {
    struct Case {
        const char* what;
        // Gets the real secret, so that a case can send one that is only slightly wrong.
        std::function<void(Assistant&, const std::string& secret)> greet;
        std::string_view refusal;
        const char* event;  // null: no event
    };
    // Makes a greeting that bypasses the message encoder. The bytes are captured by value because
    // the returned function outlives this call.
    const auto raw = [](std::string bytes) {
        return [bytes](Assistant& a, const std::string&) {
            ASSERT_EQ(::send(a.fd(), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        };
    };
    // The first case keeps 63 correct digits and changes the last, so a comparison that stops
    // early would let it in. The oversize header reads 0x00040001, which is 262145, one more than
    // the limit of 262144; no body follows, so the refusal has to come from the length alone.
    const Case cases[] = {
        {"last digit differs",
         [](Assistant& a, const std::string& s) { a.hello(s.substr(0, 63) + (s[63] == '0' ? '1' : '0')); }, kTryAgain,
         "wrong session secret or no greeting"},
        {"trailing line end", [](Assistant& a, const std::string& s) { a.hello(s + "\n"); }, kTryAgain,
         "wrong session secret or no greeting"},
        {"empty secret", [](Assistant& a, const std::string&) { a.hello(""); }, kTryAgain,
         "wrong session secret or no greeting"},
        {"call first", [](Assistant& a, const std::string&) { a.call(1, "list_layers"); }, kTryAgain,
         "wrong session secret or no greeting"},
        {"version 2", [](Assistant& a, const std::string& s) { a.hello(s, "Claude", 2); },
         "This copy of the app speaks another version; restart the assistant.", nullptr},
        {"oversize frame", raw(std::string("\x00\x04\x00\x01", 4)), kTryAgain,
         "frame of 262145 bytes is over the limit"},
        {"not json", raw(std::string("\x00\x00\x00\x02{]", 6)), kTryAgain, "malformed frame: "},
    };
    std::size_t expected_events = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Assistant assistant(paths_.socket);
        c.greet(assistant, secret());
        EXPECT_EQ(assistant.refusal(), c.refusal);
        EXPECT_TRUE(assistant.ended());
        // The event goes out before the refusal.
        const auto events = events_.now();
        // Adds 1 for a case with an event and 0 for the version mismatch, so the exact count below
        // also proves that the mismatch was not reported.
        expected_events += c.event != nullptr;
        ASSERT_EQ(events.size(), expected_events);
        if (c.event != nullptr) {
            const auto* refused = std::get_if<Refused>(&events.back());
            ASSERT_NE(refused, nullptr);
            EXPECT_THAT(refused->reason, ::testing::StartsWith(c.event));
        }
    }
}

TEST_F(BridgeServerTest, RefusesAnAssistantThatStaysSilentOrTricklesItsGreeting) {
    Assistant silent(paths_.socket);
    // A byte a second keeps each read short but never finishes the greeting in time.
    Assistant trickling(paths_.socket);
    // The header announces 16 bytes but only 5 follow, so the frame stays incomplete even after
    // all nine seconds. The server may hang up midway, hence the ignored send result and
    // MSG_NOSIGNAL, without which a write to the closed connection could kill the test with
    // SIGPIPE.
    std::thread drip([&] {
        const std::string bytes = std::string("\0\0\0\x10", 4) + "xxxxx";
        for (const char byte : bytes) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            (void)::send(trickling.fd(), &byte, 1, MSG_NOSIGNAL);
        }
    });
    EXPECT_EQ(silent.refusal(), kTryAgain);
    EXPECT_EQ(trickling.refusal(), kTryAgain);
    // The thread uses the trickling assistant by reference, so it must end before that goes out of
    // scope. It is also joined ahead of the assertion below, because leaving the test with a
    // joinable thread would terminate the process.
    drip.join();
    const auto events = events_.wait_for(2);
    ASSERT_EQ(events.size(), 2u);
    // This is the system's text for EAGAIN, the error of a receive that ran out of time. Both
    // peers end the same way, so the order of the two events does not matter.
    for (const auto& event : events) EXPECT_EQ(std::get<Refused>(event).reason, "Resource temporarily unavailable");
}

TEST_F(BridgeServerTest, RefusesAnotherProgram) {
    server_.reset();
    auto shell = file_identity("/bin/sh");
    ASSERT_THAT(shell, Succeeded());
    // The server now expects the shell, which makes this test process the wrong program. The
    // assistant is refused without having sent a greeting.
    server_ = start(ExpectedPeer{"/bin/sh", *shell});
    Assistant assistant(paths_.socket);
    EXPECT_EQ(assistant.refusal(), "This program may not use the app.");
    const auto events = events_.wait_for(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<Refused>(events[0]).reason, "the connection comes from another program");
}

json::Value object_of_size(std::size_t bytes) {
    // {"a":"…"} takes 8 bytes around the text.
    json::Value args = json::Value::object();
    (void)args.push_member("a", std::string(bytes - 8, 'x'));
    // The size is that of the dumped JSON, since the letter x needs no escaping. The argument must
    // be at least 8, or the subtraction would wrap around to a huge length.
    return args;
}

TEST_F(BridgeServerTest, ForwardsAdmittedCallsAndAnswersTheRestItself) {
    // Plays an app that misbehaves in a different way for each tool: it drops the reply, answers
    // with a text that fills a whole frame before any wrapping is added, or answers twice. A
    // second answer that reached the connection would be read as the reply to the next case and
    // fail its id check.
    events_.on_call = [](AssistantCall& call) {
        if (call.tool == "add_layer") {
            call.reply = nullptr;  // dropped unanswered
            return;
        }
        if (call.tool == "render_frame") {
            call.reply(ToolOutput{std::string(MAX_SERVER_FRAME, 'x'), {}, {}});
            return;
        }
        auto reply = call.reply;
        reply(ToolOutput{"args " + json::dump(call.args), {}, {}});
        reply(ToolOutput{"second answer", {}, {}});
    };
    auto assistant = connected();
    const auto error = [](ToolErrorCode code, std::string message) { return tool_failure(code, std::move(message)); };
    struct Case {
        std::string tool;
        json::Value args;
        ToolResult result;
    };
    // The first four cases reach the handler and the other four are answered by the server alone.
    // Null arguments are passed on as null, while an array is rejected; "list_layer" shows that a
    // name must match in full.
    const Case cases[] = {
        {"list_layers", json::Value::object(), ToolOutput{"args {}", {}, {}}},
        {"list_layers", json::Value(), ToolOutput{"args null", {}, {}}},
        {"add_layer", json::Value::object(),
         error(ToolErrorCode::Cancelled,
               "The app stopped this request, for example because AI Connect was turned off.")},
        {"render_frame", json::Value(), error(ToolErrorCode::TooLarge, "The answer was too large.")},
        {"list_layer", json::Value(), error(ToolErrorCode::UnknownTool, "There is no tool of that name.")},
        {std::string(65, 'a'), json::Value(), error(ToolErrorCode::UnknownTool, "There is no tool of that name.")},
        {"list_layers", json::Value::array(1),
         error(ToolErrorCode::InvalidArguments, "The arguments must be a JSON object.")},
        {"list_layers", object_of_size(65'537), error(ToolErrorCode::TooLarge, "The arguments are too large.")},
    };
    // Incremented before use, so the first call has id 101, the one looked up in the log at the
    // end. With the call after the loop there are nine, well below the twenty that the rate limit
    // allows at once.
    std::uint64_t id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool + " " + json::dump(c.args).substr(0, 20));
        assistant->call(++id, c.tool, c.args);
        const auto reply = assistant->reply();
        EXPECT_EQ(reply.id, id);
        EXPECT_EQ(reply.result, c.result);
    }
    // Exactly at the limit the call goes through; the reply echoes its arguments.
    assistant->call(7, "list_layers", object_of_size(65'536));
    const auto reply = assistant->reply();
    EXPECT_EQ(reply.id, 7u);
    ASSERT_TRUE(reply.result.has_value());
    // The 5 is the length of "args " in front of the echoed JSON.
    EXPECT_EQ(reply.result->text.size(), 5 + 65'536u);

    const auto events = events_.now();
    ASSERT_EQ(events.size(), 6u);  // Connected and the five calls forwarded
    const auto& call = std::get<AssistantCall>(events[1]);
    EXPECT_EQ(call.client, "Claude");
    EXPECT_EQ(call.id, 101u);
    EXPECT_EQ(call.connection, std::get<Connected>(events[0]).connection);
}

TEST_F(BridgeServerTest, LimitsTheRateOfCalls) {
    auto assistant = connected();
    // Twenty calls at once are allowed, the twenty-first is not.
    for (std::uint64_t id = 1; id <= 21; ++id) assistant->call(id, "no_such_tool");
    // All calls are sent before any reply is read, which leaves little time for the allowance to
    // refill. Calls to an unknown tool use it up too, and the limit is checked before the name:
    // the last one gets RateLimited, not UnknownTool.
    for (std::uint64_t id = 1; id <= 21; ++id) {
        const auto reply = assistant->reply();
        ASSERT_FALSE(reply.result.has_value());
        EXPECT_EQ(reply.result.error().code, id <= 20 ? ToolErrorCode::UnknownTool : ToolErrorCode::RateLimited);
    }
}

TEST_F(BridgeServerTest, EndsTheConnectionOnASecondGreeting) {
    auto assistant = connected();
    assistant->hello(secret());
    EXPECT_TRUE(assistant->ended());
    // Exactly two events means that the second greeting, though its secret is right, ends the
    // connection without a Refused report.
    const auto events = events_.wait_for(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<Disconnected>(events[1]).connection, std::get<Connected>(events[0]).connection);
}

TEST_F(BridgeServerTest, LimitsConnectionsInTheGreetingAndAfterIt) {
    std::vector<std::unique_ptr<Assistant>> greeting;
    // These connect and say nothing, so each keeps its greeting place occupied while the
    // latecomers try.
    for (std::size_t i = 0; i < kMaxGreetings; ++i) greeting.push_back(std::make_unique<Assistant>(paths_.socket));
    // Beyond the connections still greeting, newcomers are turned away at once.
    for (int i = 0; i < 2; ++i) {
        Assistant late(paths_.socket);
        EXPECT_EQ(late.refusal(), "Too many assistants are connected.");
        EXPECT_TRUE(late.ended());
    }
    // All of them greet; only the first four get in.
    for (std::size_t i = 0; i < greeting.size(); ++i) {
        // Each one greets and reads its answer before the next greets, which fixes who gets the
        // places.
        greeting[i]->hello(secret());
        if (i < kMaxAssistants) {
            auto welcome = greeting[i]->read();
            ASSERT_THAT(welcome, Succeeded());
            EXPECT_TRUE(std::holds_alternative<ServerMessage::Welcome>(welcome->body));
        } else {
            EXPECT_EQ(greeting[i]->refusal(), "Too many assistants are connected.");
        }
    }
    // One leaving makes room for one more.
    events_.wait_for(kMaxAssistants);
    greeting[0].reset();
    // Waits for the Disconnected event, because until the server has noticed the departure the
    // place may still count as taken and the newcomer would be refused.
    events_.wait_for(kMaxAssistants + 1);
    auto next = connected(kMaxAssistants + 1);
    // Four Connected, one Disconnected and the newcomer's Connected make 6. Those turned away for
    // lack of room leave no event.
    EXPECT_EQ(events_.now().size(), kMaxAssistants + 2);
}

TEST_F(BridgeServerTest, StopEndsConnectionsAndCallsWaitingForTheEditor) {
    std::function<void(ToolResult)> held;
    // Keeps a copy of the reply function and returns without answering, so the call is still open
    // when the server stops. The copy is used once more after the stop.
    events_.on_call = [&](AssistantCall& call) { held = call.reply; };
    auto waiting = connected();
    auto idle = connected(1);
    waiting->call(1, "list_layers");
    // Two Connected events and the call: without this wait the stop could come before the call was
    // forwarded.
    events_.wait_for(3);
    Assistant greeting(paths_.socket);

    stop_bridge(*server_);
    EXPECT_TRUE(waiting->ended());
    EXPECT_TRUE(idle->ended());
    // Ended without a refusal: the server is going away, not turning it down.
    EXPECT_THAT(greeting.refusal(), ::testing::StartsWith("(error)"));
    EXPECT_FALSE(connect_socket(paths_.socket).has_value());
    // No wait is needed, as both Disconnected events must be in the log by the time stop_bridge
    // returns. The connection that never greeted adds none, which leaves two Connected, one call
    // and two Disconnected.
    const auto events = events_.now();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<Disconnected>(events[3]));
    EXPECT_TRUE(std::holds_alternative<Disconnected>(events[4]));
    // A late answer goes nowhere.
    held(ToolOutput{"late", {}, {}});
}

}  // namespace
}  // namespace bridge
