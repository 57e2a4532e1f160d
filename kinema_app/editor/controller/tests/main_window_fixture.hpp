#pragma once
// An open main window whose editor, with a recording host, is the app's editor: what the
// steps deferred from outside the editor's updates find when they run.

#include <functional>
#include <optional>

#include "editor/controller/editor_entity.hpp"
#include "fake_host_editor.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/main_window.hpp"

namespace editor::controller::testing {

class MainWindowTest : public gui::testing::GuiTest {
protected:
    void SetUp() override {
        window = &open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::div().size_full(); });
        app.set_global(shell::MainWindow{window->handle()});
        editor.emplace(make_fake_host_editor(app));
        app.set_global(EditorHandle{editor->downgrade()});
    }

    // Runs `ask` inside an update, as a click does, so that the steps it asks for are deferred.
    void from_an_update(const std::function<void()>& ask) {
        app.update(*view, [&](gui::testing::Sketch&, gui::Context<gui::testing::Sketch>&) { ask(); });
    }

    gui::Window* window = nullptr;
    std::optional<EditorEntity> editor;
};

}  // namespace editor::controller::testing
