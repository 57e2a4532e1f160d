// One assistant call in the editor's app: the window and editor it needs, the tool picked by
// its exact name, the arguments read before anything else, the reading tools' answers, and
// the approved change applied later through the reply slot.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "ai/assistant_tools.hpp"
#include "ai/editor_tool_host.hpp"
#include "ai/run_ai_tool.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/controller/editor_entity.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/ai/one_shot.hpp"
#include "shell/main_window.hpp"

namespace ai {
namespace {

namespace json = platform::json;
using bridge::ToolErrorCode;
using editor::testing::comp;
using editor::testing::project_of;
using editor::testing::solid_layer;
using shell::ai::CallOutcome;

// Window, editor and documents are added separately, so a test can leave one out and see how a
// call answers without it.
class RunAiTool : public gui::testing::GuiTest {
protected:
    RunAiTool() { gui_kit::init(app); }

    gui::Window& open_main_window() {
        gui::Window& w = open([](gui::Window&, auto&) -> gui::AnyElement { return gui::div().size_full(); },
                              gui::WindowOptions{}.size, gui_kit::kit_root);
        // Calls find the window through this global, so opening a window without setting it would
        // not be enough.
        app.set_global(shell::MainWindow{w.handle()});
        return w;
    }
    void make_editor() {
        editor.emplace(editor::controller::testing::make_fake_host_editor(app));
        // Only a downgraded handle goes to the app. Resetting the `editor` member is therefore how
        // a test makes the editor go away.
        app.set_global(editor::controller::EditorHandle{editor->downgrade()});
    }
    // Opens `project` as the current document named `name`.
    void open_document(model::Project project, std::string name) {
        app.update(*editor, [&](editor::Editor& e, gui::Context<editor::Editor>&) {
            document::DocumentSession session = document::new_document_session(
                std::make_shared<const model::Project>(std::move(project)), std::nullopt, std::move(name));
            // The document added last becomes the one in view, which the tests with two documents
            // rely on.
            document::add_document(e.documents, *e.host, std::move(session), 255);
        });
    }
    template <class F>
    void change_current(F f) {
        // Needs an open document, as the current session is used without a check.
        app.update(*editor, [&](editor::Editor& e, gui::Context<editor::Editor>&) { f(*current_session(e)); });
    }
    // Read anew at each use, so a check sees the session that is in view at that moment.
    const document::DocumentSession& current() { return *document::current_session(app.read(*editor).documents); }

    CallOutcome call(std::string_view tool, std::string_view args = "{}") {
        // The spec is made from whatever name is given, so names that are not in the tool list can
        // be tried too. It lives only until this returns, so an action run later must not keep a
        // pointer to it.
        const bridge::ToolSpec spec{tool};
        return run_ai_tool({json::parse(args).value(), "Claude", &spec}, app);
    }
    static bridge::ToolResult result(const CallOutcome& outcome) {
        const auto* done = std::get_if<CallOutcome::Done>(&outcome.value);
        // A call that asks for approval turns into a failure with its own words, so a comparison
        // with the expected result fails readably.
        if (!done) return bridge::tool_failure(ToolErrorCode::Failed, "asked for approval");
        return done->result;
    }
    // A dash stands for an error or for an answer without data; it can never be mistaken for JSON.
    static std::string data_of(const bridge::ToolResult& r) { return r && r->data ? json::dump(*r->data) : "-"; }
    static std::string text_of(const bridge::ToolResult& r) { return r ? r->text : "-"; }

    // What the action answers through a fresh slot.
    std::optional<bridge::ToolResult> run_action(const CallOutcome& outcome) {
        auto made = shell::ai::OneShot<bridge::ToolResult>::make(app);
        // A reference into `made`, which stays alive to the end of the function. Only the sending
        // half is moved away below.
        const gui::Task<std::optional<bridge::ToolResult>>& answer = made.second;
        // Throws if the call was answered at once, so use it just for outcomes that ask for
        // approval. The action may answer later, through the slot.
        std::get<CallOutcome::NeedsApproval>(outcome.value).action(shell::ai::ReplySlot(std::move(made.first)), app);
        EXPECT_TRUE(app.run_until([&] { return answer.is_ready(); }, std::chrono::seconds(5)));
        // After a timeout there is no result to read; the caller then gets nullopt and its
        // comparison fails.
        return answer.is_ready() ? *answer.result() : std::nullopt;
    }

    std::optional<editor::controller::EditorEntity> editor;
};

// The same words the checks of the changing tools use, here also expected from the reading tools.
const bridge::ToolError kNoDocument{ToolErrorCode::NoDocument,
                                    "Nothing is open. Ask the user to open or start a kinema project."};

TEST_F(RunAiTool, WithoutTheWindowOrTheEditorEveryToolFails) {
    const bridge::ToolResult failed = bridge::tool_failure(ToolErrorCode::Failed, "The app's window is not open.");
    make_editor();
    // The editor exists, so the missing window alone makes the tools fail.
    for (const bridge::ToolSpec& tool : ASSISTANT_TOOLS) EXPECT_EQ(result(call(tool.name)), failed) << tool.name;
    // Even an unknown name gets the window's message, so the window is looked at before the name.
    EXPECT_EQ(result(call("no_such_tool")), failed);

    const gui::Window& window = open_main_window();
    // Gives up the full handle while the app's global stays set, so the call must notice that its
    // handle leads nowhere.
    editor.reset();
    EXPECT_EQ(result(call("app_status")), failed) << "the editor is gone";

    make_editor();
    // Taken before closing, since the window may not be used afterwards.
    const gui::WindowHandle gone = window.handle();
    // Unlike in the later test, nothing waits for the window to disappear: a window that has been
    // told to close already counts as not open.
    app.close_window(gone);
    EXPECT_EQ(result(call("app_status")), failed) << "the window is closing";
}

TEST_F(RunAiTool, ArgumentsAndNamesAreCheckedBeforeTheDocument) {
    open_main_window();
    make_editor();
    // At 70000 letters the arguments exceed 65536 bytes. The kind would be invalid as well, but
    // the size is reported.
    const std::string huge = R"({"kind":")" + std::string(70000, 'x') + R"("})";
    // No document is open in any of these cases, so an error other than `kNoDocument` shows a
    // check that comes earlier. A capital letter or a trailing space is enough to make a name
    // unknown. Null arguments count as an empty object, which leaves `add_layer` without its kind
    // and lets `list_comps` through to the document check.
    const struct {
        const char* tool;
        std::string args;
        bridge::ToolError error;
    } cases[] = {
        {"App_status", "{}", {ToolErrorCode::UnknownTool, "This app has no such tool."}},
        {"list_comps ", "{}", {ToolErrorCode::UnknownTool, "This app has no such tool."}},
        {"list_comps",
         R"({"comp":1})",
         {ToolErrorCode::InvalidArguments, "Invalid arguments: unknown field `comp`, there are no fields"}},
        {"add_layer", "null", {ToolErrorCode::InvalidArguments, "Invalid arguments: missing field `kind`"}},
        {"add_layer", huge, {ToolErrorCode::TooLarge, "The arguments are larger than 65536 bytes."}},
        {"list_comps", "null", kNoDocument},
        {"list_layers", R"({"comp":1})", kNoDocument},
        {"add_layer", R"({"kind":"solid"})", kNoDocument},
        {"render", "{}", kNoDocument},
    };
    for (const auto& c : cases) EXPECT_EQ(result(call(c.tool, c.args)), tl::unexpected(c.error)) << c.tool;
}

TEST_F(RunAiTool, AppStatusListsTheDocumentsAndTheCompositionInView) {
    open_main_window();
    make_editor();
    // The status works without a document and says so with null for "current", where the other
    // reading tools refuse.
    const bridge::ToolResult empty = result(call("app_status", "null"));
    EXPECT_EQ(text_of(empty), "0 projects open.");
    EXPECT_EQ(data_of(empty), R"({"projects":[],"current":null})");

    open_document(project_of({comp(1)}), "Saved.kinema");
    // Both documents hold a composition with id 1, so the details below must come from the
    // document in view and not from the first match.
    model::Composition shown = comp(1);
    shown.rate = {30000, 1001};
    shown.layers.push_back(solid_layer(1));
    open_document(project_of({shown}), "Open.kinema");
    change_current([](document::DocumentSession& s) {
        // Without a saved step the document counts as unsaved, while the untouched one does not.
        s.saved_step.reset();
        s.playhead = 0.0625;
        // The status reports how many files are missing, not which: two ids give
        // "missing_files":2.
        s.missing_assets = {4, 5};
    });
    const bridge::ToolResult status = result(call("app_status"));
    EXPECT_EQ(text_of(status), "2 projects open.");
    // Rates and times are rounded as in the listings, so 30000 / 1001 is 29.97 and a playhead of
    // 0.0625 is 0.063.
    EXPECT_EQ(data_of(status),
              R"({"projects":[{"name":"Saved.kinema","unsaved":false},{"name":"Open.kinema","unsaved":true}],)"
              R"("current":{"project":"Open.kinema","composition":"comp","id":1,"width":1920,"height":1080,)"
              R"("fps":29.97,"seconds":10.0,"layers":1,"playhead":0.063,"missing_files":2}})");
}

TEST_F(RunAiTool, ListsComeFromTheDocumentInView) {
    open_main_window();
    make_editor();
    // A composition that exists only in a document out of view, used below to show that ids are
    // not searched across documents.
    open_document(project_of({comp(7)}), "Other.kinema");
    model::Composition second = comp(2);
    second.layers.push_back(solid_layer(1));
    open_document(project_of({comp(1), second}), "Film.kinema");
    // No composition has this id, so the project is open but nothing is in view.
    change_current([](document::DocumentSession& s) { s.comp_in_view = 99; });

    EXPECT_EQ(data_of(result(call("app_status"))).find(R"("current":null)") != std::string::npos, true);
    // Needs the project only, so it still answers.
    EXPECT_EQ(text_of(result(call("list_comps"))), "2 compositions.");
    // Without an id this tool falls back to the composition in view, and there is none.
    EXPECT_EQ(result(call("list_layers")), tl::unexpected(kNoDocument)) << "no composition in view";
    // With an id the view does not matter.
    const bridge::ToolResult layers = result(call("list_layers", R"({"comp":2})"));
    EXPECT_EQ(text_of(layers), "1 layers.");
    // The first 30 characters reach into the layer's name, enough to see the wrapping key and the
    // right layer.
    EXPECT_EQ(data_of(layers).substr(0, 30), R"({"layers":[{"id":1,"name":"lay)");
    EXPECT_EQ(result(call("list_layers", R"({"comp":7})")),
              bridge::tool_failure(ToolErrorCode::InvalidArguments, "No composition has that id; call list_comps."))
        << "7 is another document's";
}

TEST_F(RunAiTool, AnApprovedChangeLandsAsOneUndoStepAndAnswersTheCall) {
    open_main_window();
    make_editor();
    open_document(editor::testing::project_with({solid_layer(1)}), "Film.kinema");
    const CallOutcome outcome = call("add_layer", R"({"kind":"null","name":"Rig"})");
    const auto* asked = std::get_if<CallOutcome::NeedsApproval>(&outcome.value);
    // The lines below use the pointer, so the test stops if the call was answered straight away.
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->texts.summary, "Add a null layer");
    EXPECT_EQ(asked->texts.document, "Film.kinema");
    EXPECT_TRUE(asked->texts.undo_note);
    // A newly opened document already has one step in its history, so 1 means untouched.
    EXPECT_EQ(current().history.steps.size(), 1u) << "nothing changes before the approval";

    // Id 1 is taken by the solid, so the new layer gets 2, and the answer tells the assistant so.
    EXPECT_EQ(run_action(outcome),
              std::optional<bridge::ToolResult>(bridge::ToolOutput{"Layer added with id 2.", {}, {}}));
    // Exactly one step more, so a single undo takes the whole change back.
    ASSERT_EQ(current().history.steps.size(), 2u);
    // The prefix lets the user tell the assistant's changes from their own in the history.
    EXPECT_EQ(current().history.steps.back().label.text(), "AI: Add layer");
    const model::Composition& c = document::current_project(current()).comps[0];
    // The new layer goes to the end of the list, which is the top of the stack.
    EXPECT_EQ(c.layers[1].name, "Rig");
}

TEST_F(RunAiTool, AnActionRunAfterAnotherDocumentCameInViewChangesNothing) {
    open_main_window();
    make_editor();
    open_document(editor::testing::project_with({solid_layer(1)}), "Film.kinema");
    const CallOutcome outcome = call("add_layer", R"({"kind":"null"})");
    // Both projects have the same content, so the action has to recognise the document itself;
    // comparing layers would not reveal the switch.
    open_document(editor::testing::project_with({solid_layer(1)}), "Other.kinema");
    EXPECT_EQ(run_action(outcome),
              std::optional<bridge::ToolResult>(bridge::tool_failure(
                  ToolErrorCode::Failed,
                  "The project named in the question is no longer the one in view; nothing was changed.")));
    // The document now in view must not receive a change the user approved for another one.
    EXPECT_EQ(current().history.steps.size(), 1u);
    EXPECT_EQ(current().name, "Other.kinema");
}

TEST_F(RunAiTool, AnActionRunAfterTheWindowClosedAnswersCancelled) {
    gui::Window& window = open_main_window();
    make_editor();
    open_document(editor::testing::project_with({solid_layer(1)}), "Film.kinema");
    const CallOutcome outcome = call("add_text", R"({"text":"Hi"})");
    const gui::WindowHandle gone = window.handle();
    app.close_window(gone);
    // Waits until the window is really gone, so the action meets a closed window and not one still
    // closing.
    ASSERT_TRUE(app.run_until([&] { return app.window(gone) == nullptr; }, std::chrono::seconds(5)));

    // Reported as Cancelled, not Failed: closing the window is taken as the user's decision.
    EXPECT_EQ(run_action(outcome), std::optional<bridge::ToolResult>(bridge::tool_failure(
                                       ToolErrorCode::Cancelled, "The user closed it without finishing.")));
    // The editor and its document outlive the window, so the history can still be read and shows
    // no new step.
    EXPECT_EQ(current().history.steps.size(), 1u);
}

TEST_F(RunAiTool, TheEditorsToolHostRunsCallsAndSeesItsDialogs) {
    gui::Window& window = open_main_window();
    make_editor();
    const EditorToolHost host;
    // Used through the base type, as the shell would call it, so the overrides are what is tested.
    const shell::ai::ToolHost& tools = host;
    // Equal addresses mean the host hands out the one tool list and not a copy of it.
    EXPECT_EQ(tools.tools().data(), ASSISTANT_TOOLS.data());
    // The first tool in the list is the status, as its answer shows; it needs no document.
    EXPECT_EQ(text_of(result(tools.prepare_call({json::Value(), "Claude", &ASSISTANT_TOOLS[0]}, app))),
              "0 projects open.");
    EXPECT_FALSE(tools.waiting_for_user(app));
    gui_kit::open_dialog(window, app, gui_kit::Dialog{"Settings", [](gui::Window&, gui::App&) {
                                                          return gui::AnyElement(gui::div().h(40));
                                                      }});
    // The dialog is drawn before the question is asked again.
    frame(window);
    EXPECT_TRUE(tools.waiting_for_user(app));
}

}  // namespace
}  // namespace ai
