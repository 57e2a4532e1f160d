#include "editor/views/kept_input.hpp"

namespace editor::views {

gui::Entity<gui_kit::InputState> kept_input(const Editor& editor, const controller::WeakEditor& weak, InputSlot slot,
                                            gui::Window& window, gui::App& app) {
    if (const auto& kept = editor.views.*slot) return *kept;
    const gui::Entity<gui_kit::InputState> input = app.new_entity<gui_kit::InputState>(
        [&](gui::Context<gui_kit::InputState>& cx) { return gui_kit::InputState(window, cx); });
    if (const std::optional<controller::EditorEntity> strong = weak.upgrade())
        app.update(*strong, [&](Editor& e, gui::Context<Editor>&) { e.views.*slot = input; });
    return input;
}

}  // namespace editor::views
