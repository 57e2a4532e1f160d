#include "editor/prefetch.hpp"

#include <algorithm>

namespace editor {

namespace {

constexpr std::size_t kMostCandidates = 49;

}  // namespace

std::vector<std::uint64_t> prefetch_candidates(std::uint64_t playhead, std::uint64_t work_first,
                                               std::uint64_t work_last, std::uint64_t comp_last) {
    const std::uint64_t last = std::min(work_last, comp_last);
    std::vector<std::uint64_t> frames;
    frames.reserve(kMostCandidates);
    frames.push_back(playhead);
    while (frames.size() < kMostCandidates) {
        const std::uint64_t f = frames.back();
        const std::uint64_t after = f >= last ? work_first : f + 1;
        // A playhead outside the work area is never met again: stop at the loop's start.
        if (std::find(frames.begin(), frames.end(), after) != frames.end()) break;
        frames.push_back(after);
    }
    return frames;
}

}  // namespace editor
