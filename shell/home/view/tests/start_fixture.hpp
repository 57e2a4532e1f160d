#pragma once
// A start screen filling a window, over content that records what it is asked to open, with
// line icons for every asset it draws.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event_driver.hpp"
#include "fake_content.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "test_app.hpp"
#include "test_icons.hpp"

namespace shell::home::view::testing {

namespace drive = gui::testing;

// An item whose action counts its runs in `runs`.
inline StartItem counted_item(std::string id, std::string title, std::string description, std::string icon,
                              std::shared_ptr<int> runs) {
    return StartItem{
        .id = std::move(id),
        .title = std::move(title),
        .description = std::move(description),
        .keywords = {},
        .action = std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(
            [runs = std::move(runs)](gui::Window&, gui::App&) { ++*runs; }),
        .icon = std::move(icon),
    };
}

class StartScreenTest : public gui::testing::GuiTest {
protected:
    StartScreenTest() {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source([](std::string_view name) -> std::optional<std::string> {
            if (std::optional<std::string> known = ui::testing::test_icon(name)) return known;
            if (!name.starts_with("icons/")) return std::nullopt;
            return ui::testing::line_icon(R"(<rect x="4" y="4" width="16" height="16" rx="3"/>)");
        });
        install_host(app, std::make_shared<home::testing::ContentHost>(&content));
        content.accent = gui::rgba(0x3b82f6ff);
        content.task_items = {
            counted_item("logo", "Animate a logo", "Draws itself on.", "icons/hexagon.svg", task_runs),
            counted_item("lower-third", "Make a lower third", "A name that slides in.", "icons/type.svg", task_runs),
        };
        content.size_items = {
            counted_item("hd", "HD video", "1920 x 1080, 30 fps", "icons/monitor-play.svg", size_runs),
            counted_item("square", "Square", "1080 x 1080, 30 fps", "icons/square.svg", size_runs),
        };
        content.custom_action = std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(
            [runs = custom_runs](gui::Window&, gui::App&) { ++*runs; });
        content.custom_hint = "Your own size, frame rate and length";
    }

    // The window, `size` large, with the start screen filling it inside `outer`, which tests
    // may give listeners or a width.
    gui::Window& show(gui::Size size = {1200, 800}) {
        return open(
            [this](gui::Window& w, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
                if (!screen) {
                    screen = cx.app().new_entity<StartScreen>(
                        [&](gui::Context<StartScreen>& c) { return StartScreen(w, c); });
                }
                gui::Div outer = gui::div().id("outer").h_full().flex();
                outer = width ? std::move(outer).w(*width) : std::move(outer).w_full();
                if (decorate) outer = decorate(std::move(outer));
                return outer.child(gui::AnyElement(*screen));
            },
            size);
    }
    // Draws until no frame is due (the screen measures its width at layout).
    static void settle(gui::Window& w) {
        for (int i = 0; i < 5 && w.dirty(); ++i) w.draw_now();
    }
    const StartScreen& state() { return app.read(*screen); }
    const std::string& query() { return app.read(state().search_input).text(); }
    void set_query(std::string text) {
        app.update(state().search_input, [&](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) {
            s.set_text(std::move(text), cx);
        });
    }
    const gui::ElementRecord& record(gui::Window& w, std::string_view path) {
        const gui::ElementRecord* found = w.find(path);
        EXPECT_NE(found, nullptr) << "no element " << path;
        static const gui::ElementRecord none;
        return found ? *found : none;
    }
    void click(gui::Window& w, std::string_view path) {
        drive::click(w, bounds_of(w, path).center());
        settle(w);
    }
    // Moves the keyboard on, as Tab does, until the element at `path` has it.
    void focus_item(gui::Window& w, std::string_view path) {
        for (int i = 0; i < 60 && !record(w, path).focused; ++i) {
            w.focus_next();
            settle(w);
        }
        ASSERT_TRUE(record(w, path).focused) << path;
    }

    home::testing::FakeContent content;
    std::shared_ptr<int> task_runs = std::make_shared<int>(0);
    std::shared_ptr<int> size_runs = std::make_shared<int>(0);
    std::shared_ptr<int> custom_runs = std::make_shared<int>(0);
    std::optional<gui::Entity<StartScreen>> screen;
    std::optional<float> width;
    std::function<gui::Div(gui::Div)> decorate;
};

}  // namespace shell::home::view::testing
