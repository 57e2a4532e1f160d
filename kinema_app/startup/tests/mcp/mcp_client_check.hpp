#pragma once
// The MCP SDK's test client under node, driving `brisa-kinema --mcp` started with only HOME
// and XDG_DATA_HOME of the test's own; needs MCP_CLIENT_CHECK, MCP_SDK and BRISA_KINEMA.

#include <filesystem>
#include <optional>
#include <string>

#include "shell_command.hpp"

namespace startup::testing {

// Why the client cannot run here (no node, no SDK), or none.
inline std::optional<std::string> mcp_client_missing() {
    return platform::testing::missing_node_packages(std::filesystem::path(MCP_SDK) / "node_modules",
                                                    {"@modelcontextprotocol/sdk"});
}

// The client's output (standard error with it) and status; `options` go to the client as
// written.
inline platform::testing::CommandResult run_mcp_client(const std::string& options, const std::filesystem::path& home,
                                                       const std::filesystem::path& data) {
    using platform::testing::shell_quoted;
    return platform::testing::run_command(
        "node " + shell_quoted(std::filesystem::path(MCP_CLIENT_CHECK) / "client.mjs") + " --sdk " +
        shell_quoted(MCP_SDK) + " --expect-tools 8 " + options + " --env HOME=" + shell_quoted(home) +
        " --env XDG_DATA_HOME=" + shell_quoted(data) + " -- " + shell_quoted(BRISA_KINEMA) + " --mcp 2>&1");
}

}  // namespace startup::testing
