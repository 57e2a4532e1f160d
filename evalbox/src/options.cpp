#include "evalbox/options.hpp"

#include <algorithm>
#include <optional>

namespace evalbox {
namespace {

// An optional "+" and one or more ASCII digits, clamped (a number too long for 64 bits is
// above the largest); anything else is none.
std::optional<std::uint64_t> memory_mb_from(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        auto digit = static_cast<std::uint64_t>(c - '0');
        n = n > (UINT64_MAX - digit) / 10 ? UINT64_MAX : n * 10 + digit;
    }
    return std::clamp(n, kMinMemoryMb, kMaxMemoryMb);
}

}  // namespace

tl::expected<Options, UsageError> parse_options(std::span<const std::string_view> args) {
    Options out;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const bool known = args[i] == "--memory-mb" || args[i] == "--sandbox-self-test";
        if (!known || i + 1 == args.size()) return tl::unexpected(UsageError{});
        if (args[i] == "--memory-mb") {
            const std::optional<std::uint64_t> mb = memory_mb_from(args[i + 1]);
            if (!mb) return tl::unexpected(UsageError{});
            out.memory_mb = *mb;
        } else {
            out.self_test_path = std::string(args[i + 1]);
        }
    }
    return out;
}

}  // namespace evalbox
