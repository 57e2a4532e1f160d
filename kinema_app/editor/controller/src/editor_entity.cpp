/*
 * Finds the app's editor through its global weak handle and runs steps on it.
 */
#include "editor/controller/editor_entity.hpp"

namespace editor::controller {

std::optional<EditorEntity> find_editor(gui::App& app) {
    const EditorHandle* handle = app.try_global<EditorHandle>();
    if (!handle) return std::nullopt;
    return handle->editor.upgrade();
}

// Returns true only if the step ran; a missing editor and an editor without a host both give
// false.
bool update_editor(gui::App& app, const WeakEditor& editor, const EditorStep& step) {
    const std::optional<EditorEntity> strong = editor.upgrade();
    if (!strong) return false;
    return app.update(*strong, [&](Editor& e, gui::Context<Editor>&) {
        if (!e.host) return false;
        step(e, *e.host);
        return true;
    });
}

}  // namespace editor::controller
