#pragma once
// The preview frames worth rendering ahead of the playhead: candidate frames after the
// playhead, looping through the work area, each turned into the key of its preview frame
// and kept when the editor does not hold that frame yet. Runs on the main thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "document/preview_frame_cache.hpp"
#include "render/frame_placement.hpp"

namespace editor {

// The preview frames the editor holds.
using PreviewKeys = std::unordered_set<document::PreviewFrameKey, document::PreviewFrameKeyHash>;

// What the prefetch reads of an open document session.
struct SessionView {
    std::uint64_t revision = 0;  // advanced by every commit, undo and redo
    std::uint64_t composition = 0;  // the composition in view
};

// What it reads of the editor.
struct EditorView {
    std::optional<std::size_t> active;  // index into `sessions`
    std::vector<SessionView> sessions;
    std::optional<render::FrameRect> region;  // the viewer's region of interest
};

// The playhead's frame, then the frames after it one by one: after a frame at or beyond
// `last` (the smaller of the work area's last frame and the composition's) comes the work
// area's first frame. The list ends before it would come back to a frame it holds, and
// holds at most 49 frames.
std::vector<std::uint64_t> prefetch_candidates(std::uint64_t playhead, std::uint64_t work_first,
                                               std::uint64_t work_last, std::uint64_t comp_last);

// One key per call until the candidates run out; nothing when no document is active or
// the active index is out of range. The view and the known keys must outlive it.
class PrefetchRequests {
public:
    PrefetchRequests(std::vector<std::uint64_t> candidates, const EditorView& view, std::uint32_t quality,
                     const PreviewKeys& known)
        : candidates_(std::move(candidates)), view_(view), quality_(quality), known_(known) {}

    std::optional<document::PreviewFrameKey> next_prefetch_request();

private:
    std::vector<std::uint64_t> candidates_;
    std::size_t cursor_ = 0;
    const EditorView& view_;
    std::uint32_t quality_;
    const PreviewKeys& known_;
};

}  // namespace editor
