#pragma once
// The editor as an object of the app: the application-wide weak handle to it, and the
// update glue through which everything outside its own updates reaches it. Main thread only.

#include <optional>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "gui/app/app.hpp"
#include "gui/app/entity.hpp"

namespace editor::controller {

using EditorEntity = gui::Entity<Editor>;
using WeakEditor = gui::WeakEntity<Editor>;

// The application's editor, held weakly: set once when the main window is built. The
// window's root view holds the only strong handle.
struct EditorHandle {
    WeakEditor editor;
};

// The editor through `EditorHandle`, or none when it was never made or is gone.
std::optional<EditorEntity> find_editor(gui::App& app);

// Runs `step` with the editor and its host inside one update of the editor. Nothing when
// the editor is gone or has no host; answers whether the step ran.
bool update_editor(gui::App& app, const WeakEditor& editor, const EditorStep& step);

}  // namespace editor::controller
