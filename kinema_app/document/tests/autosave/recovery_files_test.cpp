// What becomes of a journaled document's recovery files when it is saved, discarded or
// closed: they stay only while the document holds work no file has.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "document/sessions/autosave.hpp"
#include "document/sessions/closing.hpp"
#include "document/sessions/saving.hpp"
#include "document/sessions/session_list.hpp"
#include "document/testing/session_folder_cell.hpp"
#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"
#include "shell/recovery.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;

// The answer given to the closing question to let the document go without saving.
enum : std::size_t { kDontSave = 1 };

// A case may close its document, and then the clean-up by open session no longer finds it. The
// tests therefore also remove the files by the number they noted before acting.
struct RecoveryFiles : SessionsFixture {
    void TearDown() override {
        for (const DocumentSession& s : documents.sessions) shell::recovery::remove_recovery_files(s.session_number);
    }
    // Starts a save, runs `during` while the save's background work is still queued, then lets the
    // host finish. An edit made in `during` is thus newer than what the save writes; an empty
    // function gives a plain save.
    void save_and(const std::function<void()>& during) {
        save_to_path(documents, host, session(0).session_number, folder_ / "a.bkinema", {});
        if (during) during();
        host.drain();
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("recovery-files").value();
};

TEST_F(RecoveryFiles, StayOnlyWhileTheDocumentHoldsUnsavedWork) {
    struct Case {
        const char* what;
        std::function<void(RecoveryFiles&)> act;
        // Expected both of the journal folder on disk and of the session's own `journal`.
        bool kept;
    };
    const Case cases[] = {
        {"a save with an edit during it",
         [](RecoveryFiles& t) { t.save_and([&t] { rename_comp(t.session(0), "During", t.host.clock); }); }, true},
        {"a save", [](RecoveryFiles& t) { t.save_and({}); }, false},
        {"don't save",
         [](RecoveryFiles& t) {
             ask_save_before_closing(t.documents, t.host, t.session(0).session_number, {});
             t.host.answer(kDontSave);
         },
         false},
        {"closed", [](RecoveryFiles& t) { close_document(t.documents, t.host, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty list, so `session(0)` is the document just added.
        documents = {};
        add("a.bkinema");
        rename_comp(session(0), "Edited", host.clock);
        // Read before the case acts, since closing the document leaves no `session(0)` to ask.
        const std::uint32_t number = session(0).session_number;
        // The folder has to exist first, or its absence afterwards would prove nothing.
        ASSERT_EQ(autosave_document(documents, host, 0), AutosaveOutcome::Written);
        const fs::path journal_folder = *session_folder_path() / (std::to_string(number) + ".journal");
        ASSERT_TRUE(fs::exists(journal_folder));

        c.act(*this);

        EXPECT_EQ(fs::exists(journal_folder), c.kept);
        if (!documents.sessions.empty()) {
            EXPECT_EQ(session(0).journal.has_value(), c.kept);
        }
        shell::recovery::remove_recovery_files(number);
    }
}

TEST_F(RecoveryFiles, AWriteWaitingInTheBackgroundIsCalledOffBeforeTheFilesGo) {
    struct Case {
        const char* what;
        std::function<void(RecoveryFiles&)> act;
    };
    const Case cases[] = {
        {"a save",
         [](RecoveryFiles& t) {
             save_to_path(t.documents, t.host, t.session(0).session_number, t.folder_ / "a.bkinema", {});
             auto save = std::move(t.host.background.back());  // the save lands first
             // Leaves the autosave write alone in the queue, for the test to run by hand further
             // down.
             t.host.background.pop_back();
             // The first call does the background part and returns the function that finishes the
             // save on the session; the save is complete only after both.
             save()();
         }},
        {"don't save",
         [](RecoveryFiles& t) {
             ask_save_before_closing(t.documents, t.host, t.session(0).session_number, {});
             t.host.answer(kDontSave);
         }},
        {"closed", [](RecoveryFiles& t) { close_document(t.documents, t.host, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        documents = {};
        add("a.bkinema");
        rename_comp(session(0), "Edited", host.clock);
        const std::uint32_t number = session(0).session_number;
        ASSERT_EQ(autosave_document(documents, host, 0), AutosaveOutcome::Written);
        rename_comp(session(0), "Edited again", host.clock);
        // The second edit is not in the journal yet. Once it is 31 seconds old it is due, and its
        // write is queued, not run, so the case can act while it waits.
        host.clock += std::chrono::seconds(31);
        autosave_due_documents(documents, host);
        ASSERT_EQ(host.background.size(), 1u);

        c.act(*this);
        if (!documents.sessions.empty()) {
            EXPECT_FALSE(session(0).journal_write);
            EXPECT_FALSE(session(0).journal_in_flight());
        }
        const fs::path journal_folder = *session_folder_path() / (std::to_string(number) + ".journal");
        // The overtaken write is still at the front. Its two halves run apart, to show that
        // neither the background part nor the finishing function brings the folder back.
        auto write = std::move(host.background.front());
        host.background.pop_front();
        const auto end = write();
        EXPECT_FALSE(fs::exists(journal_folder)) << "the write was called off";
        end();
        EXPECT_FALSE(fs::exists(journal_folder));
        shell::recovery::remove_recovery_files(number);
    }
}

}  // namespace
}  // namespace document::testing
