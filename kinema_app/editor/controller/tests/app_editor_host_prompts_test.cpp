/*
 * Checks the questions the host puts to the user, in save panels, open panels and alerts, and the
 * commands built on them. The requests are recorded instead of shown, and each test answers them
 * by hand, then waits for the toast, file or callback that follows. Two rules recur: a question
 * that cannot be shown is still answered, with nothing, and an answer that comes after its window
 * or editor is gone does not reach the caller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app_host_fixture.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "png_io.hpp"

namespace editor::controller {
namespace {

namespace fs = std::filesystem;
using testing::AppHostTest;
using testing::Toast;

class HostPromptsTest : public AppHostTest {
protected:
    const platform::PrivateFolder scratch = testing::test_folder();
    const fs::path folder = scratch.path();
};

// What the user types in the save panel, and the name of the one file that must result.
struct FrameName {
    std::string typed;
    std::string written;
};

class SaveFrameTest : public HostPromptsTest, public ::testing::WithParamInterface<FrameName> {};

TEST_P(SaveFrameTest, WritesThePictureUnderThePngExtension) {
    open_editor_window();
    model::Composition small = editor::testing::comp(1, 64, 36);
    small.layers.push_back(editor::testing::solid_layer(5, 32, 18));
    open_document(editor::testing::project_of({small}));
    run([](Editor& e, EditorHost& h) { commands::save_frame(e, h); });
    ASSERT_EQ(panels->save.size(), 1u);
    EXPECT_EQ(panels->save.front().suggested_name, "comp.png");

    ASSERT_TRUE(panels->answer_save((folder / GetParam().typed).string()));
    ASSERT_TRUE(wait_until([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts, (std::vector<Toast>{{std::string(model::ui_text(model::UiRow::FrameSaved)), false}}));
    EXPECT_TRUE(fs::is_regular_file(folder / GetParam().written));
    // Exactly one entry in the folder: neither a second file under the typed name nor a leftover
    // of the writing may stay beside the picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Another extension is replaced, a missing one is added, and PNG in capitals becomes lower case.
// The name ".png" counts as a stem without an extension, as std::filesystem has it, so it gets one
// and becomes ".png.png".
INSTANTIATE_TEST_SUITE_P(Names, SaveFrameTest,
                         ::testing::Values(FrameName{"shot.jpg", "shot.png"}, FrameName{"shot", "shot.png"},
                                           FrameName{"shot.PNG", "shot.png"}, FrameName{".png", ".png.png"}));

TEST_F(HostPromptsTest, AFrameDrawsWithTheFolderOfTheDocumentItWasAskedFor) {
    open_editor_window();
    fs::create_directories(folder / "docs");
    // Four opaque blue pixels of four bytes each. The composition below is 2 by 2 as well, so the
    // saved frame can be compared with them byte for byte.
    const raster_core::testing::Rgba blue{
        2, 2, std::vector<std::uint8_t>{0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    ASSERT_TRUE(raster_core::testing::write_png_file((folder / "docs" / "pic.png").string(), blue));
    model::Project project = editor::testing::project_of({editor::testing::comp(1, 2, 2)});
    // The layer refers to its picture by id; 7 is the asset set up next.
    model::mut(project.comps, 0).layers.push_back(render::testing::layer_of(5, model::content::Image{7}));
    model::Asset picture;
    picture.id = 7;
    picture.path = "pic.png";  // beside the document
    project.assets = {picture};
    open_document(std::move(project));
    toasts.clear();  // the missing picture's, before the document had its folder
    run([&](Editor& e, EditorHost& h) {
        // The path must be set before the frame is asked for, since "pic.png" is found only
        // relative to the document's folder, docs.
        current_session(e)->path = folder / "docs" / "a.bkinema";
        commands::save_frame(e, h);
        // With the session gone, the drawing can use only what save_frame took along when it was
        // called, so looking up the current document on the answer would fail here.
        e.documents.sessions.clear();  // closed before the panel is answered
        e.documents.current.reset();
    });
    ASSERT_TRUE(panels->answer_save((folder / "shot.png").string()));
    ASSERT_TRUE(wait_until([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.front().text, model::ui_text(model::UiRow::FrameSaved));
    const auto shot = raster_core::testing::read_png_file((folder / "shot.png").string());
    ASSERT_TRUE(shot);
    // The panel's answer lies outside docs, so the blue pixels show that the picture was sought
    // beside the document and not beside the saved file.
    EXPECT_EQ(shot->pixels, blue.pixels);
}

TEST_F(HostPromptsTest, UnshownQuestionsAreAnsweredNoneOnALaterTurn) {
    const struct {
        const char* what;
        bool window;
        std::vector<std::string> buttons;
    } cases[] = {
        {"no window", false, {"Open", "Discard", "Later"}},
        {"four buttons", true, {"One", "Two", "Three", "Four"}},
    };
    // The case without a window must come first, because the window opened for the second one
    // stays open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.window && !editor->value().views.window) open_editor_window();
        std::vector<std::optional<std::size_t>> answers;
        run([&](Editor&, EditorHost& h) {
            h.ask_in_window("Question?", "", c.buttons, [&](std::optional<std::size_t> a) { answers.push_back(a); });
        });
        EXPECT_FALSE(gui::testing::open_alert());
        // The callback holds a reference to answers, which lives for one round of the loop, so the
        // round must not end before the answer has come.
        ASSERT_TRUE(wait_until([&] { return !answers.empty(); }));
        // One entry holding nullopt: the caller is told once that no button was chosen, and is not
        // left waiting.
        EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{std::nullopt}));
    }
}

TEST_F(HostPromptsTest, AnOpenPanelWithoutAWindowIsAnsweredEmptyOnALaterTurn) {
    // The outer optional tells "not answered yet" from "answered with no paths".
    std::optional<std::vector<fs::path>> answer;
    run([&](Editor&, EditorHost& h) {
        h.ask_open_paths({}, [&](Editor&, EditorHost&, std::vector<fs::path> paths) { answer = std::move(paths); });
    });
    EXPECT_TRUE(panels->open.empty());
    ASSERT_TRUE(wait_until([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->empty());
}

TEST_F(HostPromptsTest, OpenPanelAnswersReachTheEditorOnlyWhileItsWindowIsOpen) {
    const gui::WindowHandle window = open_editor_window();
    std::vector<std::vector<fs::path>> answers;
    const auto ask = [&] {
        run([&](Editor&, EditorHost& h) {
            h.ask_open_paths({.files = true, .folders = false, .several = true, .prompt = "Import"},
                             [&](Editor&, EditorHost&, std::vector<fs::path> paths) { answers.push_back(paths); });
        });
    };
    ask();
    ASSERT_EQ(panels->open.size(), 1u);
    EXPECT_EQ(panels->open.front().options.prompt, std::optional<std::string>("Import"));
    EXPECT_TRUE(panels->open.front().options.multiple);
    ASSERT_TRUE(panels->answer_open(std::vector<std::string>{"/a/one.png", "/b/two.png"}));
    ask();
    ASSERT_TRUE(panels->answer_open(std::nullopt));  // cancelled
    // A cancelled panel still calls back, with an empty list, so two questions give two entries:
    // the two paths, then none.
    EXPECT_EQ(answers, (std::vector<std::vector<fs::path>>{{"/a/one.png", "/b/two.png"}, {}}));

    ask();
    app.close_window(window);
    // Lets the closing of the window finish while the panel is still waiting for its answer.
    settle();
    // The panel accepts the answer, but the callback is not called and the count stays at 2.
    ASSERT_TRUE(panels->answer_open(std::vector<std::string>{"/c.png"}));
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(HostPromptsTest, SavePanelAnswersAfterTheEditorIsReleasedAreDropped) {
    bool answered = false;
    run([&](Editor&, EditorHost& h) {
        // No window is opened in this test, yet the save panel is requested; the open panel, by
        // contrast, is not requested without one.
        h.ask_save_path(folder, "Untitled.bkinema", [&](std::optional<fs::path>) { answered = true; });
    });
    ASSERT_EQ(panels->save.size(), 1u);
    EXPECT_EQ(panels->save.front().directory, folder.string());
    editor.reset();
    // The pending panel outlives the editor and still takes an answer, so only the callback is
    // held back.
    ASSERT_TRUE(panels->answer_save((folder / "a.bkinema").string()));
    EXPECT_FALSE(answered);
}

TEST_F(HostPromptsTest, ImportAsksWithItsPromptAndReportsTheFilesItCouldNotRead) {
    open_editor_window();
    open_document(editor::testing::project_with({}));
    run([](Editor& e, EditorHost& h) { commands::import_into_project(e, h); });
    ASSERT_EQ(panels->open.size(), 1u);
    EXPECT_EQ(panels->open.front().options.prompt,
              std::optional<std::string>(model::ui_text(model::UiRow::MenuImport)));
    // This file is never created, so the import must fail on reading it.
    ASSERT_TRUE(panels->answer_open(std::vector<std::string>{(folder / "missing.png").string()}));
    ASSERT_TRUE(wait_until([&] { return !toasts.empty(); }));
    EXPECT_NE(toasts.front().text.find("missing.png"), std::string::npos) << toasts.front().text;
    // A failed import has to be counted down as well, or the session would go on waiting for it.
    EXPECT_EQ(app.read(*editor).documents.sessions.front().pending_imports, 0u);
}

TEST_F(HostPromptsTest, AlertAnswersReachTheQuestionOnlyWhileItsWindowIsOpen) {
    const gui::WindowHandle window = open_editor_window();
    std::vector<std::optional<std::size_t>> answers;
    const auto ask = [&] {
        run([&](Editor&, EditorHost& h) {
            h.ask_in_window("Recover unsaved work?", "Open what was kept?", {"Open", "Discard", "Later"},
                            [&](std::optional<std::size_t> answer) { answers.push_back(answer); });
        });
    };
    ask();
    ASSERT_TRUE(wait_until([] { return gui::testing::open_alert().has_value(); }));
    EXPECT_EQ(gui::testing::open_alert()->detail, "Open what was kept?");
    ASSERT_TRUE(gui::testing::answer_alert(1));
    ASSERT_TRUE(wait_until([&] { return !answers.empty(); }));
    // The answer is the position of the button in the list, counted from 0, so 1 stands for
    // "Discard".
    EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{1}));

    ask();
    ASSERT_TRUE(wait_until([] { return gui::testing::open_alert().has_value(); }));
    app.close_window(window);
    // The result is left unchecked, as the alert may have gone with its window; either way no
    // second answer may be added.
    gui::testing::answer_alert(0);
    settle();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HostPromptsTest, RelinkPointsTheMissingFilesAtWhatTheSearchFound) {
    open_editor_window();
    fs::create_directories(folder / "a" / "b");
    // Two folders down, so the search has to descend from the folder it is given. The content is
    // no picture, so the match cannot depend on decoding it.
    std::ofstream(folder / "a" / "b" / "clip.png") << "x";
    model::Project project = editor::testing::project_with({});
    model::Asset found;
    found.id = 7;
    found.path = "/old/place/clip.png";
    model::Asset lost = found;
    lost.id = 8;
    lost.path = "/old/place/gone.png";
    project.assets = {found, lost};
    open_document(std::move(project));
    run([&](Editor& e, EditorHost& h) {
        // Passes the number of the session to change, the missing assets by id with their old
        // paths, and the folders to search.
        h.look_for_moved_files({current_session(e)->session_number,
                                {{7, fs::path("/old/place/clip.png")}, {8, fs::path("/old/place/gone.png")}},
                                {folder}});
    });
    // Reads the project anew on each call, because the relinking changes it while wait_until is
    // polling.
    const auto assets = [&] { return document::current_project(*current_session(editor->value())).assets; };
    const std::optional<std::string> moved = (folder / "a" / "b" / "clip.png").string();
    ASSERT_TRUE(wait_until([&] { return assets()[0].path == moved; })) << toasts.size();
    // An asset that was not found keeps its old path.
    EXPECT_EQ(assets()[1].path, std::optional<std::string>("/old/place/gone.png"));
    ASSERT_FALSE(toasts.empty());
    // One of the two files was found and one was not, so the count in the toast is 1 whichever of
    // them it tells.
    EXPECT_NE(toasts.back().text.find('1'), std::string::npos) << toasts.back().text;
}

}  // namespace
}  // namespace editor::controller
