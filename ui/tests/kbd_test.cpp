// Key caps: the glyph text of key bindings and the cap's look.

#include "ui/kbd.hpp"

#include <gtest/gtest.h>

#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "ui/palette.hpp"

namespace ui::components::kbd {
namespace {

using namespace ui::testing;

TEST(KeystrokeGlyphs, WriteTheModifiersInTheirOrderThenTheKey) {
    struct Case {
        const char* binding;
        const char* glyphs;
    };
    const Case cases[] = {
        {"alt-cmd-h", "⌥⌘H"},
        {"cmd-,", "⌘,"},
        {"cmd-shift-z", "⇧⌘Z"},
        {"shift-cmd-alt-ctrl-up", "⌃⌥⇧⌘↑"},
        {"cmd-cmd-k", "⌘K"},
        {"secondary-enter", "⌘↩"},
        {"ctrl-tab", "⌃Tab"},
        {"ctrl-left", "⌃←"},
        {"alt-right", "⌥→"},
        {"down", "↓"},
        {"space", "Space"},
        {"escape", "Esc"},
        {"delete", "⌦"},
        {"cmd-backspace", "⌘⌫"},
        // A dash as the key.
        {"cmd--", "⌘-"},
        {"ctrl-alt--", "⌃⌥-"},
        {"--", "-"},
        {"-", "-"},
        {"", ""},
        // Unknown tokens and empty ones are dropped; names are case-sensitive.
        {"f5", "F5"},
        {"fn-f5", "F5"},
        {"Cmd-k", "K"},
        {"ctrl--a", "⌃A"},
        {"cmd-Tab", "⌘TAB"},
        {"ctrl-shift", "⌃SHIFT"},
        // Full Unicode upper-casing.
        {"alt-é", "⌥É"},
        {"ß", "SS"},
    };
    for (const Case& c : cases) EXPECT_EQ(keystroke_glyphs(c.binding), c.glyphs) << c.binding;
}

class KeyCap : public gui::testing::GuiTest {
protected:
    // A window showing the cap on white, its bounds under "cap".
    gui::Window& show(std::function<Kbd()> make) {
        return open([make](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
            return gui::div()
                .size_full()
                .bg(gui::white())
                .p(10)
                .flex()
                .items_start()
                .child(gui::div().id("cap").flex().child(make()));
        });
    }
};

TEST_F(KeyCap, ATintColoursTheTextAndAFifthOfItTheCap) {
    gui::Window& w = show([] { return Kbd("W").tint(gui::rgb(0xff0000)); });
    const gui::Bounds cap = bounds_of(w, "cap");
    EXPECT_EQ(cap.size.height, 18);
    const gui::BgraImage img = w.render_image();
    const std::uint32_t ground = pixel_at(img, cap.left() + 2, cap.center().y);
    EXPECT_EQ(red(ground), 0xff);
    EXPECT_NEAR(green(ground), 204, 2);  // red at alpha 0.2 over white
    EXPECT_NEAR(blue(ground), 204, 2);
    int red_text = 0;
    for (float x = cap.left(); x < cap.right(); ++x) {
        for (float y = cap.top(); y < cap.bottom(); ++y) {
            const std::uint32_t p = pixel_at(img, x, y);
            red_text += red(p) > 0xe0 && green(p) < 0x60 && blue(p) < 0x60;
        }
    }
    EXPECT_GT(red_text, 3);
}

TEST_F(KeyCap, WithoutATintItIsTheSubtleFillWithSecondaryText) {
    gui::Window& w = show([] { return Kbd("⌘K"); });
    const gui::Bounds cap = bounds_of(w, "cap");
    EXPECT_EQ(cap.size.height, 18);
    const gui::BgraImage img = w.render_image();
    // The light palette's subtle fill: black at 0x0d over white.
    const std::uint32_t ground = pixel_at(img, cap.left() + 2, cap.center().y);
    EXPECT_NEAR(red(ground), 0xff - 0x0d, 2);
    EXPECT_EQ(red(ground), blue(ground));
    EXPECT_GT(dark_pixels(img, cap, 0xa0), 3);  // #52525b text
    EXPECT_EQ(dark_pixels(img, cap, 0x40), 0);  // nothing near black
}

}  // namespace
}  // namespace ui::components::kbd
