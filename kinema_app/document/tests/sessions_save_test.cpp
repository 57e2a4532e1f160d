/*
 * Saves documents and checks what reaches the disk and what the session remembers. save_document
 * picks the target, through a dialog if needed, and save_to_path captures the current state and
 * queues the write on the host's background queue. When the write lands, the session gets its
 * path, name and saved step, and the caller's waiting step runs. Saves of one document, or to one
 * file, must not overlap, so documents.saves tracks those running or held. Tests use run_next()
 * and drain() to decide when a write lands.
 */
#include "document/sessions/saving.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/backup.hpp"
#include "document/history/edit_history.hpp"
#include "document/package_reader.hpp"
#include "document/sessions/session_list.hpp"
#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"
#include "shell/data_folder.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class Saving : public SessionsFixture {
protected:
    void SetUp() override { add("Untitled.bkinema"); }

    // The save functions take session numbers, because a document's index can change or vanish
    // while its save is under way.
    std::uint32_t number(std::size_t index) { return session(index).session_number; }

    // The name of the first composition of the package at `path`.
    static std::string saved_comp_name(const fs::path& path) {
        // Reads the package back from disk, so the checks see what was really written. The check
        // is an EXPECT because ASSERT needs a function that returns nothing; the fallback below
        // then avoids reading a failed result.
        auto opened = read_project(path);
        EXPECT_TRUE(opened.has_value());
        return opened ? opened->loaded.project.comps[0].name : "";
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("sessions-save").value();
};

TEST_F(Saving, ANewDocumentIsSuggestedInDocumentsAndGetsThePackageExtension) {
    int ran = 0;
    // The document has no path yet, so even a plain save has to ask where to go.
    save_document(documents, host, number(0), false, [&] { ++ran; });
    ASSERT_EQ(host.save_dialogs.size(), 1u);
    EXPECT_EQ(host.save_dialogs[0].folder, shell::home_folder().value() / "Documents");
    EXPECT_EQ(host.save_dialogs[0].name, "Untitled.bkinema");

    // Plays the user's choice. The extension is replaced rather than appended, so "Clip.mov" is
    // written as "Clip.bkinema".
    host.save_dialogs[0].chosen(folder_ / "Clip.mov");
    // Set after the save was requested, so it can only be the landing that clears it.
    session(0).kept_safe = true;
    host.drain();
    const fs::path saved = folder_ / "Clip.bkinema";
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_FALSE(fs::exists(folder_ / "Clip.mov"));
    EXPECT_EQ(session(0).path, saved);
    EXPECT_EQ(session(0).name, "Clip.bkinema");
    EXPECT_TRUE(is_unchanged(session(0)));
    EXPECT_FALSE(session(0).kept_safe);
    EXPECT_EQ(ran, 1);
    EXPECT_THAT(host.toasts, ElementsAre("Saved as Clip.bkinema."));
    EXPECT_THAT(documents.recent_files, ElementsAre(fs::canonical(saved)));
}

TEST_F(Saving, TheDialogStartsBesideTheFileWithTheStemOfTheName) {
    // Only the last extension is dropped, so "clip.tar.mov" keeps "clip.tar". A name such as
    // ".hidden" is all stem, and an empty name falls back to "Untitled".
    const std::pair<const char*, const char*> names[] = {
        {"Intro.bkinema", "Intro.bkinema"}, {"clip.tar.mov", "clip.tar.bkinema"},
        {".hidden", ".hidden.bkinema"},     {"", "Untitled.bkinema"},
    };
    for (const auto& [name, suggested] : names) {
        session(0).name = name;
        session(0).path = "/projects/x/Intro.bkinema";
        host.save_dialogs.clear();
        // The flag asks for the dialog although the document already has a path.
        save_document(documents, host, number(0), true, {});
        ASSERT_EQ(host.save_dialogs.size(), 1u);
        EXPECT_EQ(host.save_dialogs[0].folder, fs::path("/projects/x"));
        EXPECT_EQ(host.save_dialogs[0].name, suggested) << name;
    }
}

TEST_F(Saving, ACancelledDialogOrAGoneDocumentSavesNothing) {
    save_document(documents, host, number(0), false, {});
    host.save_dialogs[0].chosen(std::nullopt);
    // No session has number 99, so neither a dialog nor a write may come of these two calls.
    save_document(documents, host, 99, false, {});
    save_to_path(documents, host, 99, folder_ / "x.bkinema", {});
    EXPECT_THAT(host.background, IsEmpty());
    EXPECT_EQ(host.save_dialogs.size(), 1u);
}

// The save holds the edit before it; a second edit may come while it runs.
TEST_F(Saving, ASaveMarksTheDocumentSavedAndJournaledUnlessAnEditCameDuringIt) {
    const fs::path path = folder_ / "a.bkinema";
    // Both rounds use the same document. The second relies on the first having cleared the time of
    // the first unjournaled edit, or the ASSERT on it would meet an old time.
    for (const bool edit_during : {false, true}) {
        SCOPED_TRACE(edit_during ? "an edit during the save" : "no edit during the save");
        const EditClock::time_point edited = host.clock;
        const std::string saved_name = edit_during ? "Saved with an edit after" : "Saved";
        rename_comp(session(0), saved_name, edited);
        ASSERT_EQ(session(0).first_unjournaled_edit_at, edited);
        const auto journaled_before = session(0).last_journal_at;
        save_to_path(documents, host, number(0), path, {});
        if (edit_during) {
            rename_comp(session(0), "During", host.clock);
            session(0).kept_safe = true;  // a journal holds the edit
        }
        // Read after any edit of this round, so the one step up checked below comes from the
        // landing alone.
        const std::uint64_t revision = session(0).view_revision;
        // Moves the clock between request and landing, so that the journal time can be told from
        // the edit time.
        host.clock += std::chrono::seconds(5);
        host.drain();

        EXPECT_EQ(session(0).path, path);
        EXPECT_EQ(saved_comp_name(path), saved_name);
        EXPECT_EQ(session(0).view_revision, revision + 1);
        EXPECT_EQ(is_unchanged(session(0)), !edit_during);
        EXPECT_EQ(session(0).kept_safe, edit_during);
        // With an edit made during the save, the file does not hold the latest state, so the
        // landing must leave the journal times alone for that edit still to be journaled.
        if (edit_during) {
            EXPECT_EQ(session(0).first_unjournaled_edit_at, edited);
            EXPECT_EQ(session(0).last_journal_at, journaled_before);
        } else {
            EXPECT_FALSE(session(0).first_unjournaled_edit_at);
            EXPECT_EQ(session(0).last_journal_at, host.clock);
        }
    }
}

TEST_F(Saving, SavesOfOneDocumentLandInOrderAndTheLatestWaitingOneWins) {
    const fs::path path = folder_ / "a.bkinema";
    std::vector<int> ran;
    rename_comp(session(0), "First", host.clock);
    save_to_path(documents, host, number(0), path, [&] { ran.push_back(1); });
    rename_comp(session(0), "Second", host.clock);
    save_to_path(documents, host, number(0), path, [&] { ran.push_back(2); });
    rename_comp(session(0), "Third", host.clock);
    // Takes the place of the waiting second save. Its state is never written, but its step is kept
    // and runs after this one, as the third state includes the second edit.
    save_to_path(documents, host, number(0), path, [&] { ran.push_back(3); });
    EXPECT_EQ(host.background.size(), 1u);  // the others wait

    // Runs just the first write. The file says "First" although two renames came before it ran,
    // because the state was captured at the request.
    ASSERT_TRUE(host.run_next());
    EXPECT_EQ(saved_comp_name(path), "First");
    EXPECT_FALSE(is_unchanged(session(0)));
    EXPECT_EQ(host.background.size(), 1u);  // the latest request started
    host.drain();
    EXPECT_EQ(saved_comp_name(path), "Third");
    EXPECT_TRUE(is_unchanged(session(0)));
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));  // the second ran once the third had saved it
    // Two toasts for three requests, one for each real write.
    EXPECT_THAT(host.toasts, ElementsAre("Saved as a.bkinema.", "Saved as a.bkinema."));
}

// Two documents saved to one file back to back: the second write starts only once the first
// has landed, so the file ends up holding the later one; a save to another file runs at once.
TEST_F(Saving, ASaveToAFileAnotherDocumentIsWritingWaitsForIt) {
    add("b.bkinema");
    add("c.bkinema");
    const fs::path path = folder_ / "a.bkinema";
    rename_comp(session(0), "First", host.clock);
    rename_comp(session(1), "Second", host.clock);
    std::vector<int> ran;
    save_to_path(documents, host, number(0), path, [&] { ran.push_back(0); });
    // The same file spelled with a "." in its path; comparing the paths as plain text would miss
    // that and let both writes run.
    save_to_path(documents, host, number(1), folder_ / "." / "a.bkinema", [&] { ran.push_back(1); });
    save_to_path(documents, host, number(2), folder_ / "c.bkinema", [&] { ran.push_back(2); });
    EXPECT_EQ(host.background.size(), 2u);  // the first document's and the third's

    ASSERT_TRUE(host.run_next());
    EXPECT_EQ(saved_comp_name(path), "First");
    EXPECT_EQ(host.background.size(), 2u);  // the third's, then the second's, now started
    host.drain();
    EXPECT_EQ(saved_comp_name(path), "Second");
    EXPECT_THAT(ran, ElementsAre(0, 2, 1));
    EXPECT_TRUE(is_unchanged(session(1)));
    // A leftover entry would hold back later saves to the same file.
    EXPECT_TRUE(documents.saves.empty());
}

// A held save whose document closed is dropped and lets the next held one start.
TEST_F(Saving, AHeldSaveOfAClosedDocumentGivesWayToTheNextOne) {
    add("b.bkinema");
    add("c.bkinema");
    const fs::path path = folder_ / "a.bkinema";
    rename_comp(session(2), "Third", host.clock);
    bool closed_ran = false;
    save_to_path(documents, host, number(0), path, {});
    save_to_path(documents, host, number(1), path, [&] { closed_ran = true; });
    // Stands in line behind the second document's save, so it depends on that one giving way.
    save_to_path(documents, host, number(2), path, {});
    // Closing moves the third document to index 1. Its save is not affected, since it was
    // requested by number.
    close_document(documents, host, 1);
    host.drain();
    EXPECT_FALSE(closed_ran);
    EXPECT_EQ(saved_comp_name(path), "Third");
    EXPECT_TRUE(documents.saves.empty());
}

// A held save asked again for another file goes there, and the next save held for the first
// file still starts.
TEST_F(Saving, AHeldSaveSentElsewhereLetsTheNextHeldOneStart) {
    add("b.bkinema");
    add("c.bkinema");
    const fs::path path = folder_ / "a.bkinema";
    rename_comp(session(2), "Third", host.clock);
    save_to_path(documents, host, number(0), path, {});
    save_to_path(documents, host, number(1), path, {});
    save_to_path(documents, host, number(2), path, {});
    // Replaces the second document's held request, which takes it out of the line for the first
    // file. The third must then follow the first directly.
    save_to_path(documents, host, number(1), folder_ / "b.bkinema", {});
    host.drain();
    EXPECT_EQ(saved_comp_name(path), "Third");
    EXPECT_TRUE(fs::exists(folder_ / "b.bkinema"));
    EXPECT_TRUE(documents.saves.empty());
}

TEST_F(Saving, AFailedSaveIsToldAndLeavesTheDocumentAsItWas) {
    rename_comp(session(0), "Edited", host.clock);
    bool ran = false;
    // The folder "missing" is never created, so the write fails.
    save_to_path(documents, host, number(0), folder_ / "missing" / "a.bkinema", [&] { ran = true; });
    host.drain();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(session(0).path);
    EXPECT_FALSE(is_unchanged(session(0)));
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_THAT(host.toasts[0], StartsWith("The project could not be saved ("));
    // The failed save must be taken off the list as well, or the next one would wait for it
    // without end.
    EXPECT_TRUE(documents.saves.empty());
}

// A quit that waited for the save goes on though its document closed meanwhile.
TEST_F(Saving, ASaveThatLandsAfterItsDocumentClosedIsStillToldAndLetsTheWaitingStepRun) {
    const fs::path path = folder_ / "a.bkinema";
    bool ran = false;
    save_to_path(documents, host, number(0), path, [&] { ran = true; });
    // The write is queued but has not run, so it lands with no session left to update.
    close_document(documents, host, 0);
    // Counted after the close, which may notify too, so that a rise can come only from the
    // landing.
    const std::size_t notified = host.notified;
    host.drain();
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(ran);
    EXPECT_THAT(host.toasts, ElementsAre("Saved as a.bkinema."));
    EXPECT_THAT(documents.recent_files, ElementsAre(fs::canonical(path)));
    EXPECT_GT(host.notified, notified);
}

TEST_F(Saving, UndoBackToTheSavedStepIsUnchangedAndANewBranchIsNot) {
    const fs::path path = folder_ / "a.bkinema";
    rename_comp(session(0), "Saved", host.clock);
    save_to_path(documents, host, number(0), path, {});
    host.drain();
    // The saved step has index 1 and this edit makes index 2, so the undo below returns to the
    // saved step.
    rename_comp(session(0), "After", host.clock);
    ASSERT_TRUE(undo_redo(session(0), true, host.clock, false));
    EXPECT_TRUE(is_unchanged(session(0)));

    // Goes back to index 0, so the next edit drops the saved step and puts a new one at its index.
    // Comparing indexes alone would take the document for saved.
    ASSERT_TRUE(undo_redo(session(0), true, host.clock, false));
    rename_comp(session(0), "Branch", host.clock);
    EXPECT_EQ(session(0).history.current, 1u);  // the saved step's index, another state
    EXPECT_FALSE(is_unchanged(session(0)));
}

TEST_F(Saving, OnlyTheCurrentDocumentGetsTheViewerFrameAsThumbnail) {
    add("b.bkinema");  // current
    // Four by four pixels of four bytes each make the 64 bytes.
    host.frame = ViewerPicture{4, 4, std::make_shared<const std::vector<std::uint8_t>>(64, 200)};
    save_to_path(documents, host, number(0), folder_ / "a.bkinema", {});
    save_to_path(documents, host, number(1), folder_ / "b.bkinema", {});
    host.drain();
    auto background_thumbnail = read_package_thumbnail(folder_ / "a.bkinema", kPackageLimits);
    auto current_thumbnail = read_package_thumbnail(folder_ / "b.bkinema", kPackageLimits);
    // The outer value tells whether the package could be read, the inner one whether it holds a
    // thumbnail. Both reads have to succeed before the absence of a thumbnail means anything.
    ASSERT_TRUE(background_thumbnail && current_thumbnail);
    EXPECT_FALSE(*background_thumbnail);
    EXPECT_TRUE(*current_thumbnail);
}

TEST_F(Saving, TheBackupPreferenceKeepsThePreviousFile) {
    const fs::path path = folder_ / "a.bkinema";
    host.prefs.backup_on_save = true;
    rename_comp(session(0), "Old", host.clock);
    save_to_path(documents, host, number(0), path, {});
    host.drain();
    rename_comp(session(0), "New", host.clock);
    // The second save to the path is the one that finds a file to keep: the backup must hold "Old"
    // while the path itself gets "New".
    save_to_path(documents, host, number(0), path, {});
    host.drain();
    EXPECT_EQ(saved_comp_name(backup_path(path)), "Old");
    EXPECT_EQ(saved_comp_name(path), "New");
}

TEST_F(Saving, ASaveThatLandsAfterAnUndoMarksTheStepItWrote) {
    const fs::path path = folder_ / "a.bkinema";
    rename_comp(session(0), "Written", host.clock);
    save_to_path(documents, host, number(0), path, {});
    // Steps back while the write of step 1 is still queued. The landing must mark step 1 as saved
    // and not the current step 0, so the document counts as changed until the redo below.
    ASSERT_TRUE(undo_redo(session(0), true, host.clock, false));
    host.drain();
    EXPECT_EQ(saved_comp_name(path), "Written");
    EXPECT_FALSE(is_unchanged(session(0))) << "the file holds the step after the current one";
    ASSERT_TRUE(undo_redo(session(0), false, host.clock, false));
    EXPECT_TRUE(is_unchanged(session(0)));
}

TEST_F(Saving, APlainSaveAskedDuringASaveAsGoesWhereTheSaveAsGoes) {
    const fs::path a = folder_ / "a.bkinema", b = folder_ / "b.bkinema";
    session(0).path = a;
    save_to_path(documents, host, number(0), a, {});
    rename_comp(session(0), "For b", host.clock);
    save_to_path(documents, host, number(0), b, {});  // Save As while the first save runs
    // The session's path is still the first file, as the save to the second has not landed. Going
    // by that path would replace the waiting save and lose the new target.
    save_document(documents, host, number(0), false, {});
    EXPECT_TRUE(host.save_dialogs.empty());
    host.drain();
    EXPECT_EQ(saved_comp_name(b), "For b");
    EXPECT_EQ(session(0).path, b);
    EXPECT_TRUE(is_unchanged(session(0)));
}

TEST_F(Saving, AFailedSaveStillStartsTheOneWaitingForIt) {
    const fs::path good = folder_ / "good.bkinema";
    // The step passed here may run only after a successful write, so reaching it fails the test.
    save_to_path(documents, host, number(0), folder_ / "missing" / "bad.bkinema", [] { FAIL() << "not saved"; });
    rename_comp(session(0), "Second", host.clock);
    bool ran = false;
    // Held behind a save that is going to fail; the failure has to release it just as a success
    // would.
    save_to_path(documents, host, number(0), good, [&] { ran = true; });
    host.drain();
    EXPECT_EQ(saved_comp_name(good), "Second");
    EXPECT_TRUE(ran);
    ASSERT_EQ(host.toasts.size(), 2u);
    EXPECT_THAT(host.toasts[0], StartsWith("The project could not be saved ("));
    EXPECT_EQ(host.toasts[1], "Saved as good.bkinema.");
}

}  // namespace
}  // namespace document::testing
