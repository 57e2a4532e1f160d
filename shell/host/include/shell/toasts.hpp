#pragma once
// Where the shell's toasts go: a global of the UI framework that the toast slot fills in.
// Without it, or with no `show`, toasts are not shown.

#include <functional>
#include <string>

#include "gui/app/app.hpp"

namespace shell {

struct Toasts {
    std::function<void(gui::App& app, std::string text, bool sticky)> show;
};

// Shows `text` through the app's `Toasts`, when it has one; a toast that is not sticky
// leaves by itself.
void show_toast(gui::App& app, std::string text, bool sticky);

}  // namespace shell
