#pragma once
// Running outside programs from a test through the shell: a command's standard output and
// exit code, a path as one shell word, and what a node script needs installed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace platform::testing {

struct CommandResult {
    int status = -1;  // the exit code, or -1 when the program did not end normally
    std::string output;  // its standard output (append " 2>&1" to the command for its errors too)
};

inline CommandResult run_command(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> chunk;
    for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        result.output.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

// `path` in single quotes, a quote inside it closed, escaped and reopened.
inline std::string shell_quoted(const std::filesystem::path& path) {
    std::string out = "'";
    for (const char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// What is missing to run node scripts on `packages` from `node_modules`, with how to get it.
inline std::optional<std::string> missing_node_packages(const std::filesystem::path& node_modules,
                                                        std::initializer_list<const char*> packages) {
    if (run_command("node --version >/dev/null 2>&1").status != 0)
        return "node is not installed (scripts/install-deps.sh installs it)";
    for (const char* package : packages) {
        if (!std::filesystem::exists(node_modules / package / "package.json"))
            return std::string("the npm package ") + package + " is missing from " + node_modules.string() +
                   " (scripts/install-deps.sh unpacks it)";
    }
    return std::nullopt;
}

}  // namespace platform::testing
