#pragma once
// Where the main window was and how large: the record of the data folder's "window.json".

#include <filesystem>
#include <optional>

namespace shell {

struct WindowState {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool maximized = false;
    bool operator==(const WindowState&) const = default;
};

// The record in `data_dir`'s "window.json": an object with the keys "x", "y", "width",
// "height" and "maximized", or an array of the five in that order. None when the file is
// missing, too large, unreadable or holds anything else.
std::optional<WindowState> read_window_state(const std::filesystem::path& data_dir);

}  // namespace shell
