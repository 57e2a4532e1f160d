#include <cstdlib>
#include <string_view>

#include "shell/log_sink.hpp"

namespace shell {

namespace {

// Whether `text` is `upper` in any ASCII letter case. Only ASCII letters fold, so a text that
// is not UTF-8 never matches.
bool equal_ignoring_ascii_case(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
        if (c != upper[i]) return false;
    }
    return true;
}

}  // namespace

Level max_log_level_from(const char* value) {
    if (value == nullptr) return Level::Warn;
    for (const Level level : {Level::Error, Level::Warn, Level::Info, Level::Debug, Level::Trace}) {
        if (equal_ignoring_ascii_case(value, platform::log::level_name(level))) return level;
    }
    return Level::Warn;
}

Level max_log_level_from_environment() { return max_log_level_from(std::getenv("PELIAN_LOG")); }

}  // namespace shell
