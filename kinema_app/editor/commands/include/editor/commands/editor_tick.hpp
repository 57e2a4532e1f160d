#pragma once
// The editor's periodic tick, every 16 ms on the main thread: it takes the preview
// render thread's results into the preview cache and the viewer, steps running playback
// from one ready frame to the next, asks the render thread for the frames ahead of the
// playhead, and on every 30th (slow) tick does the bookkeeping of unsaved work, gesture
// runs and autosave journals.

#include <cstdint>
#include <optional>
#include <vector>

#include "document/preview_frame_cache.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

void editor_tick(Editor& editor, EditorHost& host, bool slow);

// The largest preview size divisor, the coarsest preview.
inline constexpr std::uint32_t kCoarsestPreview = 4;

// The preview size divisor, 1..kCoarsestPreview: the editor's setting, or when automatic the
// one that keeps about one preview pixel per device pixel of the viewer.
std::uint32_t viewer_quality(const Editor& editor, const EditorHost& host);

// What the viewer shows now; none without a current document.
std::optional<document::PreviewFrameKey> viewer_key(const Editor& editor, const EditorHost& host);

// The frames the preview cache holds of what the viewer shows now, at any frame, unordered.
std::vector<std::uint64_t> cached_viewer_frames(const Editor& editor, const EditorHost& host);

// Puts the cached frame of the viewer key into the viewer frame slot, and its outlines and
// expression failures into the editor's; the canvas redraws when that changed what it
// shows. True when anything changed.
bool show_cached_viewer_frame(Editor& editor, EditorHost& host);

// The frames worth having next, as keys: the playhead's frame and up to 48 after it,
// wrapping at the end of the work area, without those already cached.
std::vector<document::PreviewFrameKey> render_plan(const Editor& editor, const EditorHost& host);

}  // namespace editor::commands
