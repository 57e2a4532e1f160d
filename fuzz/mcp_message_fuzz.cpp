// Any bytes as the lines an assistant sends to the "--mcp" mode, written into a pipe in pieces
// of the sizes that the bytes give, served with a small line limit and a time limit of 0 to 5
// ms. "list_layers" is answered at once; "add_layer" blocks until its call is aborted, by its
// time-out or by the end of the input. Nothing may crash or hang, everything written must be
// whole JSON-RPC answers, one a line, and when the session is opened first every request is
// answered exactly once and no notification at all.
//
// The input's first byte sets the line limit; its last byte the time limit and whether the
// session is opened before the input.

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "bridge/mcp_server.hpp"
#include "bridge/mcp_service.hpp"
#include "fake_editor_calls.hpp"
#include "platform/json.hpp"

namespace {

namespace json = platform::json;

constexpr bridge::ToolSpec kTools[] = {
    {"list_layers", "List layers", "The layers.", nullptr, bridge::ToolKind::Read},
    {"add_layer", "Add a layer", "Adds one.", nullptr, bridge::ToolKind::Edit},
};

constexpr std::string_view kOpening =
    "{\"jsonrpc\":\"2.0\",\"id\":0,\"method\":\"initialize\"}\n"
    "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\n";

// Writes `bytes` in pieces of 1 to 32 bytes, each size taken from the piece's first byte, then
// closes the pipe.
void feed(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), 1 + static_cast<std::uint8_t>(bytes[0]) % 32);
        const ssize_t put = ::write(fd, bytes.data(), piece);
        if (put <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    ::close(fd);
}

std::string all_of(int fd) {
    std::string text;
    if (::lseek(fd, 0, SEEK_SET) != 0) return text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

// How many answers each id is owed, the null id's under "null".
using Owed = std::map<std::string, int>;

// The answer a served line is owed, if any, by the rules of JSON-RPC 2.0.
void count_owed(std::string_view line, std::size_t max_line, Owed& owed) {
    if (line.size() > max_line) {
        ++owed["null"];
        return;
    }
    auto parsed = json::parse(line);
    if (!parsed || !parsed->is_object()) {
        ++owed["null"];
        return;
    }
    const json::Value& message = *parsed;
    const json::Value& id = message["id"];
    const bool usable_id = id.is_string() || id.is_number_integer();
    if (message.contains("id") && !usable_id) {
        ++owed["null"];
        return;
    }
    const json::Value& version = message["jsonrpc"];
    const bool valid = version.is_string() && version.str() == "2.0";
    const bool response =
        valid && !message.contains("method") && (message.contains("result") || message.contains("error"));
    const bool notification = valid && !usable_id && message["method"].is_string();
    if (response || notification) return;
    ++owed[usable_id ? json::dump(id) : "null"];
}

Owed owed_answers(std::string_view input, std::size_t max_line) {
    Owed owed;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) count_owed(line, max_line, owed);
    }
    return owed;
}

// The ids of `written`, counted as `Owed`; false when a line is no whole answer.
bool count_answers(std::string_view written, Owed& answered) {
    if (!written.empty() && written.back() != '\n') return false;
    while (!written.empty()) {
        const std::size_t end = written.find('\n');
        const auto parsed = json::parse(written.substr(0, end));
        written.remove_prefix(end + 1);
        if (!parsed) return false;
        const json::Value& answer = *parsed;
        if (!answer.is_object() || answer["jsonrpc"] != json::Value("2.0") || !answer.contains("id") ||
            answer.contains("result") == answer.contains("error"))
            return false;
        const json::Value& id = answer["id"];
        ++answered[id.is_null() ? "null" : json::dump(id)];
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const bool pipes_fail_quietly = ::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipes_fail_quietly;
    const std::size_t max_line = 64 + std::size_t{data[0]} * 4;
    const auto time_limit = std::chrono::milliseconds(data[size - 1] % 6);
    const bool opened = data[size - 1] / 6 % 2 == 1;
    std::string input = opened ? std::string(kOpening) : std::string();
    input.append(reinterpret_cast<const char*>(data), size);

    int in[2];
    if (::pipe(in) != 0) return 0;
    const int output = ::memfd_create("mcp-output", MFD_CLOEXEC);
    if (output < 0) {
        ::close(in[0]);
        ::close(in[1]);
        return 0;
    }
    std::thread writer(feed, in[1], std::string_view(input));
    {
        bridge::testing::FakeEditorCalls editor;
        editor.held_tools = {"add_layer"};
        bridge::McpServer server(bridge::testing::kApp, kTools, editor.calls(), time_limit);
        (void)bridge::serve_mcp(in[0], output, server, max_line);
    }
    // Reading may have stopped early: the writer's next write fails.
    ::close(in[0]);
    writer.join();
    Owed answered;
    if (!count_answers(all_of(output), answered)) __builtin_trap();
    if (opened && answered != owed_answers(input, max_line)) __builtin_trap();
    ::close(output);
    return 0;
}
