#pragma once
// What the X display shows of a window found by its title, for tests and the run target
// that look at a real window. Kept apart from the tests because Xlib's macros clash with
// other headers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell::testing {

struct XPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows top to bottom
    // Whether every pixel has one colour (nothing drawn, or nothing drawn yet).
    bool blank() const;
};

// The window named `title` as the display shows it, cut to the screen; none without a
// display or that window.
std::optional<XPicture> grab_x_window(const char* title);

// Writes the picture as a PNG file; false when that fails.
bool save_x_picture(const XPicture& picture, const std::string& path);

}  // namespace shell::testing
