#include "editor/controller/editor_content.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "document/package_contents.hpp"
#include "document/package_writer.hpp"
#include "document/sessions/session_view.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "main_window_fixture.hpp"
#include "platform/json.hpp"
#include "platform/private_folder.hpp"
#include "platform/ui_language.hpp"
#include "shell/main_window.hpp"
#include "shell/recent_files.hpp"

namespace editor::controller {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

class EditorContentTest : public testing::MainWindowTest {
protected:
    void TearDown() override { platform::set_current_ui_language(0); }

    void choose(const shell::StartAction& action) { (*action)(*window, app); }

    const Editor& state() { return app.read(*editor); }
    editor::testing::FakeEditorHost& host() {
        return dynamic_cast<editor::testing::FakeEditorHost&>(*app.read(*editor).host);
    }
    void set_recent(Paths paths) {
        app.update(*editor, [&](Editor& e, gui::Context<Editor>&) { e.documents.recent_files = std::move(paths); });
    }

    EditorContent content;
};

struct Card {
    const char* id;
    const char* title;
    const char* description;
    const char* keywords;
    const char* icon;
};

void expect_cards(const std::vector<shell::StartItem>& items, const std::vector<Card>& cards) {
    ASSERT_EQ(items.size(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i].id);
        EXPECT_EQ(items[i].id, cards[i].id);
        EXPECT_EQ(items[i].title, cards[i].title);
        EXPECT_EQ(items[i].description, cards[i].description);
        EXPECT_EQ(items[i].keywords, cards[i].keywords);
        EXPECT_EQ(items[i].icon, cards[i].icon);
        EXPECT_NE(items[i].action, nullptr);
    }
}

TEST_F(EditorContentTest, TasksAndSizesInTheirOrder) {
    expect_cards(content.tasks(),
                 {
                     {"logo", "Animate a logo", "A logo that draws itself on, with your name.",
                      "logo reveal brand sting", "icons/hexagon.svg"},
                     {"lower-third", "Make a lower third", "A name and job title that slide in at the bottom.",
                      "lower third name title bar caption", "icons/rectangle-horizontal.svg"},
                     {"video-title", "Animate a video title", "A title and subtitle that rise into place.",
                      "title opener headline text", "icons/type.svg"},
                     {"social", "Make a post that moves", "A tall post with shapes and a headline that pop.",
                      "instagram post story social reel", "icons/smartphone.svg"},
                     {"intro", "Make a text intro", "Big words that build up one by one.",
                      "intro kinetic typography words", "icons/clapperboard.svg"},
                     {"lottie", "Export a Lottie for the web", "A small animation for apps and web pages.",
                      "lottie json web bodymovin", "icons/globe.svg"},
                 });
    expect_cards(content.new_sizes(),
                 {
                     {"hd", "HD video", "1920 x 1080, 30 fps", "new composition size", "icons/monitor-play.svg"},
                     {"vertical", "Vertical (Reels, Shorts)", "1080 x 1920, 30 fps", "new composition size",
                      "icons/smartphone.svg"},
                     {"square", "Square", "1080 x 1080, 30 fps", "new composition size", "icons/square.svg"},
                     {"post", "Instagram post", "1080 x 1350, 30 fps", "new composition size", "icons/smartphone.svg"},
                     {"uhd", "4K video", "3840 x 2160, 30 fps", "new composition size", "icons/monitor-play.svg"},
                 });
}

TEST_F(EditorContentTest, TextsFollowTheUiLanguage) {
    const std::vector<shell::StartItem> english_tasks = content.tasks();
    const std::vector<shell::StartItem> english_sizes = content.new_sizes();
    platform::set_current_ui_language(1);
    const std::vector<shell::StartItem> tasks = content.tasks();
    const std::vector<shell::StartItem> sizes = content.new_sizes();

    EXPECT_EQ(tasks[0].title, "Logo animieren");
    EXPECT_EQ(tasks[0].description, "Ein Logo, das sich selbst zeichnet, mit Ihrem Namen.");
    EXPECT_EQ(sizes[0].title, "HD-Video");
    EXPECT_EQ(sizes[0].description, "1920 x 1080, 30 B/s");
    EXPECT_EQ(content.craft_name(), "Dizore-Grafik");
    EXPECT_EQ(content.custom_size_hint(), "Eigene Größe, Bildrate und Dauer");
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks[i].id, english_tasks[i].id);
        EXPECT_EQ(tasks[i].keywords, english_tasks[i].keywords);
        EXPECT_EQ(tasks[i].icon, english_tasks[i].icon);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(sizes[i].id, english_sizes[i].id);
}

TEST_F(EditorContentTest, TheBadgeIsTheBrandPink) {
    EXPECT_EQ(content.app_icon(), "icons/orbit.svg");
    const gui::Rgba accent = content.app_accent().to_rgba();
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    EXPECT_EQ(byte(accent.r), 224);
    EXPECT_EQ(byte(accent.g), 54);
    EXPECT_EQ(byte(accent.b), 122);
    EXPECT_EQ(accent.a, 1.0f);
}

TEST_F(EditorContentTest, ACardRunsItsStepAfterTheUpdateOncePerCall) {
    from_an_update([&] {
        const shell::StartAction task = content.tasks()[0].action;
        choose(task);
        choose(task);
        choose(content.new_sizes()[1].action);
        choose(content.custom_size());
        EXPECT_TRUE(state().documents.sessions.empty());
        EXPECT_TRUE(host().comp_sheets.empty());
    });

    ASSERT_EQ(state().documents.sessions.size(), 3u);
    const model::Project* sized = document::current_project(state().documents);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->comps[0].width, 1080u);
    EXPECT_EQ(sized->comps[0].height, 1920u);
    EXPECT_EQ(host().comp_sheets, std::vector<CompSheetMode>{CompSheetMode::NewProject});
}

TEST_F(EditorContentTest, ACardDoesNothingWithoutTheMainWindow) {
    app.set_global(shell::MainWindow{});
    from_an_update([&] {
        choose(content.tasks()[0].action);
        content.open_paths({"/nowhere/missing.bkinema"}, window->handle(), app);
    });
    EXPECT_TRUE(state().documents.sessions.empty());
    EXPECT_TRUE(host().toasts().empty());
}

TEST_F(EditorContentTest, OpenPathsOpensEachPathLater) {
    from_an_update([&] {
        content.open_paths({}, window->handle(), app);
        content.open_paths({"/nowhere/a.bkinema", "/nowhere/b.bkinema"}, window->handle(), app);
        EXPECT_TRUE(host().toasts().empty());
    });
    // Neither file exists: each is refused with its own toast, and nothing is opened.
    EXPECT_EQ(host().toasts().size(), 2u);
    EXPECT_TRUE(state().documents.sessions.empty());
}

TEST_F(EditorContentTest, RecentFilesAreACopyOfTheEditorsList) {
    set_recent({"/b/new.bkinema", "/a/old.bkinema"});
    EXPECT_EQ(content.recent_files(app), (Paths{"/b/new.bkinema", "/a/old.bkinema"}));
    editor.reset();
    EXPECT_TRUE(content.recent_files(app).empty());
}

TEST_F(EditorContentTest, ForgettingAPathRemovesEverySpellingAndRewritesTheList) {
    const platform::PrivateFolder data = platform::PrivateFolder::create("editor-content").value();
    host().documents.data = data.path();
    set_recent({"/a//b", "/keep/one.bkinema", "/a/./b", "/a/b/", "/keep/two.bkinema", "/a/b"});
    int notified = 0;
    const gui::Subscription watch = app.observe(*editor, [&](gui::App&) { ++notified; });

    content.remove_recent_file("/a/b", app);

    const Paths kept{"/keep/one.bkinema", "/keep/two.bkinema"};
    EXPECT_EQ(state().documents.recent_files, kept);
    EXPECT_EQ(notified, 1);
    std::ifstream file(data.path() / "recent.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(shell::recent::parse_recent_files(text),
              (std::vector<std::string>{"/keep/one.bkinema", "/keep/two.bkinema"}));

    // A path not in the list changes nothing but still stores the list.
    fs::remove(data.path() / "recent.json");
    content.remove_recent_file("/not/there", app);
    EXPECT_EQ(state().documents.recent_files, kept);
    EXPECT_TRUE(fs::exists(data.path() / "recent.json"));
}

TEST_F(EditorContentTest, TheThumbnailReaderReadsThePackagesPictureAndNoneOnFailure) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("editor-content").value();
    document::PackageContents contents;
    contents.document = platform::json::Value::object();
    contents.thumbnail = model::Bytes{0x89, 'P', 'N', 'G'};
    ASSERT_TRUE(document::write_project(folder.path() / "doc.bkinema", contents, false));

    const shell::AppContent::ThumbnailReader read = content.thumbnail_reader();
    EXPECT_EQ(read(folder.path() / "doc.bkinema"), contents.thumbnail);
    EXPECT_EQ(read(folder.path() / "missing.bkinema"), std::nullopt);
}

}  // namespace
}  // namespace editor::controller
