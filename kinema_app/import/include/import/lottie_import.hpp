#pragma once
// Importing a Lottie JSON file as a new project.

#include <cstdint>
#include <filesystem>

#include "import/import_result.hpp"

namespace importing {

// The largest Lottie file read.
inline constexpr std::uint64_t kLottieReadLimit = 67108864;  // 64 MiB

// A new project of the animation's compositions with the warnings of what it leaves out,
// or the failure. Pictures the animation names are looked up beside the file.
ImportResult import_lottie(const std::filesystem::path& path);

}  // namespace importing
