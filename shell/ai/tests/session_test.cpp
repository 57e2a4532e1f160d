// The session: turning on and off, the connected assistants, and one call at a time from
// the queue to its answer, with the user's approval for changes.

#include <gtest/gtest.h>

#include "gui/element/div.hpp"
#include "session_fixture.hpp"
#include "shell/ai/call_task.hpp"

namespace shell::ai::testing {
namespace {

using bridge::ToolErrorCode;

const std::string kOff = std::string(kTurnedOff);
const std::string kBusy =
    "The app is waiting for the user in another window. Ask them to finish or close it, then try again.";

TEST_F(SessionTest, TurningOnAndOffStartsAndStopsTheBridgeOnce) {
    set_ai_connect(true, app);
    ASSERT_TRUE(server);
    EXPECT_TRUE(ai_connect_is_on(app));
    set_ai_connect(true, app);  // already on
    // The whole drained list is compared, so a second "on" line from the repeated call would fail
    // here.
    EXPECT_EQ(log_messages(), std::vector<std::string>{"AI Connect: on"});
    set_ai_connect(false, app);
    set_ai_connect(false, app);
    EXPECT_EQ(server->stops, 1);
    EXPECT_FALSE(ai_connect_is_on(app));
    // Turning off stops the bridge but keeps the session, which is why it can be turned on again.
    EXPECT_TRUE(has_session(app));
    EXPECT_EQ(log_messages(), std::vector<std::string>{"AI Connect: off"});
}

TEST_F(SessionTest, AFailedStartIsRememberedUntilAStartSucceeds) {
    start_error = "another copy of the app is listening";
    set_ai_connect(true, app);
    EXPECT_TRUE(state().start_failed);
    EXPECT_FALSE(ai_connect_is_on(app));
    EXPECT_EQ(log_messages(),
              std::vector<std::string>{"AI Connect could not start: another copy of the app is listening"});
    // `start_error` is read at each start, so the same session fails first and then succeeds,
    // which must also clear `start_failed`.
    start_error.clear();
    set_ai_connect(true, app);
    EXPECT_FALSE(state().start_failed);
    EXPECT_EQ(log_messages(), std::vector<std::string>{"AI Connect: on"});
}

TEST_F(SessionTest, ProbesAnswerFalseWithoutALiveSession) {
    set_ai_connect(true, app);
    session.reset();  // its release stops the bridge
    EXPECT_EQ(server->stops, 1);
    // Drops the fixture's own reference, so the last check finds a server only if another start
    // made one.
    server.reset();
    EXPECT_FALSE(has_session(app));
    EXPECT_FALSE(ai_connect_is_on(app));
    set_ai_connect(true, app);  // nothing to switch
    EXPECT_FALSE(server);
}

TEST_F(SessionTest, ClientsFollowTheirConnections) {
    set_ai_connect(true, app);
    events(bridge::Connected{"Claude", 1});
    events(bridge::Connected{"Claude", 2});
    events(bridge::Connected{"Codex", 3});
    // Clients are told apart by connection number, not name: closing 2 must leave the "Claude" of
    // connection 1 in the list. The refused connection adds no client and only shows in the log.
    events(bridge::Disconnected{2});
    events(bridge::Refused{"wrong session secret or no greeting"});
    settle();
    const std::vector<std::pair<std::uint64_t, std::string>> want{{1, "Claude"}, {3, "Codex"}};
    EXPECT_EQ(state().clients, want);
    const auto lines = log_messages();
    EXPECT_EQ(lines.back(), "AI Connect refused a connection: wrong session secret or no greeting");
}

TEST_F(SessionTest, ReadsAnswerAtOnceAndEveryCallIsLoggedOnce) {
    set_ai_connect(true, app);
    host->waiting = true;  // reading is never held back
    auto look = call("look");
    // Tool names are matched with their letter case, so "Look" is not "look".
    auto unknown = call("Look");
    settle();
    EXPECT_EQ(got(look), bridge::ToolResult(bridge::ToolOutput{"looked", {}, {}}));
    EXPECT_EQ(got(unknown), failed(ToolErrorCode::UnknownTool, "There is no tool of that name."));
    EXPECT_EQ(log_messages(), (std::vector<std::string>{"AI Connect: on", "AI Connect: Claude ran look",
                                                        "AI Connect: Claude asked for Look: UnknownTool"}));
    EXPECT_FALSE(state().busy);
}

TEST_F(SessionTest, ABusyEditorRefusesChangesBeforeTheToolIsAsked) {
    set_ai_connect(true, app);
    // Each round has one cause of being busy: first the host waits and no dialog is open, then a
    // dialog is open and the host is free. The dialog round comes last because nothing closes its
    // dialog, which would otherwise hide whether `waiting` alone refuses the edit.
    for (const bool dialog : {false, true}) {
        host->prepared = 0;
        host->waiting = !dialog;
        if (dialog) {
            gui_kit::open_dialog(*window, app, gui_kit::Dialog{"Export", [](gui::Window&, gui::App&) {
                                                                   return gui::AnyElement(gui::div().h(40));
                                                               }});
        }
        auto look = call("look");
        auto edit = call("edit");
        settle();
        EXPECT_EQ(got(look), bridge::ToolResult(bridge::ToolOutput{"looked", {}, {}})) << dialog;
        EXPECT_EQ(got(edit), failed(ToolErrorCode::Busy, kBusy)) << dialog;
        // Two calls were sent, but the edit is refused before it is prepared. With the busy check
        // after the preparation the count would be 2.
        EXPECT_EQ(host->prepared, 1) << dialog;  // only the reading
    }
}

TEST_F(SessionTest, WithoutAMainWindowNobodyIsAsked) {
    set_ai_connect(true, app);
    // Replaces the handle the fixture stored. The window itself is still there, so the dialog
    // count below can show that nobody was asked in it.
    app.set_global(MainWindow{});
    auto edit = call("edit");
    settle();
    EXPECT_EQ(got(edit), failed(ToolErrorCode::Busy, "The app has no window open to ask the user in."));
    EXPECT_EQ(dialogs(), 0u);
}

struct ChoiceCase {
    const char* name;
    approval::ApprovalChoice choice;
    bridge::ToolResult want;
    int actions;
};

TEST_F(SessionTest, EachChoiceEndsTheCallAsItSays) {
    const ChoiceCase cases[] = {
        {"once", approval::ApprovalChoice::AllowOnce, bridge::ToolOutput{"done", {}, {}}, 1},
        {"deny", approval::ApprovalChoice::Deny, failed(ToolErrorCode::Denied, "The user did not allow this."), 0},
    };
    set_ai_connect(true, app);
    // Both rounds share one session and one connection, so the second also shows that `AllowOnce`
    // does not carry over: the edit after it must open a dialog again.
    for (const ChoiceCase& c : cases) {
        host->actions = 0;
        auto edit = call("edit");
        settle();
        ASSERT_EQ(dialogs(), 1u) << c.name;
        // An assertion rather than an expectation, because the next line dereferences it.
        ASSERT_TRUE(state().pending_approval) << c.name;
        approval::answer_approval(*state().pending_approval, c.choice, app);
        settle();
        EXPECT_EQ(got(edit), c.want) << c.name;
        EXPECT_EQ(host->actions, c.actions) << c.name;
        EXPECT_EQ(dialogs(), 0u) << c.name;
        EXPECT_FALSE(state().pending_approval) << c.name;
    }
}

TEST_F(SessionTest, NobodyAnsweringInTimeExpiresTheCall) {
    set_ai_connect(true, app);
    auto edit = call("edit");
    settle();
    ASSERT_EQ(timers.size(), 1u);
    // Plays the time limit running out while the question is open. The call must end as `Expired`,
    // not `Denied`, and the dialog must close without a choice.
    fire_timers();
    settle();
    EXPECT_EQ(got(edit), failed(ToolErrorCode::Expired, "Nobody answered in the app in time, so nothing was changed."));
    EXPECT_EQ(dialogs(), 0u);
    EXPECT_EQ(log_messages().back(), "AI Connect: Claude asked for edit: Expired");
}

TEST_F(SessionTest, AllowingForTheSessionCoversOnlyThatAssistantsEdits) {
    set_ai_connect(true, app);
    auto first = call("edit", 1);
    settle();
    approval::answer_approval(*state().pending_approval, approval::ApprovalChoice::AllowForSession, app);
    settle();
    EXPECT_EQ(got(first), bridge::ToolResult(bridge::ToolOutput{"done", {}, {}}));
    auto again = call("edit", 1);
    settle();
    EXPECT_EQ(got(again), bridge::ToolResult(bridge::ToolOutput{"done", {}, {}}));
    // The second edit was answered with no question left open, so the permission given on the
    // first one was used.
    EXPECT_EQ(dialogs(), 0u);
    // Both calls are sent before the loop runs. The Codex edit came first, so the one open dialog
    // is its question and the render waits behind it. Denying the edit brings up the render's
    // question, so the count is 1 both times, for different calls.
    auto other = call("edit", 2, "Codex");  // another assistant is asked
    auto render = call("render", 1);
    settle();
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_FALSE(other->has_value());
    approval::answer_approval(*state().pending_approval, approval::ApprovalChoice::Deny, app);
    settle();
    EXPECT_EQ(dialogs(), 1u);  // the render still asks
    EXPECT_FALSE(render->has_value());
    // The permission lasts no longer than the connection it was given to, even though the render
    // from that connection is still unanswered here.
    events(bridge::Disconnected{1});
    settle();
    EXPECT_FALSE(state().allowed_for_session);
}

TEST_F(SessionTest, TurningOffDeniesTheOpenQuestionAndAnswersTheQueue) {
    set_ai_connect(true, app);
    auto asking = call("edit");
    // A read needs no approval, yet it waits here because the edit ahead of it holds the queue
    // while its question is open.
    auto queued = call("look");
    settle();
    ASSERT_EQ(dialogs(), 1u);
    EXPECT_FALSE(queued->has_value());  // one call at a time
    set_ai_connect(false, app);
    settle();
    // The two calls end differently: the one whose question was open counts as denied by the user,
    // while the one still queued is told that AI Connect is off.
    EXPECT_EQ(got(asking), failed(ToolErrorCode::Denied, "The user did not allow this."));
    EXPECT_EQ(got(queued), failed(ToolErrorCode::Off, kOff));
    EXPECT_EQ(dialogs(), 0u);
    auto late = call("look");
    settle();
    EXPECT_EQ(got(late), failed(ToolErrorCode::Off, kOff));
}

TEST_F(SessionTest, AnApprovedChangeStillWaitsForAFreeEditor) {
    set_ai_connect(true, app);
    auto edit = call("edit");
    settle();
    approval::answer_approval(*state().pending_approval, approval::ApprovalChoice::AllowOnce, app);
    // Opened after the choice but before `settle` runs the loop, so the editor was free when the
    // question was asked and is busy when the edit would act. The busy check therefore has to be
    // made again after the approval; with only the first one, `actions` would be 1.
    gui_kit::open_dialog(*window, app, gui_kit::Dialog{"Export", [](gui::Window&, gui::App&) {
                                                           return gui::AnyElement(gui::div().h(40));
                                                       }});
    settle();
    EXPECT_EQ(got(edit), failed(ToolErrorCode::Busy, kBusy));
    EXPECT_EQ(host->actions, 0);
}

TEST_F(SessionTest, TurnedOffBetweenTheChoiceAndTheActionNothingRuns) {
    set_ai_connect(true, app);
    auto approved = call("edit");
    settle();
    approval::answer_approval(*state().pending_approval, approval::ApprovalChoice::AllowOnce, app);
    // There is no `settle` between the choice and the two switches, so the approved edit has not
    // run yet. By the time it could, AI Connect is on again, and a check of the current state
    // alone would let it through.
    set_ai_connect(false, app);
    set_ai_connect(true, app);  // on again: the call came through the bridge that was stopped
    settle();
    EXPECT_EQ(got(approved), failed(ToolErrorCode::Off, kOff));
    EXPECT_EQ(host->actions, 0);
    EXPECT_EQ(dialogs(), 0u);
}

TEST_F(SessionTest, AnActionThatLetsItsSlotGoAnswersCancelled) {
    set_ai_connect(true, app);
    // The action is started but its reply is never given. The session still has to answer the call
    // and clear `busy`, or the calls queued after it would wait forever.
    host->drop_reply = true;
    auto edit = call("edit");
    settle();
    approval::answer_approval(*state().pending_approval, approval::ApprovalChoice::AllowOnce, app);
    settle();
    EXPECT_EQ(got(edit), failed(ToolErrorCode::Cancelled, "The user closed it without finishing."));
    EXPECT_FALSE(state().busy);
}

}  // namespace
}  // namespace shell::ai::testing
