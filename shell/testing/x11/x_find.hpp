#pragma once
// Finding a window of the X display by its title (for x_close.cpp and x_grab.cpp only:
// this header brings in Xlib).

#include <X11/Xlib.h>

#include <memory>

namespace shell::testing {

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// The window under `parent`, at any depth, whose name is `title`; 0 when there is none.
::Window find_named(Display* d, ::Window parent, const char* title);

}  // namespace shell::testing
