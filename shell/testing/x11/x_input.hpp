#pragma once
// Input that reaches a window on an X display as a user's mouse and keyboard give it: the
// XTest extension's events, which the server treats as coming from the devices.

#include <string>
#include <vector>

namespace shell::testing {

// A press and release of the left button at (`x`, `y`) of the window named `title`; false
// without a display, that window or the extension.
bool click_x_window(const char* title, int x, int y);

// A press and release of the key named by `key` (an X keysym name: "Return", "Tab", "a")
// while the keys named by `held` ("Control_L", "Shift_L") are down.
bool press_x_key(const std::string& key, const std::vector<std::string>& held = {});

// Types `text` (printable ASCII) key by key, with Shift where the layout needs it.
bool type_x_text(const std::string& text);

// The pointer moved to (`x`, `y`) of the window named `title`, no button pressed: where key
// presses go on a display without a window manager.
bool hover_x_window(const char* title, int x, int y);

// A double click of the left button at (`x`, `y`) of the window named `title`.
bool double_click_x_window(const char* title, int x, int y);

// The left button pressed at (`x`, `y`) of the window named `title`, the pointer moved in
// `steps` even steps to (`to_x`, `to_y`) and the button released there.
bool drag_x_window(const char* title, int x, int y, int to_x, int to_y, int steps = 10);

// The mouse wheel turned `notches` steps at (`x`, `y`) of the window named `title`: down
// (towards the user) when positive, up when negative.
bool scroll_x_window(const char* title, int x, int y, int notches);

}  // namespace shell::testing
