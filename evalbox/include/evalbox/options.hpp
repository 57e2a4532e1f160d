#pragma once
// The helper's command line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/expected.hpp"

namespace evalbox {

inline constexpr std::uint64_t kDefaultMemoryMb = 256;
inline constexpr std::uint64_t kMinMemoryMb = 16;
inline constexpr std::uint64_t kMaxMemoryMb = 8192;
inline constexpr std::string_view kUsage = "usage: evalbox [--memory-mb <n>]\n";

struct Options {
    std::uint64_t memory_mb = kDefaultMemoryMb;  // always within 16..8192
    std::optional<std::string> self_test_path;
};

struct [[nodiscard]] UsageError {};

// Names and values in pairs, "--memory-mb" and "--sandbox-self-test" only, the last
// occurrence winning; a memory value that is not a plain unsigned decimal number is a
// usage error.
tl::expected<Options, UsageError> parse_options(std::span<const std::string_view> args);

}  // namespace evalbox
