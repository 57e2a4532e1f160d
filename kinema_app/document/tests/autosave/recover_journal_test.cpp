/*
 * Recovers a document from its journal on disk and checks both outcomes: the work comes back as a
 * new modified session with a journal of its own, or an unreadable journal is reported and left in
 * place. The fixture writes the journal through a real session and then looks it up in the
 * folder's listing, as read_journal takes such an entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/sessions/autosave.hpp"
#include "document/sessions/recover_journal.hpp"
#include "document/testing/session_folder_cell.hpp"
#include "sessions_fixtures.hpp"
#include "shell/recovery.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;

// A journal left by an ended session: written here, then listed as an entry.
struct RecoverJournal : SessionsFixture {
    void SetUp() override {
        folder = *session_folder_path();
        add("Intro.bkinema", project_of({comp_at(1, {30, 1}, 10)}), fs::path("/projects/Intro.bkinema"));
        rename_comp(session(0), "Kept", host.clock);
        // Without a written journal there would be no entry to find, so the setup stops here on
        // failure.
        ASSERT_EQ(autosave_document(documents, host, 0), AutosaveOutcome::Written);
        entry = entry_of(session(0).session_number);
    }
    void TearDown() override {
        for (const DocumentSession& s : documents.sessions) shell::recovery::remove_recovery_files(s.session_number);
    }

    shell::recovery::RecoveryEntry entry_of(std::uint32_t number) const {
        for (auto& e : shell::recovery::list_recovery_entries(folder))
            if (e.companion.filename() == std::to_string(number) + ".journal") return e;
        // Does not stop the test by itself; the caller goes on with an empty entry.
        ADD_FAILURE() << "no entry " << number;
        return {};
    }

    fs::path folder;
    shell::recovery::RecoveryEntry entry;
};

TEST_F(RecoverJournal, TheWorkComesBackModifiedUnderItsOldPathAndTheOldEntryGoes) {
    read_journal(documents, host, entry);
    ASSERT_EQ(documents.sessions.size(), 2u);
    // The session that wrote the journal is still open at index 0, so the recovered one is at
    // index 1.
    const DocumentSession& back = session(1);
    EXPECT_EQ(documents.current, 1u);
    EXPECT_EQ(back.name, "Intro.bkinema (recovered)");
    EXPECT_EQ(back.path, fs::path("/projects/Intro.bkinema"));
    EXPECT_FALSE(is_unchanged(back));
    EXPECT_EQ(current_project(back).comps[0].name, "Kept");
    EXPECT_TRUE(back.kept_safe);
    EXPECT_TRUE(fs::exists(folder / (std::to_string(back.session_number) + ".journal") / "state.json"));
    EXPECT_FALSE(fs::exists(entry.companion)) << "discarded once the new journal was on disk";
    EXPECT_TRUE(host.toasts.empty());
}

TEST_F(RecoverJournal, AJournalThatDoesNotReadIsToldAndStays) {
    // Cuts the state off in the middle of its JSON, so the journal exists and is listed but cannot
    // be parsed.
    std::ofstream(entry.companion / "state.json", std::ios::trunc) << "{\"manifest\":";
    read_journal(documents, host, entry);
    EXPECT_EQ(documents.sessions.size(), 1u);
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_EQ(host.toasts[0], "The project could not be opened.");
    EXPECT_TRUE(fs::exists(entry.companion / "state.json"));
    EXPECT_TRUE(fs::exists(entry.note));
}

}  // namespace
}  // namespace document::testing
