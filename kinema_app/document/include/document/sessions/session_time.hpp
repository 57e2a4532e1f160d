#pragma once
// Playback and the time questions about the current document's composition in view:
// frames of times, the playhead and the work area. Main thread only.

#include <cstdint>
#include <utility>

#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"

namespace document {

// Frames a second of the composition in view: 30 without one; at least 1, and 1 when its
// rate has a denominator of 0.
double frame_rate(const Documents& documents);

// Stops playback; when it was running the viewer is told and the views redraw.
void stop_playback(Documents& documents, DocumentHost& host);

// Moves the playhead to the frame boundary at or before `seconds`, never before 0 nor
// past the start of the last frame; running playback continues from there.
void set_playhead(Documents& documents, DocumentHost& host, double seconds);

// The frame at `seconds` at `fps` frames a second, with a tolerance of 1e-6 frames; 0 for
// negative or NaN times and for no frames, saturated above.
std::uint64_t frame_at(double fps, double seconds);

// The frame at `seconds` in the composition in view (30 frames a second without one; a
// rate below one frame a second, or with a denominator of 0, counts as 1), as `frame_at`.
std::uint64_t frame_at_time(const Documents& documents, double seconds);

// The first and last frame of the work area (the whole composition without one); the
// last is never before the first. (0, 0) without a composition in view.
std::pair<std::uint64_t, std::uint64_t> work_area_frames(const Documents& documents);

}  // namespace document
