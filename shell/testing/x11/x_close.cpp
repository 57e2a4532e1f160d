#include "x_close.hpp"

#include "x_find.hpp"

namespace shell::testing {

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
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d.get(), "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    return XSendEvent(d.get(), w, False, NoEventMask, &e) != 0 && XSync(d.get(), False) != 0;
}

}  // namespace shell::testing
