/*
 * Registers one handler per pointer event type, each wrapping a plain command function in an
 * editor update.
 */
#include "pointer_listeners.hpp"

namespace editor::paint {

namespace {

template <class E>
void listen(gui::Window& window, const controller::WeakEditor& editor,
            void (*command)(Editor&, EditorHost&, const E&)) {
    // The closure copies the weak handle and the function pointer, so it can outlive this call
    // without keeping the editor alive.
    window.on_mouse_event<E>([editor, command](const E& e, gui::DispatchPhase phase, gui::Window&, gui::App& app) {
        if (phase != gui::DispatchPhase::Bubble) return;
        controller::update_editor(app, editor, [&](Editor& ed, EditorHost& host) { command(ed, host, e); });
    });
}

}  // namespace

void listen_to_pointer(gui::Window& window, const controller::WeakEditor& editor, PointerMove move,
                       PointerRelease release) {
    listen(window, editor, move);
    listen(window, editor, release);
}

}  // namespace editor::paint
