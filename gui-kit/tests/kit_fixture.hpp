#pragma once
// A kit window: the kit set up, and a root over a view built from a closure.

#include "gui-kit/root.hpp"
#include "gui_fixture.hpp"

namespace gui_kit::test {

class KitTest : public gui::testing::GuiTest {
protected:
    KitTest() { gui_kit::init(app); }

    gui::Window& open_kit(std::function<gui::AnyElement(gui::Window&, gui::Context<gui::testing::Sketch>&)> build,
                          gui::Size size = {500, 400}) {
        gui::WindowOptions options;
        options.size = size;
        view.emplace(app.new_entity<gui::testing::Sketch>(
            [&](gui::Context<gui::testing::Sketch>&) { return gui::testing::Sketch{std::move(build)}; }));
        auto handle = app.open_window(options, [this](gui::Window& w, gui::App& a) {
            return gui::AnyView(
                a.new_entity<Root>([&](gui::Context<Root>& cx) { return Root(gui::AnyView(*view), w, cx); }));
        });
        EXPECT_TRUE(handle.has_value());
        gui::Window& w = *app.window(*handle);
        w.draw_now();
        return w;
    }

    // Clicks the middle of an element and draws the next frame.
    void click(gui::Window& w, std::string_view path) {
        const gui::Bounds b = bounds_of(w, path);
        gui::testing::click(w, b.center());
        frame(w);
    }
};

}  // namespace gui_kit::test
