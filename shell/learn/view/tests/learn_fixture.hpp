/*
 * Runs a real panel against fake content, so the tests can act on it as a user would and then read
 * its state, its layout and its files. show opens the window, and settle draws until nothing is
 * waiting to be drawn; the click and focus helpers settle by themselves. Elements are found by id,
 * with a slash for one inside another. The outer element records the keys and clicks that reach
 * it, which tells a test whether the panel let an event pass.
 */
#pragma once
// A learn panel in a window, standalone or embedded at a width, over fake content holding a
// small catalogue of guides, with a data folder of its own and line icons for what it draws.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "captured_log.hpp"
#include "event_driver.hpp"
#include "fake_content.hpp"
#include "fake_guides.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted_text.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/data_folder.hpp"
#include "shell/host.hpp"
#include "shell/learn/view/learn_panel.hpp"
#include "test_app.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"

namespace shell::learn::testing {

namespace drive = gui::testing;
using namespace std::chrono_literals;

// Looks for a shared test icon first, then for the shapes given here. Any other name under
// "icons/" gets a rounded box, so an icon without a drawing of its own is still painted and can be
// found in the scene. Names outside that folder give nothing.
inline std::optional<std::string> learn_icon(std::string_view name) {
    if (std::optional<std::string> known = ui::testing::test_icon(name)) return known;
    if (name == "icons/book-open.svg") return ui::testing::line_icon(R"(<path d="M3 5h7v14H3zM14 5h7v14h-7z"/>)");
    if (name == "icons/circle-check.svg")
        return ui::testing::line_icon(R"(<circle cx="12" cy="12" r="9"/><path d="M8 12l3 3 5-6"/>)");
    if (name == "icons/circle.svg") return ui::testing::line_icon(R"(<circle cx="12" cy="12" r="9"/>)");
    if (!name.starts_with("icons/")) return std::nullopt;
    return ui::testing::line_icon(R"(<rect x="4" y="4" width="16" height="16" rx="3"/>)");
}

class LearnPanelTest : public gui::testing::GuiTest {
protected:
    // The member initializers below have run by now, so the data folder is already redirected. The
    // catalogue is filled in here, before any window opens, and a test may still change its guides
    // before it calls show.
    LearnPanelTest() {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source(learn_icon);
        install_host(app, host);
        content.guide_items = small_catalogue();
        // The log is one instance shared by all tests, so lines from before this test are thrown
        // away.
        log.take();
    }

    // A new window `size` large showing a new panel, embedded at `embedded` px when given
    // (in a column of that width), standalone filling the window otherwise.
    gui::Window& show(std::optional<float> embedded, gui::Size size = {1100, 900}) {
        // Without a panel, the builder makes a new one at the next draw. A test can thus call show
        // several times and start from fresh panel state each time.
        panel.reset();
        gui::Window& w = open(
            [this, embedded](gui::Window& window, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
                // The builder runs on every draw, but the panel is made on the first one only,
                // since it needs the window to be constructed.
                if (!panel) {
                    panel =
                        app.new_entity<LearnPanel>([&](gui::Context<LearnPanel>& c) { return LearnPanel(window, c); });
                    // A notification from the panel marks the outer view as changed, so that
                    // settle draws it again. The subscription has to be kept for as long as the
                    // panel is watched.
                    watch = cx.observe(
                        *panel, [](gui::testing::Sketch&, gui::Context<gui::testing::Sketch>& c) { c.notify(); });
                }
                const ui::Palette& palette = ui::current_palette(app);
                gui::Div root =
                    gui::div()
                        .id("outer")
                        .size_full()
                        .bg(palette.background)
                        .text_color(palette.text)
                        .on_key_down([this](const gui::KeyDownEvent& e, gui::Window&, gui::App&) {
                            keys_past.push_back(e.keystroke.key);
                        })
                        .on_click([this](const gui::ClickEvent&, gui::Window&, gui::App&) { ++clicks_past; });
                if (!embedded) return root.child(gui::AnyElement(*panel));
                // The width is set again on each draw, ahead of the panel's own drawing, so the
                // first frame is already laid out for it. A width that a test sets by hand lasts
                // until the next draw.
                set_learn_panel_width(*panel, *embedded, app);
                return root.overflow_y_scroll().p(20).child(gui::div().w(*embedded).child(gui::AnyElement(*panel)));
            },
            size);
        settle(w);
        return w;
    }

    static void settle(gui::Window& w) {
        // Stops after ten draws, so a panel that asks for a new frame each time cannot hang the
        // test.
        for (int i = 0; i < 10 && w.dirty(); ++i) w.draw_now();
    }
    const LearnPanel& state() { return app.read(*panel); }
    // Does not draw; the caller settles the window before it looks at the results.
    void set_query(std::string text) {
        app.update(state().search_input, [&](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) {
            s.set_text(std::move(text), cx);
        });
    }
    bool has(gui::Window& w, std::string_view path) { return w.find(path) != nullptr; }
    void click(gui::Window& w, std::string_view path) {
        drive::click(w, bounds_of(w, path).center());
        settle(w);
    }
    void focus_item(gui::Window& w, std::string_view path) {
        // Walks the tab order for at most 80 stops, since the element may be missing or
        // unreachable by keyboard.
        for (int i = 0; i < 80 && !(w.find(path) && w.find(path)->focused); ++i) {
            w.focus_next();
            settle(w);
        }
        // A failed assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(w.find(path) && w.find(path)->focused) << path;
    }
    // The texts painted inside the element at `path`, top to bottom.
    std::vector<std::string> texts_in(gui::Window& w, std::string_view path) {
        return gui::testing::painted_texts_in(w, bounds_of(w, path));
    }
    std::filesystem::path learned_file() const { return *data_dir() / "learned.json"; }

    // The order of these members matters. The variable takes its path from the folder, so the
    // folder is made first and destroyed last; likewise the host holds a pointer to the content
    // declared above it.
    platform::PrivateFolder root_folder = platform::PrivateFolder::create("learn-panel").value();
    platform::testing::ScopedEnv data{"XDG_DATA_HOME", root_folder.path().c_str()};
    home::testing::FakeContent content;
    std::shared_ptr<home::testing::ContentHost> host = std::make_shared<home::testing::ContentHost>(&content);
    std::optional<gui::Entity<LearnPanel>> panel;
    gui::Subscription watch;
    std::vector<std::string> keys_past;
    int clicks_past = 0;
    platform::testing::CapturedLog& log = platform::testing::CapturedLog::instance();
};

}  // namespace shell::learn::testing
