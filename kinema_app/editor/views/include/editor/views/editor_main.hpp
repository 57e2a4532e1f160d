#pragma once
// The editor window's body under its title bar, built anew each frame while a document is
// current: the document tabs, the main row (left panel, the centre column with the tools, the
// viewer and the transport, the right panel), the timeline section, and the open menus over
// everything.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

gui::AnyElement render_editor_main(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                                   gui::App& app);

}  // namespace editor::views
