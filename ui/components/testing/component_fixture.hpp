#pragma once
// A window for the controls: test icons installed, clicks by element id, and frames drawn
// until the measuring elements are content.

#include <string_view>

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

}  // namespace ui::testing
