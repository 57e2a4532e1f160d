// The start screen in the editor window on a real window of an X display, driven by real
// pointer and key events: a first start with its welcome sheet, then ten recent documents
// of which two are gone and one is saved again while shown, their thumbnails, the Templates
// and Samples pages, the search and the order of its hits, and a recent document opened
// from its tile. Each step's screen
// is saved for people to look at and compared with its stored picture within two 8-bit
// levels per channel (KINEMA_UPDATE_GOLDENS=1 writes them anew).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/content_files.hpp"
#include "counting_store.hpp"
#include "document/sessions/documents.hpp"
#include "document/sessions/session_time.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/controller/window_start_screen.hpp"
#include "editor_app_screen.hpp"
#include "event_driver.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/main_window.hpp"
#include "shell/preference_store.hpp"
#include "ui/appearance.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
namespace drive = gui::testing;
namespace fs = std::filesystem;
using shell::home::view::StartScreen;
using shell::home::view::ThumbnailEntry;

// The built-in samples' packages, each with the thumbnail it was drawn with.
constexpr const char* kSamples[] = {"countdown", "lower_third", "title", "logo", "social", "chart"};

void write_file(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A package of the sample `id` at `path`, last changed at midday on `day` of June 2020.
void write_sample(const fs::path& path, const char* id, unsigned day) {
    const std::optional<content::SampleFiles> files = content::sample_files(id);
    ASSERT_TRUE(files) << id;
    write_file(path, files->package);
    const std::chrono::sys_seconds when =
        std::chrono::sys_days{std::chrono::year{2020} / 6 / day} + std::chrono::hours{12};
    fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
}

class StartScreenScreen : public testing::EditorAppScreen {
protected:
    StartScreenScreen() : StartScreenScreen(std::make_shared<int>(0)) {}
    explicit StartScreenScreen(std::shared_ptr<int> counted)
        : EditorAppScreen(std::make_shared<::shell::testing::CountingStore>(::shell::ShellPrefs{}, counted),
                          "start-screen"),
          saves(std::move(counted)) {
        testing::show_menu_names(app);
    }

    // Ten recent documents, newest first: eight packages and, third and sixth, two that are gone.
    std::vector<fs::path> recent_documents() {
        std::vector<fs::path> paths;
        const fs::path films = folder.path() / "Films";
        fs::create_directory(films);
        unsigned day = 28;
        for (int i = 0; i < 10; ++i) {
            const fs::path path = films / ("Film " + std::to_string(i + 1) + ".bkinema");
            if (i != 2 && i != 5) write_sample(path, kSamples[i % 6], day--);
            paths.push_back(path);
        }
        return paths;
    }

    const StartScreen& screen() { return app.read(*app.read(editor).views.start_screen); }

    // Whether every listed document's thumbnail has finished loading.
    bool thumbnails_loaded() {
        const StartScreen& s = screen();
        if (s.thumbnails.size() < 8) return false;
        for (const auto& [path, entry] : s.thumbnails) {
            if (entry.state == ThumbnailEntry::State::Loading) return false;
        }
        return true;
    }

    // Whether the viewer of the current document, if there is one, shows the frame at its
    // playhead and every frame it prepares ahead is stored, so the picture no longer changes.
    bool frame_shown() {
        const Editor& e = app.read(editor);
        const document::DocumentSession* s = document::current_session(e.documents);
        if (!s) return true;
        if (e.fit_pending) return false;
        const std::uint64_t frame = document::frame_at_time(e.documents, s->playhead);
        const bool cached = std::any_of(e.preview_cache.map.begin(), e.preview_cache.map.end(), [&](const auto& entry) {
            return entry.first.session == s->session_number && entry.first.content_revision == s->content_revision &&
                   entry.first.frame == frame;
        });
        bool prepared = false;
        controller::update_editor(app, editor.downgrade(), [&](Editor& ed, EditorHost& host) {
            prepared = commands::render_plan(ed, host).empty();
        });
        return cached && prepared;
    }

    void expect_screen(gui::Window& w, const std::string& name) {
        testing::expect_golden_screen(testing::settled_screen(app, editor, w, [this] { return frame_shown(); }), name);
    }

    // Whether the search field holds `text` and the window has drawn it; the keys may still be
    // on their way in a slow build.
    bool typed(gui::Window& w, std::string_view text) {
        return app.run_until([&] { return app.read(screen().search_input).text() == text && !w.dirty(); }, 10s);
    }

    // The titles of the search's hits, in the order shown.
    std::vector<std::string> hit_titles(gui::Window& w) {
        std::vector<std::string> titles;
        for (int i = 0;; ++i) {
            const gui::ElementRecord* hit = w.find("hit-" + std::to_string(i));
            if (!hit) return titles;
            titles.push_back(hit->label);
        }
    }

    std::shared_ptr<int> saves;
};

TEST_F(StartScreenScreen, AFirstStartTenRecentFilesTheSearchAndOpeningOne) {
    gui::Window* const w = testing::open_editor_window<testing::WindowRoot>(app, editor, true);
    ASSERT_NE(w, nullptr);
    app.set_global(::shell::MainWindow{w->handle()});
    const std::vector<fs::path> recent = recent_documents();
    app.update(editor, [&](Editor& e, gui::Context<Editor>& cx) {
        e.documents.recent_files = recent;
        controller::attach_start_screen(e, *w, cx, static_cast<controller::AppEditorHost&>(*e.host).parts());
    });
    app.refresh_windows();

    // The first start: the welcome sheet over the start screen; Skip ends it for good.
    ASSERT_TRUE(app.run_until([&] { return thumbnails_loaded() && !w->dirty(); }, 30s));
    ASSERT_NE(w->find("welcome-sheet"), nullptr);
    expect_screen(*w, "start_first_start");
    click(*w, "welcome-skip");
    EXPECT_EQ(w->find("welcome-sheet"), nullptr);
    EXPECT_TRUE(::shell::current_shell_prefs(app).welcomed);
    EXPECT_EQ(*saves, 1);

    // Eight tiles: the two gone documents are left out, and two rows of four fit.
    for (int i = 0; i < 8; ++i) EXPECT_NE(w->find("recent-" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(w->find("recent-8"), nullptr);
    EXPECT_EQ(w->find("recent-all"), nullptr);
    // Scrolled down by the wheel to the recent documents.
    drive::scroll(*w, {800, 500}, {0, -800});
    ASSERT_TRUE(app.run_until([&] { return !w->dirty(); }, 10s));
    EXPECT_GT(screen().main_scroll->offset.y, 0);
    expect_screen(*w, "start_recent");
    ui::apply_theme_mode(true, app);
    app.refresh_windows();
    expect_screen(*w, "start_recent_dark");
    ui::apply_theme_mode(false, app);
    app.refresh_windows();

    // The newest document saved again as another sample: its tile shows the new thumbnail
    // once the statuses are asked for again, two seconds on.
    write_sample(recent[0], "chart", 29);
    const fs::file_time_type saved = fs::last_write_time(recent[0]);
    const auto seconds =
        std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(saved).time_since_epoch());
    ASSERT_TRUE(app.run_until(
        [&] {
            app.refresh_windows();
            const auto found = screen().thumbnails.find(shell::home::PathKey(recent[0]));
            return found != screen().thumbnails.end() && found->second.stamp &&
                   found->second.stamp->seconds == seconds.count() &&
                   found->second.state == ThumbnailEntry::State::Ready;
        },
        30s));
    expect_screen(*w, "start_recent_changed");

    // The other pages, chosen in the rail.
    click(*w, "nav-Templates");
    expect_screen(*w, "start_templates");
    click(*w, "nav-Samples");
    for (const char* id : kSamples) EXPECT_NE(w->find(std::string("sample-") + id), nullptr) << id;
    expect_screen(*w, "start_samples");

    // The About dialog over the window, closed again by Escape.
    w->dispatch_action(::shell::About{});
    ASSERT_TRUE(app.run_until([&] { return !w->dirty(); }, 10s));
    ASSERT_NE(w->find("about"), nullptr);
    expect_screen(*w, "about_dialog");
    drive::key(*w, "escape");
    ASSERT_TRUE(app.run_until([&] { return !w->dirty(); }, 10s));
    EXPECT_EQ(w->find("about"), nullptr);

    // The search, typed after Ctrl+K: each query's hits in the order shown. The files' folder
    // has a random name, so no query may be a word that name could hold.
    struct Query {
        const char* typed;
        std::vector<std::string> titles;
    };
    const Query queries[] = {
        {"logo", {"Animate a logo", "Logo animation"}},
        {"film 4.bkinema", {"Film 4.bkinema"}},
        {"vertical", {"Vertical (Reels, Shorts)"}},
        {"zz#", {}},
    };
    drive::key(*w, "k", {.control = true});
    ASSERT_TRUE(app.run_until([&] { return !w->dirty(); }, 10s));
    for (const Query& q : queries) {
        SCOPED_TRACE(q.typed);
        drive::key(*w, "escape");
        drive::type(*w, q.typed);
        ASSERT_TRUE(typed(*w, q.typed));
        EXPECT_EQ(hit_titles(*w), q.titles);
        EXPECT_EQ(w->find("search-none") != nullptr, q.titles.empty());
    }
    drive::key(*w, "escape");
    drive::type(*w, "logo");
    drive::mouse_move(*w, {1300, 820});
    ASSERT_TRUE(typed(*w, "logo"));
    expect_screen(*w, "start_search");
    drive::key(*w, "escape");
    ASSERT_TRUE(app.run_until([&] { return !w->dirty(); }, 10s));
    EXPECT_EQ(w->find("hit-0"), nullptr);

    // A click on the second tile opens that document in place of the start screen.
    click(*w, "recent-1");
    ASSERT_TRUE(app.run_until(
        [&] {
            const document::DocumentSession* open = document::current_session(app.read(editor).documents);
            return open && open->path == recent[1];
        },
        30s));
    EXPECT_EQ(w->find("start-screen"), nullptr);
    expect_screen(*w, "start_opened");
}

}  // namespace
}  // namespace editor::views
