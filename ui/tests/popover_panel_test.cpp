// The raised panel under popovers: its padding, corners, surface and shadows.

#include "ui/popover_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "ui/shadows.hpp"

namespace ui {
namespace {

class PopoverPanelTest : public gui::testing::GuiTest {};

TEST_F(PopoverPanelTest, PadsItsContentOnTheRaisedSurfaceWithThePopoverShadows) {
    // The view's builder keeps this reference and may run again on a later frame, so the palette
    // has to outlive the window's use of it.
    const Palette& p = current_palette(app);
    const gui::Hsla behind = gui::white();
    gui::Window& w = open(
        [&p, behind](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
            return gui::div().size_full().bg(behind).p(20).flex().items_start().child(
                popover_panel(p).id("panel").child(gui::div().id("inner").w(40).h(20)));
        },
        {200, 120});
    frame(w);
    const gui::Bounds panel = w.find("panel")->bounds;
    const gui::Bounds inner = w.find("inner")->bounds;
    EXPECT_FLOAT_EQ(inner.left() - panel.left(), 4);
    EXPECT_FLOAT_EQ(inner.top() - panel.top(), 4);
    // The 40 px content plus 4 px of padding on each side gives 48.
    EXPECT_FLOAT_EQ(panel.size.width, 48);

    std::vector<gui::BoxShadow> shadows;
    for (const gui::ShadowPrimitive& s : ui::testing::painted_in<gui::ShadowPrimitive>(w, panel)) {
        shadows.push_back(s.shadow);
        EXPECT_FLOAT_EQ(s.radii.top_left, 8);
    }
    // Painted bottom first: the list's first shadow comes last.
    std::reverse(shadows.begin(), shadows.end());
    EXPECT_EQ(shadows, popover_shadows(p));

    const gui::BgraImage image = w.render_image();
    // The sample point lies 2 px in from the left edge, inside the 4 px padding, so the inner
    // element cannot cover it. Halfway down a panel 20 + 8 = 28 px high is 14 px from the top,
    // which also keeps it clear of the 8 px corners.
    EXPECT_TRUE(ui::testing::painted_as(image, {panel.left() + 2, panel.center().y}, p.raised, behind));
}

}  // namespace
}  // namespace ui
