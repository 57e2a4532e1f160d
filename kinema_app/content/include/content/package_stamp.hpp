#pragma once
// What the manifest of every built-in package claims, so that making them again gives the
// same bytes.

#include <cstdint>
#include <string_view>

namespace content {

// The time they were made and last changed: 2026-01-01 00:00:00 UTC.
inline constexpr std::int64_t kStamp = 1767225600;
// The version of the program that wrote them.
inline constexpr std::string_view kStampVersion = "1.1.7";

}  // namespace content
