#pragma once
// One update request: fetch the signed answer over HTTPS, verify it and compare the offered
// version with our own. Blocks on the network; runs on a background thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

#include "platform/expected.hpp"
#include "shell/update/https_agent.hpp"
#include "shell/update/update_error.hpp"
#include "shell/update/update_source.hpp"

namespace shell::update {

struct FoundUpdate {
    std::array<std::uint32_t, 3> version{};  // major, minor, patch
    std::optional<std::string> notes;
    std::string url;
    std::string sha256;
    std::uint64_t size = 0;
    bool operator==(const FoundUpdate&) const = default;
};

// A newer version, or none when nothing newer is offered.
using CheckResult = tl::expected<std::optional<FoundUpdate>, UpdateError>;

// A stop asked for through `stop` ends the request early with `Cancelled`.
[[nodiscard]] CheckResult fetch_update(UpdateSource source, const HttpsTrust& trust = {}, std::stop_token stop = {});

// The most bytes an update answer may hold.
inline constexpr std::size_t kAnswerLimit = 65536;

// The offline half of `fetch_update`: the answer's body (of at most kAnswerLimit bytes)
// read as the signed envelope, verified with the source's keys, and its manifest checked
// and compared with our own version.
[[nodiscard]] CheckResult read_update_answer(std::string_view body, const UpdateSource& source);

// "1.2.3": three parts, each "0" or up to nine digits without a leading zero.
std::optional<std::array<std::uint32_t, 3>> parse_version(std::string_view text);

}  // namespace shell::update
