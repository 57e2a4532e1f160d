#pragma once
// The application-wide value that start-up sets when it opens the first window.

#include <optional>

#include "gui/app/app.hpp"

namespace shell {

struct MainWindow {
    std::optional<gui::WindowHandle> handle;
};

// The first window's handle, or none when start-up opened none (or has not yet).
inline std::optional<gui::WindowHandle> main_window(gui::App& app) {
    const MainWindow* slot = app.try_global<MainWindow>();
    return slot != nullptr ? slot->handle : std::nullopt;
}

// The first window, or null when start-up recorded none or it was closed.
inline gui::Window* find_main_window(gui::App& app) {
    const auto handle = main_window(app);
    return handle ? app.window(*handle) : nullptr;
}

}  // namespace shell
