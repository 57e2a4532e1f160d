#pragma once
// A window's picture compared with its stored golden PNG, or stored when
// KINEMA_UPDATE_GOLDENS is set.

#include <string>
#include <utility>

#include "golden_compare.hpp"
#include "gui/window/window.hpp"

namespace gui::testing {

// The window's BGRA picture as the straight RGBA the goldens hold.
inline raster_core::testing::Rgba rgba_of(const BgraImage& image) {
    raster_core::testing::Rgba out{image.width, image.height, image.bytes};
    for (std::size_t i = 0; i + 3 < out.pixels.size(); i += 4) std::swap(out.pixels[i], out.pixels[i + 2]);
    return out;
}

// Every 8-bit sample of the window's picture within `tolerance` levels of the golden's.
inline void expect_window_matches_golden(Window& window, const std::string& path, int tolerance) {
    raster_core::testing::expect_matches_golden(path, rgba_of(window.render_image()), tolerance);
}

}  // namespace gui::testing
