/*
 * Picks the highest level to log from the PELIAN_LOG environment variable, matching whole level
 * names in either letter case; an unset or unknown value gives Warn.
 */
#include <cstdlib>
#include <string_view>

#include "platform/ascii.hpp"
#include "shell/log_sink.hpp"

namespace shell {

Level max_log_level_from(const char* value) {
    if (value == nullptr) return Level::Warn;
    for (const Level level : {Level::Error, Level::Warn, Level::Info, Level::Debug, Level::Trace}) {
        if (platform::equal_ignoring_ascii_case(value, platform::log::level_name(level))) return level;
    }
    return Level::Warn;
}

Level max_log_level_from_environment() { return max_log_level_from(std::getenv("PELIAN_LOG")); }

}  // namespace shell
