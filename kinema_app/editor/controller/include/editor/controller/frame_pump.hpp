#pragma once
// The editor's heartbeat: its frame step, run in an update of the editor 16 ms after the
// previous run ended, with housekeeping on every 30th run. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>

#include "editor/controller/editor_entity.hpp"
#include "gui/app/task.hpp"

namespace editor::controller {

inline constexpr std::chrono::milliseconds kFrameTick{16};
inline constexpr std::uint32_t kHousekeepingTicks = 30;

// One run of the frame step; `housekeeping` on every 30th run.
using FrameStep = std::function<void(Editor&, EditorHost&, bool housekeeping)>;

// Runs `step` for the editor until it is gone or the task is dropped; the task never
// resolves. It holds the editor weakly, so the editor is not kept alive by it.
gui::Task<void> run_frame_pump(gui::App& app, WeakEditor editor, FrameStep step);

}  // namespace editor::controller
