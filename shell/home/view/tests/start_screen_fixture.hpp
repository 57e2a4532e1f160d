/*
 * Drives a start screen through a test: opens it, changes its state, searches in it and examines
 * what was painted. The constructor readies the app and its host before a window opens, and the
 * first draw then creates the screen entity. Helpers that alter the screen dereference that
 * entity, so a window has to be open first. Altering state only notifies the screen; open_screen
 * and search go on to draw a frame, while a test that calls change directly must draw one itself.
 * The reading helpers work on the last rendered scene, so they show the state as of that frame.
 */
#pragma once
// A start screen filling a window, over fake content given by the test, with line icons
// for the names the screen draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "event_driver.hpp"
#include "fake_content.hpp"
#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"
#include "painted_text.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "test_app.hpp"
#include "test_icons.hpp"
#include "window_golden.hpp"

namespace shell::home::view::testing {

// Paths are matched in full, and a path not in the table yields no icon. A screen that starts to
// draw another icon needs an entry here for it to appear in the golden pictures.
inline std::optional<std::string> start_icon(std::string_view path) {
    static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
        {"icons/search.svg", R"(<circle cx="11" cy="11" r="7"/><path d="M16 16l5 5"/>)"},
        {"icons/file-text.svg", R"(<path d="M6 3h8l4 4v14H6zM9 13h6M9 17h6"/>)"},
        {"icons/package.svg", R"(<path d="M12 3l8 4.5v9L12 21l-8-4.5v-9zM4 7.5l8 4.5 8-4.5M12 12v9"/>)"},
        {"icons/hexagon.svg", R"(<path d="M12 3l8 4.5v9L12 21l-8-4.5v-9z"/>)"},
        {"icons/square.svg", R"(<rect x="5" y="5" width="14" height="14" rx="2"/>)"},
        {"icons/type.svg", R"(<path d="M5 6V4h14v2M12 4v16M9 20h6"/>)"},
    };
    for (const auto& [name, body] : kIcons)
        if (name == path) return ui::testing::line_icon(body);
    return std::nullopt;
}

class StartPageTest : public gui::testing::GuiTest {
protected:
    StartPageTest() {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source(start_icon);
        content.accent = gui::Hsla{0.9333333f, 0.7327587f, 0.5450980f, 1.0f};
        // The host is given a pointer to the member, not a copy, so a test can go on editing
        // content after this and the host still refers to the same object.
        install_host(app, std::make_shared<home::testing::ContentHost>(&content));
    }

    // A window `width` wide showing the start screen, laid out for that width.
    gui::Window& open_screen(float width, float height = 720) {
        gui::Window& w = open(
            [this](gui::Window& window, gui::Context<gui::testing::Sketch>& cx) -> gui::AnyElement {
                // This function runs again for later draws, so the screen is created just once and
                // keeps its state between frames. A second window opened in the same test shows
                // the same entity.
                if (!screen) {
                    screen = cx.app().new_entity<StartScreen>(
                        [&](gui::Context<StartScreen>& c) { return StartScreen(window, c); });
                }
                return gui::div().size_full().child(gui::AnyElement(*screen));
            },
            {width, height});
        // This dereferences screen, so open must already have run the draw function once. The
        // frame that follows lays the page out for the given width.
        change([width](StartScreen& s) { s.measured_width = width; });
        frame(w);
        return w;
    }

    // The notification marks the screen as changed but draws nothing, so a caller has to draw a
    // frame before looking at the result.
    template <class F>
    void change(F f) {
        app.update(*screen, [&](StartScreen& s, gui::Context<StartScreen>& cx) {
            f(s);
            cx.notify();
        });
    }

    void search(gui::Window& w, std::string text) {
        app.update(app.read(*screen).search_input,
                   [&](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) { s.set_text(text, cx); });
        // The update above touches the input's entity alone. The empty change notifies the screen
        // as well, so that the next frame reflects the new text.
        change([](StartScreen&) {});
        frame(w);
    }

    // The texts painted inside the element at `path`, top to bottom.
    std::vector<std::string> texts_in(gui::Window& w, std::string_view path) {
        const gui::Bounds area = bounds_of(w, path);
        std::vector<std::string> texts;
        // Texts come in the order of the scene's primitives, with no sorting here. A text belongs
        // to the element if its origin lies inside, even if the rest of it runs out.
        for (const gui::Primitive& p : w.rendered_scene().primitives()) {
            const auto* text = std::get_if<gui::TextPrimitive>(&p);
            if (text && area.contains(text->origin)) texts.push_back(gui::testing::painted_text(*text));
        }
        return texts;
    }

    // P has to be one of the alternatives that gui::Primitive can hold. The matches are copied, so
    // they stay usable after the next frame replaces the scene.
    template <class P>
    std::vector<P> painted(gui::Window& w) {
        std::vector<P> found;
        for (const gui::Primitive& p : w.rendered_scene().primitives())
            if (const auto* one = std::get_if<P>(&p)) found.push_back(*one);
        return found;
    }

    // The part of the window's picture under the element at `path`, with `margin` around it
    // for its shadows, compared with the golden `name`.
    void expect_area_matches_golden(gui::Window& w, std::string_view path, const std::string& name, float margin = 12) {
        const gui::Bounds b = bounds_of(w, path);
        const raster_core::testing::Rgba whole = gui::testing::rgba_of(w.render_image());
        // Bounds are in window units and the picture is in pixels. At a scale of 2, an element
        // from 100 to 150 with a margin of 12 covers pixels 176 to 324.
        const float scale = static_cast<float>(whole.width) / w.viewport_size().width;
        // Clamping comes before the cast because converting a negative float to an unsigned type
        // is undefined. Where the margin reaches past the window, the crop just gets smaller.
        const auto edge = [&](float v, std::uint32_t most) {
            return static_cast<std::uint32_t>(std::clamp(v * scale, 0.0f, static_cast<float>(most)));
        };
        const std::uint32_t x0 = edge(b.left() - margin, whole.width), x1 = edge(b.right() + margin, whole.width);
        const std::uint32_t y0 = edge(b.top() - margin, whole.height), y1 = edge(b.bottom() + margin, whole.height);
        raster_core::testing::Rgba part{x1 - x0, y1 - y0, {}};
        for (std::uint32_t y = y0; y < y1; ++y) {
            // Pixels take four bytes each, row after row. In a picture 200 wide, row 3 from x0 =
            // 10 starts at byte (3 * 200 + 10) * 4 = 2440.
            const auto row = whole.pixels.begin() + (std::size_t{y} * whole.width + x0) * 4;
            part.pixels.insert(part.pixels.end(), row, row + std::size_t{x1 - x0} * 4);
        }
        raster_core::testing::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + name + ".png", part, 2);
    }

    // Declared before screen, so it is destroyed after it.
    home::testing::FakeContent content;
    std::optional<gui::Entity<StartScreen>> screen;
};

}  // namespace shell::home::view::testing
