/*
 * Gives a text input that survives from frame to frame. The editor stores it under a slot, which
 * is a pointer to a member of its views, and the search panel builds a column around that input
 * and returns the typed text along with it.
 */
#include "editor/views/kept_input.hpp"

#include <utility>

#include "shell/home/search_field.hpp"
#include "ui/palette.hpp"

namespace editor::views {

gui::Entity<gui_kit::InputState> kept_input(const Editor& editor, const controller::WeakEditor& weak, InputSlot slot,
                                            gui::Window& window, gui::App& app) {
    if (const auto& kept = editor.views.*slot) return *kept;
    const gui::Entity<gui_kit::InputState> input = app.new_entity<gui_kit::InputState>(
        [&](gui::Context<gui_kit::InputState>& cx) { return gui_kit::InputState(window, cx); });
    // The editor arrives const, so the new input is stored through the weak handle. If the editor
    // is gone, the input is still returned but not kept.
    if (const std::optional<controller::EditorEntity> strong = weak.upgrade())
        app.update(*strong, [&](Editor& e, gui::Context<Editor>&) { e.views.*slot = input; });
    return input;
}

SearchPanel search_panel(const Editor& editor, const controller::WeakEditor& weak, InputSlot slot, std::string hint,
                         gui::Window& window, gui::App& app) {
    const gui::Entity<gui_kit::InputState> input = kept_input(editor, weak, slot, window, app);
    // Read before the column is built, because the search field needs to know whether it is empty;
    // it is moved out last.
    std::string query = app.read(input).text();
    gui::Div column = gui::div()
                          .flex()
                          .flex_col()
                          .pt(12)
                          .pb(12)
                          .px(16)
                          .gap(10)
                          .text_color(ui::current_palette(app).text)
                          .child(shell::home::search_field(window, input, std::move(hint), query.empty(),
                                                           gui::AnyElement(gui::div()), app));
    return {std::move(column), std::move(query)};
}

}  // namespace editor::views
