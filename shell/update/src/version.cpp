/*
 * Reads a version made of exactly three decimal numbers parted by dots, and gives nothing for any
 * other text.
 */
#include "shell/update/fetch_update.hpp"

namespace shell::update {

namespace {

std::optional<std::uint32_t> parse_version_part(std::string_view part) {
    // Nine digits reach at most 999999999, which fits in 32 bits, so the sum below cannot
    // overflow. A lone 0 passes, but 01 does not.
    if (part.empty() || part.size() > 9 || (part.size() > 1 && part[0] == '0')) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + std::uint32_t(c - '0');
    }
    return value;
}

}  // namespace

std::optional<std::array<std::uint32_t, 3>> parse_version(std::string_view text) {
    std::array<std::uint32_t, 3> version{};
    for (std::size_t i = 0; i < version.size(); ++i) {
        const std::size_t dot = text.find('.');
        const bool last = i + 1 == version.size();
        if (last != (dot == std::string_view::npos)) return std::nullopt;
        const auto part = parse_version_part(text.substr(0, dot));
        if (!part) return std::nullopt;
        version[i] = *part;
        text.remove_prefix(last ? text.size() : dot + 1);
    }
    return version;
}

}  // namespace shell::update
