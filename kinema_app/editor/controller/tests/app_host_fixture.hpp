#pragma once
// A real app on the headless platform with scripted file panels, and an editor entity
// whose host is the app's own, with a window that the test may open and close.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/sessions/session_list.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "scripted_panels.hpp"
#include "shell/toasts.hpp"
#include "test_app.hpp"

namespace editor::controller::testing {

// A folder of the test's own, removed with what it holds when the test ends.
inline platform::PrivateFolder test_folder() { return platform::PrivateFolder::create("kinema-controller").value(); }

struct Panels {
    std::shared_ptr<gui::testing::PanelScript> panels = std::make_shared<gui::testing::PanelScript>();
};

struct Toast {
    std::string text;
    bool sticky = false;
    bool operator==(const Toast&) const = default;
};

class AppHostTest : public Panels, public gui::testing::GuiTest {
protected:
    AppHostTest() : GuiTest(gui::testing::scripted_platform(panels)) {
        ::shell::testing::test_app();
        editor.emplace(app.new_entity<Editor>([this](gui::Context<Editor>& cx) {
            Editor e;
            e.host = std::make_unique<AppEditorHost>(app, cx.weak_entity());
            return e;
        }));
        weak = editor->downgrade();
        app.set_global(shell::Toasts{[this](gui::App&, std::string text, bool sticky) {
            toasts.push_back({std::move(text), sticky});
        }});
    }

    AppEditorHost& host() { return static_cast<AppEditorHost&>(*editor->value().host); }

    // Opens the editor's window showing `root` (nothing unless given) and tells the editor.
    gui::WindowHandle open_editor_window(std::function<gui::AnyElement()> root = [] { return gui::div(); }) {
        const gui::WindowHandle handle =
            open([root = std::move(root)](gui::Window&, gui::Context<gui::testing::Sketch>&) {
                return root();
            }).handle();
        editor->value().views.window = handle;
        return handle;
    }

    // Opens `project` as the current document.
    void open_document(model::Project project) {
        run([&](Editor& e, EditorHost& h) {
            document::add_document(
                e.documents, h,
                document::new_document_session(std::make_shared<const model::Project>(std::move(project))), 255);
        });
    }

    // Runs `step` inside an update of the editor now.
    void run(const EditorStep& step) { ASSERT_TRUE(update_editor(app, weak, step)); }

    bool wait_until(const std::function<bool()>& done) { return app.run_until(done, std::chrono::seconds(10)); }
    // Lets the loop run its pending turns.
    void settle() {
        app.run_until([] { return false; }, std::chrono::milliseconds(50));
    }

    std::vector<Toast> toasts;
    std::optional<EditorEntity> editor;
    WeakEditor weak;
};

}  // namespace editor::controller::testing
