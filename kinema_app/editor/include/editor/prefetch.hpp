#pragma once
// The frames worth rendering ahead of the playhead: the playhead's frame and those after
// it, looping through the work area.

#include <cstdint>
#include <vector>

namespace editor {

// The playhead's frame, then the frames after it one by one: after a frame at or beyond
// `last` (the smaller of the work area's last frame and the composition's) comes the work
// area's first frame. The list ends before it would come back to a frame it holds, and
// holds at most 49 frames.
std::vector<std::uint64_t> prefetch_candidates(std::uint64_t playhead, std::uint64_t work_first,
                                               std::uint64_t work_last, std::uint64_t comp_last);

}  // namespace editor
