/*
 * Calls enter through `events`, the handler the session hands over when its bridge starts, and
 * each answer lands in a slot shared with the test. The handler exists only after a start with an
 * empty `start_error`, so a test must turn AI Connect on before `call`; an empty `std::function`
 * throws. `settle` then lets the app loop work and draws a frame before answers and dialogs are
 * checked. Time limits never run out by themselves: their tasks wait in `timers` until
 * `fire_timers`.
 */
#pragma once
// A session over a fake tool host and a fake bridge, with the main window a kit root and
// the approval time limit on a clock the test moves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "captured_log.hpp"
#include "fake_tool_host.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"
#include "shell/ai/session.hpp"
#include "shell/main_window.hpp"
#include "test_app.hpp"

namespace shell::ai::testing {

class SessionTest : public gui::testing::GuiTest {
protected:
    SessionTest() {
        platform::testing::CapturedLog::instance().take();
        shell::testing::test_app();
        gui_kit::init(app);
        window = &open([](gui::Window&, gui::Context<gui::testing::Sketch>&) { return gui::AnyElement(gui::div()); },
                       {800, 600}, gui_kit::kit_root);
        app.set_global(MainWindow{window->handle()});
        session.emplace(start_session(
            app, host,
            [this](BridgeStart start) -> tl::expected<std::shared_ptr<BridgeServer>, std::string> {
                if (!start_error.empty()) return tl::unexpected(start_error);
                // Kept after the bridge stops, so a test can still send a call to a session that
                // is turned off.
                events = std::move(start.events);
                server = std::make_shared<FakeServer>();
                return server;
            },
            [this](gui::App&, std::chrono::milliseconds delay) {
                EXPECT_EQ(delay, std::chrono::milliseconds(kApprovalTime));
                auto [task, state] = gui::make_task<void>();
                timers.push_back(state);
                // `task` is a structured binding, which a plain return would copy rather than
                // move.
                return std::move(task);
            }));
    }

    const Session& state() { return gui::App::peek(*session); }

    // Sends a call from `connection` and returns where its answer lands.
    std::shared_ptr<std::optional<bridge::ToolResult>> call(std::string tool, std::uint64_t connection = 1,
                                                            std::string client = "Claude") {
        // The outer optional tells "not answered yet" from an answer that is a failure.
        auto answer = std::make_shared<std::optional<bridge::ToolResult>>();
        events(bridge::AssistantCall{client, std::move(tool), platform::json::Value::object(), next_id++, connection,
                                     [answer](bridge::ToolResult r) { *answer = std::move(r); }});
        return answer;
    }

    void settle() {
        // The condition is never true, so the loop runs for the full 30 ms.
        app.run_until([] { return false; }, std::chrono::milliseconds(30));
        frame(*window);
    }
    std::size_t dialogs() {
        auto root = gui_kit::Root::of(*window);
        return root ? gui::App::peek(*root).dialogs() : 0;
    }
    void fire_timers() {
        // The list is emptied before the first resolve, so a timer started meanwhile goes into the
        // new list and does not disturb this loop.
        for (auto& t : std::exchange(timers, {})) t->resolve(gui::Unit{}, app);
    }
    std::vector<std::string> log_messages() {
        std::vector<std::string> out;
        // `take` drains the log for every target, so a second call sees only lines logged since
        // the first.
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

}  // namespace shell::ai::testing

namespace bridge {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in `bridge`.
inline void PrintTo(const ToolResult& r, std::ostream* out) {
    *out << (r ? "output " + r->text : std::string(code_json_name(r.error().code)) + ": " + r.error().message);
}
}  // namespace bridge

namespace shell::ai::testing {

// The call's answer; "(no answer)" when none came.
inline bridge::ToolResult got(const std::shared_ptr<std::optional<bridge::ToolResult>>& answer) {
    return answer->value_or(bridge::tool_failure(bridge::ToolErrorCode::Failed, "(no answer)"));
}

inline bridge::ToolResult failed(bridge::ToolErrorCode code, std::string message) {
    return bridge::tool_failure(code, std::move(message));
}

}  // namespace shell::ai::testing
