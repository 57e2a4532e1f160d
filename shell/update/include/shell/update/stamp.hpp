#pragma once
// "update-check.json" in the data folder: when the last update check completed, so that the
// daily rule holds across restarts. Read and written on the UI thread.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell::update {

// The least time between two scheduled checks.
inline constexpr std::uint64_t kCheckInterval = 86400;

// `{"last_check": N}` indented by two spaces, without a line break at the end.
std::string stamp_text(std::uint64_t last_check);

// The stamp's time: an object whose one "last_check" is a non-negative integer, other keys
// ignored and nothing but white space after it. Anything else reads as 0.
std::uint64_t read_stamp_text(std::string_view text);

// The stamp in the data folder; 0 without a data folder or a readable stamp.
std::uint64_t read_stamp();

// Writes the stamp with `last_check`; failures are dropped.
void write_stamp(std::uint64_t last_check);

// Whole seconds since 1970-01-01 UTC; none for a time before it.
std::optional<std::uint64_t> unix_seconds(std::chrono::system_clock::time_point time);

// Whether a scheduled check falls due: at least a day since the last check. A clock before
// 1970 (`now` none) or a stamp in the future is never due.
bool check_due(std::optional<std::uint64_t> now, std::uint64_t last_check);

}  // namespace shell::update
