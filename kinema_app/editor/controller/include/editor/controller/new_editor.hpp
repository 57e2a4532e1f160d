#pragma once
// Making the application's editor: every field at its starting value, the preview budget
// from the preferences (and from each later change of them), the export queue on the
// editor's host, and the frame pump that lives as long as the editor.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "document/jobs/export_jobs.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/app/entity.hpp"
#include "startup/preferences/preferences.hpp"

namespace editor::controller {

// What the start-up hands the new editor.
struct NewEditor {
    std::vector<std::filesystem::path> recent;  // newest first, as the start-up read them
    std::uint32_t preview_mb = startup::Preferences{}.preview_mb;  // the preview store's budget preference
    std::unique_ptr<EditorHost> host;  // the window side; the editor keeps it
    document::ExportRoutine export_routine;  // how the export queue draws and writes a job
};

// The editor, built inside the context of its own entity so that its frame pump holds a
// weak handle of it. Without a host the editor has no export queue and no pump.
Editor make_editor(gui::Context<Editor>& cx, NewEditor setup);

}  // namespace editor::controller
