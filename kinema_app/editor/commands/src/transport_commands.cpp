/*
 * Starts and stops playback and moves the playhead by frames or to either end of the composition.
 * Playback is running while playback_started holds a time. The commands that move the playhead
 * stop playback first, and each command ends by notifying the host.
 */
#include "editor/commands/transport_commands.hpp"

#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"

namespace editor::commands {

void play_pause(Editor& editor, EditorHost& host) {
    document::Documents& documents = editor.documents;
    if (documents.playback_started) {
        document::stop_playback(documents, host);
        host.notify();
        return;
    }
    const document::DocumentSession* session = current_session(editor);
    if (!session) {
        host.notify();
        return;
    }
    const auto [first, last] = document::work_area_frames(documents);
    const std::uint64_t frame = document::frame_at_time(documents, session->playhead);
    // The last frame is exclusive. With a work area of 10 to 50, a playhead on frame 50 or 9
    // starts again from 10, while one on 49 plays on from there.
    if (frame >= last || frame < first) {
        document::set_playhead(documents, host,
                               static_cast<double>(first) / document::frame_rate(documents));
    }
    // Set after any jump to the start, so the clock runs from the playhead's final place.
    documents.playback_started = host.now();
    host.playback_began();
    document::advance_tour(documents, host, "play");
    host.notify();
}

void step_frames(Editor& editor, EditorHost& host, int frames) {
    document::Documents& documents = editor.documents;
    document::stop_playback(documents, host);
    const document::DocumentSession* session = current_session(editor);
    const double frame = static_cast<double>(document::frame_at_time(documents, session ? session->playhead : 0.0));
    // Stops at the beginning: five frames back from frame 3 gives -2, which becomes 0.
    const double target = frame + frames > 0 ? frame + frames : 0.0;
    document::set_playhead(documents, host, target / document::frame_rate(documents));
    host.notify();
}

void go_start(Editor& editor, EditorHost& host) {
    document::stop_playback(editor.documents, host);
    document::set_playhead(editor.documents, host, 0.0);
    host.notify();
}

void go_end(Editor& editor, EditorHost& host) {
    document::stop_playback(editor.documents, host);
    const model::Composition* comp = document::comp_in_view(editor.documents);
    // Goes to the composition's full duration, not the end of the work area; with no composition
    // in view it goes to 0.
    document::set_playhead(editor.documents, host, comp ? comp->duration : 0.0);
    host.notify();
}

void toggle_loop(Editor& editor, EditorHost& host) {
    editor.loop_playback = !editor.loop_playback;
    host.notify();
}

}  // namespace editor::commands
