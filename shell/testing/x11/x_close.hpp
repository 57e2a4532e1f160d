#pragma once
// What a window manager does to a window of the X display, found by its title. Kept apart
// from the tests because Xlib's macros clash with other headers.

namespace shell::testing {

// Whether the display shows a window named `title`.
bool x_window_shown(const char* title);

// Sends the window named `title` the window manager's close (WM_DELETE_WINDOW); false when
// there is no display or no such window.
bool send_wm_close(const char* title);

}  // namespace shell::testing
