#pragma once
// Playback and whole-frame moves of the current document's playhead. They change only the
// playback state and the playhead; the views redraw after each.

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Stops running playback; otherwise starts it, from the work area's first frame when the
// playhead is outside the work area or on its last frame.
void play_pause(Editor& editor, EditorHost& host);
// Stops playback and moves the playhead `frames` frames, never before frame 0 nor past
// the composition's last frame.
void step_frames(Editor& editor, EditorHost& host, int frames);
// Stops playback, playhead to 0 s.
void go_start(Editor& editor, EditorHost& host);
// Stops playback, playhead to the composition's last frame.
void go_end(Editor& editor, EditorHost& host);
// Whether playback wraps at the end of the work area.
void toggle_loop(Editor& editor, EditorHost& host);

}  // namespace editor::commands
