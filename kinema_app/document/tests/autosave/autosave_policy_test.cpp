/*
 * Checks when a document's journal is written, replaced or removed, with a fake clock and a queue
 * in place of threads. A tick queues a write once the earliest unjournaled edit is 30 s old and
 * the latest edit 1 s old; draining the host then runs the write and its completion. Several tests
 * hold back the drain to fit an edit, a save or a quit in between. Calling autosave_document or
 * quitting writes on the spot instead. The fixture's tests share the process's one session folder,
 * so each clears its sessions' files at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "captured_log.hpp"
#include "document/history/edit_history.hpp"
#include "document/journal/journal_reader.hpp"
#include "document/sessions/autosave.hpp"
#include "document/sessions/saving.hpp"
#include "document/testing/session_folder_cell.hpp"
#include "sessions_fixtures.hpp"
#include "shell/recovery.hpp"
#include "test_child.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

struct Autosave : SessionsFixture {
    void SetUp() override {
        // Needs a session folder: with KINEMA_NO_SESSION_FOLDER set there is nothing to
        // dereference, so the test for that case below does without this fixture.
        folder = *session_folder_path();
        add("a.bkinema");
    }
    void TearDown() override {
        for (const DocumentSession& s : documents.sessions) shell::recovery::remove_recovery_files(s.session_number);
    }

    fs::path journal_folder() const { return folder / (std::to_string(documents.sessions[0].session_number) + ".journal"); }
    // A directory called state.json counts as well, so the tests that block the write with one
    // look at kept_safe until they have removed it.
    bool journaled() const { return fs::exists(journal_folder() / "state.json"); }
    // One edit at the fake clock's time.
    void edit(const std::string& name) { rename_comp(session(0), name, host.clock); }
    // Moves the clock and runs one autosave tick with its background writes.
    void tick_after(EditClock::duration step) {
        host.clock += step;
        autosave_due_documents(documents, host);
        host.drain();
    }

    fs::path folder;
};

// The first tick moves the clock from 100 s to 160 s with no edit to keep. The edit is made at 160
// s, so the tick at 189 s is too early and the one at 190 s, exactly 30 s later, already writes.
TEST_F(Autosave, AnOpenedDocumentGetsItsJournalOnlyAfterAnEditThirtySecondsAndAPauseLater) {
    tick_after(seconds(60));
    EXPECT_FALSE(fs::exists(journal_folder())) << "never edited";

    edit("One");
    tick_after(seconds(29));
    EXPECT_FALSE(journaled());
    tick_after(seconds(1));
    ASSERT_TRUE(journaled());
    EXPECT_TRUE(fs::exists(folder / (std::to_string(session(0).session_number) + ".json"))) << "the note beside it";
    EXPECT_TRUE(session(0).kept_safe);
    EXPECT_FALSE(session(0).first_unjournaled_edit_at);
}

TEST_F(Autosave, EditsWithShortPausesWaitForOneSecondOfQuiet) {
    edit("Start");
    // The edits run from 100 s to 140 s, so the first is long past 30 s, but at each tick the
    // latest is 0 s old and holds the write back. After the loop the quiet has to reach the full
    // 1000 ms.
    for (int i = 0; i < 80; ++i) {  // 40 s of edits half a second apart
        host.clock += milliseconds(500);
        edit("Edit " + std::to_string(i));
        autosave_due_documents(documents, host);
        EXPECT_TRUE(host.background.empty()) << i;
    }
    tick_after(milliseconds(999));
    EXPECT_FALSE(journaled());
    tick_after(milliseconds(1));
    EXPECT_TRUE(journaled());
}

TEST_F(Autosave, NothingStartsWhileACanvasDragIsUnderWayOrTheClockWentBack) {
    edit("One");
    host.dragging = true;
    tick_after(seconds(40));
    EXPECT_FALSE(journaled());
    host.dragging = false;

    // The clock goes from 140 s to 40 s, while the edit was made at 100 s. The age must count as
    // zero here and not wrap or turn into a due write; back at 140 s the same edit is due.
    host.clock -= seconds(100);  // before the edit: no time has passed
    tick_after(seconds(0));
    EXPECT_FALSE(journaled());
    host.clock += seconds(100);
    tick_after(seconds(0));
    EXPECT_TRUE(journaled());
}

TEST_F(Autosave, AJournalKeepsTheWorkSafeUntilTheNextEdit) {
    edit("One");
    EXPECT_FALSE(session(0).kept_safe);
    tick_after(seconds(31));
    ASSERT_TRUE(journaled());
    EXPECT_TRUE(session(0).kept_safe) << "the journal keeps it";
    edit("Two");
    EXPECT_FALSE(session(0).kept_safe);
}

TEST_F(Autosave, AFailedWriteIsTriedAgainAtTheNextDueTick) {
    edit("One");
    // A file cannot take the place of a directory, so the write fails without any change to
    // permissions.
    fs::create_directories(journal_folder() / "state.json");  // a folder where the state goes
    tick_after(seconds(31));
    EXPECT_FALSE(session(0).kept_safe);
    EXPECT_FALSE(session(0).journal) << "dropped: the next write lists the folder anew";
    EXPECT_TRUE(session(0).first_unjournaled_edit_at) << "the edits are still unjournaled";

    fs::remove(journal_folder() / "state.json");
    tick_after(seconds(31));
    EXPECT_TRUE(journaled());
    EXPECT_TRUE(session(0).kept_safe);
}

TEST_F(Autosave, AFailedWriteKeepsTheEarliestUnjournaledEdit) {
    edit("One");
    const EditClock::time_point first = host.clock;
    host.clock += seconds(31);
    autosave_due_documents(documents, host);
    ASSERT_EQ(host.background.size(), 1u);
    fs::create_directories(journal_folder() / "state.json");
    // Made at 131 s, while the first edit dates from 100 s. When the write fails both are
    // unjournaled, and the 30 s must go on counting from 100 s; taking the later time would put
    // off the retry.
    edit("Two");  // while the write runs
    host.drain();
    EXPECT_EQ(session(0).first_unjournaled_edit_at, first);
    fs::remove(journal_folder() / "state.json");
}

TEST_F(Autosave, ADocumentUndoneToItsSavedStateLosesItsJournal) {
    edit("One");
    // Called directly, this writes although no time has passed since the edit.
    ASSERT_EQ(autosave_document(documents, host, 0), AutosaveOutcome::Written);
    ASSERT_TRUE(undo_redo(session(0), true, host.clock, false));
    EXPECT_EQ(autosave_document(documents, host, 0), AutosaveOutcome::NothingToDo);
    EXPECT_FALSE(fs::exists(journal_folder()));
    EXPECT_FALSE(session(0).journal);
}

TEST_F(Autosave, AWriteThatEndsAfterASaveOrDiscardLeavesNoJournalBehind) {
    for (const bool discard : {false, true}) {
        SCOPED_TRACE(discard ? "discarded" : "saved");
        edit(discard ? "Thrown away" : "Saved");
        host.clock += seconds(31);
        autosave_due_documents(documents, host);
        ASSERT_EQ(host.background.size(), 1u);
        EXPECT_TRUE(session(0).journal_in_flight());
        autosave_due_documents(documents, host);
        EXPECT_EQ(host.background.size(), 1u) << "one write of a document at a time";

        // The fields are set by hand, with no save or discard operation that could clean up, so
        // only the queued write's own completion can notice that the journal is no longer wanted.
        if (discard) session(0).discarded_revision = session(0).content_revision;
        else session(0).saved_step = session(0).history.current;
        host.drain();
        EXPECT_FALSE(session(0).journal_in_flight());
        EXPECT_FALSE(fs::exists(journal_folder()));
        EXPECT_FALSE(session(0).journal);
    }
}

TEST_F(Autosave, ABackgroundWriteThatEndsAfterAWriteOnTheMainThreadChangesNothing) {
    edit("Background");
    host.clock += seconds(31);
    autosave_due_documents(documents, host);
    ASSERT_EQ(host.background.size(), 1u);
    auto work = std::move(host.background.front());
    host.background.pop_front();
    // Calling the job by hand splits the write from its completion, so that the write on the main
    // thread fits in between. The late completion must then neither replace the newer journal's
    // record nor clear its state.
    auto end = work();  // written in the background, its end not yet back
    edit("Main");
    ASSERT_EQ(autosave_document(documents, host, 0), AutosaveOutcome::Written);
    const std::optional<Journal> main_journal = session(0).journal;
    end();

    const auto read = read_journal_project(journal_folder());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->loaded.project.comps[0].name, "Main");
    ASSERT_TRUE(session(0).journal);
    EXPECT_EQ(session(0).journal->present, main_journal->present);
    EXPECT_TRUE(session(0).kept_safe);
    EXPECT_FALSE(session(0).journal_in_flight());
}

TEST_F(Autosave, AnEditWhileTheWriteRunsLeavesTheDocumentNotKeptSafe) {
    edit("One");
    host.clock += seconds(31);
    autosave_due_documents(documents, host);
    // The edit comes after the write was queued, so its completion must not mark the newer state
    // as kept.
    edit("Two");
    host.drain();
    EXPECT_TRUE(journaled());
    EXPECT_FALSE(session(0).kept_safe);
    EXPECT_TRUE(session(0).first_unjournaled_edit_at);
}

TEST_F(Autosave, FailuresAreLoggedAndAFailedQuitKeepsTheFolder) {
    auto& log = platform::testing::CapturedLog::instance();
    // Empties the log, so that the two lines counted below come from this test.
    log.take();
    edit("One");
    fs::create_directories(journal_folder() / "state.json");
    EXPECT_EQ(keep_unsaved_work_on_quit(&documents, &host), AutosaveOutcome::Failed);
    EXPECT_TRUE(fs::exists(folder));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, platform::log::Level::Warn);
    EXPECT_EQ(lines[0].target, "kinema_app::editor");
    EXPECT_EQ(lines[0].message.rfind("the autosave journal could not be written: ", 0), 0u) << lines[0].message;
    EXPECT_EQ(lines[1], (platform::testing::LogLine{platform::log::Level::Error, "kinema_app::editor",
                                                    "unsaved work could not be kept for recovery"}));
    fs::remove(journal_folder() / "state.json");
}

TEST_F(Autosave, ADocumentAddedModifiedIsJournaledAtOnce) {
    DocumentSession modified = session_of(project_of({comp_at(1, {30, 1}, 10)}), std::nullopt, "b.bkinema");
    // Without a saved step the document counts as modified although no edit was made to it.
    modified.saved_step.reset();
    add_document(documents, host, std::move(modified), 255);
    const fs::path state = folder / (std::to_string(documents.sessions[1].session_number) + ".journal") / "state.json";
    EXPECT_TRUE(fs::exists(state));
    EXPECT_TRUE(host.background.empty()) << "written on the spot";
}

TEST_F(Autosave, AQuitTakesOverAWriteThatHasNotBegun) {
    edit("Before");
    host.clock += seconds(31);
    autosave_due_documents(documents, host);
    ASSERT_EQ(host.background.size(), 1u);
    edit("After");

    // The quit has to call the queued write off and not wait for it: the fake runs the job only in
    // drain, on this same thread, so a wait would never end.
    EXPECT_EQ(keep_unsaved_work_on_quit(&documents, &host), AutosaveOutcome::Written);
    EXPECT_EQ(keep_unsaved_work_on_quit(&documents, &host), AutosaveOutcome::NothingToDo) << "once";
    host.drain();  // the called-off write writes nothing and changes nothing
    const auto read = read_journal_project(journal_folder());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->loaded.project.comps[0].name, "After");
    EXPECT_TRUE(session(0).journal);
    EXPECT_FALSE(session(0).journal_in_flight());
}

// Run only as a child with no session folder.
TEST(QuitWithoutSessionFolder, DISABLED_FailsForAModifiedDocument) {
    ASSERT_FALSE(session_folder_path());
    Documents documents;
    FakeHost host;
    add_document(documents, host, session_of(project_of({comp_at(1, {30, 1}, 10)})), 255);
    rename_comp(documents.sessions[0], "Edited", host.clock);
    EXPECT_EQ(keep_unsaved_work_on_quit(&documents, &host), AutosaveOutcome::Failed);
}

TEST(QuitWithoutSessionFolder, KeepsNothingAndSaysSo) {
    // The folder is chosen before any test runs, so changing the variable in this process would
    // come too late; a child starts with it set. Exit code 0 means that the child's test passed.
    EXPECT_EQ(exit_code_of_test_child("QuitWithoutSessionFolder.DISABLED_FailsForAModifiedDocument",
                                      {"KINEMA_NO_SESSION_FOLDER=1"}),
              0);
}

// The document was never edited, so the whole folder goes, stray file included. The second call
// finds no folder and no documents and must still succeed. A later test gets the folder back
// through session_folder_path.
TEST_F(Autosave, AQuitWithNothingUnsavedRemovesTheSessionFolder) {
    std::ofstream(folder / "left.txt") << "x";
    EXPECT_EQ(keep_unsaved_work_on_quit(&documents, &host), AutosaveOutcome::NothingToDo);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(keep_unsaved_work_on_quit(nullptr, nullptr), AutosaveOutcome::NothingToDo);
}

}  // namespace
}  // namespace document::testing
