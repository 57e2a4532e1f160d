/*
 * Works out which preview frames are still to be drawn and hands them to a worker. render_plan
 * lists keys near the shown frame that the cache lacks, and post_render_plan compares that list
 * with the one it posted last. Only a different list replaces the worker's pending requests, so
 * repeated calls with nothing new cost no post.
 */
#include <utility>

#include "document/history/edit_history.hpp"
#include "document/sessions/document_folder.hpp"
#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/prefetch.hpp"
#include "tick_steps.hpp"

namespace editor::commands {

std::vector<document::PreviewFrameKey> render_plan(const Editor& editor, const EditorHost& host) {
    const std::optional<document::PreviewFrameKey> shown = viewer_key(editor, host);
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!shown || !comp) return {};
    const std::uint64_t comp_end = document::frame_at_time(editor.documents, comp->duration);
    const auto [first, last] = document::work_area_frames(editor.documents);
    // The last argument is the composition's final frame: a comp_end of 100 gives 99. The numbers
    // are unsigned, so 0 is handled apart, as 0 - 1 would wrap to a huge frame number.
    const std::vector<std::uint64_t> candidates =
        prefetch_candidates(shown->frame, first, last, comp_end == 0 ? 0 : comp_end - 1);
    std::vector<document::PreviewFrameKey> plan;
    plan.reserve(candidates.size());
    for (const std::uint64_t frame : candidates) {
        // Starting from the shown key keeps its session, revision, composition and quality, so the
        // planned keys differ from it in the frame alone.
        document::PreviewFrameKey key = *shown;
        key.frame = frame;
        if (!editor.preview_cache.map.contains(key)) plan.push_back(std::move(key));
    }
    return plan;
}

namespace {

// Hands the requests to the render thread, starting it first when none runs.
void post_to_worker(Editor& editor, EditorHost& host, std::vector<render::RenderRequest> requests) {
    // The worker is created on the first post and kept in the editor for later ones.
    if (!editor.preview_renderer) editor.preview_renderer = host.start_preview_worker();
    if (editor.preview_renderer) editor.preview_renderer->replace_pending(std::move(requests));
}

}  // namespace

void post_render_plan(Editor& editor, EditorHost& host) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) {
        // Pending work is cancelled once when the session goes away. The list cleared below makes
        // the following calls return here.
        if (editor.preview_requested.empty()) return;
        editor.preview_requested.clear();
        if (editor.preview_renderer) editor.preview_renderer->replace_pending({});
        return;
    }
    // Results of other revisions never enter the cache, so it needs trimming only on a change.
    const std::pair revision{session->session_number, session->content_revision};
    if (editor.preview_revision != revision) {
        document::frame_cache_keep_revision(editor.preview_cache, revision.first, revision.second);
        editor.preview_revision = revision;
    }
    std::vector<document::PreviewFrameKey> plan = render_plan(editor, host);
    // Equality covers order as well as content, so the same frames in a new order are posted
    // again.
    if (plan == editor.preview_requested) return;

    const std::optional<std::filesystem::path> folder = document::document_folder(session->path);
    // The first frame of a viewer that shows nothing yet is drawn the quick way.
    bool first_of_nothing = !kinema_app::editor::gpu_view::viewer_frame_snapshot(*editor.viewer_frame);
    std::vector<render::RenderRequest> requests;
    requests.reserve(plan.size());
    for (const document::PreviewFrameKey& key : plan) {
        // exchange passes the flag to the first request and clears it, so a plan of three frames
        // gets force_cpu true, false, false.
        requests.push_back({.region = editor.region,
                            .folder = folder,
                            .project = document::current_state(*session),
                            .session = key.session,
                            .revision = key.content_revision,
                            .composition = key.composition,
                            .frame = key.frame,
                            .quality = key.quality,
                            .force_cpu = std::exchange(first_of_nothing, false)});
    }
    // Recorded as the posted plan, which the comparison above uses on the next call.
    editor.preview_requested = std::move(plan);
    post_to_worker(editor, host, std::move(requests));
}

}  // namespace editor::commands
