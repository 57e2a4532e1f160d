#pragma once
// Where the editor's sheet actions meet the sheets: the openers a window hands its host.

#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"

namespace editor::sheets {

// Sets the host's render, wiggler and composition sheet openers: each opens its sheet over
// `window` once the editor's current update has ended, and nothing when the window or the
// editor is gone by then.
void install_sheet_openers(controller::AppEditorHost& host, gui::App& app, gui::WindowHandle window,
                           controller::WeakEditor editor);

}  // namespace editor::sheets
