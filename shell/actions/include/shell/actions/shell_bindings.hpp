#pragma once
// The shell's key bindings, without a key context so that they work in every window
// ("cmd" is Ctrl here).

#include <vector>

#include "gui/input/keymap.hpp"

namespace shell {

// "cmd-," OpenSettings, "cmd-w" CloseDocument, "cmd-q" Quit, "cmd-m" Minimize, "cmd-h" Hide
// and "alt-cmd-h" HideOthers.
std::vector<gui::KeyBinding> shell_key_bindings();

}  // namespace shell
