#pragma once
// One frame of an animated GIF as palette indices: up to 256 opaque colours chosen for
// this frame, and one transparent index when any pixel is fully transparent.

#include <libimagequant.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/expected.hpp"

namespace exports {

struct PaletteColor {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const PaletteColor&) const = default;
};

struct PaletteFrame {
    std::vector<PaletteColor> colors;  // 1..256
    std::vector<std::uint8_t> indices;  // one per pixel, rows top to bottom
    std::optional<std::uint8_t> transparent;  // the index of every pixel whose alpha was 0
};

// The colour reduction of a whole export, its settings made once for every frame.
class GifQuantiser {
public:
    // Fails with the quantiser's error text.
    [[nodiscard]] static tl::expected<GifQuantiser, std::string> create();

    // The frame of `rgba` (width × height pixels, straight alpha; the caller guarantees the
    // size) into `frame`, whose buffers are reused: alpha 0 becomes the transparent index,
    // every other alpha is taken as opaque. The pixels are changed in place to that
    // opaque-or-clear form. Fails with the quantiser's error text.
    [[nodiscard]] tl::expected<void, std::string> reduce(std::span<std::uint8_t> rgba, std::uint32_t width,
                                                         std::uint32_t height, PaletteFrame& frame) const;

private:
    struct AttrFree {
        void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    };
    explicit GifQuantiser(std::unique_ptr<liq_attr, AttrFree> attr) : attr_(std::move(attr)) {}

    std::unique_ptr<liq_attr, AttrFree> attr_;
};

}  // namespace exports
