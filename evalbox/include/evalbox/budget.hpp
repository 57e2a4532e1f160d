#pragma once
// The memory budget of the process: the bytes of every live block, as callers asked
// for them, counted against a limit that start-up sets once.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace evalbox {

inline constexpr std::uint64_t kNoLimit = UINT64_MAX;

// Bytes of all live blocks.
inline constinit std::atomic<std::uint64_t> allocated_bytes{0};
// Written once by start-up before any second thread exists, only read afterwards.
inline constinit std::uint64_t memory_limit = kNoLimit;

// Adds `n` to the live bytes unless the total would pass `memory_limit` (a total equal
// to the limit passes) or overflow; lock-free.
bool budget_reserve(std::uint64_t n);
void budget_give_back(std::uint64_t n);

// Writes all of `text` to standard error (retrying short and interrupted writes, giving
// up on an error); allocates nothing.
void write_stderr(std::string_view text);

// "memory allocation of {n} bytes failed" and a line feed on standard error, then abort.
// Allocates nothing, so it is safe inside the allocator.
[[noreturn]] void allocation_failed(std::size_t n);

}  // namespace evalbox
