#include "shell/file_size.hpp"

#include <algorithm>

namespace shell {

std::string format_file_size(std::uint64_t bytes) {
    constexpr std::uint64_t kMega = 1'000'000;
    constexpr std::uint64_t kGiga = 1'000'000'000;
    if (bytes < kGiga) return std::to_string(std::max<std::uint64_t>((bytes + kMega / 2) / kMega, 1)) + " MB";
    const std::uint64_t tenths = bytes / (kGiga / 10) + (bytes % (kGiga / 10) >= kGiga / 20 ? 1 : 0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " GB";
}

}  // namespace shell
