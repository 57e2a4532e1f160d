#pragma once
// A start screen in a window, whole or only its recent files, over fake content that records
// what it is asked to open, with line icons for every asset it draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "event_driver.hpp"
#include "fake_content.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted_text.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/home/view/recent_section.hpp"
#include "shell/home/view/start_layout.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "test_app.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace shell::home::view::testing {

namespace drive = gui::testing;
using namespace std::chrono_literals;

// The icons the start screen draws, then a rectangle for any other.
inline std::optional<std::string> start_icon(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
        {"icons/search.svg", R"(<circle cx="11" cy="11" r="7"/><path d="M16 16l5 5"/>)"},
        {"icons/file-text.svg", R"(<path d="M6 3h8l4 4v14H6zM9 13h6M9 17h6"/>)"},
        {"icons/inbox.svg", R"(<path d="M3 13l3-8h12l3 8v6H3zM3 13h5l1 2h6l1-2h5"/>)"},
        {"icons/package.svg", R"(<path d="M12 3l8 4.5v9L12 21l-8-4.5v-9zM4 7.5l8 4.5 8-4.5M12 12v9"/>)"},
        {"icons/hexagon.svg", R"(<path d="M12 3l8 4.5v9L12 21l-8-4.5v-9z"/>)"},
        {"icons/square.svg", R"(<rect x="5" y="5" width="14" height="14" rx="2"/>)"},
        {"icons/type.svg", R"(<path d="M5 6V4h14v2M12 4v16M9 20h6"/>)"},
        {"icons/compass.svg", R"(<circle cx="12" cy="12" r="9"/>)"},
        {"icons/sliders-horizontal.svg", R"(<path d="M4 8h16M4 16h16"/>)"},
        {"icons/chevrons-up-down.svg", R"(<path d="M8 9l4-4 4 4M8 15l4 4 4-4"/>)"},
        {"icons/app.svg", R"(<path d="M5 19L12 5l7 14z"/>)"},
    };
    if (std::optional<std::string> known = ui::testing::test_icon(name)) return known;
    for (const auto& [path, body] : kIcons)
        if (path == name) return ui::testing::line_icon(body);
    if (!name.starts_with("icons/")) return std::nullopt;
    return ui::testing::line_icon(R"(<rect x="4" y="4" width="16" height="16" rx="3"/>)");
}

// An item that runs `run`.
inline StartItem start_item(std::string id, std::string title, std::string description, std::string icon,
                            std::function<void()> run) {
    return StartItem{
        .id = std::move(id),
        .title = std::move(title),
        .description = std::move(description),
        .keywords = {},
        .action = std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(
            [run = std::move(run)](gui::Window&, gui::App&) { run(); }),
        .icon = std::move(icon),
    };
}

// An item whose action counts its runs in `runs`.
inline StartItem counted_item(std::string id, std::string title, std::string description, std::string icon,
                              std::shared_ptr<int> runs) {
    return start_item(std::move(id), std::move(title), std::move(description), std::move(icon),
                      [runs = std::move(runs)] { ++*runs; });
}

class StartScreenTest : public gui::testing::GuiTest {
protected:
    StartScreenTest() {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source(start_icon);
        install_host(app, host);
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

    // A new window, `size` large, with a new start screen filling it inside `outer`, which
    // tests may give listeners or a width; drawn until no frame is due (the screen measures
    // its width at layout). A test that resets `screen` gets a new one on the next frame.
    gui::Window& show(gui::Size size = {1200, 800}) {
        screen.reset();
        gui::Window& w = open(
            [this](gui::Window& window, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
                if (!screen) {
                    screen = cx.app().new_entity<StartScreen>(
                        [&](gui::Context<StartScreen>& c) { return StartScreen(window, c); });
                }
                gui::Div outer = gui::div().id("outer").h_full().flex().on_key_down(note_key());
                outer = width ? std::move(outer).w(*width) : std::move(outer).w_full();
                if (decorate) outer = decorate(std::move(outer));
                return outer.child(gui::AnyElement(*screen));
            },
            size);
        draw_while_due(w);
        return w;
    }

    // A new window showing only the screen's recent files, on the clock `now`; their content
    // gets the window's width less 40.
    gui::Window& show_recent(float window_width = 600, float height = 560) {
        screen.reset();
        return open(
            [this](gui::Window& w, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
                const ui::Palette& palette = ui::current_palette(app);
                if (!screen) {
                    screen =
                        app.new_entity<StartScreen>([&](gui::Context<StartScreen>& c) { return StartScreen(w, c); });
                    watch = cx.observe(
                        *screen, [](gui::testing::Sketch&, gui::Context<gui::testing::Sketch>& c) { c.notify(); });
                }
                gui::AnyElement section;
                app.update(*screen, [&](StartScreen& s, gui::Context<StartScreen>& scx) {
                    StartFrame frame{
                        .content = content, .palette = palette, .content_width = w.viewport_size().width - 40};
                    ShownRecent shown = shown_recent_files(s, content.recent_files(app), now, scx);
                    frame.recent = std::move(shown.paths);
                    frame.recent_keys = std::move(shown.keys);
                    section = recent_section(s, frame, w, scx);
                });
                return gui::div()
                    .id("root")
                    .size_full()
                    .px(20)
                    .bg(palette.background)
                    .text_color(palette.text)
                    .on_key_down(note_key())
                    .child(std::move(section));
            },
            {window_width, height});
    }

    // The rose accent the pictures of the search results and the samples were made with.
    static gui::Hsla rose_accent() { return gui::Hsla{0.9333333f, 0.7327587f, 0.5450980f, 1.0f}; }

    // How many `key` presses went past the screen (or the section) to the element around it.
    int keys_past(std::string_view key) const { return static_cast<int>(std::ranges::count(keys_reaching_outer, key)); }
    const StartScreen& state() { return app.read(*screen); }
    // Changes the screen as a handler would.
    template <class F>
    void change(F f) {
        app.update(*screen, [&](StartScreen& s, gui::Context<StartScreen>& cx) {
            f(s);
            cx.notify();
        });
    }
    const std::string& query() { return app.read(state().search_input).text(); }
    // Types `text` into the search field; the next frame shows what it finds.
    void set_query(std::string text) {
        app.update(state().search_input, [&](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) {
            s.set_text(std::move(text), cx);
        });
    }

    // Whether a status check or a picture load still runs.
    bool busy() {
        if (!screen) return false;
        for (const auto& [path, check] : state().file_statuses().table()) {
            if (check.checking) return true;
        }
        for (const auto& [path, entry] : state().thumbnails) {
            if (entry.state == ThumbnailEntry::State::Loading) return true;
        }
        return false;
    }
    std::function<void(const gui::KeyDownEvent&, gui::Window&, gui::App&)> note_key() {
        return [this](const gui::KeyDownEvent& e, gui::Window&, gui::App&) {
            keys_reaching_outer.push_back(e.keystroke.key);
        };
    }
    static void draw_while_due(gui::Window& w) {
        for (int i = 0; i < 10 && w.dirty(); ++i) w.draw_now();
    }
    // Draws frames until none is due and no status check or picture load runs.
    bool settle(gui::Window& w) {
        return app.run_until(
            [&] {
                draw_while_due(w);
                return !w.dirty() && !busy();
            },
            5s);
    }
    // Draws a frame anew, as the window would on its next tick.
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }

    const gui::ElementRecord& record(gui::Window& w, std::string_view path) {
        const gui::ElementRecord* found = w.find(path);
        EXPECT_NE(found, nullptr) << "no element " << path;
        static const gui::ElementRecord none;
        return found ? *found : none;
    }
    // Clicks the middle of the element at `path`, then settles.
    void click(gui::Window& w, std::string_view path, gui::MouseButton button = gui::MouseButton::Left) {
        drive::click(w, bounds_of(w, path).center(), button);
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

    // The texts painted inside the element at `path`, top to bottom.
    std::vector<std::string> texts_in(gui::Window& w, std::string_view path) {
        const gui::Bounds area = bounds_of(w, path);
        std::vector<std::string> texts;
        for (const gui::TextPrimitive& text : painted<gui::TextPrimitive>(w))
            if (area.contains(text.origin)) texts.push_back(gui::testing::painted_text(text));
        return texts;
    }
    template <class P>
    static std::vector<P> painted(gui::Window& w) {
        std::vector<P> found;
        for (const gui::Primitive& p : w.rendered_scene().primitives())
            if (const auto* one = std::get_if<P>(&p)) found.push_back(*one);
        return found;
    }
    const ThumbnailEntry* entry(const std::filesystem::path& path) {
        const auto found = state().thumbnails.find(PathKey(path));
        return found == state().thumbnails.end() ? nullptr : &found->second;
    }
    // How many recent tiles show.
    static std::size_t tiles(gui::Window& w) {
        std::size_t n = 0;
        while (w.find("recent-" + std::to_string(n))) ++n;
        return n;
    }

    // The part of the window's picture under the element at `path`, with `margin` around it
    // for its shadows, compared with the golden `name`.
    void expect_area_matches_golden(gui::Window& w, std::string_view path, const std::string& name, float margin = 12) {
        const gui::Bounds b = bounds_of(w, path);
        const raster_core::testing::Rgba whole = gui::testing::rgba_of(w.render_image());
        const float scale = static_cast<float>(whole.width) / w.viewport_size().width;
        const auto edge = [&](float v, std::uint32_t most) {
            return static_cast<std::uint32_t>(std::clamp(v * scale, 0.0f, static_cast<float>(most)));
        };
        const std::uint32_t x0 = edge(b.left() - margin, whole.width), x1 = edge(b.right() + margin, whole.width);
        const std::uint32_t y0 = edge(b.top() - margin, whole.height), y1 = edge(b.bottom() + margin, whole.height);
        raster_core::testing::Rgba part{x1 - x0, y1 - y0, {}};
        for (std::uint32_t y = y0; y < y1; ++y) {
            const auto row = whole.pixels.begin() + (std::size_t{y} * whole.width + x0) * 4;
            part.pixels.insert(part.pixels.end(), row, row + std::size_t{x1 - x0} * 4);
        }
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png", part, 2);
    }

    // A data folder of its own, so that the learn page reads and writes no user's file.
    platform::PrivateFolder data_folder = platform::PrivateFolder::create("start-screen").value();
    platform::testing::ScopedEnv data{"XDG_DATA_HOME", data_folder.path().c_str()};
    home::testing::FakeContent content;
    std::shared_ptr<home::testing::ContentHost> host = std::make_shared<home::testing::ContentHost>(&content);
    std::shared_ptr<int> task_runs = std::make_shared<int>(0);
    std::shared_ptr<int> size_runs = std::make_shared<int>(0);
    std::shared_ptr<int> custom_runs = std::make_shared<int>(0);
    std::optional<gui::Entity<StartScreen>> screen;
    std::optional<float> width;
    std::function<gui::Div(gui::Div)> decorate;
    StartScreen::Clock::time_point now = StartScreen::Clock::now();  // the recent files' clock
    gui::Subscription watch;
    std::vector<std::string> keys_reaching_outer;
};

}  // namespace shell::home::view::testing
