// Tool calls of the MCP mode carried to an editor that answers at once: the handler, the
// pool thread, the client's exchange over the bridge's socket and the editor's server with
// its checks, and the MCP result. Timed per call against the same call and reply as bare
// messages over a socket pair with a thread answering (x_bare is our time over its time):
// what the relay costs on top of the socket.

#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "bridge/bridge_client.hpp"
#include "bridge/bridge_server.hpp"
#include "bridge/mcp_mode.hpp"
#include "bridge/mcp_server.hpp"
#include "bridge/messages.hpp"
#include "fake_editor_calls.hpp"
#include "platform/private_folder.hpp"
#include "support/paired.hpp"

namespace {

namespace json = platform::json;

constexpr bridge::ToolSpec kTools[] = {{"list_layers"}};
using bridge::testing::kApp;

json::Value arguments() {
    json::Value args = json::Value::object();
    (void)args.push_member("comp", 1);
    return args;
}

bridge::ToolOutput answer() { return {"12 layers.", json::Value::object(), {}}; }

// The editor lets one assistant make 20 calls at once before it limits their rate, so each
// iteration is a burst of 20 on a new connection; connecting and greeting are not timed.
constexpr int kBurst = 20;

// Counts the assistants that left, so that the next one finds room.
struct Editor {
    std::mutex mutex;
    std::condition_variable changed;
    int left = 0;

    bridge::EventSink sink() {
        return [this](bridge::BridgeEvent event) {
            if (auto* call = std::get_if<bridge::AssistantCall>(&event)) call->reply(answer());
            if (std::holds_alternative<bridge::Disconnected>(event)) {
                const std::lock_guard lock(mutex);
                ++left;
                changed.notify_all();
            }
        };
    }
    void wait_until_left(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return left >= count; });
    }
};

void BM_ToolCalls(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto folder = platform::PrivateFolder::create("relay-bench");
    if (!folder) return state.SkipWithError("no folder");
    const bridge::BridgePaths paths = bridge::bridge_paths(folder->path());
    Editor editor;
    auto server =
        bridge::start_bridge(paths, *bridge::expected_peer(), {"Kinema Works", "1.2.1"}, kTools, editor.sink());
    if (!server) return state.SkipWithError(server.error().c_str());

    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return state.SkipWithError("no socket pair");
    std::thread bare_editor([fd = pair[1]] {
        while (auto message = bridge::read_client_message(fd)) {
            const auto& call = std::get<bridge::ClientMessage::Call>(message->body);
            (void)bridge::send_server_message(fd, {bridge::ServerMessage::Reply{call.id, answer()}});
        }
    });
    std::uint64_t id = 0;
    double ours_total = 0, bare_total = 0;
    int connections = 0;
    bool refused = false;
    for (auto _ : state) {
        if (refused) break;
        double ours = 0;
        {
            auto client =
                std::make_shared<bridge::BridgeClient>(kApp, paths, *bridge::expected_peer(), bridge::EditorStarter{});
            (void)bridge::call_app(*client, "list_layers", arguments(), "Claude");  // connects and greets
            bridge::McpServer mcp(kApp, kTools, bridge::bridge_calls(std::move(client)));
            const auto start = Clock::now();
            for (int i = 1; i < kBurst; ++i) {
                std::promise<json::Value> done;
                mcp.call_tool("list_layers", arguments(), "Claude",
                              [&](json::Value result) { done.set_value(std::move(result)); });
                refused = refused || done.get_future().get()["isError"] != json::Value(false);
            }
            ours = std::chrono::duration<double>(Clock::now() - start).count();
        }
        const auto bare_start = Clock::now();
        for (int i = 1; i < kBurst; ++i) {
            (void)bridge::send_client_message(pair[0], {bridge::ClientMessage::Call{++id, "list_layers", arguments()}});
            benchmark::DoNotOptimize(bridge::read_server_message(pair[0]));
        }
        bare_total += std::chrono::duration<double>(Clock::now() - bare_start).count();
        ours_total += ours;
        state.SetIterationTime(ours / (kBurst - 1));
        editor.wait_until_left(++connections);
    }
    if (refused) state.SkipWithError("a call was refused");
    if (bare_total > 0) state.counters["x_bare"] = ours_total / bare_total;
    ::shutdown(pair[0], SHUT_RDWR);
    bare_editor.join();
    ::close(pair[0]);
    ::close(pair[1]);
}
BENCHMARK(BM_ToolCalls)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
