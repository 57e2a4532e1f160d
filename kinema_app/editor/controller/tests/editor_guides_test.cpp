// The learn guides the editor hands the shell, and their demonstrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/content_files.hpp"
#include "document/package_reader.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/controller/editor_content.hpp"
#include "editor/controller/editor_shell_host.hpp"
#include "main_window_fixture.hpp"
#include "model/project.hpp"
#include "platform/private_folder.hpp"
#include "platform/ui_language.hpp"
#include "scoped_env.hpp"
#include "shell/guide.hpp"
#include "shell/host.hpp"
#include "shell/learn/guides_by_section.hpp"
#include "test_app.hpp"

namespace editor::controller {
namespace {

using editor::testing::FakeEditorHost;
using editor::testing::named;
using editor::testing::project_with;
using editor::testing::solid_layer;
using shell::learn::Guide;

// Gives the tests a main window, the content and a list of guides that is fetched before the test
// body runs. The language is put back after each test, because the texts of a later one depend on
// it.
class EditorGuidesTest : public testing::MainWindowTest {
protected:
    void TearDown() override { platform::set_current_ui_language(0); }

    // Finds a guide by id. An unknown id records a failure and returns the first guide, so the
    // caller still gets a valid reference and the test can go on; the list must therefore not be
    // empty. The reference points into the fixture's list and lasts as long as the fixture.
    const Guide& guide(const std::string& id) {
        for (const Guide& g : guides)
            if (g.id == id) return g;
        ADD_FAILURE() << "no guide " << id;
        return guides.front();
    }

    EditorContent content;
    // Initialised by a call on content, so it has to be declared after it: members are built in
    // the order of their declaration.
    std::vector<Guide> guides = content.guides();
};

TEST_F(EditorGuidesTest, TwelveGuidesInTheirOrderWithTheirTexts) {
    const struct {
        const char* id;
        const char* title;
        const char* summary;
        const char* keywords;
    } rows[] = {
        {"start", "Start a project", "Begin from a size, a template or a sample.",
         "new project composition size template sample workspace timeline viewer"},
        {"keyframes", "Animate with keyframes", "Set a value at one moment, change it at another, and it moves.",
         "keyframe stopwatch animate diamond position"},
        {"presets", "Use a ready-made animation", "Fades, slides and letter effects in one click.",
         "preset ready-made animation fade slide pop bounce"},
        {"export", "Export your animation", "Save it as a video, a GIF, see-through video or Lottie.",
         "export render mp4 gif lottie prores transparent png queue"},
        {"text", "Add and style text", "Type a title and choose its font, size and spacing.",
         "type tool title font size tracking leading"},
        {"text-animators", "Reveal text letter by letter", "Animate letters, words or lines one after another.",
         "text animator range selector per character typewriter reveal"},
        {"shapes", "Draw and animate shapes", "Rectangles, ellipses and paths of your own that draw themselves.",
         "shape layer rectangle ellipse pen path trim paths draw on stroke fill repeater"},
        {"follow", "Make layers move together",
         "Let layers follow each other, show one only inside another, or group them.",
         "parent pick whip track matte stencil precompose nested composition"},
        {"effects", "Add effects", "Glow, blur, shadows and colour looks on any layer.",
         "effect glow blur drop shadow colour look keying"},
        {"easing", "Smooth the movement", "Choose how keyframes speed up and slow down.",
         "easy ease bezier interpolation graph editor curves hold keyframe speed"},
        {"timing", "Set when layers start and end", "Trim, move and split layers in the timeline.",
         "trim in out point split layer work area timeline bar"},
        {"expressions", "Move things with expressions", "A short script that animates a property for you.",
         "expression wiggle loopout time script javascript"},
    };
    ASSERT_EQ(guides.size(), std::size(rows));
    for (std::size_t i = 0; i < guides.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        const Guide& g = guides[i];
        EXPECT_EQ(g.id, rows[i].id);
        EXPECT_EQ(g.title, rows[i].title);
        EXPECT_EQ(g.summary, rows[i].summary);
        EXPECT_EQ(g.keywords, rows[i].keywords);
        EXPECT_NE(g.show_me, nullptr);
        // Every guide has the same shape: a paragraph, a list of five steps and an aside. The
        // count is asserted because the lines below index the blocks, and the steps are asserted
        // because std::get throws on another kind of block.
        ASSERT_EQ(g.blocks.size(), 3u);
        EXPECT_TRUE(std::holds_alternative<shell::learn::Paragraph>(g.blocks[0]));
        ASSERT_TRUE(std::holds_alternative<shell::learn::Steps>(g.blocks[1]));
        EXPECT_EQ(std::get<shell::learn::Steps>(g.blocks[1]).texts.size(), 5u);
        EXPECT_TRUE(std::holds_alternative<shell::learn::Aside>(g.blocks[2]));
    }
    const Guide& start = guide("start");
    EXPECT_EQ(std::get<shell::learn::Paragraph>(start.blocks[0]).text,
              "A project holds one or more compositions. A composition is one animation with its own size, frame "
              "rate and length, and everything in it is a layer.");
    // The guide's text still holds its placeholders, such as {key:secondary-s} and {app}. Whoever
    // shows it has to fill them in.
    EXPECT_EQ(std::get<shell::learn::Steps>(start.blocks[1]).texts[4],
              "Save with {key:secondary-s}. While you work, {app} keeps a recovery copy of unsaved changes.");
    EXPECT_EQ(std::get<shell::learn::Aside>(start.blocks[2]).text,
              "Press {key:secondary-shift-h} to go back to the start screen. Your open projects stay open.");
    EXPECT_EQ(std::get<shell::learn::Steps>(guide("expressions").blocks[1]).texts[3],
              "Try loopOut(\"cycle\") to repeat its keyframes, or time * 90 to turn 90 degrees a second.");
}

TEST_F(EditorGuidesTest, UnsectionedGuidesLeadThenTheSectionsInTheirOrder) {
    std::vector<std::string> ids;
    std::vector<std::optional<std::string>> sections;
    for (const Guide& g : shell::learn::guides_by_section(guides)) {
        ids.push_back(g.id);
        // Adds a section when it differs from the one before, so a run of guides in one section
        // gives one entry. A section that came back later would be listed twice and fail the
        // comparison. The empty check comes first because back() needs an element, and it lets the
        // leading guides enter their missing section as nullopt.
        if (sections.empty() || sections.back() != g.section) sections.push_back(g.section);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"start", "keyframes", "presets", "export", "text", "text-animators",
                                             "shapes", "follow", "effects", "easing", "timing", "expressions"}));
    EXPECT_EQ(sections, (std::vector<std::optional<std::string>>{std::nullopt, "Text", "Shapes and layers",
                                                                 "Movement and timing"}));
}

// The layers of the sample's first composition, as the program opens its package; none,
// with a failure, when it does not open.
model::Layers sample_layers(const char* sample) {
    const std::optional<content::SampleFiles> files = content::sample_files(sample);
    if (!files) {
        ADD_FAILURE() << sample << " is not built in";
        return {};
    }
    const auto opened = document::read_project(files->package, "/samples/Sample.bkinema");
    if (!opened || opened->loaded.project.comps.empty()) {
        ADD_FAILURE() << sample << " does not open";
        return {};
    }
    // Returned by value, so the caller's layers outlive the opened package, which ends with this
    // function.
    return opened->loaded.project.comps.front().layers;
}

// Returns the id of the first layer with this name, in list order, or nothing. With two layers of
// one name the later one is never returned.
std::optional<std::uint64_t> layer_id(const model::Layers& layers, std::string_view name) {
    const auto found =
        std::find_if(layers.begin(), layers.end(), [&](const model::Layer& l) { return l.name == name; });
    if (found == layers.end()) return std::nullopt;
    return found->id;
}

// Each demonstration selects its layer by name in the sample it opens: that layer must be there.
TEST(GuideSamplesTest, EveryDemonstratedLayerIsInItsSample) {
    // Ten of the twelve guides are listed. "start" and "export" are left out, as they leave the
    // selection as it was. Renaming one of these layers in a sample has to be matched in the guide
    // and in this table.
    const struct {
        const char* guide;
        const char* sample;
        const char* layer;
    } places[] = {
        {"keyframes", "chart", "Bar 7"},
        {"presets", "social", "Details"},
        {"text", "social", "Line 1"},
        {"text-animators", "title", "Title"},
        {"shapes", "logo", "Ring"},
        {"follow", "lower_third", "Name"},
        {"effects", "title", "Harbour lights"},
        {"easing", "logo", "Mark"},
        {"timing", "lower_third", "Job title"},
        {"expressions", "countdown", "Ring"},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.guide);
        // Tests whether there is an id, not its value, so an id of 0 would count as found too.
        EXPECT_TRUE(layer_id(sample_layers(p.sample), p.layer)) << p.layer << " in " << p.sample;
    }
}

// The word stands only in the keywords of "keyframes", nowhere in what any guide shows.
TEST_F(EditorGuidesTest, StopwatchIsOnlyAKeywordOfKeyframes) {
    for (const Guide& g : guides) {
        std::string texts = g.title + " " + g.summary + " " + g.keywords;
        for (const shell::learn::GuideBlock& block : g.blocks) {
            if (const auto* steps = std::get_if<shell::learn::Steps>(&block)) {
                for (const std::string& step : steps->texts) texts += " " + step;
            } else if (const auto* paragraph = std::get_if<shell::learn::Paragraph>(&block)) {
                texts += " " + paragraph->text;
            } else {
                // A block that is neither steps nor a paragraph must be an aside. If a further
                // kind is added, std::get throws here, so the test fails instead of skipping its
                // text.
                texts += " " + std::get<shell::learn::Aside>(block).text;
            }
        }
        // Compares two facts, so it fails in both directions: when another guide gains the word,
        // and when "keyframes" loses it.
        EXPECT_EQ(texts.find("stopwatch") != std::string::npos, g.id == "keyframes") << g.id;
    }
}

TEST_F(EditorGuidesTest, PicturesAreASamplesCardOrTheGuidesOwn) {
    // Gives the sample's card as a view of the built-in bytes. An unknown sample and an empty card
    // both count as no picture.
    const auto card_of = [](const char* sample) -> std::optional<std::span<const std::uint8_t>> {
        const auto files = content::sample_files(sample);
        if (!files || files->card.empty()) return std::nullopt;
        return files->card;
    };
    // Two pictures are the same when they view the same bytes in memory, by address and size; an
    // equal copy does not count. Two missing pictures are equal, a missing and a present one are
    // not.
    const auto same = [](const std::optional<std::span<const std::uint8_t>>& a,
                         const std::optional<std::span<const std::uint8_t>>& b) {
        if (!a || !b) return !a && !b;
        return a->data() == b->data() && a->size() == b->size();
    };
    const struct {
        const char* guide;
        const char* sample;
    } cards[] = {{"start", "title"}, {"export", "chart"}, {"follow", "lower_third"}, {"effects", "title"}};
    for (const auto& c : cards) EXPECT_TRUE(same(guide(c.guide).picture, card_of(c.sample))) << c.guide;
    for (const char* own :
         {"keyframes", "presets", "text", "text-animators", "shapes", "easing", "timing", "expressions"})
        EXPECT_TRUE(same(guide(own).picture, content::guide_picture(own))) << own;
}

TEST_F(EditorGuidesTest, TextsFollowTheUiLanguageAtEachCall) {
    platform::set_current_ui_language(1);
    const std::vector<Guide> german = content.guides();
    EXPECT_EQ(german[1].title, "Mit Schlüsselbildern animieren");
    EXPECT_EQ(german[4].section, "Text");
    EXPECT_EQ(german[6].section, "Formen und Ebenen");
    // The fixture's list was fetched in English, so this shows that keywords are not translated,
    // unlike the titles and the section names.
    EXPECT_EQ(german[1].keywords, guides[1].keywords);
    platform::set_current_ui_language(0);
    EXPECT_EQ(content.guides()[1].title, "Animate with keyframes");
}

// A document at 30 frames a second: two layers of one name, and one layer of each other name
// a demonstration selects except "Details". The program holds no sample
// for the shell to open here (no host hands one out), so each demonstration goes on in it.
class ShowMeTest : public EditorGuidesTest {
protected:
    // The base class must set up first, since the document is added to the editor that it
    // provides.
    void SetUp() override {
        EditorGuidesTest::SetUp();
        app.update(*editor, [&](Editor& e, gui::Context<Editor>&) {
            document::add_new_document(
                e.documents, *e.host,
                project_with({named(solid_layer(1), "Background"), named(solid_layer(2), "Bar 7"),
                              named(solid_layer(3), "Bar 7"), named(solid_layer(4), "Title"),
                              named(solid_layer(5), "Line 1"), named(solid_layer(6), "Name"),
                              named(solid_layer(7), "Mark"), named(solid_layer(8), "Job title"),
                              named(solid_layer(9), "Ring")}),
                "Shown", 0);
        });
    }

    // Puts the editor in a known state, then runs the demonstration as a click during an update
    // would. With layer 1 selected, left tab 1, inspector tab 2 and the Select tool, a value that
    // differs afterwards was set by the guide. The playhead is not put back and carries over from
    // one call to the next.
    void show_me(const std::string& id) {
        app.update(*editor, [&](Editor& e, gui::Context<Editor>&) {
            document::set_selection(e.documents, *e.host, {.layers = {1}});
            e.tool = Tool::Select;
            e.left_tab = 1;
            e.inspector_tab = 2;
        });
        // Hints and exports gather in the fake host, so they are cleared before the run; the
        // counts checked later then belong to this guide alone.
        host().tour_hints.clear();
        host().exports_invoked = 0;
        from_an_update([&] { (*guide(id).show_me)(*window, app); });
    }

    const Editor& state() { return app.read(*editor); }
    FakeEditorHost& host() { return dynamic_cast<FakeEditorHost&>(*app.read(*editor).host); }
    // Reads through the pointer without a check, so it needs an open document, which SetUp
    // provides.
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
};

// Runs the guides one after another on the same document. A guide that finds no layer of its name
// there leaves {1}, the selection made by show_me. Two layers are called "Bar 7", and "keyframes"
// must pick the first, id 2. Tabs that a guide does not touch stay at 1 and 2.
TEST_F(ShowMeTest, TakesTheEditorToTheGuidesPlace) {
    const struct {
        const char* guide;
        std::vector<std::uint64_t> selected;
        double playhead;
        Tool tool;
        std::uint8_t left_tab;
        std::uint8_t right_tab;
        std::size_t exports;
        const char* target;  // empty: no hint
    } cases[] = {
        {"start", {1}, 3.4, Tool::Select, 0, 2, 0, "presets"},
        {"keyframes", {2}, 1.3, Tool::Select, 1, 0, 0, "inspector"},
        {"presets", {1}, 4.0, Tool::Select, 1, 2, 0, "presets"},  // no layer "Details": the selection stays
        {"export", {1}, 4.5, Tool::Select, 1, 2, 1, ""},
        {"text", {5}, 4.0, Tool::Type, 1, 1, 0, "tools"},
        {"text-animators", {4}, 28.0 / 30.0, Tool::Select, 1, 1, 0, "inspector"},  // 0.95 s snaps to frame 28
        {"shapes", {9}, 0.9333333333333333, Tool::Rectangle, 1, 0, 0, "tools"},
        {"follow", {6}, 2.4, Tool::Select, 1, 0, 0, "inspector"},
        {"effects", {1}, 4.0, Tool::Select, 2, 2, 0, "presets"},
        {"easing", {7}, 1.3, Tool::Select, 1, 2, 0, "timeline"},
        {"timing", {8}, 22.0 / 30.0, Tool::Select, 1, 2, 0, "timeline"},  // 0.75 s snaps to frame 22
        {"expressions", {9}, 43.0 / 30.0, Tool::Select, 1, 0, 0, "inspector"},  // 1.45 s snaps to frame 43
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide);
        show_me(c.guide);
        EXPECT_EQ(session().selection.layers, c.selected);
        // Times land on whole frames at 30 a second, and a half frame goes down: 0.95 s is frame
        // 28.5, which becomes 28, or 0.9333 s. The tolerance allows for such fractions having no
        // exact binary form.
        EXPECT_NEAR(session().playhead, c.playhead, 1e-9);
        EXPECT_EQ(state().tool, c.tool);
        EXPECT_EQ(state().left_tab, c.left_tab);
        EXPECT_EQ(state().inspector_tab, c.right_tab);
        EXPECT_EQ(host().exports_invoked, c.exports);
        // "export" is the one case without a target: it invokes the export and shows no hint.
        if (*c.target == '\0') {
            EXPECT_TRUE(host().tour_hints.empty());
        } else {
            ASSERT_EQ(host().tour_hints.size(), 1u);
            EXPECT_EQ(host().tour_hints[0].target, c.target);
            EXPECT_EQ(host().tour_hints[0].delay, std::chrono::milliseconds(350));
        }
    }
    // Runs one guide again to check the wording of its hint, which the table leaves out. The
    // earlier hints were cleared by show_me, so there is exactly one.
    show_me("keyframes");
    ASSERT_EQ(host().tour_hints.size(), 1u);
    EXPECT_EQ(host().tour_hints[0].title, "Keyframes");
    EXPECT_EQ(host().tour_hints[0].tip,
              "Adds a keyframe at the playhead, or removes the one there. Move the playhead and change the value to "
              "animate.");
}

// The editor's own shell host with a private data folder: a demonstration opens a copy of its
// sample and goes to its place in that copy.
class ShowMeSampleTest : public EditorGuidesTest {
protected:
    void SetUp() override {
        EditorGuidesTest::SetUp();
        ::shell::testing::test_app();
        // Installed after the base setup, so that this host is the one in force when a
        // demonstration asks the shell for its sample.
        shell::install_host(app, std::make_shared<EditorShellHost>());
    }

    // Must stand before the variable below, which takes its path from it. Members are destroyed in
    // reverse, so the folder is still there when the variable's guard ends. Both exist before
    // SetUp creates the shell host.
    platform::PrivateFolder root = platform::PrivateFolder::create("show-me").value();
    platform::testing::ScopedEnv data{"XDG_DATA_HOME", root.path().c_str()};
};

TEST_F(ShowMeSampleTest, KeyframesOpensTheChartCopyAtBarSeven) {
    from_an_update([&] { (*guide("keyframes").show_me)(*window, app); });
    const document::DocumentSession* session = document::current_session(app.read(*editor).documents);
    ASSERT_NE(session, nullptr);
    // The document is a file below the private folder, under the sample's own file name, which
    // shows that a copy was opened and not the built-in bytes.
    EXPECT_EQ(session->path, root.path() / "works.kinema.tests" / "samples" / "Bike trips chart.bkinema");
    // The expected id is read from the sample itself, not written as a number, so the test still
    // holds if the sample is saved again with other ids.
    const std::optional<std::uint64_t> bar = layer_id(sample_layers("chart"), "Bar 7");
    ASSERT_TRUE(bar);
    EXPECT_EQ(session->selection.layers, std::vector<std::uint64_t>{*bar});
    EXPECT_NEAR(session->playhead, 1.3, 1e-9);
}

// With a main window, "text" would switch to the Type tool, move the playhead to 4.0 and show a
// hint, so each of the three checks would notice a demonstration that ran anyway.
TEST_F(ShowMeTest, DoesNothingWithoutTheMainWindow) {
    app.set_global(shell::MainWindow{});
    show_me("text");
    EXPECT_EQ(state().tool, Tool::Select);
    // This is still the playhead of the new document, as show_me does not set it.
    EXPECT_EQ(session().playhead, 0.0);
    EXPECT_TRUE(host().tour_hints.empty());
}

}  // namespace
}  // namespace editor::controller
