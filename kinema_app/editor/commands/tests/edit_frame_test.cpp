// The edit frame: refusals, unchanged edits and gesture coalescing.

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/edit_frame.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/edit_access.hpp"
#include "captured_log.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;

// Runs renames through run_edit and run_gesture_edit and checks the outcome, the number of history
// steps and what the user is told. Each helper passes a callback that changes a copy of the
// project. A changed copy is committed, an equal one leaves no step, and a refusal returned by the
// callback becomes a toast and a log record.
struct EditFrameTest : EditorFixture {
    EditOutcome rename(std::string name) {
        return run_edit(editor, host, "Rename", [&](model::Project& copy, const document::DocumentSession& s) -> Change {
            // The qualifier is needed because the fixture has a comp_in_view member, which would
            // hide the free function inside this struct.
            model::Composition* c = commands::comp_in_view(copy, s);
            if (!c) return refuse(Refusal::NoComp);
            model::mut(c->layers, 0).name = name;
            return live_selection(editor);
        });
    }
    EditOutcome gesture_rename(std::string name) {
        return run_gesture_edit(editor, host, "Type",
                                [&](model::Project& copy, const document::DocumentSession& s) -> GestureChange {
                                    // The composition is used without a check, so a test must open
                                    // a document and leave an existing composition in view before
                                    // it calls this.
                                    model::mut(commands::comp_in_view(copy, s)->layers, 0).name = name;
                                    return {};
                                });
    }
};

TEST_F(EditFrameTest, DoesNothingWithoutADocument) {
    EXPECT_EQ(rename("b"), EditOutcome::NoDocument);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(EditFrameTest, CommitsOneStepAndLeavesAnUnchangedEditWithoutOne) {
    open(project_with({solid_layer(1)}));
    EXPECT_EQ(rename("b"), EditOutcome::Done);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Rename");
    EXPECT_EQ(layer(1).name, "b");
    // The layer is already called "b", so the copy ends up equal to the current state and the
    // count stays at 1.
    EXPECT_EQ(rename("b"), EditOutcome::Unchanged);
    EXPECT_EQ(steps(), 1u);
}

TEST_F(EditFrameTest, ARefusalIsToastedAndLogged) {
    open(project_with({solid_layer(1)}));
    // The project has no composition 9, so the lookup in rename gives null and the callback
    // refuses.
    session().comp_in_view = 9;
    auto& log = platform::testing::CapturedLog::instance();
    // Empties the log, so that the single line counted below comes from this edit.
    log.take();
    EXPECT_EQ(rename("b"), EditOutcome::Refused);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts().back(), "That composition is gone.");
    const std::vector<platform::testing::LogLine> lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (platform::testing::LogLine{platform::log::Level::Info, "kinema_app::editor",
                                                    "an edit was refused: That composition is gone."}));
    EXPECT_EQ(steps(), 0u);
}

TEST_F(EditFrameTest, GestureCommitsCloseTogetherMakeOneStep) {
    open(project_with({solid_layer(1)}));
    EXPECT_EQ(gesture_rename("a"), EditOutcome::Done);
    // The second commit comes 500 ms after the first and joins its step. The third comes 700 ms
    // after the second and starts a new step, which makes two.
    host.documents.clock += std::chrono::milliseconds(500);
    EXPECT_EQ(gesture_rename("ab"), EditOutcome::Done);
    EXPECT_EQ(steps(), 1u);
    host.documents.clock += std::chrono::milliseconds(700);
    EXPECT_EQ(gesture_rename("abc"), EditOutcome::Done);
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(layer(1).name, "abc");
}

}  // namespace
}  // namespace editor::commands
