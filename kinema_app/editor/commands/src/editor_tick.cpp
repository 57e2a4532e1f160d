#include "editor/commands/editor_tick.hpp"

#include <utility>

#include "document/history/commit.hpp"
#include "document/sessions/autosave.hpp"
#include "tick_steps.hpp"

namespace editor::commands {

namespace {

document::PreviewFrameKey key_of(const render::RenderResult& result) {
    document::PreviewFrameKey key{.session = static_cast<std::uint32_t>(result.session),
                                  .content_revision = result.revision,
                                  .composition = result.composition,
                                  .frame = result.frame,
                                  .quality = result.quality};
    if (result.has_region)
        key.region = std::array{result.region_x, result.region_y, result.region_width, result.region_height};
    return key;
}

// Pixels for every one of the result's width x height BGRA samples.
bool is_whole_frame(const render::RenderResult& result) {
    if (!result.pixels || result.width == 0 || result.height == 0) return false;
    return result.pixels->size() / 4 / result.width >= result.height;
}

// A gesture's undo step takes no more commits once its last one is 0.6 s old.
void end_old_gesture_runs(document::Documents& documents, document::EditClock::time_point now) {
    for (document::DocumentSession& session : documents.sessions) {
        std::optional<document::EditClock::time_point>& last = session.history.last_gesture;
        if (last && !document::within_gesture(*last, now)) last.reset();
    }
}

}  // namespace

void take_render_results(Editor& editor, EditorHost& host) {
    if (!editor.preview_renderer) return;
    std::vector<render::RenderResult> results = editor.preview_renderer->receive();
    if (results.empty()) return;
    const std::optional<document::PreviewFrameKey> shown = viewer_key(editor, host);
    const document::DocumentSession* session = document::current_session(editor.documents);
    for (render::RenderResult& result : results) {
        if (!result.preliminary) {
            editor.preview_on_gpu = result.drawn_on_gpu;
            editor.render_error = std::move(result.error);
        }
        const document::PreviewFrameKey key = key_of(result);
        // Pictures reach the viewer only through the cache, which holds the current revision
        // only: a late frame of an earlier one would push good frames out of a full cache.
        if (!result.preliminary && is_whole_frame(result) && session && key.session == session->session_number &&
            key.content_revision == session->content_revision)
            document::frame_cache_insert(editor.preview_cache, key, document::preview_frame(result));
        if (shown && key == *shown) {
            editor.layer_boxes = std::move(result.outlines);
            editor.layer_boxes_of = *current_view(editor);
            editor.expression_problems = std::move(result.failures);
        }
    }
    host.notify();
}

void editor_tick(Editor& editor, EditorHost& host, bool slow) {
    take_render_results(editor, host);
    step_playback(editor, host);
    // New results, playback or a playhead moved by hand may have made another cached frame
    // the viewer's.
    if (show_cached_viewer_frame(editor, host)) host.notify();
    post_render_plan(editor, host);
    if (!slow) return;
    end_old_gesture_runs(editor.documents, host.now());
    document::autosave_due_documents(editor.documents, host);
}

}  // namespace editor::commands
