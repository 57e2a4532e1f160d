#pragma once
// The follow section's controls of the layer inspector: the marked square's sliders, the
// follow mode and the stop button of the running job. They change the editor's follow
// set-up or the job's stop request, never the project, and redraw the views.

#include <cstddef>
#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// How many points the set-up's mode follows: 1, 2 or 4; 0 while nothing is marked.
std::size_t followed_point_count(const TrackerSetup& setup);

// What a slider of the marked square sets: its centre's x or y, composition pixels, or its side.
enum class FollowAreaField : std::uint8_t { X, Y, Size };

// Sets the field to `value` while something is marked; the slider's range is the only limit.
void set_follow_area(Editor& editor, EditorHost& host, FollowAreaField field, double value);

// "One point", "Two points", "Four corners": segment 1 follows two points, 2 four corners,
// any other one point. Nothing changes while nothing is marked.
void choose_follow_mode(Editor& editor, EditorHost& host, std::size_t segment);

// Asks the job `job_id` to stop; the job decides when. An id no job has changes nothing.
void stop_follow_job(Editor& editor, EditorHost& host, std::uint64_t job_id);

}  // namespace editor::commands
