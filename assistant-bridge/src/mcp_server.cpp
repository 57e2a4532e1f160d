/*
 * Describes the tools to an MCP client and runs its calls without blocking the caller. An accepted
 * call is counted in, put under the deadline watch and then given to the thread pool, where the
 * exchange with the app runs. The exchange and the deadline race to answer, and the call's
 * `take()` picks the one that does. The count, the watch and the pool live together in `Calls`,
 * which the pool's tasks refer to, so it must outlive them.
 */
#include "bridge/mcp_server.hpp"

#include <atomic>
#include <utility>

#include "blocking_pool.hpp"
#include "bridge/frames.hpp"
#include "call_watch.hpp"

namespace bridge {
namespace {

namespace json = platform::json;

// Exchanges run at once up to this many; later calls wait for a thread, their deadlines
// already counting.
constexpr std::size_t kMaxCallThreads = 64;

json::Value text_item(std::string_view text) {
    json::Value item = json::Value::object(2);
    item["type"] = "text";
    item["text"] = text;
    return item;
}

json::Value error_result(std::string_view message) {
    return tool_result_to_mcp(tool_failure(ToolErrorCode::Failed, std::string(message)));
}

}  // namespace

// The title wins over the name; a client that gave neither as a string is called "AI".
std::string client_label(const json::Value& client_info) {
    if (const json::Value& title = client_info["title"]; title.is_string()) return title.get<std::string>();
    if (const json::Value& name = client_info["name"]; name.is_string()) return name.get<std::string>();
    return "AI";
}

// Copies the result so that the overload below can move parts out of the copy.
json::Value tool_result_to_mcp(const ToolResult& result) { return tool_result_to_mcp(ToolResult(result)); }

json::Value tool_result_to_mcp(ToolResult&& result) {
    json::Value mcp = json::Value::object(3);
    json::Value content = json::Value::array(2);
    // A tool's failure is an ordinary result with `isError` set, not a JSON-RPC error.
    if (!result) {
        (void)content.push_back(text_item(result.error().message));
        mcp["content"] = std::move(content);
        mcp["isError"] = true;
        return mcp;
    }
    (void)content.push_back(text_item(result->text));
    if (result->image) {
        json::Value image = json::Value::object(3);
        image["type"] = "image";
        image["data"] = result->image->data;
        image["mimeType"] = result->image->mime;
        (void)content.push_back(std::move(image));
    }
    mcp["content"] = std::move(content);
    // The key is left out altogether when the tool gave no data, rather than sent as null.
    if (result->data) mcp["structuredContent"] = std::move(*result->data);
    mcp["isError"] = false;
    return mcp;
}

// Shared by the caller's thread, the pool's threads and the watch. The watch's callback holds
// `this`, so the object must stay at one address; the server keeps it behind a pointer.
struct McpServer::Calls {
    McpCalls bridge;
    std::chrono::milliseconds time_limit;
    CallWatch watch;
    BlockingPool pool{kMaxCallThreads};
    std::atomic<std::size_t> in_flight{0};

    Calls(McpCalls calls, std::chrono::milliseconds limit)
        : bridge(std::move(calls)), time_limit(limit), watch([this](PendingCall& call) { time_out(call); }) {}

    // Counts the call in, unless `kMaxCallsInFlight` are already.
    bool enter() {
        // `fetch_add` gives the count before this call: one below the limit still gets in, while a
        // count at the limit is refused and the addition undone.
        if (in_flight.fetch_add(1) < kMaxCallsInFlight) return true;
        --in_flight;
        return false;
    }
    // The call's exchange is over, or never started: its answer goes unless the deadline's did.
    void settle(PendingCall& call, json::Value result) {
        // The slot is freed before the answer goes, so a client that sends its next call on
        // receiving the answer is not refused for this one.
        watch.remove(call);
        --in_flight;
        if (call.take()) call.answer(std::move(result));
    }

    // The deadline passed first: the exchange is ended before the answer goes.
    void time_out(PendingCall& call) {
        // Taken before the abort: otherwise the aborted exchange could return first and `settle`
        // would answer with its failure instead of the time-out. The slot stays in use until that
        // exchange returns and `settle` runs.
        if (!call.take()) return;
        bridge.abort(*call.ticket);
        call.answer(error_result(kCallTimedOut));
    }

    ToolResult exchange(std::string_view tool, const json::Value& args, const std::string& label,
                        const std::shared_ptr<CallTicket>& ticket) {
        // An exception that got out would skip `settle`, leaving the call without an answer and
        // its slot in use.
        try {
            return bridge.run(tool, args, label, ticket);
        } catch (...) {
            return tool_failure(ToolErrorCode::Failed, std::string(kFailedInsideBridge));
        }
    }
};

McpServer::McpServer(AppIdentity identity, std::span<const ToolSpec> tools, McpCalls calls,
                     std::chrono::milliseconds time_limit)
    : identity_(std::move(identity)), tools_(tools), calls_(std::make_unique<Calls>(std::move(calls), time_limit)) {}

McpServer::~McpServer() { stop(); }

// The members here go into the answer to "initialize", next to the protocol version that the
// session adds.
json::Value McpServer::get_info() const {
    json::Value server = json::Value::object(3);
    server["name"] = identity_.server_name;
    server["title"] = identity_.display_name;
    server["version"] = identity_.version;
    json::Value capabilities = json::Value::object(1);
    capabilities["tools"] = json::Value::object();
    const std::string& app = identity_.display_name;
    json::Value info = json::Value::object(3);
    info["capabilities"] = std::move(capabilities);
    info["serverInfo"] = std::move(server);
    info["instructions"] = "Tools that work in " + app +
                           ", which must be running with AI Connect turned on. The user approves every change in " +
                           app + ", and every change can be undone there.";
    return info;
}

json::Value McpServer::list_tools() const {
    json::Value tools = json::Value::array(tools_.size());
    for (const ToolSpec& spec : tools_) {
        json::Value annotations = json::Value::object(2);
        annotations["title"] = spec.title;
        annotations["readOnlyHint"] = spec.kind == ToolKind::Read;
        json::Value tool = json::Value::object(5);
        tool["name"] = spec.name;
        tool["title"] = spec.title;
        tool["description"] = spec.description;
        // A tool without a schema function gets an empty object, so the key is present for each
        // tool.
        tool["inputSchema"] = spec.schema != nullptr ? spec.schema() : json::Value::object();
        tool["annotations"] = std::move(annotations);
        (void)tools.push_back(std::move(tool));
    }
    json::Value result = json::Value::object(1);
    result["tools"] = std::move(tools);
    return result;
}

// The answer is called on this thread when the call is refused early, else on a pool thread or
// from the deadline's callback, so it must bear being called from another thread and after this
// returns.
void McpServer::call_tool(std::string_view name, json::Value arguments, std::string label, CallAnswer answer) {
    const ToolSpec* spec = find_tool(tools_, name);
    if (spec == nullptr) {
        answer(error_result(kNoSuchTool));
        return;
    }
    if (arguments.is_null()) arguments = json::Value::object();
    // The arguments alone: a call just under the limit that its envelope takes over is still
    // refused by the client, with the same answer.
    if (json::dump(arguments).size() > MAX_CLIENT_FRAME) {
        answer(error_result(kArgumentsTooLarge));
        return;
    }
    Calls& calls = *calls_;
    if (!calls.enter()) {
        answer(error_result(kFailedInsideBridge));
        return;
    }
    auto call = std::make_shared<PendingCall>();
    // Set before the call is queued, so the time spent waiting for a thread is part of the limit.
    call->deadline = std::chrono::steady_clock::now() + calls.time_limit;
    call->answer = std::move(answer);
    if (!calls.watch.add(call)) {
        // From here on a failure goes through `settle`, not straight to the answer, because
        // `enter` has already counted the call.
        calls.settle(*call, error_result(kFailedInsideBridge));
        return;
    }
    const bool dispatched =
        calls.pool.submit([&calls, call, tool = spec->name, args = std::move(arguments), label = std::move(label)] {
            ToolResult result = calls.exchange(tool, args, label, call->ticket);
            calls.settle(*call, tool_result_to_mcp(std::move(result)));
        });
    // The task will not run, so the call is settled here; its arguments are gone, but `settle`
    // needs only `call`.
    if (!dispatched) calls.settle(*call, error_result(kFailedInsideBridge));
}

// Exchanges are aborted first, so that pool threads are not left waiting on the app. The watch
// stops last because tasks that are finishing still remove their calls from it. The destructor
// calls this again after an earlier stop, so each step must bear being repeated.
void McpServer::stop() {
    for (const auto& call : calls_->watch.in_flight()) calls_->bridge.abort(*call->ticket);
    calls_->pool.stop();
    calls_->watch.stop();
}

}  // namespace bridge
