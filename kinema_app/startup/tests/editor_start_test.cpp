// The editor in the main window: files named at launch, handed over by a later start and
// dropped on the window all open in the editor, in the order they came; AI Connect starts
// off and the View menu switches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/comp_builder.hpp"
#include "document/history/edit_history.hpp"
#include "document/package_reader.hpp"
#include "document/package_writer.hpp"
#include "editor/controller/editor_entity.hpp"
#include "event_driver.hpp"
#include "gui_fixture.hpp"
#include "model/project.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/ai/session.hpp"
#include "shell/app_info.hpp"
#include "shell/main_window.hpp"
#include "shell/preference_store.hpp"
#include "startup/app_record.hpp"
#include "startup/run_app.hpp"

namespace startup {
namespace {

namespace fs = std::filesystem;
using std::chrono_literals::operator""s;

class EditorStart : public ::testing::Test {
protected:
    EditorStart() { shell::set_app(kinema_app_info()); }

    fs::path write_project(const std::string& name) {
        model::Project p;
        p.main = document::add_composition(p, name, 64, 64, 25, 1, 2, model::Color{0, 0, 0, 1});
        auto contents = document::contents_to_save(model::LoadedProject{.project = p}, document::PackageContents{});
        EXPECT_TRUE(contents);
        const fs::path path = files.path() / (name + ".bkinema");
        EXPECT_TRUE(document::write_project(path, *contents, false));
        return path;
    }

    // The paths of the open documents, in tab order.
    std::vector<fs::path> open_paths() {
        std::vector<fs::path> paths;
        const auto editor = editor::controller::find_editor(app);
        if (!editor) return paths;
        for (const auto& session : app.read(*editor).documents.sessions)
            if (session.path) paths.push_back(*session.path);
        return paths;
    }

    // Runs the app without the GPU, `launched` given at start; the sender of later requests.
    auto run_with(const fs::path& launched) {
        SettingsFiles settings;
        settings.preferences.gpu = false;
        auto requests = OpenRequests::make(app);
        run_app(app, {settings, {launched.string()}, false, std::move(requests.second)});
        return std::move(requests.first);
    }

    bool opened(std::size_t count) {
        return app.run_until([&] { return open_paths().size() >= count; }, std::chrono::milliseconds(10s));
    }

    const platform::PrivateFolder data = platform::PrivateFolder::create("editor-start").value();
    const platform::PrivateFolder files = platform::PrivateFolder::create("editor-start-files").value();
    const platform::testing::ScopedEnv data_home{"XDG_DATA_HOME", data.path().c_str()};
    gui::App app{gui::testing::offscreen_platform()};
};

TEST_F(EditorStart, LaunchHandedOverAndDroppedFilesOpenInOrder) {
    const fs::path launched = write_project("Launched");
    const fs::path handed = write_project("Handed");
    const fs::path dropped = write_project("Dropped");
    auto sender = run_with(launched);
    ASSERT_TRUE(editor::controller::find_editor(app));
    ASSERT_TRUE(opened(1));

    sender.send({handed.string()});
    ASSERT_TRUE(opened(2));

    gui::Window* window = shell::find_main_window(app);
    ASSERT_NE(window, nullptr);
    window->draw_now();
    gui::testing::drop_files(*window, {200, 200}, {dropped.string()});
    ASSERT_TRUE(opened(3));
    EXPECT_EQ(open_paths(), (std::vector<fs::path>{launched, handed, dropped}));
}

TEST_F(EditorStart, TheEditorTakesItsKeysThroughTheMainWindow) {
    const fs::path launched = write_project("Launched");
    (void)run_with(launched);
    ASSERT_TRUE(opened(1));
    gui::Window* window = shell::find_main_window(app);
    ASSERT_NE(window, nullptr);
    window->draw_now();
    const auto editor = editor::controller::find_editor(app);
    ASSERT_TRUE(editor);
    gui::testing::key(*window, "y", gui::Modifiers{.control = true});  // a new solid
    const auto& session = app.read(*editor).documents.sessions.front();
    ASSERT_EQ(session.history.steps.size(), 2u);
    EXPECT_EQ(session.history.steps.back().label.text(), "New solid colour");
}

// The centre of the last menu entry shown with `label`; none when no open menu shows it.
std::optional<gui::Point> menu_entry(gui::Window& window, std::string_view label) {
    std::optional<gui::Point> found;
    for (const gui::ElementRecord& r : window.records()) {
        if (r.role == "menuitem" && r.label == label) found = r.bounds.center();
    }
    return found;
}

// Opens the title bar's menu and follows `labels` through its submenus with the mouse,
// clicking the last one. With a document open, the window is too narrow for a row of menus:
// one menu button lists them all. False when an entry is not shown.
bool choose_menu_entry(gui::Window& window, std::initializer_list<std::string_view> labels) {
    const gui::ElementRecord* button = window.find("app-menu");
    if (button == nullptr) return false;
    gui::testing::click(window, button->bounds.center());
    window.draw_now();
    std::size_t left = labels.size();
    for (const std::string_view label : labels) {
        const std::optional<gui::Point> at = menu_entry(window, label);
        if (!at) return false;
        if (--left == 0) gui::testing::click(window, *at);
        else gui::testing::mouse_move(window, *at);
        window.draw_now();
    }
    return true;
}

TEST_F(EditorStart, AiConnectStartsOffAndTheViewMenuTurnsItOnAndOff) {
    const fs::path launched = write_project("Launched");
    (void)run_with(launched);
    ASSERT_TRUE(opened(1));
    ASSERT_TRUE(shell::ai::has_session(app));
    EXPECT_FALSE(shell::ai::ai_connect_is_on(app));
    gui::Window* window = shell::find_main_window(app);
    ASSERT_NE(window, nullptr);
    window->draw_now();
    const fs::path socket = data.path() / "works.kinema.editor" / "ai" / "ai.sock";

    ASSERT_TRUE(choose_menu_entry(*window, {"View", "AI Connect", "Turn On for This Session"}));
    EXPECT_TRUE(shell::ai::ai_connect_is_on(app));
    EXPECT_TRUE(fs::exists(fs::symlink_status(socket)));
    // A change of the preferences builds the bar again, still showing AI Connect on.
    app.update_global<shell::PreferencesGlobal>([](shell::PreferencesGlobal&, gui::App&) {});

    ASSERT_TRUE(choose_menu_entry(*window, {"View", "AI Connect", "Turn Off AI Connect"}));
    EXPECT_FALSE(shell::ai::ai_connect_is_on(app));
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
    ASSERT_TRUE(choose_menu_entry(*window, {"View", "AI Connect", "Turn On for This Session"}));
}

}  // namespace
}  // namespace startup
