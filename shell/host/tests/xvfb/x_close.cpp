/*
 * Finds a window by its title on the default X display and can send it the close message a window
 * manager would. Each call opens its own connection, separate from the app's, and gives false if
 * there is no display.
 */
#include "x_close.hpp"

#include <X11/Xlib.h>

#include <cstring>
#include <memory>

namespace shell::testing {

namespace {

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// The window under `parent` whose name is `title`, or 0.
::Window find_named(Display* d, ::Window parent, const char* title) {
    ::Window root = 0;
    ::Window up = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(d, parent, &root, &up, &children, &count) == 0) return 0;
    ::Window found = 0;
    // Searches depth first, as a titled window may lie deeper than the root's children, and stops
    // at the first match.
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(d, children[i], &name) != 0 && name != nullptr) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
        if (found == 0) found = find_named(d, children[i], title);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

bool x_window_shown(const char* title) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    return d && find_named(d.get(), DefaultRootWindow(d.get()), title) != 0;
}

bool send_wm_close(const char* title) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    if (!d) return false;
    const ::Window w = find_named(d.get(), DefaultRootWindow(d.get()), title);
    if (w == 0) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d.get(), "WM_PROTOCOLS", False);
    // Format 32 means the data is read as the longs in data.l.
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d.get(), "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // XSendEvent only queues the request; XSync waits until the server has processed it.
    return XSendEvent(d.get(), w, False, NoEventMask, &e) != 0 && XSync(d.get(), False) != 0;
}

}  // namespace shell::testing
