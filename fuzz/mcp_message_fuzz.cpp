// Any bytes as the lines an assistant sends to the "--mcp" mode, served to the end with an
// editor that answers every call at once. Nothing may crash or hang, and everything written
// must be whole JSON-RPC answers, one a line.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/mcp_server.hpp"
#include "bridge/mcp_service.hpp"
#include "platform/json.hpp"

namespace {

namespace json = platform::json;

constexpr bridge::ToolSpec kTools[] = {
    {"list_layers", "List layers", "The layers.", nullptr, bridge::ToolKind::Read},
    {"add_layer", "Add a layer", "Adds one.", nullptr, bridge::ToolKind::Edit},
};

bool put_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return ::lseek(fd, 0, SEEK_SET) == 0;
}

std::string all_of(int fd) {
    std::string text;
    if (::lseek(fd, 0, SEEK_SET) != 0) return text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

bool is_answer(std::string_view line) {
    auto message = json::parse(line);
    return message && message->is_object() && (*message)["jsonrpc"] == json::Value("2.0") && message->contains("id") &&
           (message->contains("result") != message->contains("error"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int input = ::memfd_create("mcp-input", MFD_CLOEXEC);
    const int output = ::memfd_create("mcp-output", MFD_CLOEXEC);
    if (input >= 0 && output >= 0 && put_all(input, {reinterpret_cast<const char*>(data), size})) {
        {
            bridge::McpServer server(
                {"brisa-kinema", "Kinema Works", "works.kinema.editor", "1.2.1"}, kTools,
                {[](std::string_view, const json::Value& args, std::string_view, const auto&) -> bridge::ToolResult {
                     return bridge::ToolOutput{"done", args, {}};
                 },
                 [](bridge::CallTicket&) {}});
            (void)bridge::serve_mcp(input, output, server);
        }
        const std::string written = all_of(output);
        if (!written.empty() && written.back() != '\n') __builtin_trap();
        for (std::size_t start = 0; start < written.size();) {
            const std::size_t end = written.find('\n', start);
            if (!is_answer(std::string_view(written).substr(start, end - start))) __builtin_trap();
            start = end + 1;
        }
    }
    if (input >= 0) ::close(input);
    if (output >= 0) ::close(output);
    return 0;
}
