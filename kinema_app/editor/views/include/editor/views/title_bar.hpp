#pragma once
// The editor window's title bar. It leads with the app's menus, one button per menu, or a
// single menu button when the window is narrower than the menus need (`compact_menus`); with
// a current document they are followed by Home, the document's title and save state, and
// Undo and Redo; it ends with the AI Connect chip while AI Connect listens, the running
// export's progress, the Simple/Advanced switch, Help and, with a document, Export. The
// progress, the switch and Help move into the bar's more menu ("{id}-menu") when the bar is
// too narrow; the chip and Export stay.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/window/window.hpp"
#include "ui/chrome/title_bar.hpp"

namespace editor::views {

// The narrowest windows that show one button per menu: the leading side gets half the bar,
// and with a document it also holds the document's title and the history buttons.
inline constexpr float kFullMenusWidth = 1180;
inline constexpr float kFullMenusWidthWithDocument = 1760;

bool compact_menus(float window_width, bool with_document);

ui::chrome::TitleBar editor_title_bar(const Editor& editor, const controller::WeakEditor& weak,
                                      const gui::Window& window, gui::App& app);

}  // namespace editor::views
