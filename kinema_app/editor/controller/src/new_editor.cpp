#include "editor/controller/new_editor.hpp"

#include <algorithm>
#include <utility>

#include "editor/commands/editor_tick.hpp"
#include "editor/controller/frame_pump.hpp"

namespace editor::controller {

namespace {

constexpr std::uint32_t kMinPreviewMb = 256;
constexpr std::uint32_t kMaxPreviewMb = 32768;
constexpr std::uint64_t kMebibyte = 1024 * 1024;

}  // namespace

std::uint64_t preview_budget_bytes(std::uint32_t preview_mb) {
    return std::clamp(preview_mb, kMinPreviewMb, kMaxPreviewMb) * kMebibyte;
}

Editor make_editor(gui::Context<Editor>& cx, NewEditor setup) {
    Editor editor;
    editor.host = std::move(setup.host);
    editor.documents.recent_files = std::move(setup.recent);
    editor.preview_cache.budget = preview_budget_bytes(setup.preview_mb);
    editor.views = std::move(setup.views);
    if (!editor.host) return editor;
    // The host lives on the heap, so the queue's reference to it survives moves of the editor.
    editor.export_queue = std::make_unique<document::ExportJobs>(*editor.host, std::move(setup.export_routine),
                                                                  editor.host->job_thread_starter());
    editor.tasks.push_back(run_frame_pump(cx.app(), cx.weak_entity(), commands::editor_tick));
    return editor;
}

}  // namespace editor::controller
