#include "x_grab.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "x_find.hpp"

namespace shell::testing {

namespace {

// The colour of one channel of a pixel, scaled to 8 bits.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

bool XPicture::blank() const {
    return std::adjacent_find(pixels.begin(), pixels.end(), std::not_equal_to<>()) == pixels.end();
}

std::optional<XPicture> grab_x_window(const char* title) {
    const DisplayPtr d(XOpenDisplay(nullptr));
    if (!d) return std::nullopt;
    const ::Window root = DefaultRootWindow(d.get());
    const ::Window w = find_named(d.get(), root, title);
    XWindowAttributes attributes{};
    XWindowAttributes screen{};
    if (w == 0 || XGetWindowAttributes(d.get(), w, &attributes) == 0 || attributes.map_state != IsViewable ||
        XGetWindowAttributes(d.get(), root, &screen) == 0) {
        return std::nullopt;
    }
    // The part of the window on the screen, read from the screen: a window that reaches
    // past the screen's edge cannot be read whole.
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(d.get(), w, root, 0, 0, &x, &y, &child);
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int width = std::min(x + attributes.width, screen.width) - left;
    const int height = std::min(y + attributes.height, screen.height) - top;
    if (width <= 0 || height <= 0) return std::nullopt;
    XImage* image = XGetImage(d.get(), root, left, top, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (image == nullptr) return std::nullopt;
    XPicture picture{width, height, {}};
    picture.pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long p = XGetPixel(image, column, row);
            picture.pixels.push_back(channel(p, image->red_mask) << 16 | channel(p, image->green_mask) << 8 |
                                     channel(p, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return picture;
}

bool save_x_picture(const XPicture& picture, const std::string& path) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const std::uint32_t p : picture.pixels) {
        rgb.push_back(std::uint8_t(p >> 16));
        rgb.push_back(std::uint8_t(p >> 8));
        rgb.push_back(std::uint8_t(p));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace shell::testing
