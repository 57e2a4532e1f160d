// The file and document commands: what each asks for with and without a document, what
// the answers start, and the order of a drop.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/find_moved_files.hpp"
#include "document/history/edit_history.hpp"

#include "editor/commands/edit_frame.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/relink_results.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/edit_access.hpp"
#include "platform/private_folder.hpp"

namespace editor::commands {
namespace {

namespace fs = std::filesystem;
using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Runs the file and document commands against a host that records what it is asked for, such as
// prompts, save dialogs, imports and searches. A command that needs an answer leaves a callback in
// the record, and the test calls it to carry the command on. Open prompts are answered oldest
// first and removed, so a test that asks twice must answer in the same order, while save dialogs
// stay in their list and are picked by index. What is checked is the request handed over and the
// state of the session, not a real import or picture.
struct FileCommandsTest : EditorFixture {
    std::uint32_t number() { return session().session_number; }
    // Answers the oldest open prompt with `paths`.
    void answer(std::vector<fs::path> paths) {
        // The prompt is moved out and erased before it is answered, so a callback that opens
        // another prompt cannot disturb the one being run.
        auto prompt = std::move(host.open_prompts.front());
        host.open_prompts.erase(host.open_prompts.begin());
        prompt.answered(editor, host, std::move(paths));
    }
};

struct HandlerCase {
    const char* name;
    // Holds commands that already have this shape as they are, and lambdas that fill in an extra
    // argument for the others.
    std::function<void(Editor&, EditorHost&)> run;
};

// Adds no open() call, so each handler runs with no document at all.
struct WithoutADocumentTest : FileCommandsTest, ::testing::WithParamInterface<HandlerCase> {};

TEST_P(WithoutADocumentTest, DoesNothingAtAll) {
    GetParam().run(editor, host);
    EXPECT_TRUE(host.open_prompts.empty());
    EXPECT_TRUE(host.documents.save_dialogs.empty());
    EXPECT_TRUE(host.toasts().empty());
    // A command without a document must not make one either, unlike a drop of pictures.
    EXPECT_TRUE(editor.documents.sessions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, WithoutADocumentTest,
    ::testing::Values(HandlerCase{"Save", [](Editor& e, EditorHost& h) { save_current(e, h, false); }},
                      HandlerCase{"SaveAs", [](Editor& e, EditorHost& h) { save_current(e, h, true); }},
                      HandlerCase{"Undo", [](Editor& e, EditorHost& h) { undo_redo(e, h, true); }},
                      HandlerCase{"Import", import_into_project}, HandlerCase{"Relink", find_missing_files},
                      HandlerCase{"SaveFrame", save_frame}),
    testing::case_name<HandlerCase>);

TEST_F(FileCommandsTest, TheCompositionSheetOpensInTheModeItCanServe) {
    // With no document there is nothing to add a composition to, so this request becomes
    // NewProject, the first entry expected below. Once a document is open the modes pass through
    // unchanged.
    open_comp_sheet(editor, host, CompSheetMode::NewComposition);
    open(project_with({}));
    open_comp_sheet(editor, host, CompSheetMode::NewComposition);
    open_comp_sheet(editor, host, CompSheetMode::CompositionSettings);
    open_comp_sheet(editor, host, CompSheetMode::NewProject);
    EXPECT_EQ(host.comp_sheets,
              (std::vector<CompSheetMode>{CompSheetMode::NewProject, CompSheetMode::NewComposition,
                                          CompSheetMode::CompositionSettings, CompSheetMode::NewProject}));
}

TEST_F(FileCommandsTest, OpenAsksForSeveralFilesAndOpensEachInOrder) {
    open(project_with({}));
    session().path = "/projects/a.bkinema";
    open(project_with({}));
    open_files(editor, host);
    ASSERT_EQ(host.open_prompts.size(), 1u);
    EXPECT_EQ(host.open_prompts[0].options, (OpenPrompt{.files = true, .folders = false, .several = true}));
    // The first file is refused with a toast and the second is still handled. It is already open
    // as the first document, so that one becomes current again and the path need not exist on
    // disk.
    answer({"/nowhere/b.txt", "/projects/a.bkinema"});
    EXPECT_EQ(host.toasts(), std::vector<std::string>{"This kind of file cannot be opened here."});
    EXPECT_EQ(editor.documents.current, 0u);
}

TEST_F(FileCommandsTest, ImportAddsFilesToTheProjectOnlyAndACancelImportsNothing) {
    open(project_with({}));
    import_into_project(editor, host);
    // Asked twice, so that one prompt can be cancelled and the other answered.
    import_into_project(editor, host);
    EXPECT_EQ(host.open_prompts[0].options,
              (OpenPrompt{.files = true, .folders = false, .several = true, .prompt = "Import"}));
    answer({});
    answer({"/pictures/a.png", "/pictures/b.png"});
    ASSERT_EQ(host.documents.imports.size(), 1u);
    EXPECT_EQ(host.documents.imports[0].session_number, number());
    EXPECT_EQ(host.documents.imports[0].paths, (std::vector<fs::path>{"/pictures/a.png", "/pictures/b.png"}));
    EXPECT_FALSE(host.documents.imports[0].place_as_layers);
    // The count goes up by one for each path, not for each request, and the cancelled prompt added
    // nothing.
    EXPECT_EQ(session().pending_imports, 2u);
}

TEST_F(FileCommandsTest, UndoAndRedoMoveOneStepAndRefresh) {
    open(project_with({solid_layer(1)}));
    run_edit(editor, host, "Rename", [](model::Project& copy, const document::DocumentSession& s) -> Change {
        model::mut(commands::comp_in_view(copy, s)->layers, 0).name = "b";
        return document::Selection{};
    });
    // Counted after the edit, so that only the notifications of undo and redo are measured.
    const std::size_t notified = host.documents.notified;
    undo_redo(editor, host, true);
    EXPECT_NE(layer(1).name, "b");
    undo_redo(editor, host, false);
    EXPECT_EQ(layer(1).name, "b");
    EXPECT_EQ(host.documents.notified, notified + 2);
    undo_redo(editor, host, false);  // nothing to redo
    // A redo with nothing to redo must not trigger a refresh.
    EXPECT_EQ(host.documents.notified, notified + 2);
}

TEST_F(FileCommandsTest, UndoWaitsWhileTheCanvasOrTheWindowDrags) {
    open(project_with({solid_layer(1)}));
    run_edit(editor, host, "Rename", [](model::Project& copy, const document::DocumentSession& s) -> Change {
        model::mut(commands::comp_in_view(copy, s)->layers, 0).name = "b";
        return document::Selection{};
    });
    // The editor's own drag and the window's drag are kept in two places. Each is set here without
    // the other, since either one alone has to hold undo back.
    editor.drag = drag::Scrub{};
    undo_redo(editor, host, true);
    EXPECT_EQ(layer(1).name, "b");
    editor.drag.reset();
    host.documents.dragging = true;
    undo_redo(editor, host, true);
    EXPECT_EQ(layer(1).name, "b");
    host.documents.dragging = false;
    undo_redo(editor, host, true);
    EXPECT_NE(layer(1).name, "b");
}

TEST_F(FileCommandsTest, RelinkSaysWhenNothingIsMissingAndOtherwiseLooksInTheFolder) {
    const auto folder = platform::PrivateFolder::create("relink").value();
    fs::create_directories(folder / "deep");
    // Only a.png exists, one folder down, and b.png is nowhere, so the search has to go into
    // subfolders and can find just one of the two.
    std::ofstream(folder / "deep" / "a.png") << "x";
    model::Project p = project_with({});
    p.assets = {model::Asset{.id = 1, .name = "a.png", .path = "/gone/a.png"},
                model::Asset{.id = 2, .name = "b.png", .path = "/gone/b.png"}};
    open(std::move(p));

    // Set by hand here and below, so that the test does not depend on what opening the project
    // noted as missing.
    session().missing_assets.clear();
    host.documents.toasts.clear();
    find_missing_files(editor, host);
    EXPECT_EQ(host.toasts(), std::vector<std::string>{"Every file is where the project says."});
    EXPECT_TRUE(host.open_prompts.empty());

    // Deliberately not in the project's order; the search must still list asset 1 before asset 2.
    session().missing_assets = {2, 1};
    find_missing_files(editor, host);
    ASSERT_EQ(host.open_prompts.size(), 1u);
    EXPECT_EQ(host.open_prompts[0].options,
              (OpenPrompt{.files = false, .folders = true, .several = false, .prompt = "Folder to look in"}));
    // An empty answer is a cancel: no search starts, and the command has to be given again.
    answer({});
    EXPECT_TRUE(host.moved_file_searches.empty());
    find_missing_files(editor, host);
    answer({folder.path()});
    ASSERT_EQ(host.moved_file_searches.size(), 1u);
    const MovedFilesSearch& search = host.moved_file_searches[0];
    EXPECT_EQ(search.session, number());
    ASSERT_EQ(search.missing.size(), 2u);  // in the project's order
    EXPECT_EQ(search.missing[0].id, 1u);
    EXPECT_EQ(search.missing[1].path, fs::path("/gone/b.png"));
    EXPECT_EQ(search.folders, std::vector<fs::path>{folder.path()});
    // The window's answer.
    apply_found_files(editor, host, search.session, document::find_moved_files(search.missing, search.folders));
    // The found file gets its new path, the other keeps the old one, and the relink makes one undo
    // step.
    EXPECT_EQ(project().assets[0].path, (folder / "deep" / "a.png").string());
    EXPECT_EQ(project().assets[1].path, "/gone/b.png");
    EXPECT_EQ(steps(), 1u);
}

TEST_F(FileCommandsTest, SaveFrameSuggestsPicturesAndTheCompositionNameThenHandsTheFrameOver) {
    model::Project p = project_with({solid_layer(1)});
    model::mut(p.comps, 0).name = "Intro: part/1";
    open(std::move(p));
    session().playhead = 2.5;
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    save_frame(editor, host);
    ASSERT_EQ(host.documents.save_dialogs.size(), 1u);
    EXPECT_EQ(host.documents.save_dialogs[0].folder, fs::path(home) / "Pictures");
    // The colon and the slash each become an underscore and the space stays, so "Intro: part/1"
    // gives "Intro_ part_1".
    EXPECT_EQ(host.documents.save_dialogs[0].name, "Intro_ part_1.png");

    session().path = "/projects/x/a.bkinema";
    save_frame(editor, host);
    EXPECT_EQ(host.documents.save_dialogs[1].folder, fs::path("/projects/x"));

    // Both dialogs are still waiting. Cancelling the first must save nothing and must not affect
    // the second.
    host.documents.save_dialogs[0].chosen(std::nullopt);
    EXPECT_TRUE(host.saved_frames.empty());
    host.documents.save_dialogs[1].chosen(fs::path("/out/f.png"));
    ASSERT_EQ(host.saved_frames.size(), 1u);
    const FrameToSave& frame = host.saved_frames[0];
    EXPECT_EQ(frame.comp, 1u);
    EXPECT_EQ(frame.time, 2.5);
    EXPECT_EQ(frame.path, fs::path("/out/f.png"));
    EXPECT_EQ(frame.folder, std::optional<fs::path>("/projects/x"));
    EXPECT_EQ(frame.project, document::current_state(session()));  // the step itself, not a copy
}

TEST_F(FileCommandsTest, ADropOpensWhatItCannotImportFirstThenImportsAsLayersIntoTheDocumentThen) {
    open(project_with({}));
    session().path = "/projects/a.bkinema";
    const std::uint32_t first = number();
    open(project_with({}));
    // The project stands between the two pictures, yet it is opened first. That makes the first
    // document current again, and both pictures then go there as one import in their dropped
    // order.
    drop_files(editor, host, std::vector<fs::path>{"/pictures/p.png", "/projects/a.bkinema", "/pictures/q.jpg"});
    ASSERT_EQ(host.documents.imports.size(), 1u);
    EXPECT_EQ(host.documents.imports[0].session_number, first);
    EXPECT_EQ(host.documents.imports[0].paths, (std::vector<fs::path>{"/pictures/p.png", "/pictures/q.jpg"}));
    // This flag is what sets a drop apart from the import command, which only adds the files to
    // the project.
    EXPECT_TRUE(host.documents.imports[0].place_as_layers);
}

TEST_F(FileCommandsTest, DroppedPicturesWithNoDocumentGoIntoANewOne) {
    // Nothing was opened before, so the drop has to create the document and then import into that
    // same session.
    drop_files(editor, host, std::vector<fs::path>{"/pictures/p.png"});
    ASSERT_EQ(editor.documents.sessions.size(), 1u);
    EXPECT_EQ(session().name, "Untitled.bkinema");
    ASSERT_EQ(host.documents.imports.size(), 1u);
    EXPECT_EQ(host.documents.imports[0].session_number, number());
    EXPECT_TRUE(host.documents.imports[0].place_as_layers);
}

}  // namespace
}  // namespace editor::commands
