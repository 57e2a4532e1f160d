/*
 * Adds, closes, activates and refreshes documents in the session list. The list keeps its sessions
 * in order and an index of the current one, while each session also carries a number that stays
 * with it when indexes shift, so the tests use numbers to tell which document survived. Adding and
 * refreshing also look for missing asset files and tell the user through a toast.
 */
#include "document/sessions/session_list.hpp"

#include <fstream>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"

namespace document::testing {
namespace {

using ::testing::ElementsAre;
using SessionList = SessionsFixture;

constexpr const char* kFilesNotFound =
    "Some files of this project were not found. Use Find moved files in the File menu.";

TEST_F(SessionList, AddingNumbersTheDocumentMakesItCurrentAndStartsItsViewAfresh) {
    add("a");
    // The session arrives with leftovers of an earlier view, among them a tab for composition 9,
    // which its project does not have. Adding must reset them all, leaving one tab for composition
    // 4.
    DocumentSession carried = session_of(project_of({comp_at(4, {30, 1}, 10)}));
    carried.playhead = 3;
    carried.kept_safe = true;
    carried.comp_tabs = {9, 4};
    carried.discarded_revision = 1;
    // Set beforehand so that the check can see adding a document stop the playback.
    documents.playback_started = host.clock;
    EXPECT_EQ(add_document(documents, host, std::move(carried), 2), 2u);

    EXPECT_EQ(documents.current, 1u);
    EXPECT_FALSE(documents.playback_started);
    const DocumentSession& added = session(1);
    EXPECT_EQ(added.session_number, 2u);
    EXPECT_EQ(added.template_origin, 2);
    EXPECT_EQ(added.playhead, 0.0);
    EXPECT_FALSE(added.kept_safe);
    EXPECT_FALSE(added.discarded_revision);
    EXPECT_THAT(added.comp_tabs, ElementsAre(4u));
}

// The first two fields are indexes and the last is a session number. Three documents added to a
// new list are numbered 1 to 3, so index 2 is number 3. In the case {2, 0, 3} the current document
// moves from index 2 to 1 and keeps its number.
struct CloseCase {
    std::size_t current;
    std::size_t closed;
    std::optional<std::uint32_t> current_after;  // session number
};

TEST_F(SessionList, ClosingKeepsOrMovesTheCurrentDocument) {
    const CloseCase cases[] = {
        {2, 2, 2},  // the last one: the new last one
        {1, 1, 3},  // the current one: the next one
        {2, 0, 3},  // one before the current: the same one
        {0, 2, 1},  // one after the current
        {1, 5, 2},  // past the end: nothing
    };
    for (const CloseCase& c : cases) {
        // A new list for each case makes the numbering start at 1 again.
        Documents list;
        for (int i = 0; i < 3; ++i) add_document(list, host, session_of(project_of({comp_at(1, {30, 1}, 10)})), 255);
        list.current = c.current;
        close_document(list, host, c.closed);
        const DocumentSession* current = current_session(list);
        ASSERT_TRUE(current) << c.current << " " << c.closed;
        EXPECT_EQ(current->session_number, c.current_after) << c.current << " " << c.closed;
    }
}

TEST_F(SessionList, ClosingTheLastDocumentShowsTheStartScreen) {
    add("a");
    close_document(documents, host, 0);
    EXPECT_TRUE(documents.sessions.empty());
    EXPECT_FALSE(documents.current);
    EXPECT_EQ(host.start_screens, 1u);
}

TEST_F(SessionList, ActivatingTheCurrentOrAMissingDocumentDoesNothing) {
    add("a");
    add("b");
    // Serves as a marker: a real switch of documents clears it, while activating the current index
    // 1 or the absent index 2 leaves it alone.
    host.typing = 7;
    activate_document(documents, host, 1);
    activate_document(documents, host, 2);
    EXPECT_EQ(documents.current, 1u);
    EXPECT_EQ(host.typing, 7u);
    activate_document(documents, host, 0);
    EXPECT_EQ(documents.current, 0u);
    EXPECT_FALSE(host.typing);
}

class MissingFiles : public SessionsFixture {
protected:
    // Assets: 1 the existing file, 2 embedded, 3 without a path, 4 absolute and absent,
    // 5 relative to the document's folder and present there.
    model::Project linked_project() {
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // any check for it.
        std::ofstream(folder_ / "here.png") << "x";
        model::Project p = project_of({comp_at(1, {30, 1}, 10)});
        p.assets.resize(5);
        // Ids are one above the index; the expected lists below hold ids.
        for (std::uint64_t i = 0; i < 5; ++i) p.assets[i].id = i + 1;
        p.assets[0].path = (folder_ / "here.png").string();
        p.assets[1] = fixtures::embedded_picture(2, 4, 0);
        p.assets[3].path = (folder_ / "gone.png").string();
        p.assets[4].path = "here.png";
        return p;
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("sessions-missing").value();
};

TEST_F(MissingFiles, AreListedInAssetOrderAndToldOncePerDocument) {
    add("a", linked_project(), folder_ / "a.bkinema");
    EXPECT_THAT(session(0).missing_assets, ElementsAre(3u, 4u));
    // Both calls look at the same two missing files again and must stay silent. The second toast
    // belongs to the second document.
    refresh_after_edit(documents, host);
    check_missing_files(documents, host);
    add("b", linked_project(), folder_ / "b.bkinema");
    EXPECT_THAT(host.toasts, ElementsAre(kFilesNotFound, kFilesNotFound));
}

TEST_F(MissingFiles, ARelativePathWithoutADocumentFolderIsMissing) {
    // Without a document path there is no folder to resolve "here.png" against, so asset 5 joins
    // the missing ones although the file exists.
    add("a", linked_project());
    EXPECT_THAT(session(0).missing_assets, ElementsAre(3u, 4u, 5u));
}

TEST_F(SessionList, RefreshAfterAnEditFixesTheTabsAndLeavesKeptSafeToTheCommits) {
    add("a", project_of({comp_at(1, {30, 1}, 10), comp_at(2, {30, 1}, 10)}));
    DocumentSession& s = session(0);
    // Tab 9 names no composition and goes, while composition 2 is in view without a tab and gets
    // one, which turns {9, 1} into {1, 2}.
    s.comp_tabs = {9, 1};
    s.comp_in_view = 2;
    s.kept_safe = true;
    refresh_after_edit(documents, host);  // also after a refused edit, which changed nothing
    EXPECT_THAT(s.comp_tabs, ElementsAre(1u, 2u));
    EXPECT_TRUE(s.kept_safe);
}

}  // namespace
}  // namespace document::testing
