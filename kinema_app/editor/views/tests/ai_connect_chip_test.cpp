// The title bar's AI Connect chip: shown only while AI Connect listens, naming the first
// assistant connected, and saying when it works.

#include "editor/views/ai_connect_chip.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_tool_host.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted_text.hpp"
#include "shell/ai/session.hpp"
#include "test_app.hpp"
#include "ui/palette.hpp"

namespace editor::views {
namespace {

// Each check calls chip(), which opens a sketch drawing just the chip and reads back the painted
// texts, so the tests see what a user would see. The session is started over a fake host and a
// fake server.
class AiConnectChip : public gui::testing::GuiTest {
protected:
    AiConnectChip() {
        ::shell::testing::test_app();
        session.emplace(::shell::ai::start_session(
            app, std::make_shared<::shell::ai::testing::FakeHost>(),
            [](::shell::ai::BridgeStart) -> tl::expected<std::shared_ptr<::shell::ai::BridgeServer>, std::string> {
                return std::make_shared<::shell::ai::testing::FakeServer>();
            }));
    }

    // The chip's texts, or nothing when it is not shown.
    std::vector<std::string> chip() {
        // ai_connect_chip gives no item when there is nothing to show; an empty div stands in, so
        // the lookup by id below finds nothing and the result is an empty list.
        gui::Window& w = open([](gui::Window&, gui::Context<gui::testing::Sketch>& cx) {
            auto item = ai_connect_chip(ui::current_palette(cx.app()), cx.app());
            return item ? std::move(item->element) : gui::AnyElement(gui::div());
        });
        if (w.find("ai-connect-chip") == nullptr) return {};
        return gui::testing::painted_texts_in(w, bounds_of(w, "ai-connect-chip"));
    }
    template <class F>
    void change(F f) {
        app.update(*session, [&](::shell::ai::Session& s, gui::Context<::shell::ai::Session>& cx) {
            f(s);
            cx.notify();
        });
    }

    // Optional so that a test can drop its handle midway: after reset() the chip must disappear.
    std::optional<gui::Entity<::shell::ai::Session>> session;
};

TEST_F(AiConnectChip, FollowsTheSessionsStateAndFirstAssistant) {
    EXPECT_TRUE(chip().empty());
    ::shell::ai::set_ai_connect(true, app);
    EXPECT_EQ(chip(), std::vector<std::string>{"AI Connect on"});
    // Two clients are listed but the chip names the front one, so the order of the list matters.
    change([](::shell::ai::Session& s) { s.clients = {{4, "Claude"}, {5, "Codex"}}; });
    EXPECT_EQ(chip(), std::vector<std::string>{"Claude connected"});
    // The clients stay listed; busy changes just the wording after the name.
    change([](::shell::ai::Session& s) { s.busy = true; });
    EXPECT_EQ(chip(), std::vector<std::string>{"Claude is working"});
    session.reset();
    EXPECT_TRUE(chip().empty());
}

}  // namespace
}  // namespace editor::views
