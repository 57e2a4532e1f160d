// The MCP service over pipes: the session's start, the answers of the reading thread, refused
// lines, ids echoed, and tool calls answered while another waits.

#include "bridge/mcp_service.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fake_editor_calls.hpp"
#include "mcp_session.hpp"

namespace bridge {
namespace {

using testing::FakeEditorCalls;
using testing::kApp;
using testing::McpSession;

// These rows have no schema function. The one tool list that is answered in this file is compared
// only up to the first tool's name.
constexpr ToolSpec kTools[] = {
    {"list_layers", "List layers", "The layers.", nullptr, ToolKind::Read},
    {"add_layer", "Add a layer", "Adds one.", nullptr, ToolKind::Edit},
};

// The title given here is the label that the editor later sees with each call; see
// CallsAreAnsweredWhileAnotherWaits.
constexpr const char* kInitialize =
    R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-11-25","capabilities":{},)"
    R"("clientInfo":{"name":"claude-ai","title":"Claude","version":"0.1"}}})";
// A notification has no id, so no answer to it may be expected.
constexpr const char* kInitialized = R"({"jsonrpc":"2.0","method":"notifications/initialized"})";

// The full answer to `initialize`, without the line's end. The id is put in as a number, so it
// does not serve for string ids.
std::string initialize_answer(int id, const std::string& revision) {
    return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"result":{"protocolVersion":")" + revision +
           R"(","capabilities":{"tools":{}},"serverInfo":{"name":"brisa-kinema","title":"Kinema Works",)"
           R"("version":"1.2.1"},"instructions":"Tools that work in Kinema Works, which must be running with AI )"
           R"(Connect turned on. The user approves every change in Kinema Works, and every change can be undone )"
           R"(there."}})";
}

// The order of the members matters: the server is built on the editor's calls and the session on
// the server. They are destroyed in reverse, so the session goes before the server it uses.
class McpServiceTest : public ::testing::Test {
protected:
    FakeEditorCalls editor;
    McpServer server{kApp, kTools, editor.calls()};
    McpSession session{server};

    // Requests such as tools/list are refused until both steps are done. The answer is read here
    // so that the next line a test reads is its own. An ASSERT leaves only this function, not the
    // test that called it.
    void initialise() {
        session.send_line(kInitialize);
        ASSERT_NE(session.next_line().find(R"("id":0,"result":{"protocolVersion":"2025-11-25")"), std::string::npos);
        session.send_line(kInitialized);
    }
};

TEST_F(McpServiceTest, InitialisedSessionAnswersAndEndsWithStatusZero) {
    // Neither clientInfo nor capabilities is sent, and the session starts all the same.
    session.send_line(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18"}})");
    EXPECT_EQ(session.next_line(), initialize_answer(1, "2025-06-18"));
    session.send_line(kInitialized);
    session.send_line(R"({"jsonrpc":"2.0","id":"p-1","method":"ping"})");
    EXPECT_EQ(session.next_line(), R"({"jsonrpc":"2.0","id":"p-1","result":{}})");
    // This id is 2^53 + 1, which a double cannot hold: it would come back as 9007199254740992. The
    // id must therefore be kept as an integer.
    session.send_line(R"({"jsonrpc":"2.0","id":9007199254740993,"method":"prompts/list"})");
    EXPECT_EQ(session.next_line(),
              R"({"jsonrpc":"2.0","id":9007199254740993,"error":{"code":-32601,"message":"prompts/list"}})");
    session.send_line(R"({"jsonrpc":"2.0","id":2,"method":"tools/list","params":{"cursor":"x"}})");
    EXPECT_EQ(session.next_line().rfind(R"({"jsonrpc":"2.0","id":2,"result":{"tools":[{"name":"list_layers",)", 0), 0u);
    // Takes what is written after the last line read, to show that nothing was sent unasked.
    std::string rest;
    EXPECT_EQ(session.finish(&rest), 0);
    EXPECT_EQ(rest, "");
    EXPECT_TRUE(editor.wait_for(0).empty());
}

// An unknown revision is no error: the server offers its newest, and the same goes for a value
// that is not a string. `asked` is JSON text with its own quotes, which lets 7 stand as a number.
TEST(McpServiceRevisionTest, ClientsRevisionWhenKnownElseTheNewest) {
    for (const auto& [asked, answered] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"("2025-11-25")", "2025-11-25"},
             {R"("2025-03-26")", "2025-03-26"},
             {R"("2024-11-05")", "2024-11-05"},
             {R"("2024-10-07")", "2025-11-25"},
             {R"("1999-01-01")", "2025-11-25"},
             {"7", "2025-11-25"},
         }) {
        // A new session for each case, since a second `initialize` in the same one is refused.
        FakeEditorCalls editor;
        McpServer server(kApp, kTools, editor.calls());
        McpSession session(server);
        session.send_line(std::string(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":)") +
                          asked + "}}");
        EXPECT_NE(session.next_line().find(std::string(R"("protocolVersion":")") + answered + '"'), std::string::npos)
            << asked;
    }
}

// Each line is followed by a ping: the line's answer, if any, comes before the ping's.
TEST_F(McpServiceTest, BrokenOrUnknownMessagesAreAnsweredOrIgnoredAndServingGoesOn) {
    initialise();
    struct Case {
        const char* line;
        const char* answer;  // empty: none
    };
    // The id is echoed when it is a string or an integer, even if the rest of the message is
    // invalid (4 and "a"); 1.5 is neither, so its answer has a null id. A batch is refused as a
    // whole. Bad params are a protocol error, but an unknown tool name gives a normal result with
    // isError true. Notifications, answers from the client and blank lines get no reply.
    const Case cases[] = {
        {"{not json", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error"}})"},
        {"\xff\xfe", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error"}})"},
        {R"([{"jsonrpc":"2.0","id":3,"method":"ping"}])",
         R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {R"({"id":4,"method":"ping"})",
         R"({"jsonrpc":"2.0","id":4,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {R"({"jsonrpc":"1.0","id":"a","method":"ping"})",
         R"({"jsonrpc":"2.0","id":"a","error":{"code":-32600,"message":"Invalid Request"}})"},
        {R"({"jsonrpc":"2.0","id":1.5,"method":"ping"})",
         R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {R"({"jsonrpc":"2.0","id":5,"method":7})",
         R"({"jsonrpc":"2.0","id":5,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {R"({"jsonrpc":"2.0","id":6,"method":"resources/list"})",
         R"({"jsonrpc":"2.0","id":6,"error":{"code":-32601,"message":"resources/list"}})"},
        {R"({"jsonrpc":"2.0","id":7,"method":"initialize","params":{}})",
         R"({"jsonrpc":"2.0","id":7,"error":{"code":-32600,"message":"Invalid Request"}})"},
        {R"({"jsonrpc":"2.0","id":8,"method":"tools/call","params":{"arguments":{}}})",
         R"({"jsonrpc":"2.0","id":8,"error":{"code":-32602,"message":"Invalid params"}})"},
        {R"({"jsonrpc":"2.0","id":9,"method":"tools/call","params":{"name":"list_layers","arguments":[1]}})",
         R"({"jsonrpc":"2.0","id":9,"error":{"code":-32602,"message":"Invalid params"}})"},
        {R"({"jsonrpc":"2.0","id":10,"method":"tools/call"})",
         R"({"jsonrpc":"2.0","id":10,"error":{"code":-32602,"message":"Invalid params"}})"},
        {R"({"jsonrpc":"2.0","id":11,"method":"tools/call","params":{"name":"List_layers"}})",
         R"({"jsonrpc":"2.0","id":11,"result":{"content":[{"type":"text","text":"There is no tool of that name."}],)"
         R"("isError":true}})"},
        {R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":3}})", ""},
        {R"({"jsonrpc":"2.0","id":12,"result":{}})", ""},
        {"", ""},
        {"\r", ""},
    };
    for (const Case& c : cases) {
        session.send_line(c.line);
        session.send_line(R"({"jsonrpc":"2.0","id":"after","method":"ping"})");
        // For an ignored line the ping's answer has to be the very next line, which proves the
        // silence without waiting for a time-out.
        if (*c.answer != '\0') {
            EXPECT_EQ(session.next_line(), c.answer) << c.line;
        }
        EXPECT_EQ(session.next_line(), R"({"jsonrpc":"2.0","id":"after","result":{}})") << c.line;
    }
    EXPECT_EQ(session.finish(), 0);
    // The tools/call lines above were all stopped before the editor.
    EXPECT_TRUE(editor.wait_for(0).empty());
}

// What comes before the session is initialised: the answers written, then status 1.
TEST(McpServiceStartTest, InputEndingOrOutOfOrderBeforeInitialisationFails) {
    struct Case {
        std::string input;
        std::string written;
    };
    const std::string initialize = std::string(kInitialize) + "\n";
    const std::string answered = initialize_answer(0, "2025-11-25") + "\n";
    // A ping is answered before `initialize` and does not end the session; that case fails only
    // because the input then ends. Another request, a broken line or an early `initialized` ends
    // it at once, so the `initialize` that follows gets no answer. After `initialize` the session
    // is still not started until `initialized` arrives: input that stops there gives status 1, and
    // so does a tools/list sent in between.
    const Case cases[] = {
        {"", ""},
        {R"({"jsonrpc":"2.0","id":1,"method":"ping"})"
         "\n",
         R"({"jsonrpc":"2.0","id":1,"result":{}})"
         "\n"},
        {R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})"
         "\n" +
             initialize,
         R"({"jsonrpc":"2.0","id":1,"error":{"code":-32600,"message":"Invalid Request"}})"
         "\n"},
        {"garbage\n" + initialize, R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"Parse error"}})"
                                   "\n"},
        {std::string(kInitialized) + "\n" + initialize, ""},
        {initialize, answered},
        {initialize + R"({"jsonrpc":"2.0","id":2,"method":"tools/list"})" + "\n" + kInitialized + "\n",
         answered + R"({"jsonrpc":"2.0","id":2,"error":{"code":-32600,"message":"Invalid Request"}})" + "\n"},
    };
    for (const Case& c : cases) {
        FakeEditorCalls editor;
        McpServer server(kApp, kTools, editor.calls());
        McpSession session(server);
        // All the input goes in at once, line ends included, so the lines after the failing one
        // are already there to be read and must still go unanswered.
        session.send(c.input);
        std::string written;
        EXPECT_EQ(session.finish(&written), 1) << c.input;
        EXPECT_EQ(written, c.written) << c.input;
    }
}

TEST_F(McpServiceTest, LineOverTheLimitIsRefusedAndTheNextOneServed) {
    initialise();
    std::string long_line = R"({"jsonrpc":"2.0","id":1,"method":"ping","params":{"pad":")";
    // The padding alone fills the limit, so the line is over it whatever the text around it.
    long_line.append(kMaxMcpLine, 'x');
    long_line += R"("}})";
    session.send_line(long_line);
    session.send_line(R"({"jsonrpc":"2.0","id":2,"method":"ping"})");
    // The id is null although the line holds 1. The rest of the long line must be skipped up to
    // its end, or its tail would be taken for a message and answered before the ping.
    EXPECT_EQ(session.next_line(),
              R"({"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Message too long"}})");
    EXPECT_EQ(session.next_line(), R"({"jsonrpc":"2.0","id":2,"result":{}})");
    // A line just within the limit, ended by "\r\n", is read whole.
    std::string within = R"({"jsonrpc":"2.0","id":3,"method":"ping","params":{"pad":")";
    // The 3 is for the closing "}} added next, which brings the line to exactly kMaxMcpLine bytes.
    // The "\r" sent after it makes one more, so it must not count towards the limit.
    within.append(kMaxMcpLine - within.size() - 3, 'x');
    within += R"("}})";
    session.send_line(within + "\r");
    EXPECT_EQ(session.next_line(), R"({"jsonrpc":"2.0","id":3,"result":{}})");
    EXPECT_EQ(session.finish(), 0);
}

TEST_F(McpServiceTest, CallsAreAnsweredWhileAnotherWaits) {
    initialise();
    editor.held_tools = {"add_layer"};
    session.send_line(R"({"jsonrpc":"2.0","id":"slow","method":"tools/call","params":{"name":"add_layer",)"
                      R"("arguments":{"kind":"solid"}}})");
    // Makes sure that the slow call is already with the editor before the ping is sent, and that
    // it is the first in `received`.
    ASSERT_EQ(editor.wait_for(1).size(), 1u);
    session.send_line(R"({"jsonrpc":"2.0","id":20,"method":"ping"})");
    EXPECT_EQ(session.next_line(), R"({"jsonrpc":"2.0","id":20,"result":{}})");
    session.send_line(
        R"({"jsonrpc":"2.0","id":21,"method":"tools/call","params":{"name":"list_layers","arguments":null}})");
    // Answers go out as calls finish, not in the order of the requests; the id tells the client
    // which is which. Null arguments are accepted and reach the editor as {}.
    EXPECT_EQ(session.next_line(),
              R"({"jsonrpc":"2.0","id":21,"result":{"content":[{"type":"text","text":"done"}],"isError":false}})");
    editor.release("add_layer");
    EXPECT_EQ(session.next_line(),
              R"({"jsonrpc":"2.0","id":"slow","result":{"content":[{"type":"text","text":"done"}],"isError":false}})");
    const auto received = editor.wait_for(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].args, R"({"kind":"solid"})");
    EXPECT_EQ(received[0].label, "Claude");
    EXPECT_EQ(received[1].args, "{}");
    EXPECT_EQ(session.finish(), 0);
}

TEST_F(McpServiceTest, EndOfInputAbortsTheCallInFlightAndWaitsForIt) {
    initialise();
    editor.held_tools = {"add_layer"};
    session.send_line(R"({"jsonrpc":"2.0","id":30,"method":"tools/call","params":{"name":"add_layer"}})");
    // Without this wait the input could end before the call reached the editor, leaving no ticket
    // to compare.
    const auto received = editor.wait_for(1);
    ASSERT_EQ(received.size(), 1u);
    std::string rest;
    // The end of input is a normal end, so the status is 0 even with a call aborted, and the
    // answer to that call is still written before the service returns.
    EXPECT_EQ(session.finish(&rest), 0);
    EXPECT_EQ(editor.aborted(), std::vector<const CallTicket*>{received[0].ticket});
    EXPECT_EQ(rest,
              R"({"jsonrpc":"2.0","id":30,"result":{"content":[{"type":"text","text":"aborted"}],"isError":true}})"
              "\n");
}

// Nothing waits for the input, and the answer is larger than a pipe holds: both ends have
// to wait for their stream rather than end or go silent.
TEST(McpServiceNonBlockingTest, StreamsThatWouldBlockAreWaitedFor) {
    FakeEditorCalls editor;
    // 256 KiB, so the answer cannot go out in one write while the pipe is not being read. The text
    // outlives the server, as the lambda below refers to it.
    const std::string text(256 * 1024, 'x');
    editor.answer = [&](const testing::ReceivedCall&) { return ToolResult(ToolOutput{text, {}, {}}); };
    McpServer server(kApp, kTools, editor.calls());
    // With `true` the streams do not block: a read with no input yet fails at once, which must not
    // be taken for the end of input, and a write may take only part of the text.
    McpSession session(server, true);
    session.send_line(kInitialize);
    EXPECT_NE(session.next_line().find(R"("id":0,"result")"), std::string::npos);
    session.send_line(kInitialized);
    session.send_line(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"list_layers"}})");
    // Compared whole, so a part lost or repeated between two writes would show.
    EXPECT_EQ(session.next_line(), R"({"jsonrpc":"2.0","id":1,"result":{"content":[{"type":"text","text":")" + text +
                                       R"("}],"isError":false}})");
    EXPECT_EQ(session.finish(), 0);
}

}  // namespace
}  // namespace bridge
