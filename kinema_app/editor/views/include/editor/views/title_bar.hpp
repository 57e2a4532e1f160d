#pragma once
// The editor window's title bar. With a current document it leads with Home, the document's
// title and save state, and Undo and Redo; it ends with the running export's progress, the
// Simple/Advanced switch, Help and, with a document, Export. The progress, the switch and
// Help move into the bar's more menu ("{id}-menu") when the bar is too narrow; Export stays.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "ui/chrome/title_bar.hpp"

namespace editor::views {

ui::chrome::TitleBar editor_title_bar(const Editor& editor, const controller::WeakEditor& weak, gui::App& app);

}  // namespace editor::views
