#pragma once
// Where the main window was and how large: the record of the data folder's "window.json".

#include <filesystem>
#include <optional>
#include <string_view>

namespace shell {

struct WindowState {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool maximized = false;
    bool operator==(const WindowState&) const = default;

    // Whether a window may be placed so: x and y finite, width and height finite and
    // within 600..20000 and 440..20000.
    bool valid() const;
};

// The record held by the text of a "window.json": an object with the keys "x", "y",
// "width", "height" and "maximized", or an array of the five in that order, read by the
// rules of every small JSON file (small_file.hpp). None for anything else.
std::optional<WindowState> parse_window_state(std::string_view text);

// The record in `data_dir`'s "window.json", valid or not. None when the file is missing,
// too large, unreadable or holds anything else.
std::optional<WindowState> read_window_state(const std::filesystem::path& data_dir);

}  // namespace shell
