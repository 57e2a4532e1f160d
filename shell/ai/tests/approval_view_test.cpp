// The approval dialog over a kit window: what it shows for a request, and how each way of
// answering or leaving it reaches the request's channel.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"
#include "shell/ai/approval.hpp"
#include "shell/ai/approval_view.hpp"
#include "test_app.hpp"
#include "ui/theme_colors.hpp"
#include "window_golden.hpp"

namespace shell::ai::approval {
namespace {

using namespace gui;
namespace drive = gui::testing;

// Counts from 1, so the last line's number equals the count and a cut list shows where it ended.
std::vector<std::string> numbered_lines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// Each test opens a dialog for a request whose channel the fixture listens to, then checks both
// ends: what is painted in the window and what arrived in received.
class ApprovalViewTest : public ui::testing::ComponentTest {
protected:
    ApprovalViewTest() {
        ::shell::testing::test_app();
        gui_kit::init(app);
    }
    // The language is set without going through the app, so it outlives a test. It is put back for
    // the tests that compare English texts.
    ~ApprovalViewTest() override { platform::set_current_ui_language(0); }

    Window& open_main(Size size = {640, 640}) {
        return open([](Window&, Context<drive::Sketch>&) -> AnyElement { return div().size_full(); }, size,
                    gui_kit::kit_root);
    }

    // A full request on a fresh channel whose receiver the test keeps.
    ApprovalRequest request() {
        auto [sender, task] = OneShot<ApprovalChoice>::make(app);
        // Replaces the receiver of an earlier request, so tests that loop read the answer to their
        // latest one.
        received.emplace(std::move(task));
        return ApprovalRequest{
            .changes = {"Move \u201cTitle\u201d to 120, 80", "Fade \u201cLogo\u201d in over 12 frames"},
            .preview = numbered_lines(3),
            .summary = "Move the title and fade in the logo",
            .document = "Intro",
            .undo_note = true,
            .client = "Claude",
            .kind = bridge::ToolKind::Edit,
            .choice_sender = std::move(sender),
        };
    }

    // Settles the window before returning, so the callers can measure and click the dialog
    // straight away.
    PendingApproval ask(Window& w, ApprovalRequest r) {
        std::optional<PendingApproval> pending = open_approval_view(w.handle(), std::move(r), app);
        EXPECT_TRUE(pending.has_value());
        settle(w);
        return *pending;
    }

    // What reached the receiver: none while nothing did; a closed channel reads as none too.
    std::optional<ApprovalChoice> answer() {
        drive::pump();
        if (!received->is_ready()) return std::nullopt;
        return *received->result();
    }
    // Tells an open channel from one that closed without a value, which answer() reads alike.
    // Tests that expect silence need this one.
    bool answered() {
        drive::pump();
        return received->is_ready();
    }

    // Reads what was painted inside the dialog's bounds, so text elsewhere in the window cannot
    // slip into a comparison.
    std::vector<std::string> dialog_texts(Window& w) { return drive::painted_texts_in(w, bounds_of(w, "dialog:0")); }

    bool shown(Window& w) { return w.find("dialog:0") != nullptr; }

    std::optional<Task<std::optional<ApprovalChoice>>> received;
};

TEST_F(ApprovalViewTest, ShowsTheWholeRequestInOrder) {
    Window& w = open_main();
    ask(w, request());
    EXPECT_EQ(bounds_of(w, "dialog:0").size.width, 480);
    EXPECT_EQ(w.find("dialog-close"), nullptr);
    // The comparison is exact: a missing, additional or reordered text fails it. The order is
    // heading, summary, document, changes, preview, undo note and then the buttons.
    EXPECT_EQ(dialog_texts(w), (std::vector<std::string>{
                                   "Claude wants to do this",
                                   "Move the title and fade in the logo",
                                   "Document: Intro",
                                   "Move \u201cTitle\u201d to 120, 80",
                                   "Fade \u201cLogo\u201d in over 12 frames",
                                   "line 1",
                                   "line 2",
                                   "line 3",
                                   "You can undo this afterwards with Undo.",
                                   "Don\u2019t Allow",
                                   "Allow for This Session",
                                   "Allow Once",
                               }));
    // The buttons gather at the end of the row, the emphasised one last.
    const Bounds deny = bounds_of(w, "ai-deny");
    const Bounds session = bounds_of(w, "ai-allow-session");
    const Bounds once = bounds_of(w, "ai-allow-once");
    EXPECT_LT(deny.right(), session.left());
    EXPECT_LT(session.right(), once.left());
    // The last button ends 21 inside the dialog's right edge. The preview below is measured from
    // the same inset on the left plus a further 48.
    EXPECT_EQ(once.right(), bounds_of(w, "dialog:0").right() - 21);
    // The preview box sits under the title's indent.
    EXPECT_EQ(bounds_of(w, "ai-approval-preview").left(), bounds_of(w, "dialog:0").left() + 21 + 48);
}

TEST_F(ApprovalViewTest, ShowsTwelvePreviewLinesAndCountsTheRest) {
    const struct {
        int lines;
        std::optional<std::string> more;
    } cases[] = {{12, std::nullopt}, {13, "and 1 more"}, {40, "and 28 more"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Window& w = open_main();
        ApprovalRequest r = request();
        // Changes and undo note are taken out so that the preview is the part that varies between
        // the cases.
        r.changes.clear();
        r.undo_note = false;
        r.preview = numbered_lines(c.lines);
        ask(w, std::move(r));
        const Bounds box = bounds_of(w, "ai-approval-preview");
        // The box stays at most 180 high however many lines it holds, so its lower rows may lie
        // outside its bounds. That is why the texts are gathered from a taller area.
        EXPECT_LE(box.size.height, 180);
        // Everything from the box's top down, scrolled out of sight or not.
        const Bounds below{{box.left(), box.top()}, {box.size.width, 640 - box.top()}};
        std::vector<std::string> preview;
        for (const std::string& t : drive::painted_texts_in(w, below)) {
            // The taller area can take in the buttons too, so just the numbered lines and the
            // closing count are kept.
            if (t.starts_with("line ") || t.starts_with("and ")) preview.push_back(t);
        }
        std::vector<std::string> want = numbered_lines(12);
        if (c.more) want.push_back(*c.more);
        EXPECT_EQ(preview, want);
        // Every round opens its own window, and the old one goes first so that a single dialog is
        // around at a time.
        app.close_window(w.handle());
    }
}

TEST_F(ApprovalViewTest, LeavesOutWhatTheRequestDoesNotHave) {
    Window& w = open_main();
    ApprovalRequest r = request();
    r.changes.clear();
    r.preview.clear();
    r.document.reset();
    r.undo_note = false;
    // The kind decides about the session button: an edit offers it, as the full request shows, and
    // a render does not. The other parts vanish because their fields are empty.
    r.kind = bridge::ToolKind::Render;
    ask(w, std::move(r));
    EXPECT_EQ(w.find("ai-approval-preview"), nullptr);
    EXPECT_EQ(w.find("ai-allow-session"), nullptr);
    EXPECT_EQ(dialog_texts(w),
              (std::vector<std::string>{"Claude wants to do this", "Move the title and fade in the logo",
                                        "Don\u2019t Allow", "Allow Once"}));
}

TEST_F(ApprovalViewTest, AButtonSendsItsChoiceAndCloses) {
    const struct {
        const char* button;
        ApprovalChoice choice;
    } cases[] = {{"ai-allow-once", ApprovalChoice::AllowOnce},
                 {"ai-allow-session", ApprovalChoice::AllowForSession},
                 {"ai-deny", ApprovalChoice::Deny}};
    // Clicking has to do two things, fill the channel with that button's choice and take down the
    // dialog. A fresh window and channel in each round keep one answer from standing in for the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Window& w = open_main();
        const PendingApproval pending = ask(w, request());
        click_on(w, c.button);
        EXPECT_FALSE(shown(w));
        // The kit's own record is asked as well as the painted tree, since a dialog could be gone
        // from one and left in the other.
        EXPECT_FALSE(gui_kit::has_open_dialog(w, app));
        EXPECT_FALSE(pending.view.upgrade().has_value());  // dropped with its dialog
        EXPECT_EQ(answer(), c.choice);
        app.close_window(w.handle());
    }
}

TEST_F(ApprovalViewTest, OnlyEscapeLeavesItAndThatDenies) {
    Window& w = open_main();
    ask(w, request());
    // Enter must not pick the emphasised button, as a stray key press would then allow a change
    // nobody read.
    drive::key(w, "enter");
    settle(w);
    drive::click(w, {4, 4});  // the dimmed window beside the dialog
    settle(w);
    EXPECT_TRUE(shown(w));
    // answer() would return none for a closed channel too, so answered() is what proves the
    // request is still open.
    EXPECT_FALSE(answered());
    drive::key(w, "escape");
    settle(w);
    EXPECT_FALSE(shown(w));
    // Leaving without a button still sends a value. The asking side gets a plain Deny rather than
    // a channel that closed empty.
    EXPECT_EQ(answer(), ApprovalChoice::Deny);
}

TEST_F(ApprovalViewTest, TheSessionsAnswerClosesItAndTheFirstAnswerStands) {
    Window& w = open_main();
    const PendingApproval pending = ask(w, request());
    // The path a timeout or turning AI Connect off takes: the answer comes from outside the
    // dialog, fills the channel and closes the view.
    answer_approval(pending, ApprovalChoice::TimedOut, app);
    settle(w);
    EXPECT_FALSE(shown(w));
    answer_approval(pending, ApprovalChoice::Deny, app);  // too late: refused, nothing to close
    // The channel has room for one value, so the later Deny does not replace TimedOut.
    EXPECT_EQ(answer(), ApprovalChoice::TimedOut);
}

TEST_F(ApprovalViewTest, AClickAfterTheChannelFilledLeavesTheDialog) {
    Window& w = open_main();
    const PendingApproval pending = ask(w, request());
    // Fills the channel directly and leaves the dialog up, which answer_approval would not do. The
    // rest of the test has no meaning if this send is refused, hence the assertion.
    ASSERT_TRUE(pending.choice_sender.try_send(ApprovalChoice::TimedOut));
    click_on(w, "ai-allow-once");
    // The button's own send is refused because the channel is full, and a refused send does not
    // close the dialog.
    EXPECT_TRUE(shown(w));
    drive::key(w, "escape");  // the close hook's refused Deny is ignored
    settle(w);
    EXPECT_FALSE(shown(w));
    EXPECT_EQ(answer(), ApprovalChoice::TimedOut);
}

TEST_F(ApprovalViewTest, AGoneWindowOpensNothingAndClosesTheChannel) {
    Window& w = open_main();
    // The handle is copied first, because the window reference must not be used after the close.
    const WindowHandle handle = w.handle();
    app.close_window(handle);
    EXPECT_FALSE(open_approval_view(handle, request(), app).has_value());
    // The request took the sole sender with it, so dropping the request closes the channel. Ready
    // with no value, as the two checks show together, means closed and not still waiting.
    EXPECT_TRUE(answered());
    EXPECT_EQ(answer(), std::nullopt);
}

TEST_F(ApprovalViewTest, DrawsInTheLanguageOfTheMoment) {
    Window& w = open_main();
    ask(w, request());
    // The dialog is already open in the first language. A redraw is enough to change it, so its
    // texts are looked up at each drawing and not stored when it opens.
    platform::set_current_ui_language(1);
    app.refresh_windows();
    settle(w);
    const std::vector<std::string> texts = dialog_texts(w);
    EXPECT_EQ(texts.front(), "Claude m\u00f6chte Folgendes tun");
    // The last three texts are the buttons, in the same order as in English.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"Nicht erlauben", "F\u00fcr diese Sitzung erlauben", "Einmal erlauben"}));
}

TEST_F(ApprovalViewTest, LooksAsDrawnOverAPlainWindow) {
    // The colours are installed before the window opens, so its first drawing already uses them.
    ui::install_theme_colors(app);
    Window& w = open_main({640, 560});
    ApprovalRequest r = request();
    // Fourteen lines put the closing "and 2 more" into the preview, so the picture covers a cut
    // list.
    r.preview = numbered_lines(14);
    ask(w, std::move(r));
    drive::expect_window_matches_golden(w, KINEMA_GOLDEN "/approval_dialog.png", 2);
}

}  // namespace
}  // namespace shell::ai::approval
