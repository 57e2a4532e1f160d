#pragma once
// An app on Qt's headless platform, and a window showing a view built from a closure.

#include <gtest/gtest.h>

#include <functional>

#include "event_driver.hpp"
#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"

namespace gui::testing {

inline std::unique_ptr<Platform> offscreen_platform() {
    testing::use_offscreen_platform();
    return make_platform();
}

// A view that renders whatever its closure builds.
struct Sketch {
    std::function<AnyElement(Window&, Context<Sketch>&)> build;
    AnyElement render(Window& w, Context<Sketch>& cx) { return build(w, cx); }
};

class GuiTest : public ::testing::Test {
protected:
    GuiTest() : app(offscreen_platform()) {}
    explicit GuiTest(std::unique_ptr<Platform> platform) : app(std::move(platform)) {}

    // What a window shows around the sketch, a kit's root for one.
    using RootWrap = std::function<AnyView(AnyView, Window&, App&)>;

    // Opens a window of `size` showing `build` (inside what `wrap` makes of it, when given),
    // with its first frame drawn.
    Window& open(std::function<AnyElement(Window&, Context<Sketch>&)> build, Size size = {400, 300},
                 RootWrap wrap = {}) {
        WindowOptions options;
        options.size = size;
        view.emplace(app.new_entity<Sketch>([&](Context<Sketch>&) { return Sketch{std::move(build)}; }));
        auto handle = app.open_window(options, [this, wrap = std::move(wrap)](Window& w, App& a) {
            return wrap ? wrap(AnyView(*view), w, a) : AnyView(*view);
        });
        EXPECT_TRUE(handle.has_value());
        Window& w = *app.window(*handle);
        w.draw_now();
        return w;
    }

    // Draws the next frame if one is due.
    static void frame(Window& w) { w.draw_now(); }

    Bounds bounds_of(Window& w, std::string_view path) {
        const ElementRecord* r = w.find(path);
        EXPECT_NE(r, nullptr) << "no element " << path;
        return r ? r->bounds : Bounds{};
    }

    App app;
    std::optional<Entity<Sketch>> view;
};

}  // namespace gui::testing
