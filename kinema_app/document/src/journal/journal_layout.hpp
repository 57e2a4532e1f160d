#pragma once
// The files of a journal folder and the bounds its reader reads them within.

#include <cstdint>
#include <string_view>

namespace document {

inline constexpr std::string_view kJournalChunkFolder = "chunks";
inline constexpr std::string_view kJournalStateFile = "state.json";

// The manifest (16 MiB), the document (256 MiB) and one part (256 MiB) together.
inline constexpr std::uint64_t kMostStateBytes = std::uint64_t{553648128};
static_assert(kMostStateBytes == (std::uint64_t{16} << 20) + (std::uint64_t{256} << 20) * 2);
// The largest chunk file, and all chunk files together.
inline constexpr std::uint64_t kMostChunkFileBytes = std::uint64_t{2} << 30;
inline constexpr std::uint64_t kMostChunkBytes = std::uint64_t{4} << 30;
// The most chunks a journal's manifest lists, as many as a package may have entries.
inline constexpr std::uint64_t kMostJournalChunks = 200000;

}  // namespace document
