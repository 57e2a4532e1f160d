/*
 * Walks through the questions asked about unsaved documents before a quit. confirm() starts the
 * sequence with a callback that counts quits; the fake host then holds each question in
 * host.prompts until a test answers it, and holds saves until drain(). A test can therefore look
 * at the state between two steps, or edit or close a document there. The callback runs once the
 * last document has been dealt with, and not at all when the sequence is cut short.
 */
#include "document/sessions/closing.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/private_folder.hpp"
#include "sessions_fixtures.hpp"
#include "ui_language_scope.hpp"

namespace document::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum : std::size_t { kSave = 0, kDontSave = 1, kCancel = 2 };

class Closing : public SessionsFixture {
protected:
    // Documents a, b and c, each with one edit; a has a file.
    void SetUp() override {
        for (const char* name : {"a.bkinema", "b.bkinema", "c.bkinema"}) {
            add(name);
            // The rename is what makes the document count as unsaved; without it no question would
            // come up.
            rename_comp(documents.sessions.back(), "Edited", host.clock);
        }
        // With a path the document saves straight to its file, so the Save answer needs no file
        // dialog. The other two have none.
        session(0).path = folder_ / "a.bkinema";
    }

    void confirm() {
        confirm_unsaved_documents(documents, host, {}, [this] { ++quits; });
    }

    int quits = 0;
    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("sessions-close").value();
};

TEST_F(Closing, TheQuestionNamesTheDocumentAndOffersThreeAnswers) {
    confirm();
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].message, "Save changes to a.bkinema before closing?");
    EXPECT_THAT(host.prompts[0].answers, ElementsAre("Save", "Don't save", "Cancel"));
    EXPECT_EQ(documents.current, 0u);  // shown while asked
}

TEST_F(Closing, TheQuestionIsAskedInTheUiLanguageInForce) {
    {
        // The scope is over before the checks, so the message must have been put into words when
        // the question was asked.
        UiLanguageScope german(1);
        confirm();
    }
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].message, "Änderungen an a.bkinema vor dem Schließen sichern?");
}

TEST_F(Closing, DontSaveThenCancelLeavesAllOpenAndNeverAsksTheThird) {
    // Gives the first document a journal, so that the check after Don't save can see it dropped.
    session(0).journal = Journal{folder_ / "1.journal", {}};
    confirm();
    host.answer(kDontSave);
    EXPECT_FALSE(session(0).journal);
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].message, "Save changes to b.bkinema before closing?");
    EXPECT_EQ(documents.current, 1u);
    host.answer(kCancel);

    EXPECT_THAT(host.prompts, IsEmpty());
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(documents.sessions.size(), 3u);
    EXPECT_TRUE(is_unchanged(session(0)));  // discarded
    EXPECT_FALSE(is_unchanged(session(1)));
    EXPECT_FALSE(is_unchanged(session(2)));
    // The discard covers just the state it was given for, so one more edit makes the document
    // unsaved again.
    rename_comp(session(0), "Again", host.clock);
    EXPECT_FALSE(is_unchanged(session(0)));
}

TEST_F(Closing, SaveGoesOnOnlyAfterTheSaveCompletes) {
    confirm();
    host.answer(kSave);
    // The next question waits for the save to land: nothing is asked until drain() has run it.
    EXPECT_THAT(host.prompts, IsEmpty());
    host.drain();
    EXPECT_TRUE(is_unchanged(session(0)));
    ASSERT_EQ(host.prompts.size(), 1u);
    host.answer(kDontSave);
    host.answer(kDontSave);
    EXPECT_EQ(quits, 1);
}

TEST_F(Closing, ADocumentEditedWhileItSavedIsNotAskedAgain) {
    confirm();
    host.answer(kSave);
    // The save already holds the earlier state, so this edit stays unsaved, yet the sequence moves
    // on to the second document.
    rename_comp(session(0), "During the save", host.clock);
    host.drain();
    EXPECT_FALSE(is_unchanged(session(0)));
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].message, "Save changes to b.bkinema before closing?");
}

TEST_F(Closing, AFailedPromptOrAClosedDocumentEndsTheSequence) {
    confirm();
    // An empty answer stands for a prompt that failed. It ends the first sequence, so the next
    // confirm() starts a new one.
    host.answer(std::nullopt);
    confirm();
    // The question about this document is still up when it closes, so the answer below finds no
    // document to act on.
    close_document(documents, host, 0);
    host.answer(kDontSave);
    EXPECT_EQ(quits, 0);
    EXPECT_THAT(host.prompts, IsEmpty());
}

TEST_F(Closing, UnchangedDocumentsAreNotAsked) {
    Documents clean;
    add_document(clean, host, session_of(project_of({comp_at(1, {30, 1}, 10)})), 255);
    confirm_unsaved_documents(clean, host, {}, [this] { ++quits; });
    EXPECT_THAT(host.prompts, IsEmpty());
    EXPECT_EQ(quits, 1);
}

// a and b are modified; c was saved, then a was saved and edited again.
TEST_F(Closing, OnlyAnOpenDocumentWithoutUnsavedChangesClosesIfClean) {
    // Setting the saved step to the current one marks a document as saved without writing a file.
    session(2).saved_step = session(2).history.current;
    session(0).saved_step = session(0).history.current;
    rename_comp(session(0), "Again", host.clock);
    const std::uint32_t a = session(0).session_number, b = session(1).session_number, c = session(2).session_number;
    // Documents a and b stay because they hold unsaved edits, c + 100 names no document, the first
    // c closes, and the second c is already gone by then.
    for (const std::uint32_t number : {a, b, c + 100, c, c}) close_document_if_clean(documents, host, number);
    ASSERT_EQ(documents.sessions.size(), 2u);
    EXPECT_EQ(session(0).session_number, a);
    EXPECT_EQ(session(1).session_number, b);
    EXPECT_THAT(host.prompts, IsEmpty());
}

}  // namespace
}  // namespace document::testing
