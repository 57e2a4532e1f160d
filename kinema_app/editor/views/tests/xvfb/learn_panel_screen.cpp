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
#include "editor/controller/window_start_screen.hpp"
#include "editor_app_screen.hpp"
#include "painted_text.hpp"
#include "shell/app_content.hpp"
#include "shell/data_folder.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "shell/main_window.hpp"
#include "shell/preference_store.hpp"
#include "shell/small_file.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
using shell::home::view::StartScreen;

// The articles kept as pictures besides the list.
const std::set<std::string> kKeptArticles = {"start", "shapes", "expressions"};

class LearnPanelScreen : public testing::EditorAppScreen {
protected:
    LearnPanelScreen()
        : EditorAppScreen(std::make_shared<::shell::testing::CountingStore>(::shell::ShellPrefs{.welcomed = true},
                                                                            std::make_shared<int>(0)),
                          "learn-panel-screen") {}

    const StartScreen& screen() { return app.read(*app.read(editor).views.start_screen); }

    // What `w` shows, saved as `name`; compared with its stored picture when it is `kept`.
    void expect_screen(gui::Window& w, const std::string& name, bool kept) {
        const std::optional<gui::BgraImage> shown = settled(w);
        if (!kept) return testing::expect_saved_screen(shown, name);
        testing::expect_golden_screen(shown, name);
    }

    std::vector<std::string> texts_in(gui::Window& w, std::string_view id) {
        const gui::ElementRecord* found = w.find(id);
        return found ? gui::testing::painted_texts_in(w, found->bounds) : std::vector<std::string>{};
    }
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
