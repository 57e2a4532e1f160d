// On a real X display, keys typed with shift are named by the character their key types
// without it, as bindings name them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/app/app.hpp"
#include "x11_base_key.hpp"

// Last: X11's headers define macros (None, Window) that other headers use as names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

TEST(X11Keys, ShiftedKeysAreNamedByTheirUnshiftedCharacter) {
    gui::App app(gui::make_platform());
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    struct Row {
        KeySym typed;
        char base;
    };
    for (const Row& r : {Row{XK_asterisk, '8'}, Row{XK_braceright, ']'}, Row{XK_question, '/'}, Row{XK_A, 'a'}}) {
        const KeyCode code = XKeysymToKeycode(display, r.typed);
        ASSERT_NE(code, 0);
        EXPECT_EQ(gui::qt::x11_base_key(code, ShiftMask), r.base) << r.base;
    }
    EXPECT_EQ(gui::qt::x11_base_key(0, ShiftMask), std::nullopt);  // a synthetic key
    XCloseDisplay(display);
}

// Typed on a German layout set while the program runs: "/" is shift-7 and "*" shift-"+".
TEST(X11Keys, ShiftedKeysFollowALayoutChange) {
    if (std::system("command -v setxkbmap >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setxkbmap";
    gui::App app(gui::make_platform());
    Display* before = XOpenDisplay(nullptr);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(gui::qt::x11_base_key(XKeysymToKeycode(before, XK_asterisk), ShiftMask), '8');
    XCloseDisplay(before);
    ASSERT_EQ(std::system("setxkbmap de"), 0);
    Display* display = XOpenDisplay(nullptr);  // a new connection, which reads the new layout
    ASSERT_NE(display, nullptr);
    struct Row {
        KeySym typed;
        char base;
    };
    for (const Row& r : {Row{XK_slash, '7'}, Row{XK_asterisk, '+'}}) {
        const KeyCode code = XKeysymToKeycode(display, r.typed);
        ASSERT_NE(code, 0);
        EXPECT_EQ(gui::qt::x11_base_key(code, ShiftMask), r.base) << r.base;
    }
    XCloseDisplay(display);
    EXPECT_EQ(std::system("setxkbmap us"), 0);
}

}  // namespace
