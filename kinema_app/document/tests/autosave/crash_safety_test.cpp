// A child process edits, saves and journals one document in a loop and is killed at a
// random moment; whatever it was doing, the package on disk is a whole one and a journal
// that exists reads back.

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "document/journal/journal_reader.hpp"
#include "document/package_reader.hpp"
#include "document/sessions/autosave.hpp"
#include "document/sessions/saving.hpp"
#include "document/testing/session_folder_cell.hpp"
#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"
#include "test_child.hpp"

namespace document::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 60;

// Run only as the child of the test below, which names the package to work on.
// An edit that also replaces the project's one embedded picture, so that every journal
// write adds a chunk and leaves the previous one stale.
void edit_with_new_picture(DocumentSession& session, std::uint64_t i, EditClock::time_point now) {
    model::Project p = model::clone_project(current_project(session));
    model::mut(p.comps, 0).name = "Edit " + std::to_string(i);
    model::Asset picture{.id = 1, .name = "picture", .kind = model::AssetKind::Image};
    picture.embedded = model::Embedded{"image/png", std::make_shared<const model::Bytes>(64 * 1024, std::uint8_t(i))};
    p.assets = {picture};
    ASSERT_TRUE(commit_edit_with_label(session, "Edit", std::move(p), session.selection, now).has_value());
}

// Run only as the child of the test below, which names the package to work on.
TEST(CrashChild, DISABLED_EditsSavesAndJournalsUntilKilled) {
    const char* target = std::getenv("KINEMA_CRASH_TARGET");
    ASSERT_TRUE(target && session_folder_path());
    Documents documents;
    FakeHost host;
    add_document(documents, host, session_of(project_of({comp_at(1, {30, 1}, 10)}), fs::path(target), "work.bkinema"),
                 255);
    DocumentSession& session = documents.sessions[0];
    for (std::uint64_t i = 0;; ++i) {
        host.clock += std::chrono::milliseconds(100);
        edit_with_new_picture(session, i, host.clock);
        if (i % 5 == 0) {
            save_to_path(documents, host, session.session_number, target, {});
            host.drain();
        } else {
            autosave_document(documents, host, 0);
        }
    }
}

pid_t start_child(const fs::path& folder) {
    return start_test_child("CrashChild.DISABLED_EditsSavesAndJournalsUntilKilled",
                            {"KINEMA_CRASH_TARGET=" + (folder / "work.bkinema").string(),
                             "KINEMA_SESSION_FOLDER=" + (folder / "session").string()});
}

bool wait_for(const fs::path& file) {
    for (int i = 0; i < 10000; ++i) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(CrashSafety, AKilledEditorLeavesAWholePackageAndAJournalThatReads) {
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> delay_us(0, 60000);
    int journals_read = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        const platform::PrivateFolder folder = platform::PrivateFolder::create("crash").value();
        const pid_t child = start_child(folder.path());
        ASSERT_GT(child, 0);
        const bool started = wait_for(folder / "work.bkinema");
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the child never saved";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        const auto saved = read_project(folder / "work.bkinema");
        ASSERT_TRUE(saved) << "the package on disk is torn";
        EXPECT_EQ(saved->loaded.project.comps[0].name.rfind("Edit ", 0), 0u);
        const fs::path journal = folder / "session" / "1.journal";
        if (fs::exists(journal / "state.json")) {
            const auto kept = read_journal_project(journal);
            ASSERT_TRUE(kept) << "the journal on disk does not read";
            ++journals_read;
        }
    }
    EXPECT_GT(journals_read, 0) << "no kill landed after a journal write";
}

}  // namespace
}  // namespace document::testing
