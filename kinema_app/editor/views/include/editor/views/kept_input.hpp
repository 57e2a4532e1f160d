#pragma once
// A text input that a panel makes the first time it shows and keeps on the editor, so
// that its text survives tabs and documents.

#include <optional>
#include <string>

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace editor::views {

// The input in the editor's views slot `slot`; made and stored there when it is empty.
using InputSlot = std::optional<gui::Entity<gui_kit::InputState>> EditorViews::*;
gui::Entity<gui_kit::InputState> kept_input(const Editor& editor, const controller::WeakEditor& weak, InputSlot slot,
                                            gui::Window& window, gui::App& app);

// A side panel's column (12 px above and below, 16 px at the sides, 10 px between rows)
// headed by the search field of the kept input in `slot` with the placeholder `hint`, and
// the text typed there.
struct SearchPanel {
    gui::Div column;
    std::string query;
};
SearchPanel search_panel(const Editor& editor, const controller::WeakEditor& weak, InputSlot slot, std::string hint,
                         gui::Window& window, gui::App& app);

}  // namespace editor::views
