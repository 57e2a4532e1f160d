#pragma once
// An editor with a recording host in a kit window, for opening the sheets over it: the
// window's body holds the keyboard focus the sheets take and give back, and the next
// cycle of the loop runs what OK deferred.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "component_fixture.hpp"
#include "document/history/document_session.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/controller/editor_entity.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "model/project.hpp"
#include "painted_text.hpp"
#include "ui/palette.hpp"

namespace editor::sheets::testing {

class SheetTest : public ui::testing::ComponentTest {
protected:
    SheetTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor->downgrade()) {
        gui_kit::init(app);
    }

    editor::testing::FakeEditorHost& host() {
        return static_cast<editor::testing::FakeEditorHost&>(*app.read(*editor).host);
    }
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    void open_document(const model::Project& project) {
        change([&](Editor& e, EditorHost& h) {
            document::add_document(
                e.documents, h, document::new_document_session(std::make_shared<const model::Project>(project)), 255);
        });
    }
    const Editor& read_editor() { return app.read(*editor); }
    const document::DocumentSession& session() { return *document::current_session(read_editor().documents); }
    const model::Project& project() { return document::current_project(session()); }
    const model::Composition& comp_in_view() { return *document::comp_in_view(read_editor().documents); }
    std::size_t steps() { return session().history.steps.size(); }
    std::string last_label() { return std::string(session().history.steps.back().label.text()); }

    // The editor's window: a kit root over a body that has the keyboard focus.
    gui::Window& show(gui::Size size = {900, 1100}) {
        body_focus = app.focus_handle();
        gui::Window& w = open(
            [this](gui::Window&, auto&) -> gui::AnyElement {
                return gui::div().id("body").size_full().track_focus(*body_focus);
            },
            size, gui_kit::kit_root);
        handle = w.handle();
        w.focus(*body_focus);
        settle(w);
        return w;
    }

    // The sheet's layer, if one is open.
    static const gui::ElementRecord* layer(gui::Window& w) { return w.find("dialog:0"); }
    // Whether a line of the last frame reads `text`.
    static bool painted(const gui::Window& w, std::string_view text) {
        for (const gui::Primitive& prim : w.rendered_scene().primitives()) {
            const auto* t = std::get_if<gui::TextPrimitive>(&prim);
            if (t && gui::testing::painted_text(*t) == text) return true;
        }
        return false;
    }
    // Runs the next cycles of the loop, then draws.
    static void next_cycle(gui::Window& w) {
        gui::testing::pump();
        settle(w);
    }
    void click_and_draw(gui::Window& w, std::string_view path) {
        click_on(w, path);
        settle(w);
    }

    std::optional<controller::EditorEntity> editor;
    controller::WeakEditor weak;
    std::optional<gui::FocusHandle> body_focus;
    gui::WindowHandle handle{};
};

}  // namespace editor::sheets::testing
