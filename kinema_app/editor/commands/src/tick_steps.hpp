#pragma once
// The steps of the editor tick, in the order it runs them.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// The render thread's results into the cache, and those of the frame in view into the
// drawn layers and expression failures.
void take_render_results(Editor& editor, EditorHost& host);
// One frame further while playing, once a frame period passed and that frame is cached;
// the viewer shows it from the cache.
void step_playback(Editor& editor, EditorHost& host);
// Posts the render plan when it changed.
void post_render_plan(Editor& editor, EditorHost& host);

}  // namespace editor::commands
