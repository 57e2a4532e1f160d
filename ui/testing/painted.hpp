#pragma once
// What a window painted, for tests: the colour at a point of its picture, and the texts and
// icons of its last frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ios>
#include <sstream>
#include <type_traits>
#include <variant>
#include <vector>

#include "gui/color.hpp"
#include "gui/window/window.hpp"

namespace ui::testing {

inline int red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xff); }
inline int green(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xff); }
inline int blue(std::uint32_t argb) { return static_cast<int>(argb & 0xff); }
inline int alpha(std::uint32_t argb) { return static_cast<int>((argb >> 24) & 0xff); }

// The pixel of `image` under the point (x, y) as 0xAARRGGBB; 0 (transparent black) off the
// picture, including negative and non-finite coordinates.
inline std::uint32_t pixel_at(const gui::BgraImage& image, float x, float y) {
    if (!(x >= 0 && y >= 0 && x < static_cast<float>(image.width) && y < static_cast<float>(image.height))) return 0;
    return image.pixel(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
}

// How many pixels inside `area` have a red channel below `below` (text drawn in a dark
// colour on a light ground).
inline int dark_pixels(const gui::BgraImage& image, gui::Bounds area, int below = 0x80) {
    int n = 0;
    for (float y = area.top(); y < area.bottom(); ++y) {
        for (float x = area.left(); x < area.right(); ++x) n += red(pixel_at(image, x, y)) < below;
    }
    return n;
}

// Whether the picture shows `colour` laid over the opaque `backdrop` at `at`, within 2 of
// 255 per channel.
inline ::testing::AssertionResult painted_as(const gui::BgraImage& image, gui::Point at, gui::Hsla colour,
                                             gui::Hsla backdrop) {
    if (!(at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(image.width) &&
          at.y < static_cast<float>(image.height))) {
        return ::testing::AssertionFailure() << "(" << at.x << ", " << at.y << ") is off the picture";
    }
    const std::uint32_t px = pixel_at(image, at.x, at.y);
    const gui::Rgba want = colour.over(backdrop).to_rgba();
    const auto near = [](std::uint32_t byte, float v) {
        return std::abs(static_cast<int>(byte) - static_cast<int>(v * 255 + 0.5f)) <= 2;
    };
    if (near((px >> 16) & 0xff, want.r) && near((px >> 8) & 0xff, want.g) && near(px & 0xff, want.b)) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream wanted;
    wanted << std::hex
           << (static_cast<int>(want.r * 255 + 0.5f) << 16 | static_cast<int>(want.g * 255 + 0.5f) << 8 |
               static_cast<int>(want.b * 255 + 0.5f));
    return ::testing::AssertionFailure() << "painted " << std::hex << (px & 0xffffff) << ", wanted " << wanted.str();
}

// The primitives of kind P of the last frame that lie in `within` (texts by their origin,
// the others by their centre), in paint order.
template <class P>
std::vector<P> painted_in(const gui::Window& w, gui::Bounds within) {
    std::vector<P> found;
    for (const gui::Primitive& prim : w.rendered_scene().primitives()) {
        const auto* p = std::get_if<P>(&prim);
        if (p == nullptr) continue;
        if constexpr (std::is_same_v<P, gui::TextPrimitive>) {
            if (within.contains(p->origin)) found.push_back(*p);
        } else {
            if (within.contains(p->bounds.center())) found.push_back(*p);
        }
    }
    return found;
}

}  // namespace ui::testing
