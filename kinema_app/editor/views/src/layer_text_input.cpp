/*
 * Makes a text input for a layer and tells typed changes apart from its own fills. The input
 * shares two values with its change listener: the text last filled or typed, and the basis the
 * input stands for. A refill replaces both in place, so the listener made at the start goes on
 * with the new ones. The returned struct owns them and the listener holds them weakly, so typing
 * counts only while the struct is kept.
 */
#include "layer_text_input.hpp"

#include <memory>
#include <utility>

#include "editor/commands/text_from_input.hpp"
#include "gui-kit/text_input.hpp"

namespace editor::views {

TypedTextInput layer_text_input(const commands::LayerControl& control, TextBasis basis, bool multi_line,
                                const controller::WeakEditor& weak, gui::Window& window, gui::App& app) {
    gui::Entity<gui_kit::InputState> input =
        app.new_entity<gui_kit::InputState>([&](gui::Context<gui_kit::InputState>& cx) {
            gui_kit::InputState state(window, cx);
            state.multi_line(multi_line);
            state.set_text(basis.text, cx);
            return state;
        });
    // Read back from the input and not taken from `basis.text`, since the two can differ: "a", a
    // line break and "b" become "a b" on a single line.
    auto filled = std::make_shared<std::string>(app.read(input).text());
    auto shared_basis = std::make_shared<TextBasis>(std::move(basis));
    // Filling the input reports a change too (a single line makes line breaks spaces): only
    // what differs from the text last filled or set was typed.
    gui::Subscription changes = app.subscribe<gui_kit::InputEvent>(
        input, [input, control, weak, echo = std::weak_ptr<std::string>(filled),
                stands_for = std::weak_ptr<TextBasis>(shared_basis)](const gui_kit::InputEvent& event, gui::App& a) {
            if (event.kind != gui_kit::InputEvent::Kind::Change) return;
            const std::string now = a.read(input).text();
            const std::shared_ptr<std::string> last = echo.lock();
            const std::shared_ptr<TextBasis> standing = stands_for.lock();
            if (!last || !standing || now == *last) return;
            *last = now;
            controller::update_editor(a, weak, [&](Editor& e, EditorHost& host) {
                commands::set_text_from_input(e, host, control, now, *standing);
            });
        });
    return TypedTextInput{std::move(input), std::move(filled), std::move(shared_basis), std::move(changes)};
}

void refill_layer_text_input(const TypedTextInput& input, TextBasis basis, gui::App& app) {
    *input.basis = std::move(basis);
    // The listener compares against `filled`, so it must hold the new text when the change
    // arrives, or the fill would pass for typing. Text that is already equal is not set again.
    app.update(input.input, [&](gui_kit::InputState& state, gui::Context<gui_kit::InputState>& cx) {
        if (state.text() != input.basis->text) state.set_text(input.basis->text, cx);
        *input.filled = state.text();
    });
}

}  // namespace editor::views
