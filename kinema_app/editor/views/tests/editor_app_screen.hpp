#pragma once
// The editor window's app as the program starts it, on a real window of an X display: the
// program's icons, the shell's host over the editor, the preferences a test gives, the light
// appearance and the program's keys, with a private folder for the user's data and English as
// the system's language; the editor
// under the application's host, its viewer drawing on the CPU.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "editor/controller/new_editor.hpp"
#include "editor_screen.hpp"
#include "event_driver.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/host.hpp"
#include "shell/preference_store.hpp"
#include "startup/key_bindings.hpp"
#include "test_app.hpp"
#include "ui/appearance.hpp"
#include "ui/theme_colors.hpp"

namespace editor::views::testing {

class EditorAppScreen : public ::testing::Test {
protected:
    // `preferences` is the store the app starts with; `folder_name` names the data folder.
    EditorAppScreen(std::shared_ptr<const ::shell::PreferenceStore> preferences, const char* folder_name)
        : folder(platform::PrivateFolder::create(folder_name).value()) {
        use_stand_in_icons(app);
        ::shell::install_host(app, std::make_shared<controller::EditorShellHost>());
        app.set_global(::shell::PreferencesGlobal{std::move(preferences)});
        ui::install_theme_colors(app);  // as the program does
        ui::apply_theme_mode(false, app);
        app.bind_keys(startup::bind_keys());
    }

    // What the screen shows once `w` has drawn all that is due.
    std::optional<gui::BgraImage> settled(gui::Window& w) { return settled_screen(app, editor, w); }

    // Scrolls `w` by the wheel while the element `id` does not lie whole in it, each time by
    // what brings it 16 pixels inside (300 at most), clicks its middle and moves the pointer
    // off to the window's far corner.
    void click(gui::Window& w, std::string_view id) {
        using namespace std::chrono_literals;
        for (int i = 0; i < 40; ++i) {
            const gui::ElementRecord* found = w.find(id);
            ASSERT_NE(found, nullptr) << "no element " << id;
            const float height = w.viewport_size().height;
            if (found->bounds.top() >= 0 && found->bounds.bottom() <= height) break;
            const float below = found->bounds.bottom() - (height - 16);
            const float above = 16 - found->bounds.top();
            const gui::Point middle{w.viewport_size().width / 2, height / 2};
            gui::testing::scroll(w, middle, {0, below > 0 ? -std::min(below, 300.0f) : std::min(above, 300.0f)});
            ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
        }
        gui::testing::click(w, w.find(id)->bounds.center());
        // The pointer leaves, so no picture depends on how far a hover look has got.
        gui::testing::mouse_move(w, {w.viewport_size().width - 1, w.viewport_size().height - 1});
        ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
    }

    // The app's record comes first: the editor below asks for it. The data folder and the
    // system's languages (which "Same as system" follows) are set before the app reads them.
    const ::shell::AppInfo& info = ::shell::testing::test_app();
    platform::PrivateFolder folder;
    platform::testing::ScopedEnv data_home{"XDG_DATA_HOME", folder.path().c_str()};
    platform::testing::ScopedEnv languages{"LANGUAGE", "en"};
    platform::testing::ScopedEnv locale{"LC_ALL", "C.UTF-8"};
    gui::App app{gui::make_platform()};
    controller::EditorEntity editor = app.new_entity<Editor>([this](gui::Context<Editor>& cx) {
        controller::NewEditor setup;
        setup.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
        return controller::make_editor(cx, std::move(setup));
    });
    canvas::surface::CanvasHandle canvas = attach_cpu_canvas(app, editor);
};

}  // namespace editor::views::testing
