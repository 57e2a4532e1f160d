// A replaced file and files found again: the asset records after the edit, its undo step,
// the refusals, and answers for a document that is no longer current or no longer open.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/relink_results.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using model::Asset;
using model::AssetKind;
using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Hands the results of a file replacement or a search for moved files to the commands that apply
// them, then checks the asset records, undo steps, toasts and preview caches. Each answer carries
// the session number of the document it was asked for. It therefore reaches that document even
// while another is in view, and is dropped silently once that document is closed. A cache total of
// 0 after a command means that the edit emptied the caches, which open_assets had marked with 1.
struct RelinkResultsTest : EditorFixture {
    // A picture (asset 1) and a movie (asset 2), both linked.
    void open_assets() {
        model::Project p = project_with({solid_layer(1)});
        p.assets = {Asset{.id = 1, .name = "a.png", .kind = AssetKind::Image, .path = "/old/a.png"},
                    Asset{.id = 2, .name = "b.mov", .kind = AssetKind::Video, .path = "/old/b.mov", .duration = 4}};
        open(std::move(p));
        editor.preview_cache.total = 1;  // marks the caches as holding frames
    }
    // Takes a position, not an asset id: asset(1) is the movie, whose id is 2.
    const Asset& asset(std::size_t i) { return project().assets[i]; }
    std::uint32_t number() { return session().session_number; }
    bool caches_emptied() const { return editor.preview_cache.total == 0; }
};

TEST_F(RelinkResultsTest, AReplacedMovieKeepsItsIdAndUndoBringsTheOldFileBack) {
    open_assets();
    // The new record arrives with id 9, but the last argument names asset 2 as the one to replace.
    // Name, path and duration are taken over while id 2 stays, so layers naming it keep their
    // file.
    apply_replaced_file(editor, host, number(),
                        Asset{.id = 9, .name = "c.mov", .kind = AssetKind::Video, .path = "/new/c.mov", .duration = 6},
                        2);
    EXPECT_EQ(asset(1), (Asset{.id = 2, .name = "c.mov", .kind = AssetKind::Video, .path = "/new/c.mov",
                               .duration = 6}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Replace file");
    EXPECT_TRUE(caches_emptied());
    ASSERT_TRUE(document::undo_redo(session(), true, host.now(), false));
    EXPECT_EQ(asset(1).path, "/old/b.mov");
}

TEST_F(RelinkResultsTest, AReplacementThatCannotBeUsedChangesNothing) {
    struct Case {
        const char* name;
        std::optional<Asset> replacement;
        std::uint64_t asset;
        std::string_view toast;
    };
    // The three ways to fail are a kind that differs from the asset's, an asset id that is not in
    // the project, and no record at all because the file could not be read. Each has its own text.
    const std::vector<Case> cases = {
        {"movie for a picture", Asset{.kind = AssetKind::Video, .path = "/c.mov"}, 1, "That value cannot be used."},
        {"asset gone", Asset{.kind = AssetKind::Image, .path = "/c.png"}, 7, "There is nothing to do here."},
        {"file not read", std::nullopt, 1,
         "Pick a file of the same kind: a picture for a picture, a video for a video."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_assets();
        // The whole project is copied and compared, so a partly applied replacement would show up.
        const model::Project before = project();
        apply_replaced_file(editor, host, number(), c.replacement, c.asset);
        EXPECT_EQ(project(), before);
        EXPECT_EQ(steps(), 0u);
        EXPECT_EQ(toasts().back(), c.toast);
        // Nothing changed, so the cached frames still match the document and are kept.
        EXPECT_FALSE(caches_emptied());
    }
}

TEST_F(RelinkResultsTest, FoundFilesAreLinkedAndCounted) {
    open_assets();
    // The bytes ff and fe are not valid UTF-8. The path must be stored byte for byte, without
    // being converted or rejected as text.
    const std::string not_text = "/found/\xff\xfe.png";
    // The entry with no path comes after the good one for asset 2, so it would wipe that path if
    // it were applied.
    const std::vector<document::FoundFile> found = {
        {1, not_text}, {5, "/found/gone.png"}, {2, "/found/b.mov"}, {2, ""}};  // no path: skipped
    apply_found_files(editor, host, number(), found);
    EXPECT_EQ(asset(0).path, not_text);
    EXPECT_EQ(asset(1).path, "/found/b.mov");
    // All the links made by one search share one step, so a single undo takes them back together.
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Find moved files");
    // The count covers the entries that have a path, not the records changed: 1, 5 and 2 make
    // three, although there is no asset 5.
    EXPECT_EQ(toasts().back(), "3 files found again.");
    EXPECT_TRUE(caches_emptied());
}

TEST_F(RelinkResultsTest, NothingFoundOrNothingNewMakesNoStepAndNoCount) {
    struct Case {
        const char* name;
        std::vector<document::FoundFile> found;
        std::size_t toasts;
    };
    // Only an empty result tells the user that nothing was found. Results that change no record,
    // because the path is the same or the asset is gone, stay silent.
    const std::vector<Case> cases = {
        {"empty", {}, 1},
        {"same paths", {{1, "/old/a.png"}}, 0},
        {"assets gone", {{8, "/x.png"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_assets();
        // The number of toasts is compared exactly below, so those from earlier cases must go.
        host.documents.toasts.clear();
        apply_found_files(editor, host, number(), c.found);
        EXPECT_EQ(steps(), 0u);
        ASSERT_EQ(toasts().size(), c.toasts);
        if (c.toasts == 1) {
            EXPECT_EQ(toasts().back(), "None of the missing files were found there.");
        }
        EXPECT_EQ(asset(1).path, "/old/b.mov");
    }
}

TEST_F(RelinkResultsTest, AnswersGoToTheDocumentTheyWereAskedFor) {
    open_assets();
    const std::uint32_t asked = number();
    // Both documents are marked as kept safe. An edit clears the mark on the document it changes,
    // which shows which of the two was touched.
    session().kept_safe = true;
    open(project_with({solid_layer(1)}));
    session().kept_safe = true;
    const std::vector<document::FoundFile> found = {{2, "/found/b.mov"}};
    apply_found_files(editor, host, asked, found);
    // Refers into the session list, so it must not be used after the first document is closed
    // below.
    const document::DocumentSession& first = editor.documents.sessions[0];
    EXPECT_EQ(document::current_project(first).assets[1].path, "/found/b.mov");
    EXPECT_EQ(first.history.steps.back().label.text(), "Find moved files");
    EXPECT_FALSE(first.kept_safe);
    EXPECT_TRUE(session().kept_safe);
    // Counts the steps of the document in view, which must not receive the other document's edit.
    EXPECT_EQ(steps(), 0u);

    // A replacement in the document not shown; a refused one leaves it kept safe.
    session().kept_safe = false;
    editor.documents.sessions[0].kept_safe = true;
    // Asset 2 is a movie, so a picture is refused even though its document is not in view.
    apply_replaced_file(editor, host, asked, Asset{.kind = AssetKind::Image, .path = "/c.png"}, 2);
    EXPECT_TRUE(first.kept_safe);
    EXPECT_EQ(toasts().back(), "That value cannot be used.");
    apply_replaced_file(editor, host, asked, Asset{.name = "c.mov", .kind = AssetKind::Video, .path = "/c.mov"}, 2);
    EXPECT_EQ(document::current_project(first).assets[1],
              (Asset{.id = 2, .name = "c.mov", .kind = AssetKind::Video, .path = "/c.mov"}));
    EXPECT_EQ(first.history.steps.back().label.text(), "Replace file");
    EXPECT_FALSE(first.kept_safe);
    EXPECT_EQ(steps(), 0u);

    document::close_document(editor.documents, host, 0);
    // Cleared so that the empty list below proves that late answers show neither a count nor a
    // refusal.
    host.documents.toasts.clear();
    apply_found_files(editor, host, asked, found);
    apply_replaced_file(editor, host, asked, Asset{.kind = AssetKind::Video}, 2);
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(steps(), 0u);
}

}  // namespace
}  // namespace editor::commands
