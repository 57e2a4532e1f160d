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

// A display with the XTest extension, the pointer moved to (`x`, `y`) of the window named
// `title` and that point on the screen; no display without either.
struct Pointed {
    DisplayPtr display;
    int root_x = 0, root_y = 0;
};
Pointed point_at(const char* title, int x, int y) {
    Pointed p{DisplayPtr(XOpenDisplay(nullptr))};
    if (!p.display || !has_xtest(p.display.get())) return {};
    Display* d = p.display.get();
    const ::Window root = DefaultRootWindow(d);
    const ::Window w = find_named(d, root, title);
    ::Window child = 0;
    if (w == 0 || XTranslateCoordinates(d, w, root, x, y, &p.root_x, &p.root_y, &child) == 0) return {};
    XTestFakeMotionEvent(d, -1, p.root_x, p.root_y, CurrentTime);
    return p;
}

// `count` presses and releases of `button` where the pointer is.
bool press_button(Display* d, unsigned button, int count) {
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(d, button, True, CurrentTime);
        XTestFakeButtonEvent(d, button, False, CurrentTime);
    }
    return XSync(d, False) != 0;
}

}  // namespace

bool hover_x_window(const char* title, int x, int y) {
    const Pointed p = point_at(title, x, y);
    return p.display && press_button(p.display.get(), 1, 0);
}

bool click_x_window(const char* title, int x, int y) {
    const Pointed p = point_at(title, x, y);
    return p.display && press_button(p.display.get(), 1, 1);
}

bool double_click_x_window(const char* title, int x, int y) {
    const Pointed p = point_at(title, x, y);
    return p.display && press_button(p.display.get(), 1, 2);
}

bool drag_x_window(const char* title, int x, int y, int to_x, int to_y, int steps) {
    if (steps < 1) return false;
    const Pointed p = point_at(title, x, y);
    if (!p.display) return false;
    Display* d = p.display.get();
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
    for (int i = 1; i <= steps; ++i) {
        // Each step its own moment, so that the program sees a movement and not a jump.
        usleep(15000);
        XTestFakeMotionEvent(d, -1, p.root_x + (to_x - x) * i / steps, p.root_y + (to_y - y) * i / steps, CurrentTime);
        XSync(d, False);
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    return XSync(d, False) != 0;
}

bool scroll_x_window(const char* title, int x, int y, int notches) {
    const Pointed p = point_at(title, x, y);
    // X's wheel buttons: 4 turns it up, 5 down.
    return p.display && press_button(p.display.get(), notches > 0 ? 5 : 4, std::abs(notches));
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
