// On a real X display, keys typed with shift are named by the character their key types
// without it, as bindings name them.

#include <gtest/gtest.h>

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

}  // namespace
