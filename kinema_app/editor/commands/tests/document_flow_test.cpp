// The start of the editor (launch paths, the demo, the recovery question) and menu entries.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/document_flow.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "platform/private_folder.hpp"
#include "test_app.hpp"

namespace editor::commands {
namespace {

namespace fs = std::filesystem;
using testing::EditorFixture;
using testing::project_with;

// Calls start_up and run_menu_entry on the fake host and checks what the user is asked and what
// stays on disk. The fixture owns a private folder in which entry() puts real companions and
// notes, so the answer to the recovery question can be judged by the files left over. start_up
// itself only raises the question; the files are touched when the test calls the prompt's stored
// callback.
struct DocumentFlowTest : EditorFixture {
    void SetUp() override { shell::testing::test_app(); }

    // An entry whose companion is `companion` in the folder, with a note, both on disk.
    shell::recovery::RecoveryEntry entry(std::string companion, std::string name) {
        // The note takes the companion's stem, so "7.journal" comes with "7.json", the name
        // checked after the answer.
        const fs::path note = folder_ / (fs::path(companion).stem().string() + ".json");
        // A journal is a folder and another companion a one-byte file. Creating a folder that
        // exists is no error, so each round can make the same entries again.
        if (companion.ends_with(".journal")) fs::create_directories(folder_ / companion);
        else std::ofstream(folder_ / companion) << "x";
        std::ofstream(note) << "{}";
        return {.folder = folder_.path(),
                .companion = folder_ / companion,
                .note = note,
                .info = {.name = std::move(name)}};
    }

    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("recovery").value();
};

TEST_F(DocumentFlowTest, LaunchPathsOpenInOrderThenTheDemo) {
    // Two documents are opened and given their paths by hand, a.bkinema at index 0 and b.bkinema
    // at index 1, so both launch paths name documents that are open already and no background work
    // is needed.
    open(project_with({}));
    session().path = "/projects/a.bkinema";
    open(project_with({}));
    session().path = "/projects/b.bkinema";
    const std::vector<fs::path> launch_paths{"/projects/b.bkinema", "/projects/a.bkinema"};
    start_up(editor, host, launch_paths, false, {});
    EXPECT_EQ(editor.documents.current, 0u);  // the last launch path is current
    EXPECT_TRUE(host.documents.background.empty());
    start_up(editor, host, {}, true, {});
    EXPECT_EQ(host.documents.background.size(), 1u);  // the demo is being made
    EXPECT_TRUE(host.window_prompts.empty());
}

TEST_F(DocumentFlowTest, OnlyEntriesThatKeptAJournalAreOfferedAndTheAnswerIsCarriedOut) {
    struct Case {
        const char* name;
        std::optional<std::size_t> answer;
        bool kept;
    };
    // The answer is an index into Open, Discard, Later; an empty one stands for a prompt that
    // failed. Only index 1 may remove files, so a failed prompt loses nothing.
    for (const Case& c : {Case{"Later", 2, true}, Case{"Failed", std::nullopt, true}, Case{"Discard", 1, false}}) {
        SCOPED_TRACE(c.name);
        host.window_prompts.clear();
        std::vector<shell::recovery::RecoveryEntry> entries{
            entry("3.journal", "Intro.bkinema"), entry("4.pdf", "Other.bkinema"), entry("7.journal", "Logo.bkinema")};
        start_up(editor, host, {}, false, entries);
        ASSERT_EQ(host.window_prompts.size(), 1u);
        const auto& prompt = host.window_prompts[0];
        EXPECT_EQ(prompt.message, "Recover unsaved work?");
        EXPECT_EQ(prompt.detail,
                  "Kinema Works closed before Intro.bkinema, Logo.bkinema was saved. Open what was kept?");
        EXPECT_EQ(prompt.answers, (std::vector<std::string>{"Open", "Discard", "Later"}));
        prompt.answered(c.answer);
        // The journal of one entry and the note of the other are looked at, which covers both
        // offered entries and both kinds of file.
        EXPECT_EQ(fs::exists(folder_ / "3.journal"), c.kept);
        EXPECT_EQ(fs::exists(folder_ / "7.json"), c.kept);
    }
    host.window_prompts.clear();
    start_up(editor, host, {}, false, {entry("4.pdf", "Other"), entry(".journal", "")});
    EXPECT_TRUE(host.window_prompts.empty());
}

TEST_F(DocumentFlowTest, AMenuEntryLetsTheTypedTextGoThenRunsAndRedraws) {
    editor.text_edit = TextEdit{};
    // Starts as true so that the test also fails if the entry never runs.
    bool typing_when_run = true;
    run_menu_entry(editor, host, [&](Editor& e, EditorHost&) { typing_when_run = e.text_edit.has_value(); });
    EXPECT_FALSE(typing_when_run);
    EXPECT_EQ(host.documents.notified, 1u);
}

}  // namespace
}  // namespace editor::commands
