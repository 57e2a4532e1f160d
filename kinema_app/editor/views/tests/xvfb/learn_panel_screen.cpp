// The learn panel on the start screen's Learn page of the editor window, on a real window of
// an X display, driven by real pointer events: the Learn page chosen in the rail, then each
// of the editor's guides opened from its card or row in turn, its article checked and left
// by the back control. Every article's screen is saved for people to look at; the list and
// three articles are compared with their stored pictures within two 8-bit levels per
// channel (KINEMA_UPDATE_GOLDENS=1 writes them anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "counting_store.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "editor/controller/new_editor.hpp"
#include "editor/controller/window_start_screen.hpp"
#include "editor_screen.hpp"
#include "event_driver.hpp"
#include "painted_text.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/app_content.hpp"
#include "shell/data_folder.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "shell/main_window.hpp"
#include "shell/preference_store.hpp"
#include "shell/small_file.hpp"
#include "startup/key_bindings.hpp"
#include "test_app.hpp"
#include "ui/appearance.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
namespace drive = gui::testing;
using shell::home::view::StartScreen;

// The articles kept as pictures besides the list.
const std::set<std::string> kKeptArticles = {"start", "shapes", "expressions"};

class LearnPanelScreen : public ::testing::Test {
protected:
    LearnPanelScreen() {
        testing::use_stand_in_icons(app);
        ::shell::install_host(app, std::make_shared<controller::EditorShellHost>());
        ::shell::ShellPrefs prefs;
        prefs.welcomed = true;
        app.set_global(::shell::PreferencesGlobal{std::make_shared<::shell::testing::CountingStore>(prefs, saves)});
        ui::apply_theme_mode(false, app);
        app.bind_keys(startup::bind_keys());
    }

    const StartScreen& screen() { return app.read(*app.read(editor).views.start_screen); }

    void expect_screen(gui::Window& w, const std::string& name, bool golden) {
        std::optional<gui::BgraImage> shown;
        app.run_until(
            [&] {
                if (w.dirty()) return false;
                shown = w.grab_screen();
                return shown && gui::testing::differing_pixels(*shown, w.render_image()) == 0;
            },
            60s);
        ASSERT_TRUE(shown) << name << " never reached the screen";
        EXPECT_TRUE(gui::testing::save_png(*shown, testing::screenshot_folder() + "/" + name + ".png"));
        if (!golden) return;
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png",
                                                    gui::testing::rgba_of(*shown), 2);
    }

    // Scrolls the page by the wheel until the element `id` lies whole in the window, then
    // clicks its middle.
    void click(gui::Window& w, std::string_view id) {
        for (int i = 0; i < 40; ++i) {
            const gui::ElementRecord* found = w.find(id);
            ASSERT_NE(found, nullptr) << "no element " << id;
            const float below = found->bounds.bottom() - (w.viewport_size().height - 16);
            const float above = 16 - found->bounds.top();
            if (below <= 0 && above <= 0) break;
            drive::scroll(w, {800, 450}, {0, below > 0 ? -std::min(below, 300.0f) : std::min(above, 300.0f)});
            ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
        }
        drive::click(w, w.find(id)->bounds.center());
        ASSERT_TRUE(app.run_until([&] { return !w.dirty(); }, 10s));
    }

    std::vector<std::string> texts_in(gui::Window& w, std::string_view id) {
        const gui::ElementRecord* found = w.find(id);
        if (!found) return {};
        std::vector<std::string> texts;
        for (const gui::Primitive& p : w.rendered_scene().primitives())
            if (const auto* text = std::get_if<gui::TextPrimitive>(&p); text && found->bounds.contains(text->origin))
                texts.push_back(gui::testing::painted_text(*text));
        return texts;
    }

    // The app's record comes first: the editor below asks for it.
    const ::shell::AppInfo& info = ::shell::testing::test_app();
    platform::PrivateFolder folder = platform::PrivateFolder::create("learn-panel-screen").value();
    platform::testing::ScopedEnv data{"XDG_DATA_HOME", folder.path().c_str()};
    gui::App app{gui::make_platform()};
    std::shared_ptr<int> saves = std::make_shared<int>(0);
    controller::EditorEntity editor = app.new_entity<Editor>([this](gui::Context<Editor>& cx) {
        controller::NewEditor setup;
        setup.host = std::make_unique<controller::AppEditorHost>(app, cx.weak_entity());
        return controller::make_editor(cx, std::move(setup));
    });
    canvas::surface::CanvasHandle canvas = testing::attach_cpu_canvas(app, editor);
};

TEST_F(LearnPanelScreen, EveryGuideOpensFromTheListAndGoesBack) {
    gui::Window* const w = testing::open_editor_window<testing::WindowRoot>(app, editor, true);
    ASSERT_NE(w, nullptr);
    app.set_global(::shell::MainWindow{w->handle()});
    app.update(editor, [&](Editor& e, gui::Context<Editor>& cx) {
        controller::attach_start_screen(e, *w, cx, static_cast<controller::AppEditorHost&>(*e.host).parts());
    });
    app.refresh_windows();
    ASSERT_TRUE(app.run_until([&] { return !w->dirty(); }, 30s));

    click(*w, "nav-Learn");
    ASSERT_NE(w->find("learn-start-here"), nullptr);
    EXPECT_EQ(texts_in(*w, "learn-progress"), std::vector<std::string>{"0 of 4 read"});
    expect_screen(*w, "learn_list", true);

    const std::vector<shell::learn::Guide> guides = ::shell::host(app)->content()->guides();
    ASSERT_EQ(guides.size(), 12u);
    for (std::size_t i = 0; i < guides.size(); ++i) {
        const shell::learn::Guide& guide = guides[i];
        SCOPED_TRACE(guide.id);
        click(*w, "learn-" + guide.id);
        EXPECT_EQ(app.read(screen().learn_panel).current_guide, guide.id);
        EXPECT_EQ(texts_in(*w, "learn-title"), std::vector<std::string>{guide.title});
        EXPECT_EQ(texts_in(*w, "learn-position"),
                  std::vector<std::string>{"Guide " + std::to_string(i + 1) + " of 12"});
        // Every guide reads in a minute and has five steps.
        const std::vector<std::string> article = texts_in(*w, "learn-article");
        EXPECT_EQ(std::ranges::count(article, "1 min read"), 1);
        EXPECT_EQ(std::ranges::count(article, "5 steps"), 1);
        expect_screen(*w, "learn_" + guide.id, kKeptArticles.contains(guide.id));
        click(*w, "learn-back");
        EXPECT_FALSE(app.read(screen().learn_panel).current_guide.has_value());
        EXPECT_NE(w->find("learn-start-here"), nullptr);
    }
    EXPECT_EQ(texts_in(*w, "learn-progress"), std::vector<std::string>{"4 of 4 read"});
    const std::optional<std::string> learned = ::shell::read_small_file(*::shell::data_dir() / "learned.json");
    ASSERT_TRUE(learned);
    EXPECT_TRUE(learned->starts_with("[\n  \"easing\",\n  \"effects\",\n  \"export\",\n")) << *learned;
}

}  // namespace
}  // namespace editor::views
