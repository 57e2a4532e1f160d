#include "x_input.hpp"

#include <unistd.h>

#include <cstdlib>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "x_find.hpp"

namespace shell::testing {

namespace {

bool has_xtest(Display* d) {
    int event = 0, error = 0, major = 0, minor = 0;
    return XTestQueryExtension(d, &event, &error, &major, &minor) != 0;
}

// The point (`x`, `y`) of the window named `title` on the screen; false without it.
bool on_screen(Display* d, const char* title, int x, int y, int& root_x, int& root_y) {
    const ::Window root = DefaultRootWindow(d);
    const ::Window w = find_named(d, root, title);
    ::Window child = 0;
    return w != 0 && XTranslateCoordinates(d, w, root, x, y, &root_x, &root_y, &child) != 0;
}

// The pointer moved to a point of the window, then `clicks` presses and releases of the left
// button there.
bool click_in(const char* title, int x, int y, int clicks) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    if (!d || !has_xtest(d.get())) return false;
    int root_x = 0, root_y = 0;
    if (!on_screen(d.get(), title, x, y, root_x, root_y)) return false;
    XTestFakeMotionEvent(d.get(), -1, root_x, root_y, CurrentTime);
    for (int i = 0; i < clicks; ++i) {
        XTestFakeButtonEvent(d.get(), 1, True, CurrentTime);
        XTestFakeButtonEvent(d.get(), 1, False, CurrentTime);
    }
    return XSync(d.get(), False) != 0;
}

}  // namespace

bool hover_x_window(const char* title, int x, int y) { return click_in(title, x, y, 0); }

bool click_x_window(const char* title, int x, int y) { return click_in(title, x, y, 1); }

bool double_click_x_window(const char* title, int x, int y) { return click_in(title, x, y, 2); }

bool drag_x_window(const char* title, int x, int y, int to_x, int to_y, int steps) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    if (!d || !has_xtest(d.get()) || steps < 1) return false;
    int root_x = 0, root_y = 0;
    if (!on_screen(d.get(), title, x, y, root_x, root_y)) return false;
    XTestFakeMotionEvent(d.get(), -1, root_x, root_y, CurrentTime);
    XTestFakeButtonEvent(d.get(), 1, True, CurrentTime);
    XSync(d.get(), False);
    for (int i = 1; i <= steps; ++i) {
        // Each step its own moment, so that the program sees a movement and not a jump.
        usleep(15000);
        XTestFakeMotionEvent(d.get(), -1, root_x + (to_x - x) * i / steps, root_y + (to_y - y) * i / steps,
                             CurrentTime);
        XSync(d.get(), False);
    }
    XTestFakeButtonEvent(d.get(), 1, False, CurrentTime);
    return XSync(d.get(), False) != 0;
}

bool scroll_x_window(const char* title, int x, int y, int notches) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    if (!d || !has_xtest(d.get())) return false;
    int root_x = 0, root_y = 0;
    if (!on_screen(d.get(), title, x, y, root_x, root_y)) return false;
    XTestFakeMotionEvent(d.get(), -1, root_x, root_y, CurrentTime);
    const unsigned button = notches > 0 ? 5 : 4;  // X's wheel buttons
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(d.get(), button, True, CurrentTime);
        XTestFakeButtonEvent(d.get(), button, False, CurrentTime);
    }
    return XSync(d.get(), False) != 0;
}

bool type_x_text(const std::string& text) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    if (!d || !has_xtest(d.get())) return false;
    const KeyCode shift = XKeysymToKeycode(d.get(), XK_Shift_L);
    for (const char c : text) {
        // Printable ASCII characters are their own keysyms.
        if (c < 0x20 || c > 0x7E) return false;
        const auto sym = static_cast<KeySym>(c);
        const KeyCode code = XKeysymToKeycode(d.get(), sym);
        if (code == 0) return false;
        const bool shifted = XkbKeycodeToKeysym(d.get(), code, 0, 0) != sym;
        if (shifted) XTestFakeKeyEvent(d.get(), shift, True, CurrentTime);
        XTestFakeKeyEvent(d.get(), code, True, CurrentTime);
        XTestFakeKeyEvent(d.get(), code, False, CurrentTime);
        if (shifted) XTestFakeKeyEvent(d.get(), shift, False, CurrentTime);
    }
    return XSync(d.get(), False) != 0;
}

bool press_x_key(const std::string& key, const std::vector<std::string>& held) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    if (!d || !has_xtest(d.get())) return false;
    const auto code_of = [&](const std::string& name) -> KeyCode {
        const KeySym sym = XStringToKeysym(name.c_str());
        return sym == NoSymbol ? 0 : XKeysymToKeycode(d.get(), sym);
    };
    std::vector<KeyCode> modifiers;
    for (const std::string& name : held) {
        const KeyCode code = code_of(name);
        if (code == 0) return false;
        modifiers.push_back(code);
    }
    const KeyCode code = code_of(key);
    if (code == 0) return false;
    for (const KeyCode m : modifiers) XTestFakeKeyEvent(d.get(), m, True, CurrentTime);
    XTestFakeKeyEvent(d.get(), code, True, CurrentTime);
    XTestFakeKeyEvent(d.get(), code, False, CurrentTime);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) XTestFakeKeyEvent(d.get(), *m, False, CurrentTime);
    return XSync(d.get(), False) != 0;
}

}  // namespace shell::testing
