#pragma once
// An editor entity with a recording host, optionally with one open document, for the tests of
// the window's listeners and menus.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "fake_host_editor.hpp"
#include "gui_fixture.hpp"

namespace editor::controller::testing {

class EditorWindowTest : public gui::testing::GuiTest {
protected:
    EditorWindowTest() : editor(make_fake_host_editor(app)), weak(editor->downgrade()) {}

    // Opens `project` as the current document.
    void open_document(model::Project project) {
        update_editor(app, weak, [&](Editor& e, EditorHost& host) {
            document::add_document(
                e.documents, host,
                document::new_document_session(std::make_shared<const model::Project>(std::move(project))), 255);
        });
    }
    const Editor& state() { return app.read(*editor); }
    // Changes the editor outside any listener.
    void change(const std::function<void(Editor&)>& f) {
        update_editor(app, weak, [&](Editor& e, EditorHost&) { f(e); });
    }
    gui::Point centre(gui::Window& w, std::string_view path) { return bounds_of(w, path).center(); }

    std::optional<EditorEntity> editor;
    WeakEditor weak;
};

}  // namespace editor::controller::testing
