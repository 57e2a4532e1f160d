/*
 * Tests the lists and actions that EditorContent offers the start screen: cards, templates,
 * samples, recent files and thumbnails. List tests compare texts, ids and bytes with fixed tables,
 * in English and partly in German. Action tests choose an item inside from_an_update, check that
 * nothing has happened yet, and then read the editor and its fake host once the update is over.
 * Others take away the editor or the main window and expect no effect.
 */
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

#include "content/content_files.hpp"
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
    // The UI language is set without naming an app, so it would outlast the test: one that ends in
    // German would break the English texts expected by the next.
    void TearDown() override { platform::set_current_ui_language(0); }

    // Runs the action against the fixture's window. The action is called through a pointer that is
    // not checked here, so it must not be null; expect_cards checks that for the lists it is
    // given.
    void choose(const shell::StartAction& action) { (*action)(*window, app); }

    const Editor& state() { return app.read(*editor); }
    // The cast is to a reference, so a host of another type throws std::bad_cast instead of giving
    // a null pointer.
    editor::testing::FakeEditorHost& host() {
        return dynamic_cast<editor::testing::FakeEditorHost&>(*app.read(*editor).host);
    }
    // Writes straight to the editor's list and does not store it, so a recent.json found later
    // comes from the call under test.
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

// Compares items with cards position by position, so order counts as well as content. The size is
// asserted first because the loop indexes both lists; a failed assertion leaves this helper, not
// the test that called it.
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
    // Both English lists are taken before the switch, as the loops at the end need them to show
    // which fields a language change leaves alone.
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
    // Ids, keywords and icons must be the same in both languages. Code that looks a card up by id,
    // such as "logo", then works whatever title the card shows.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks[i].id, english_tasks[i].id);
        EXPECT_EQ(tasks[i].keywords, english_tasks[i].keywords);
        EXPECT_EQ(tasks[i].icon, english_tasks[i].icon);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(sizes[i].id, english_sizes[i].id);
}

// The web logo is offered only as a task; the ids are the page's own ("title", not "video-title").
TEST_F(EditorContentTest, FiveTemplatesInTheirOrder) {
    expect_cards(
        content.templates(),
        {
            {"title", "Title animation", "Title, line and subtitle, 6 seconds", "template", "icons/type.svg"},
            {"logo", "Logo animation", "Ring, mark and name, 4 seconds", "template", "icons/hexagon.svg"},
            {"lower-third", "Lower third", "Name and job title, transparent", "template",
             "icons/rectangle-horizontal.svg"},
            {"social", "Social media post", "1080 x 1350, headline and shapes", "template", "icons/smartphone.svg"},
            {"intro", "Text intro", "Words that build up, 5 seconds", "template", "icons/clapperboard.svg"},
        });
}

// The sample "title" is the festival project, not the title template.
TEST_F(EditorContentTest, SixSamplesWithTheFilesTheProgramHolds) {
    const struct {
        const char* id;
        const char* title;
        const char* description;
        const char* note;
        const char* file_name;
        bool portrait;
    } rows[] = {
        {"lower_third", "Interview name strip", "A name and job title that wipe in over a soft background.",
         "1920 x 1080, 0:06", "Name strip.bkinema", false},
        {"title", "Festival title", "Letters that rise, a line that draws itself and glowing lights.",
         "1920 x 1080, 0:06", "Festival title.bkinema", false},
        {"logo", "Logo reveal", "A ring that draws on, a mark that pops and a name that closes up.",
         "1920 x 1080, 0:04", "Logo reveal.bkinema", false},
        {"social", "Kinetic type post", "Three lines that slide up one after another, for a 4:5 post.",
         "1080 x 1350, 0:06", "Kinetic type post.bkinema", true},
        {"chart", "Chart that builds", "Twelve bars that grow in turn, with the busiest month marked.",
         "1920 x 1080, 0:06", "Bike trips chart.bkinema", false},
        {"countdown", "Countdown", "Numbers that change every second inside a ring that runs down.",
         "1920 x 1080, 0:04", "Countdown.bkinema", false},
    };
    // The list is compared by position with the rows above, and the id in each row is also the key
    // under which content::sample_files finds the built-in bytes.
    const std::vector<shell::SampleEntry> samples = content.sample_list();
    ASSERT_EQ(samples.size(), std::size(rows));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        const shell::SampleEntry& sample = samples[i];
        EXPECT_EQ(sample.id, rows[i].id);
        EXPECT_EQ(sample.title, rows[i].title);
        EXPECT_EQ(sample.description, rows[i].description);
        EXPECT_EQ(sample.note, rows[i].note);
        EXPECT_EQ(sample.file_name, rows[i].file_name);
        EXPECT_EQ(sample.portrait, rows[i].portrait);
        EXPECT_TRUE(sample.companions.empty());
        const std::optional<content::SampleFiles> files = content::sample_files(rows[i].id);
        // Asserted before use, since the checks below read through the optional. Empty bytes are
        // refused too, because two empty spans could compare equal without showing anything.
        ASSERT_TRUE(files);
        ASSERT_FALSE(files->package.empty());
        ASSERT_FALSE(files->card.empty());
        // Comparing addresses, not contents, proves that the entry refers to the very bytes the
        // program holds. An equal copy would fail here.
        EXPECT_EQ(sample.package.data(), files->package.data());
        EXPECT_EQ(sample.package.size(), files->package.size());
        ASSERT_TRUE(sample.card_picture);
        EXPECT_EQ(sample.card_picture->data(), files->card.data());
        EXPECT_EQ(sample.card_picture->size(), files->card.size());
    }
}

// Both lists are built in German but read after the switch back to English. They must keep their
// German titles, so texts are fixed when a list is made, and a fresh call then gives English ones.
TEST_F(EditorContentTest, TemplatesAndSamplesFollowTheUiLanguageAtEachCall) {
    platform::set_current_ui_language(1);
    const std::vector<shell::StartItem> templates = content.templates();
    const std::vector<shell::SampleEntry> samples = content.sample_list();
    platform::set_current_ui_language(0);
    EXPECT_EQ(templates[0].title, "Titelanimation");
    EXPECT_EQ(templates[0].keywords, "template");
    EXPECT_EQ(samples[0].title, "Interview-Bauchbinde");
    // The title is translated but the file name is not, so a sample has the same file name in
    // either language.
    EXPECT_EQ(samples[0].file_name, "Name strip.bkinema");
    EXPECT_EQ(content.templates()[0].title, "Title animation");
    EXPECT_EQ(content.sample_list()[0].title, "Interview name strip");
}

// Index 2 is the lower third in the template order. Choosing it during an update must leave the
// session list empty, and the document appears once that update has ended.
TEST_F(EditorContentTest, ATemplateOpensAsANewDocumentAfterTheUpdate) {
    from_an_update([&] {
        choose(content.templates()[2].action);
        EXPECT_TRUE(state().documents.sessions.empty());
    });
    ASSERT_EQ(state().documents.sessions.size(), 1u);
    EXPECT_EQ(state().documents.sessions[0].name, "Lower third.bkinema");
}

TEST_F(EditorContentTest, ATemplateDoesNothingWithoutAnEditor) {
    // The action is fetched while the editor can still be found, and the handle is cleared
    // afterwards. It passes only if the action looks for the editor when it runs, not when the
    // list is made.
    const shell::StartAction action = content.templates()[0].action;
    const EditorEntity kept = *editor;
    // An empty handle hides the editor from lookups without destroying it, so the test can still
    // read its documents and toasts through the kept entity.
    app.set_global(EditorHandle{});
    from_an_update([&] { choose(action); });
    EXPECT_TRUE(app.read(kept).documents.sessions.empty());
    EXPECT_TRUE(dynamic_cast<editor::testing::FakeEditorHost&>(*app.read(kept).host).toasts().empty());
}

TEST_F(EditorContentTest, TheBadgeIsTheBrandPink) {
    EXPECT_EQ(content.app_icon(), "icons/orbit.svg");
    const gui::Rgba accent = content.app_accent().to_rgba();
    // Rounds to the nearest step instead of cutting off: a channel that comes out of the colour
    // conversion as 53.9999 of 255 counts as 54, where a plain cast would give 53.
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    EXPECT_EQ(byte(accent.r), 224);
    EXPECT_EQ(byte(accent.g), 54);
    EXPECT_EQ(byte(accent.b), 122);
    EXPECT_EQ(accent.a, 1.0f);
}

// Four choices are queued in one update. The task chosen twice opens two documents and the size
// opens a third, while the custom size opens no document but asks the host for a composition
// sheet.
TEST_F(EditorContentTest, ACardRunsItsStepAfterTheUpdateOncePerCall) {
    from_an_update([&] {
        const shell::StartAction task = content.tasks()[0].action;
        // One action object is used twice on purpose: running it must not use it up.
        choose(task);
        choose(task);
        choose(content.new_sizes()[1].action);
        choose(content.custom_size());
        EXPECT_TRUE(state().documents.sessions.empty());
        EXPECT_TRUE(host().comp_sheets.empty());
    });

    ASSERT_EQ(state().documents.sessions.size(), 3u);
    // The size was chosen after both tasks, so its document is the current one if the steps keep
    // their order. Its 1080 x 1920 is the "vertical" entry, at index 1 of the sizes.
    const model::Project* sized = document::current_project(state().documents);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->comps[0].width, 1080u);
    EXPECT_EQ(sized->comps[0].height, 1920u);
    EXPECT_EQ(host().comp_sheets, std::vector<CompSheetMode>{CompSheetMode::NewProject});
}

TEST_F(EditorContentTest, ACardDoesNothingWithoutTheMainWindow) {
    // Just the global that names the main window is emptied. The window itself stays open and its
    // handle is still passed to open_paths, yet neither the card nor the path may have an effect,
    // not even a toast for the missing file.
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
        // An empty list is accepted and adds nothing: the two toasts counted below belong to the
        // two paths of the next call.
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
    // Dropping the fixture's entity ends the editor's life. The call must then return an empty
    // list instead of failing.
    editor.reset();
    EXPECT_TRUE(content.recent_files(app).empty());
}

// The list holds four spellings of one path among two others. Path equality alone ignores the
// doubled slash in "/a//b", but it tells "/a/b" from "/a/./b" and from "/a/b/", which ends in an
// empty element. All four must go, and the two that stay keep their order.
TEST_F(EditorContentTest, ForgettingAPathRemovesEverySpellingAndRewritesTheList) {
    const platform::PrivateFolder data = platform::PrivateFolder::create("editor-content").value();
    // Points the host at a private folder, which is where recent.json is written and read back
    // below.
    host().documents.data = data.path();
    set_recent({"/a//b", "/keep/one.bkinema", "/a/./b", "/a/b/", "/keep/two.bkinema", "/a/b"});
    int notified = 0;
    const gui::Subscription watch = app.observe(*editor, [&](gui::App&) { ++notified; });

    content.remove_recent_file("/a/b", app);

    const Paths kept{"/keep/one.bkinema", "/keep/two.bkinema"};
    EXPECT_EQ(state().documents.recent_files, kept);
    // Four entries were removed, but observers hear of it once, so the removal has to be a single
    // update.
    EXPECT_EQ(notified, 1);
    std::ifstream file(data.path() / "recent.json");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(shell::recent::parse_recent_files(text),
              (std::vector<std::string>{"/keep/one.bkinema", "/keep/two.bkinema"}));

    // A path not in the list changes nothing but still stores the list.
    fs::remove(data.path() / "recent.json");
    content.remove_recent_file("/not/there", app);
    EXPECT_EQ(state().documents.recent_files, kept);
    // The file was deleted before the call, so finding it again proves that the call wrote it,
    // although no entry matched.
    EXPECT_TRUE(fs::exists(data.path() / "recent.json"));
}

TEST_F(EditorContentTest, TheThumbnailReaderReadsThePackagesPictureAndNoneOnFailure) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("editor-content").value();
    document::PackageContents contents;
    contents.document = platform::json::Value::object();
    // Four bytes are not a whole picture. The reader has to return them exactly as stored, without
    // trying to decode them.
    contents.thumbnail = model::Bytes{0x89, 'P', 'N', 'G'};
    ASSERT_TRUE(document::write_project(folder.path() / "doc.bkinema", contents, false));

    // The reader is called with nothing but a path, so it must work without the app or the editor.
    const shell::AppContent::ThumbnailReader read = content.thumbnail_reader();
    EXPECT_EQ(read(folder.path() / "doc.bkinema"), contents.thumbnail);
    // A file that is not there gives no value, which callers can tell apart from a picture with no
    // bytes.
    EXPECT_EQ(read(folder.path() / "missing.bkinema"), std::nullopt);
}

}  // namespace
}  // namespace editor::controller
