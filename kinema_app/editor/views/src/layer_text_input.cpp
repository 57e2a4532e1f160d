#include "layer_text_input.hpp"

#include <memory>
#include <utility>

#include "editor/commands/text_from_input.hpp"
#include "gui-kit/text_input.hpp"

namespace editor::views {

TypedTextInput layer_text_input(const commands::LayerControl& control, const std::string& text, bool multi_line,
                                TypedText typed, const controller::WeakEditor& weak, gui::Window& window,
                                gui::App& app) {
    gui::Entity<gui_kit::InputState> input =
        app.new_entity<gui_kit::InputState>([&](gui::Context<gui_kit::InputState>& cx) {
            gui_kit::InputState state(window, cx);
            state.multi_line(multi_line);
            state.set_text(text, cx);
            return state;
        });
    auto filled = std::make_shared<std::string>(app.read(input).text());
    // Filling the input reports a change too (a single line makes line breaks spaces): only
    // what differs from the text last filled or set was typed.
    gui::Subscription changes = app.subscribe<gui_kit::InputEvent>(
        input, [input, control, weak, typed = std::move(typed), echo = std::weak_ptr<std::string>(filled)](
                   const gui_kit::InputEvent& event, gui::App& a) {
            if (event.kind != gui_kit::InputEvent::Kind::Change) return;
            const std::string now = a.read(input).text();
            if (const std::shared_ptr<std::string> last = echo.lock()) {
                if (now == *last) return;
                *last = now;
            }
            controller::update_editor(a, weak, [&](Editor& e, EditorHost& host) {
                commands::set_text_from_input(e, host, control, now);
                if (typed) typed(e, now);
            });
        });
    return TypedTextInput{std::move(input), std::move(filled), std::move(changes)};
}

void refill_layer_text_input(const TypedTextInput& input, const std::string& text, gui::App& app) {
    app.update(input.input, [&](gui_kit::InputState& state, gui::Context<gui_kit::InputState>& cx) {
        if (state.text() != text) state.set_text(text, cx);
        *input.filled = state.text();
    });
}

}  // namespace editor::views
