// An assistant's change put to the user on a real window of an X display: the AI Connect
// session over the editor's own tools, calls sent as the bridge would send them, and the
// approval dialog answered with real clicks and keys. An allowed change lands as one undo
// step; a refusal, Escape and the time limit (on a clock the test moves) change nothing; a
// switch to another composition before the answer still edits the one the call was about.
// The dialog's screen is saved for people to look at and compared with its stored picture
// within two 8-bit levels per channel (KINEMA_UPDATE_GOLDENS=1 writes it anew).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/editor_tool_host.hpp"
#include "document/history/document_session.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor_app_screen.hpp"
#include "event_driver.hpp"
#include "fake_tool_host.hpp"
#include "gui-kit/root.hpp"
#include "platform/json.hpp"
#include "shell/ai/session.hpp"
#include "shell/main_window.hpp"
#include "shell/settings/settings_window.hpp"
#include "startup/preferences/editor_preference_store.hpp"

namespace editor::views {
namespace {

using namespace std::chrono_literals;
namespace drive = gui::testing;
namespace json = platform::json;
using bridge::ToolErrorCode;
using bridge::ToolResult;

std::shared_ptr<const ::shell::PreferenceStore> welcomed_store() {
    startup::Preferences prefs;
    prefs.welcomed = true;
    return std::make_shared<startup::EditorPreferenceStore>(prefs);
}

// Compositions 1 (a solid, 1920 x 1080) and 2 (empty).
model::Project two_comps() {
    model::Composition first = editor::testing::comp(1);
    first.name = "Titles";
    first.layers.push_back(editor::testing::named(editor::testing::solid_layer(1), "Ground"));
    model::Composition second = editor::testing::comp(2);
    second.name = "Outro";
    return editor::testing::project_of({std::move(first), std::move(second)});
}

class AiApprovalScreen : public testing::EditorAppScreen {
protected:
    AiApprovalScreen() : EditorAppScreen(welcomed_store(), "ai-approval") {}

    void SetUp() override {
        window = testing::open_editor_window<testing::WindowRoot>(app, editor, true);
        ASSERT_NE(window, nullptr);
        app.set_global(::shell::MainWindow{window->handle()});
        ASSERT_TRUE(controller::update_editor(app, editor.downgrade(), [&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(two_comps())),
                                   255);
        }));
        session.emplace(::shell::ai::start_session(
            app, std::make_shared<ai::EditorToolHost>(),
            [this](::shell::ai::BridgeStart start)
                -> tl::expected<std::shared_ptr<::shell::ai::BridgeServer>, std::string> {
                events = std::move(start.events);
                return std::make_shared<::shell::ai::testing::FakeServer>();
            },
            [this](gui::App&, std::chrono::milliseconds) {
                auto [task, state] = gui::make_task<void>();
                timer = state;
                return std::move(task);
            }));
        ::shell::ai::set_ai_connect(true, app);
        events(bridge::Connected{"Claude", 1});
        ASSERT_TRUE(shown()) << "the viewer never showed the composition";
    }

    const Editor& read() { return app.read(editor); }
    // The screen once the viewer shows the frame at the playhead and the frames ahead.
    std::optional<gui::BgraImage> shown() {
        return testing::settled_screen(app, editor, *window, [&] {
            return testing::playhead_frame_cached(read()) && testing::frames_ahead_prepared(app, editor);
        });
    }
    const document::DocumentSession& doc() { return *document::current_session(read().documents); }
    const model::Composition& comp(std::uint64_t id) {
        for (const model::Composition& c : document::current_project(doc()).comps)
            if (c.id == id) return c;
        ADD_FAILURE() << "no composition " << id;
        return document::current_project(doc()).comps.front();
    }
    std::size_t steps() { return doc().history.steps.size(); }

    // Sends the call and waits for the question to show.
    std::shared_ptr<std::optional<ToolResult>> ask(std::string tool, json::Value args) {
        auto answer = std::make_shared<std::optional<ToolResult>>();
        events(bridge::AssistantCall{"Claude", std::move(tool), std::move(args), next_id++, 1,
                                     [answer](ToolResult r) { *answer = std::move(r); }});
        EXPECT_TRUE(app.run_until([&] { return window->find("ai-allow-once") != nullptr && !window->dirty(); }, 10s))
            << "no question came";
        return answer;
    }
    // Waits for the call's answer; true when it came.
    bool answered(const std::shared_ptr<std::optional<ToolResult>>& answer) {
        return app.run_until([&] { return answer->has_value() && !window->dirty(); }, 10s);
    }
    bool question_open() { return window->find("ai-allow-once") != nullptr; }

    // The assistants' folders and the temporary folder lie in the private data folder, so the
    // AI Connect page shows the same wherever the program runs.
    platform::testing::ScopedEnv home{"HOME", folder.path().c_str()};
    platform::testing::ScopedEnv config_home{"XDG_CONFIG_HOME", (folder.path() / "config").c_str()};
    platform::testing::ScopedEnv codex_home{"CODEX_HOME", (folder.path() / "codex").c_str()};
    platform::testing::ScopedEnv tmpdir{"TMPDIR", folder.path().c_str()};
    gui::Window* window = nullptr;
    std::optional<gui::Entity<::shell::ai::Session>> session;
    std::function<void(bridge::BridgeEvent)> events;
    std::shared_ptr<gui::detail::TaskState<void>> timer;
    std::uint64_t next_id = 1;
};

json::Value parsed(std::string_view text) { return *json::parse(text); }

// The part of `screen` inside `box`.
std::optional<gui::BgraImage> cut(const std::optional<gui::BgraImage>& screen, gui::Bounds box) {
    if (!screen) return std::nullopt;
    const auto x0 = static_cast<std::uint32_t>(box.left());
    const auto y0 = static_cast<std::uint32_t>(box.top());
    gui::BgraImage part{static_cast<std::uint32_t>(box.size.width), static_cast<std::uint32_t>(box.size.height), {}};
    for (std::uint32_t y = 0; y < part.height; ++y) {
        const auto row = screen->bytes.begin() + ((y0 + y) * screen->width + x0) * 4;
        part.bytes.insert(part.bytes.end(), row, row + part.width * 4);
    }
    return part;
}

TEST_F(AiApprovalScreen, AllowedRefusedTimedOutAndSwitchedAway) {
    const std::size_t before = steps();

    // Allowed: the layer lands as one step, and Undo takes it away.
    auto added = ask("add_layer", parsed(R"({"kind":"solid","name":"Backdrop","color":"#3366ff"})"));
    EXPECT_EQ(comp(1).layers.size(), 1u) << "nothing changes before the user answers";
    // The whole screen is saved; the question itself is compared (the ruler's bar of prepared
    // frames behind it moves on its own).
    const auto screen = shown();
    testing::expect_saved_screen(screen, "ai_approval_add_layer_screen");
    testing::expect_golden_screen(cut(screen, window->find("dialog:0")->bounds), "ai_approval_add_layer");
    click(*window, "ai-allow-once");
    ASSERT_TRUE(answered(added)) << "no answer to added";
    ASSERT_TRUE(added->value().has_value()) << added->value().error().message;
    EXPECT_EQ(added->value()->text, "Layer added with id 2.");
    ASSERT_EQ(comp(1).layers.size(), 2u);
    EXPECT_EQ(comp(1).layers.back().name, "Backdrop");
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(doc().history.steps.back().label.text(), "AI: Add layer");
    EXPECT_FALSE(question_open());
    testing::expect_saved_screen(shown(), "ai_approval_allowed");
    drive::key(*window, "z", gui::Modifiers{.control = true});
    ASSERT_TRUE(app.run_until([&] { return comp(1).layers.size() == 1; }, 10s)) << "Undo kept the layer";

    // Refused with the button, then with Escape.
    auto refused = ask("add_text", parsed(R"({"text":"Hello"})"));
    click(*window, "ai-deny");
    ASSERT_TRUE(answered(refused)) << "no answer to refused";
    EXPECT_EQ(refused->value(),
              ToolResult(bridge::tool_failure(ToolErrorCode::Denied, "The user did not allow this.")));
    auto escaped = ask("add_text", parsed(R"({"text":"Hello"})"));
    drive::key(*window, "escape");
    ASSERT_TRUE(answered(escaped)) << "no answer to escaped";
    EXPECT_EQ(escaped->value(),
              ToolResult(bridge::tool_failure(ToolErrorCode::Denied, "The user did not allow this.")));
    EXPECT_EQ(comp(1).layers.size(), 1u);

    // Nobody answers: the limit closes the question.
    auto late = ask("set_keyframe", parsed(R"({"layer":1,"property":"opacity","time":1,"value":40})"));
    ASSERT_TRUE(timer);
    timer->resolve(gui::Unit{}, app);
    ASSERT_TRUE(answered(late)) << "no answer to late";
    EXPECT_EQ(late->value(),
              ToolResult(bridge::tool_failure(ToolErrorCode::Expired,
                                              "Nobody answered in the app in time, so nothing was changed.")));
    EXPECT_FALSE(question_open());

    // The user looks at another composition before answering: the call's own one is edited.
    auto switched = ask("add_layer", parsed(R"({"kind":"null"})"));
    ASSERT_TRUE(controller::update_editor(
        app, editor.downgrade(), [](Editor& e, EditorHost& host) { document::view_comp(e.documents, host, 2); }));
    click(*window, "ai-allow-once");
    ASSERT_TRUE(answered(switched)) << "no answer to switched";
    ASSERT_TRUE(switched->value().has_value()) << switched->value().error().message;
    EXPECT_EQ(comp(1).layers.size(), 2u);
    EXPECT_TRUE(comp(2).layers.empty());
    EXPECT_EQ(steps(), before + 1);  // the undone step was replaced by this one

    // The Settings window's AI Connect page shows the connected assistant.
    ::shell::settings::open_settings_page({::shell::SettingsPage::Kind::AiConnect}, app);
    const auto* settings = app.try_global<::shell::settings::SettingsWindow>();
    ASSERT_NE(settings, nullptr);
    gui::Window* page = app.window(settings->window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(app.run_until([&] { return page->find("ai-connect-session") != nullptr && !page->dirty(); }, 10s));
    testing::expect_golden_screen(settled(*page), "ai_connect_page");
}

}  // namespace
}  // namespace editor::views
