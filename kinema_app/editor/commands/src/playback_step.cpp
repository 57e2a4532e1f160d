/*
 * Moves playback on by at most one frame a call. The next frame is taken only when a frame's time
 * has passed and its picture is in the preview cache; then the playhead, the timeline scroll and
 * the reference time move together.
 */
#include <algorithm>
#include <chrono>

#include "document/sessions/session_time.hpp"
#include "editor/commands/editor_tick.hpp"
#include "tick_steps.hpp"

namespace editor::commands {

namespace {

constexpr double kFollowPast = 0.95;  // of the visible span
constexpr double kFollowTo = 0.1;

// The timeline scrolls to keep the playhead in sight.
void follow_playhead(document::DocumentSession& session) {
    // At a width of 1000 and a zoom of 100, 10 seconds are visible. From a start of 0, a playhead
    // at 9.6 is past 9.5 and the start moves to 8.6.
    const double visible = session.timeline_zoom > 0 ? session.timeline_width / session.timeline_zoom : 0.0;
    const double t = session.playhead;
    if (t < session.timeline_start || t > session.timeline_start + kFollowPast * visible)
        session.timeline_start = std::max(0.0, t - kFollowTo * visible);
}

}  // namespace

void step_playback(Editor& editor, EditorHost& host) {
    document::Documents& documents = editor.documents;
    if (!documents.playback_started) return;
    const double fps = document::frame_rate(documents);
    const document::EditClock::time_point now = host.now();
    const std::chrono::duration<double> elapsed = now - *documents.playback_started;
    if (elapsed.count() < 1.0 / fps) return;  // a clock that went back too

    document::DocumentSession* session = current_session(editor);
    std::optional<document::PreviewFrameKey> key = viewer_key(editor, host);
    if (!session || !key) return;
    const auto [first, last] = document::work_area_frames(documents);
    // `last` is itself played; only the step after it loops or stops.
    if (key->frame < last) {
        ++key->frame;
    } else if (editor.loop_playback) {
        key->frame = first;
    } else {
        document::stop_playback(documents, host);
        return;
    }
    // Playback never skips a frame: it waits until this one is drawn.
    if (!editor.preview_cache.map.contains(*key)) return;
    session->playhead = static_cast<double>(key->frame) / fps;
    follow_playhead(*session);
    // Holds the time of the latest frame shown, not of the start of playback, so a late frame
    // delays the rest instead of being made up for.
    documents.playback_started = now;
    host.notify();
}

}  // namespace editor::commands
