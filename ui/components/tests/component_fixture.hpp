#pragma once
// A window for the controls: test icons installed, clicks by element id, and colour probes
// of the painted picture and the drawn scene.

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gui/color.hpp"
#include "gui/scene/scene.hpp"
#include "gui_fixture.hpp"
#include "test_icons.hpp"

namespace ui::testing {

class ComponentTest : public gui::testing::GuiTest {
protected:
    ComponentTest() { use_test_icons(app); }

    // Clicks the middle of an element and draws the next frame.
    void click_on(gui::Window& w, std::string_view path) {
        gui::testing::click(w, bounds_of(w, path).center());
        frame(w);
    }
    // Draws frames until none is due (measuring elements ask for more), at most `limit`.
    static int settle(gui::Window& w, int limit = 10) {
        int drawn = 0;
        while (w.dirty() && drawn < limit) {
            w.draw_now();
            ++drawn;
        }
        return drawn;
    }
};

// Whether a painted pixel (0xAARRGGBB) shows an opaque colour, within a few steps per channel.
inline bool shows(std::uint32_t pixel, gui::Hsla color, int tolerance = 3) {
    const gui::Rgba c = color.to_rgba();
    const auto channel = [](std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); };
    const auto near = [&](int got, float want) {
        return std::abs(got - static_cast<int>(std::lround(want * 255))) <= tolerance;
    };
    return near(channel(pixel, 16), c.r) && near(channel(pixel, 8), c.g) && near(channel(pixel, 0), c.b);
}

// The primitives of a kind drawn inside `area`.
template <class P>
std::vector<P> drawn_in(const gui::Scene& scene, gui::Bounds area) {
    std::vector<P> found;
    for (const gui::Primitive& p : scene.primitives()) {
        const P* q = std::get_if<P>(&p);
        if (!q) continue;
        gui::Point at;
        if constexpr (std::is_same_v<P, gui::TextPrimitive>) at = q->origin;
        else at = q->bounds.center();
        if (area.contains(at)) found.push_back(*q);
    }
    return found;
}

}  // namespace ui::testing
