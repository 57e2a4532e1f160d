#pragma once
// Which of its three modes the program runs, from its arguments alone. Arguments are bytes
// compared exactly, the program's own path first: "--mcp" as the first argument after it
// runs the MCP server; otherwise the first "--selftest" anywhere after it runs the
// self-test, the argument right after it naming the report file when it is not empty (an
// empty one is used up and names none); anything else runs the application.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace startup {

struct McpMode {
    bool operator==(const McpMode&) const = default;
};
struct SelfTestMode {
    std::optional<std::string> report;
    bool operator==(const SelfTestMode&) const = default;
};
struct AppMode {
    bool operator==(const AppMode&) const = default;
};
using Mode = std::variant<McpMode, SelfTestMode, AppMode>;

Mode choose_mode(const std::vector<std::string>& arguments);

}  // namespace startup
