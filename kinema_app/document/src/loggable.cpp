#include "loggable.hpp"

#include "platform/json_read.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

// The most bytes of a file's text that a log line holds.
constexpr std::size_t kMostLoggedBytes = 1000;

}  // namespace

std::string loggable(std::string_view text) {
    if (text.size() <= kMostLoggedBytes) return platform::json::debug_escaped(text);
    std::size_t cut = kMostLoggedBytes;
    while (cut > 0 && platform::is_utf8_continuation(text[cut])) --cut;
    return platform::json::debug_escaped(text.substr(0, cut)) + "…";
}

}  // namespace document
