/*
 * Assembles an editor from the parts in its set-up, moving each part into place. The host goes in
 * first, because the export queue is built on it and the frame pump is started only when there is
 * one.
 */
#include "editor/controller/new_editor.hpp"

#include <utility>

#include "document/preview_frame_cache.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/controller/editor_window_hooks.hpp"
#include "editor/controller/frame_pump.hpp"

namespace editor::controller {

Editor make_editor(gui::Context<Editor>& cx, NewEditor setup) {
    Editor editor;
    editor.host = std::move(setup.host);
    editor.documents.recent_files = std::move(setup.recent);
    editor.preview_cache.budget = document::preview_budget(setup.preview_mb);
    editor.views.canvas_focus = cx.app().focus_handle();
    observe_preferences(editor, cx);
    // Without a host the editor comes back with its preferences observed but with no export queue
    // and no frame pump.
    if (!editor.host) return editor;
    // The host lives on the heap, so the queue's reference to it survives moves of the editor.
    editor.export_queue = std::make_unique<document::ExportJobs>(*editor.host, std::move(setup.export_routine),
                                                                 editor.host->job_thread_starter());
    editor.tasks.push_back(run_frame_pump(cx.app(), cx.weak_entity(), commands::editor_tick));
    return editor;
}

}  // namespace editor::controller
