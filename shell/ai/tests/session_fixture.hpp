#pragma once
// A session over a fake tool host and a fake bridge, with the main window a kit root and
// the approval time limit on a clock the test moves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/tool_spec.hpp"
#include "gui-kit/root.hpp"
#include "gui/platform/testing/gui_fixture.hpp"
#include "platform/testing/captured_log.hpp"
#include "shell/ai/session.hpp"
#include "shell/main_window.hpp"
#include "shell/testing/test_app.hpp"

namespace shell::ai::testing {

inline platform::json::Value no_schema() { return {}; }

inline const bridge::ToolSpec kTools[] = {
    {"look", "Look", "", &no_schema, bridge::ToolKind::Read},
    {"edit", "Edit something", "", &no_schema, bridge::ToolKind::Edit},
    {"render", "Render", "", &no_schema, bridge::ToolKind::Render},
};

// "look" answers at once; "edit" and "render" ask, and their action answers "done" (or lets
// the slot go when `drop_reply` is set).
struct FakeHost final : ToolHost {
    std::span<const bridge::ToolSpec> tools() const override { return kTools; }
    bool waiting_for_user(gui::App&) const override { return waiting; }
    CallOutcome prepare_call(ToolCall call, gui::App&) const override {
        ++prepared;
        if (call.spec->kind == bridge::ToolKind::Read) return {CallOutcome::Done{bridge::ToolOutput{"looked", {}, {}}}};
        ChangeDescription texts{"Change it", {}, {}, std::string("Film"), call.spec->kind == bridge::ToolKind::Edit};
        return {CallOutcome::NeedsApproval{std::move(texts), [this](ReplySlot slot, gui::App&) {
                                               ++actions;
                                               if (!drop_reply) reply_to_assistant(slot, bridge::ToolOutput{"done", {}, {}});
                                           }}};
    }
    mutable int prepared = 0;
    mutable int actions = 0;
    bool waiting = false;
    bool drop_reply = false;
};

struct FakeServer final : BridgeServer {
    void stop() override { ++stops; }
    int stops = 0;
};

class SessionTest : public gui::testing::GuiTest {
protected:
    SessionTest() {
        platform::testing::CapturedLog::instance().take();
        shell::testing::test_app();
        gui_kit::init(app);
        window = &open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::div().into_any(); },
                       {800, 600}, gui_kit::kit_root);
        app.set_global(MainWindow{window->handle()});
        session.emplace(start_session(
            app, host, [this](BridgeStart start) -> tl::expected<std::shared_ptr<BridgeServer>, std::string> {
                if (!start_error.empty()) return tl::unexpected(start_error);
                events = std::move(start.events);
                server = std::make_shared<FakeServer>();
                return server;
            },
            [this](gui::App&, std::chrono::milliseconds delay) {
                EXPECT_EQ(delay, std::chrono::milliseconds(kApprovalTime));
                auto [task, state] = gui::make_task<void>();
                timers.push_back(state);
                return std::move(task);
            }));
    }

    const Session& state() { return gui::App::peek(*session); }

    // Sends a call from `connection` and returns where its answer lands.
    std::shared_ptr<std::optional<bridge::ToolResult>> call(std::string tool, std::uint64_t connection = 1,
                                                            std::string client = "Claude") {
        auto answer = std::make_shared<std::optional<bridge::ToolResult>>();
        events(bridge::AssistantCall{client, std::move(tool), platform::json::Value::object(), next_id++, connection,
                                     [answer](bridge::ToolResult r) { *answer = std::move(r); }});
        return answer;
    }

    void settle() {
        app.run_until([] { return false; }, std::chrono::milliseconds(30));
        frame(*window);
    }
    std::size_t dialogs() {
        auto root = gui_kit::Root::of(*window);
        return root ? gui::App::peek(*root).dialogs() : 0;
    }
    void fire_timers() {
        for (auto& t : std::exchange(timers, {})) t->resolve(gui::Unit{}, app);
    }
    std::vector<std::string> log_messages() {
        std::vector<std::string> out;
        for (auto& line : platform::testing::CapturedLog::instance().take()) {
            if (line.target == "shell::ai") out.push_back(line.message);
        }
        return out;
    }

    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    gui::Window* window = nullptr;
    std::optional<gui::Entity<Session>> session;
    std::function<void(bridge::BridgeEvent)> events;
    std::shared_ptr<FakeServer> server;
    std::string start_error;
    std::vector<std::shared_ptr<gui::detail::TaskState<void>>> timers;
    std::uint64_t next_id = 1;
};

inline bridge::ToolResult failed(bridge::ToolErrorCode code, std::string message) {
    return bridge::tool_failure(code, std::move(message));
}

}  // namespace shell::ai::testing
