// The MCP handler: its server information, the tool list, the conversion of results, and
// calls carried to a fake editor within their own deadlines.

#include "bridge/mcp_server.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "bridge/frames.hpp"
#include "fake_editor_calls.hpp"

namespace bridge {
namespace {

namespace json = platform::json;
using json::dump;
using testing::AnswerBox;
using testing::FakeEditorCalls;
using testing::kApp;

// A ToolSpec takes counted_schema as a plain function, which can capture nothing, so the counter
// has to live outside the tests. It is shared by the whole file: a test that reads it must reset
// it first.
std::atomic<int> schema_calls{0};

json::Value counted_schema() {
    ++schema_calls;
    json::Value schema = json::Value::object();
    schema["type"] = "object";
    return schema;
}

// One row for each kind of tool used here; only the Read row is listed with readOnlyHint true.
constexpr ToolSpec kTools[] = {
    {"list_layers", "List layers", "The layers.", counted_schema, ToolKind::Read},
    {"add_layer", "Add a layer", "Adds one.", counted_schema, ToolKind::Edit},
    {"render", "Render the composition", "Renders it.", counted_schema, ToolKind::Render},
};

// The dumped text is compared whole, so the order of the members counts too.
TEST(McpServerTest, InformationNamesTheAppAndOffersOnlyTools) {
    FakeEditorCalls editor;
    const McpServer server(kApp, kTools, editor.calls());
    EXPECT_EQ(dump(server.get_info()),
              R"({"capabilities":{"tools":{}},"serverInfo":{"name":"brisa-kinema","title":"Kinema Works",)"
              R"("version":"1.2.1"},"instructions":"Tools that work in Kinema Works, which must be running with )"
              R"(AI Connect turned on. The user approves every change in Kinema Works, and every change can be )"
              R"(undone there."})");
}

TEST(McpServerTest, ListGivesEveryRowInOrderWithItsSchemaMadeEachTime) {
    FakeEditorCalls editor;
    const McpServer server(kApp, kTools, editor.calls());
    schema_calls = 0;
    const std::string first = dump(server.list_tools());
    EXPECT_EQ(first, R"({"tools":[)"
                     R"({"name":"list_layers","title":"List layers","description":"The layers.",)"
                     R"("inputSchema":{"type":"object"},"annotations":{"title":"List layers","readOnlyHint":true}},)"
                     R"({"name":"add_layer","title":"Add a layer","description":"Adds one.",)"
                     R"("inputSchema":{"type":"object"},"annotations":{"title":"Add a layer","readOnlyHint":false}},)"
                     R"({"name":"render","title":"Render the composition","description":"Renders it.",)"
                     R"("inputSchema":{"type":"object"},"annotations":{"title":"Render the composition",)"
                     R"("readOnlyHint":false}}]})");
    EXPECT_EQ(dump(server.list_tools()), first);
    // Two lists of three rows each: the schemas are made again for the second list, not kept from
    // the first.
    EXPECT_EQ(schema_calls, 6);
    EXPECT_TRUE(editor.wait_for(0).empty());
}

// A title that is not a string is passed over for the name, and with neither the label is "AI".
TEST(McpServerTest, ClientLabelPrefersTheTitle) {
    struct Case {
        const char* client_info;
        const char* label;
    };
    for (const Case& c : {
             Case{R"({"name":"claude-ai","title":"Claude","version":"1"})", "Claude"},
             Case{R"({"name":"codex","version":"1"})", "codex"},
             Case{R"({"name":"codex","title":7})", "codex"},
             Case{"null", "AI"},
         }) {
        EXPECT_EQ(client_label(*json::parse(c.client_info)), c.label) << c.client_info;
    }
}

// A failure becomes an ordinary result with isError true, and its code does not appear in it. The
// image follows the text as a second item, and structuredContent is left out when the output has
// none.
TEST(McpServerTest, ResultsBecomeContentItems) {
    struct Case {
        ToolResult result;
        const char* mcp;
    };
    const Case cases[] = {
        {ToolOutput{"3 layers", {}, {}}, R"({"content":[{"type":"text","text":"3 layers"}],"isError":false})"},
        {ToolOutput{"a frame", {}, Image{"image/png", "iVBOR"}},
         R"({"content":[{"type":"text","text":"a frame"},{"type":"image","data":"iVBOR","mimeType":"image/png"}],)"
         R"("isError":false})"},
        {ToolOutput{"rows", *json::parse(R"({"rows":[1,2]})"), {}},
         R"({"content":[{"type":"text","text":"rows"}],"structuredContent":{"rows":[1,2]},"isError":false})"},
        {tool_failure(ToolErrorCode::Denied, "The user did not allow this."),
         R"({"content":[{"type":"text","text":"The user did not allow this."}],"isError":true})"},
    };
    for (const Case& c : cases) EXPECT_EQ(dump(tool_result_to_mcp(c.result)), c.mcp);
}

// Another case, a space at either end or a mere prefix is not a match. The caller still gets an
// answer, in the form of a failed result.
TEST(McpServerTest, NameMatchesOnlyExactlyAndAnUnknownOneReachesNoEditor) {
    FakeEditorCalls editor;
    McpServer server(kApp, kTools, editor.calls());
    for (const char* name : {"List_layers", "LIST_LAYERS", " list_layers", "list_layers ", "", "list"}) {
        AnswerBox box;
        server.call_tool(name, json::Value::object(), "Claude", box.sink());
        EXPECT_EQ(box.wait(), R"({"content":[{"type":"text","text":"There is no tool of that name."}],"isError":true})")
            << '"' << name << '"';
    }
    // stop() waits for calls in flight, so a call wrongly passed on would have reached the editor
    // before the check below.
    server.stop();
    EXPECT_TRUE(editor.wait_for(0).empty());
}

// Missing arguments reach the editor as an empty object.
TEST(McpServerTest, CallCarriesItsArgumentsAndLabelAndGivesTheEditorsAnswer) {
    FakeEditorCalls editor;
    editor.answer = [](const testing::ReceivedCall& call) -> ToolResult {
        if (call.tool == "add_layer") return tool_failure(ToolErrorCode::Denied, "The user did not allow this.");
        return ToolOutput{"listed", {}, {}};
    };
    McpServer server(kApp, kTools, editor.calls());
    AnswerBox without_arguments, with_arguments;
    server.call_tool("list_layers", json::Value(), "Claude", without_arguments.sink());
    // Waiting for this answer before the next call fixes the order in `received`.
    EXPECT_EQ(without_arguments.wait(), R"({"content":[{"type":"text","text":"listed"}],"isError":false})");
    server.call_tool("add_layer", *json::parse(R"({"kind":"solid"})"), "codex", with_arguments.sink());
    EXPECT_EQ(with_arguments.wait(),
              R"({"content":[{"type":"text","text":"The user did not allow this."}],"isError":true})");
    const auto received = editor.wait_for(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].tool, "list_layers");
    EXPECT_EQ(received[0].args, "{}");
    EXPECT_EQ(received[0].label, "Claude");
    EXPECT_EQ(received[1].args, R"({"kind":"solid"})");
    EXPECT_EQ(received[1].label, "codex");
}

TEST(McpServerTest, ArgumentsOverTheFrameLimitFailAtOnceAndReachNoEditor) {
    FakeEditorCalls editor;
    McpServer server(kApp, kTools, editor.calls());
    // The room left for the padding once the 10 characters of {"pad":""} are taken off, so the
    // first case makes arguments of exactly MAX_CLIENT_FRAME bytes and the second is one byte
    // over.
    const std::size_t fitting = MAX_CLIENT_FRAME - std::string_view(R"({"pad":""})").size();
    for (const auto& [pad, answer] : std::initializer_list<std::pair<std::size_t, const char*>>{
             {fitting, R"({"content":[{"type":"text","text":"done"}],"isError":false})"},
             {fitting + 1, R"({"content":[{"type":"text","text":"The arguments are too large."}],"isError":true})"},
         }) {
        json::Value arguments = json::Value::object();
        arguments["pad"] = std::string(pad, 'x');
        AnswerBox box;
        server.call_tool("add_layer", std::move(arguments), "AI", box.sink());
        EXPECT_EQ(box.wait(), answer) << pad;
    }
    server.stop();
    // The one call is the fitting one. wait_for(0) gives back whatever has arrived, which can be
    // more than none.
    EXPECT_EQ(editor.wait_for(0).size(), 1u);
}

// Held calls fill every place; one more fails at once, and once they end a call is carried again.
TEST(McpServerTest, CallBeyondTheCapFailsAtOnceUntilPlacesFree) {
    FakeEditorCalls editor;
    // Calls to a held tool stay unanswered until release(), which keeps their places taken.
    editor.held_tools = {"add_layer"};
    McpServer server(kApp, kTools, editor.calls());
    std::vector<AnswerBox> held(kMaxCallsInFlight);
    for (AnswerBox& box : held) server.call_tool("add_layer", json::Value(), "AI", box.sink());
    AnswerBox beyond;
    server.call_tool("list_layers", json::Value(), "AI", beyond.sink());
    // Checked with no wait before it: the refusal must have been given by the time call_tool
    // returns.
    EXPECT_TRUE(beyond.ready());
    EXPECT_EQ(beyond.wait(),
              R"({"content":[{"type":"text","text":"The request failed inside the bridge."}],"isError":true})");
    editor.release("add_layer");
    for (AnswerBox& box : held) ASSERT_EQ(box.wait(), R"({"content":[{"type":"text","text":"done"}],"isError":false})");
    // Each place is freed before its answer goes.
    AnswerBox again;
    server.call_tool("list_layers", json::Value(), "AI", again.sink());
    EXPECT_EQ(again.wait(), R"({"content":[{"type":"text","text":"done"}],"isError":false})");
}

// An exception from the exchange must not escape or leave the caller without an answer; it gives
// the same failure as a call over the cap. The second function, for aborting, has nothing to do
// here.
TEST(McpServerTest, ExchangeThatThrowsFailsInsideTheBridge) {
    McpServer server(kApp, kTools,
                     {[](auto, const auto&, auto, const auto&) -> ToolResult { throw std::runtime_error("x"); },
                      [](CallTicket&) {}});
    AnswerBox box;
    server.call_tool("render", json::Value(), "AI", box.sink());
    EXPECT_EQ(box.wait(),
              R"({"content":[{"type":"text","text":"The request failed inside the bridge."}],"isError":true})");
}

// The first call's time runs out while the second waits: only the first is aborted and
// answered with the time-out; the second, released just after, still answers in its time.
TEST(McpServerTest, TimeOutAbortsOnlyItsOwnCallAndALaterCallKeepsItsDeadline) {
    using namespace std::chrono_literals;
    FakeEditorCalls editor;
    editor.held_tools = {"list_layers", "add_layer"};
    McpServer server(kApp, kTools, editor.calls(), 2000ms);
    AnswerBox first, second;
    server.call_tool("list_layers", json::Value(), "AI", first.sink());
    // With a limit of 2000 ms the first call runs out at about 2000 and the second, started at
    // 1000, at about 3000. That leaves around a second after the first time-out to release the
    // second call. A shorter sleep would narrow that margin on a slow machine.
    std::this_thread::sleep_for(1000ms);
    server.call_tool("add_layer", json::Value(), "AI", second.sink());
    EXPECT_EQ(first.wait(), R"({"content":[{"type":"text","text":"The app did not answer in time. Ask the user )"
                            R"(to check the app."}],"isError":true})");
    // Would fail if one time-out ended all the calls, or if the deadline were shared.
    EXPECT_FALSE(second.ready());
    editor.release("add_layer");
    EXPECT_EQ(second.wait(), R"({"content":[{"type":"text","text":"done"}],"isError":false})");
    const auto received = editor.wait_for(2);
    ASSERT_EQ(received.size(), 2u);
    // The ticket tells the calls apart: exactly one abort, and it is for the first call.
    EXPECT_EQ(editor.aborted(), std::vector<const CallTicket*>{received[0].ticket});
}

TEST(McpServerTest, StopAbortsTheCallsInFlightAndWaitsForThem) {
    FakeEditorCalls editor;
    editor.held_tools = {"render"};
    McpServer server(kApp, kTools, editor.calls());
    AnswerBox box;
    server.call_tool("render", json::Value(), "AI", box.sink());
    // The call must have reached the editor before stop(), or there would be no ticket to compare
    // with the aborted one.
    const auto received = editor.wait_for(1);
    ASSERT_EQ(received.size(), 1u);
    server.stop();
    // No wait is needed: stop() returns only after the call in flight has been answered.
    EXPECT_TRUE(box.ready());
    EXPECT_EQ(editor.aborted(), std::vector<const CallTicket*>{received[0].ticket});
    AnswerBox after;
    // After stop() a call is still answered, with a failure, so a caller that comes late does not
    // wait for ever.
    server.call_tool("render", json::Value(), "AI", after.sink());
    EXPECT_EQ(after.wait(),
              R"({"content":[{"type":"text","text":"The request failed inside the bridge."}],"isError":true})");
}

}  // namespace
}  // namespace bridge
