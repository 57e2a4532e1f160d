#include "bridge/bridge_client.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/bridge_server.hpp"
#include "bridge/local_socket.hpp"
#include "bridge/secret_file.hpp"
#include "bridge_fixture.hpp"
#include "fake_editor_calls.hpp"
#include "platform/scope_guard.hpp"

namespace bridge {

void PrintTo(const ToolResult& result, std::ostream* out) {
    if (result) *out << "output \"" << result->text << '"';
    else *out << code_json_name(result.error().code) << " \"" << result.error().message << '"';
}

namespace {

namespace json = platform::json;
using testing::kTools;

using testing::kApp;
const std::string kNotListening =
    "Kinema Works is not listening. Ask the user to open Kinema Works, turn on AI Connect for this session (AI Connect "
    "in the app menu, or Settings, AI Connect), and then try again.";

ToolResult off(std::string message) { return tool_failure(ToolErrorCode::Off, std::move(message)); }
ToolResult output(std::string text) { return ToolOutput{std::move(text), {}, {}}; }

void write_file(const std::filesystem::path& path, std::string_view text) { std::ofstream(path) << text; }

// A client of this test program, which the editor's peer check takes for the same program;
// the editor's server starts when a test says.
class BridgeClientTest : public testing::BridgeServerTest {
protected:
    BridgeClient client_{kApp, paths_, *expected_peer(), {}};

    void SetUp() override { std::filesystem::create_directory(paths_.folder); }
    void start_editor() { server_ = start(); }
    void answer_with_tool_and_id() {
        events_.on_call = [](AssistantCall& call) {
            call.reply(ToolOutput{call.tool + " " + std::to_string(call.id) + " " + json::dump(call.args), {}, {}});
        };
    }
    std::vector<AssistantCall> calls() {
        std::vector<AssistantCall> found;
        for (auto& event : events_.now()) {
            if (auto* call = std::get_if<AssistantCall>(&event)) found.push_back(*call);
        }
        return found;
    }
};

TEST(SecretFile, ReadsTheTrimmedTextOfUpTo256Bytes) {
    auto folder = *platform::PrivateFolder::create("secret-read");
    const auto path = folder.path() / "secret";
    const std::string hex(64, 'a');
    struct Case {
        std::string stored;
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {hex + "\n", hex},     {" \t" + hex + "\r\n", hex},  {"", std::nullopt},
        {" \n", std::nullopt}, {"\xff" + hex, std::nullopt}, {std::string(300, 'b'), std::string(256, 'b')},
    };
    for (const auto& c : cases) {
        write_file(path, c.stored);
        EXPECT_EQ(read_secret(path), c.read) << c.stored.size();
    }
    EXPECT_EQ(read_secret(folder.path() / "missing"), std::nullopt);
    // A pipe in its place is no secret, and reading it does not wait for a writer.
    const auto pipe = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(read_secret(pipe), std::nullopt);
}

TEST_F(BridgeClientTest, NobodyListeningIsOff) {
    // No secret, then a secret but no socket, then a socket nobody accepts on.
    EXPECT_EQ(call_app(client_, "list_layers", json::Value::object(), "Claude"), off(kNotListening));
    write_file(paths_.secret, std::string(64, 'a'));
    EXPECT_EQ(call_app(client_, "list_layers", json::Value::object(), "Claude"), off(kNotListening));
    const int dead = testing::bound_socket(testing::socket_address_of(paths_.socket), false);
    ASSERT_GE(dead, 0);
    ::close(dead);
    EXPECT_TRUE(std::filesystem::exists(paths_.socket));
    EXPECT_EQ(call_app(client_, "list_layers", json::Value::object(), "Claude"), off(kNotListening));
}

TEST_F(BridgeClientTest, CallsShareOneConnectionWithGrowingIds) {
    start_editor();
    answer_with_tool_and_id();
    EXPECT_EQ(call_app(client_, "list_layers", json::Value::object(), "  Claude\x01 "), output("list_layers 1 {}"));
    json::Value args = json::Value::object();
    (void)args.push_member("name", "Box");
    EXPECT_EQ(call_app(client_, "add_layer", args, "Claude"), output("add_layer 2 {\"name\":\"Box\"}"));
    const auto seen = calls();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].client, "Claude");
    EXPECT_EQ(seen[0].connection, seen[1].connection);
}

TEST_F(BridgeClientTest, TwoCallsAtOnceReachTheEditorOneAfterTheOther) {
    start_editor();
    answer_with_tool_and_id();
    auto first = std::async(std::launch::async, [&] { return call_app(client_, "list_layers", {}, "A"); });
    auto second = std::async(std::launch::async, [&] { return call_app(client_, "list_layers", {}, "A"); });
    std::vector<std::string> texts{first.get()->text, second.get()->text};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"list_layers 1 null", "list_layers 2 null"}));
}

TEST_F(BridgeClientTest, ARestartedEditorIsReachedAgainWithItsNewSecret) {
    start_editor();
    answer_with_tool_and_id();
    ASSERT_TRUE(call_app(client_, "list_layers", {}, "A"));
    stop_bridge(*server_);
    start_editor();
    EXPECT_EQ(call_app(client_, "list_layers", {}, "A"), output("list_layers 1 null"));
    // Once gone for good, the kept connection fails and nobody answers the fresh try.
    stop_bridge(*server_);
    EXPECT_EQ(call_app(client_, "list_layers", {}, "A"), off(kNotListening));
}

TEST_F(BridgeClientTest, StartsTheEditorOnceAndWaitsForItToListen) {
    using namespace std::chrono_literals;
    int starts = 0;
    std::thread editor;
    BridgeClient client(kApp, paths_, *expected_peer(), [&] {
        ++starts;
        editor = std::thread([this] {
            std::this_thread::sleep_for(700ms);
            start_editor();
        });
    });
    answer_with_tool_and_id();
    EXPECT_EQ(call_app(client, "list_layers", {}, "A"), output("list_layers 1 null"));
    editor.join();
    EXPECT_EQ(call_app(client, "list_layers", {}, "A"), output("list_layers 2 null"));
    EXPECT_EQ(starts, 1);
}

TEST_F(BridgeClientTest, AnAbortEndsTheWaitForAnEditorThatNeverListens) {
    using namespace std::chrono_literals;
    std::promise<void> started;
    int starts = 0;
    BridgeClient client(kApp, paths_, *expected_peer(), [&] {
        if (++starts == 1) started.set_value();
    });
    auto ticket = std::make_shared<CallTicket>();
    auto call = std::async(std::launch::async, [&] { return call_app(client, "list_layers", {}, "A", ticket); });
    ASSERT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
    abort_connection(client, *ticket);
    // Long before the 20 s the wait would take.
    ASSERT_EQ(call.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(call.get(), off(kNotListening));
    EXPECT_EQ(starts, 1);
}

TEST_F(BridgeClientTest, TheEditorsRefusalAndErrorsPassUnchanged) {
    start_editor();
    events_.on_call = [](AssistantCall& call) {
        call.reply(tool_failure(ToolErrorCode::Denied, "The user did not allow this."));
    };
    EXPECT_EQ(call_app(client_, "add_layer", json::Value::object(), "A"),
              tool_failure(ToolErrorCode::Denied, "The user did not allow this."));
    // Arguments over the frame's limit are never sent; the connection stays usable.
    json::Value big = json::Value::object();
    (void)big.push_member("text", std::string(MAX_CLIENT_FRAME, 'x'));
    EXPECT_EQ(call_app(client_, "add_layer", big, "A"),
              tool_failure(ToolErrorCode::TooLarge, "The arguments are too large."));
    EXPECT_FALSE(call_app(client_, "add_layer", json::Value::object(), "A"));
    EXPECT_EQ(calls().size(), 2u);
}

// A listener of the test's own that answers as it is told.
class FakeEditor {
public:
    using Script = std::function<void(int connection)>;
    FakeEditor(const BridgePaths& paths, Script script) {
        write_file(paths.secret, "s3cret\n");
        listener_ = testing::bound_socket(testing::socket_address_of(paths.socket), true);
        EXPECT_GE(listener_, 0);
        thread_ = std::thread([this, script = std::move(script)] {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            auto hello = read_client_message(connection);
            EXPECT_TRUE(hello);
            if (hello) hello_ = std::get<ClientMessage::Hello>(hello->body);
            script(connection);
            ::close(connection);
        });
    }
    ~FakeEditor() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    const ClientMessage::Hello& hello() const { return hello_; }

private:
    int listener_ = -1;
    std::thread thread_;
    ClientMessage::Hello hello_;
};

void send(int connection, ServerMessage message) { ASSERT_TRUE(send_server_message(connection, message)); }

TEST_F(BridgeClientTest, GreetingAnswersOtherThanAWelcome) {
    struct Case {
        const char* name;
        FakeEditor::Script script;
        ToolResult result;
    };
    const Case cases[] = {
        {"refused", [](int c) { send(c, {ServerMessage::Refused{"Too many assistants are connected."}}); },
         off("Too many assistants are connected.")},
        {"reply",
         [](int c) {
             send(c, {ServerMessage::Reply{1, ToolOutput{}}});
         },
         tool_failure(ToolErrorCode::Failed, "Could not reach Kinema Works: unexpected reply")},
        {"closed", [](int) {}, off(kNotListening)},
        {"broken frame", [](int c) { ASSERT_EQ(::write(c, "\0\0\0\2{x", 6), 6); },
         tool_failure(ToolErrorCode::Failed,
                      "Could not reach Kinema Works: malformed frame: key must be a string at line 1 column 2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEditor editor(paths_, c.script);
        EXPECT_EQ(call_app(client_, "list_layers", {}, ""), c.result);
        ::unlink(paths_.socket.c_str());
    }
}

TEST_F(BridgeClientTest, SkipsRepliesToOtherCalls) {
    FakeEditor editor(paths_, [](int c) {
        send(c, {ServerMessage::Welcome{"Kinema Works", "1.2.1"}});
        auto call = read_client_message(c);
        ASSERT_TRUE(call);
        EXPECT_EQ(std::get<ClientMessage::Call>(call->body).id, 1u);
        send(c, {ServerMessage::Reply{7, ToolOutput{"stale", {}, {}}}});
        send(c, {ServerMessage::Reply{1, ToolOutput{"fresh", {}, {}}}});
    });
    EXPECT_EQ(call_app(client_, "list_layers", {}, ""), output("fresh"));
    EXPECT_EQ(editor.hello(), (ClientMessage::Hello{1, "s3cret", "AI"}));
}

TEST_F(BridgeClientTest, AbortEndsOnlyItsOwnCall) {
    start_editor();
    std::promise<std::function<void(ToolResult)>> held;
    events_.on_call = [&](AssistantCall& call) {
        if (call.tool == "add_layer") {
            held.set_value(std::exchange(call.reply, nullptr));
            return;
        }
        call.reply(ToolOutput{"done", {}, {}});
    };
    auto waiting = std::make_shared<CallTicket>();
    auto queued = std::make_shared<CallTicket>();
    auto stuck = std::async(std::launch::async, [&] { return call_app(client_, "add_layer", {}, "A", waiting); });
    auto reply = held.get_future().get();  // the first call waits for the user
    auto later = std::async(std::launch::async, [&] { return call_app(client_, "list_layers", {}, "A", queued); });
    // The queued call's time runs out while it waits for its turn, then the first one's.
    abort_connection(client_, *queued);
    abort_connection(client_, *waiting);
    EXPECT_EQ(stuck.get(), off(kNotListening));
    EXPECT_EQ(later.get(), off(kNotListening));
    EXPECT_EQ(calls().size(), 1u);  // the queued call was never sent
    // An answer that comes after all goes nowhere; the next call connects again.
    reply(ToolOutput{"late", {}, {}});
    EXPECT_EQ(call_app(client_, "list_layers", {}, "A"), output("done"));
}

TEST_F(BridgeClientTest, AListenerOfAnotherUserIsNotVerified) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a listener as another user";
    // A folder the other user may write in, for this test only.
    ASSERT_EQ(::chmod(data_.path().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(paths_.folder.c_str(), 0777), 0);
    write_file(paths_.secret, "s3cret");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const sockaddr_un address = testing::socket_address_of(paths_.socket);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(54321, 54321, 54321) != 0 || ::setresuid(54321, 54321, 54321) != 0) ::_exit(2);
        const int listener = testing::bound_socket(address, true);
        if (listener < 0) ::_exit(3);
        (void)!::write(ready[1], "r", 1);
        const int connection = ::accept(listener, nullptr, nullptr);
        char byte;
        (void)!::read(connection, &byte, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    platform::ScopeGuard reap([child] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    });
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the listener did not start";
    ::close(ready[0]);
    EXPECT_EQ(call_app(client_, "list_layers", {}, ""),
              off("The app could not be verified: the connection comes from another user"));
}

TEST_F(BridgeClientTest, AListenerRunningAnotherProgramIsNotVerified) {
    if (::access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "needs python3 as the other program";
    write_file(paths_.secret, "s3cret");
    const std::string script =
        "import socket,sys\n"
        "s=socket.socket(socket.AF_UNIX)\ns.bind(sys.argv[1])\ns.listen(1)\nprint('r',flush=True)\n"
        "c,_=s.accept()\nc.recv(1)\n";
    const std::string command = "/usr/bin/python3 -c \"" + script + "\" " + paths_.socket.native();
    FILE* listener = ::popen(command.c_str(), "r");
    ASSERT_NE(listener, nullptr);
    char line[4] = {};
    ASSERT_NE(std::fgets(line, sizeof line, listener), nullptr) << "the listener did not start";
    EXPECT_EQ(call_app(client_, "list_layers", {}, ""),
              off("The app could not be verified: the connection comes from another program"));
    ::pclose(listener);
}

}  // namespace
}  // namespace bridge
