/*
 * Picks the mode: "--mcp" counts only as first argument, "--selftest" anywhere after the program
 * name, with a following non-empty argument as report path.
 */
#include "startup/mode.hpp"

namespace startup {

Mode choose_mode(const std::vector<std::string>& arguments) {
    if (arguments.size() > 1 && arguments[1] == "--mcp") return McpMode{};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != "--selftest") continue;
        SelfTestMode mode;
        if (i + 1 < arguments.size() && !arguments[i + 1].empty()) mode.report = arguments[i + 1];
        return mode;
    }
    return AppMode{};
}

}  // namespace startup
