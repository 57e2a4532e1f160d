// Closing a document's tab and a composition's tab.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "document/history/edit_history.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/document_tabs.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using Ids = std::vector<std::uint64_t>;

// Checks what stays open and in view after a tab is closed. CompTabs writes the tab list and the
// composition in view straight into the session before it calls close_comp_tab. DocumentTabs opens
// two documents and calls close_document_tab, which closes an unchanged one at once but leaves a
// modified one open until the test answers the prompt held by the fake host.
class CompTabs : public EditorFixture {
protected:
    // Compositions 1 to 3, all open in tabs, composition `in_view` shown.
    void open_three(std::uint64_t in_view) {
        open(testing::project_of({testing::comp(1), testing::comp(2), testing::comp(3)}));
        session().comp_tabs = {1, 2, 3};
        session().comp_in_view = in_view;
    }
};

TEST_F(CompTabs, ClosingTheCompositionInViewShowsTheLastTabLeft) {
    open_three(1);
    close_comp_tab(editor, host, 1);
    EXPECT_EQ(session().comp_tabs, (Ids{2, 3}));
    // The view goes to the end of the remaining list and not to the neighbour: closing 1 in {1, 2,
    // 3} leaves {2, 3} and shows 3.
    EXPECT_EQ(session().comp_in_view, 3u);
}

TEST_F(CompTabs, ClosingAnotherTabKeepsTheView) {
    open_three(3);
    close_comp_tab(editor, host, 2);
    EXPECT_EQ(session().comp_tabs, (Ids{1, 3}));
    EXPECT_EQ(session().comp_in_view, 3u);
}

TEST_F(CompTabs, TheLastTabStaysAndRepeatsGoTogether) {
    open(testing::project_of({testing::comp(1), testing::comp(2)}));
    // Composition 2 still exists but has no tab; what keeps tab 1 open is that it is the only one.
    session().comp_tabs = {1};
    close_comp_tab(editor, host, 1);
    EXPECT_EQ(session().comp_tabs, (Ids{1}));

    // One call removes both entries of 2. As 2 was also in view, the view moves to 1.
    session().comp_tabs = {2, 1, 2};
    session().comp_in_view = 2;
    close_comp_tab(editor, host, 2);
    EXPECT_EQ(session().comp_tabs, (Ids{1}));
    EXPECT_EQ(session().comp_in_view, 1u);
}

class DocumentTabs : public EditorFixture {
protected:
    DocumentTabs() {
        open(testing::project_with({testing::solid_layer(1)}));
        open(testing::project_with({testing::solid_layer(1)}));
    }
    // A session without a saved step counts as modified, so no real edit is needed.
    void modify_first() { editor.documents.sessions[0].saved_step.reset(); }
};

TEST_F(DocumentTabs, AnUnchangedDocumentClosesWithoutAQuestion) {
    close_document_tab(editor, host, 0);
    EXPECT_EQ(editor.documents.sessions.size(), 1u);
    EXPECT_TRUE(host.documents.prompts.empty());
}

TEST_F(DocumentTabs, AModifiedDocumentIsAskedAboutAndClosesOnlyWhenLetGo) {
    modify_first();
    close_document_tab(editor, host, 0);
    ASSERT_EQ(host.documents.prompts.size(), 1u);
    host.documents.answer(2);  // Cancel
    EXPECT_EQ(editor.documents.sessions.size(), 2u);

    // Cancel ended the first request, so the tab is closed again to get a new question.
    close_document_tab(editor, host, 0);
    host.documents.answer(1);  // Don't save
    EXPECT_EQ(editor.documents.sessions.size(), 1u);
}

TEST_F(DocumentTabs, AnIndexPastTheEndDoesNothing) {
    // The open documents have the indices 0 and 1, so 2 is the first one out of range.
    close_document_tab(editor, host, 2);
    EXPECT_EQ(editor.documents.sessions.size(), 2u);
}

}  // namespace
}  // namespace editor::commands
