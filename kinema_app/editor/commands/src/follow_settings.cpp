/*
 * Keeps the follow set-up the user edits and says how many points each mode follows. Edits of the
 * square or the mode change nothing while nothing is marked.
 */
#include "editor/commands/follow_settings.hpp"

#include <memory>

namespace editor::commands {

namespace {

// The set-up when something is marked, else null.
TrackerSetup* marked(Editor& editor) {
    return editor.tracker && editor.tracker->mode != 255 ? &*editor.tracker : nullptr;
}

}  // namespace

std::size_t followed_point_count(const TrackerSetup& setup) {
    switch (setup.mode) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 4;
        // Other modes, 255 among them, follow no points, and start_follow_job then starts nothing.
        default: return 0;
    }
}

void set_follow_area(Editor& editor, EditorHost& host, FollowAreaField field, double value) {
    if (TrackerSetup* setup = marked(editor)) {
        switch (field) {
            case FollowAreaField::X: setup->points[0].x = value; break;
            case FollowAreaField::Y: setup->points[0].y = value; break;
            case FollowAreaField::Size: setup->size = value; break;
        }
    }
    host.notify();
}

void choose_follow_mode(Editor& editor, EditorHost& host, std::size_t segment) {
    // A segment other than 1 or 2 gives mode 0.
    if (TrackerSetup* setup = marked(editor)) setup->mode = segment == 1 ? 1 : segment == 2 ? 2 : 0;
    host.notify();
}

void stop_follow_job(Editor& editor, EditorHost& host, std::uint64_t job_id) {
    // An ended job is no longer in the list, and the request is dropped. Otherwise `following`
    // stays set until the job's answer arrives.
    if (const std::shared_ptr<document::JobProgress> job = editor.jobs->find(job_id)) job->request_cancel();
    host.notify();
}

}  // namespace editor::commands
