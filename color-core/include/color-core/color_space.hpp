#pragma once
// The colour model byte of pictures, layered documents and colour profiles.

#include <cstddef>
#include <cstdint>

// Its own namespace, so that the enumerators shadow none of the colour types.
namespace color_space {

enum class ColorSpaceKind : std::uint8_t { Gray = 0, Rgb = 1, Cmyk = 2, Lab = 3 };

// 1 for Gray, 4 for Cmyk, 3 for Rgb, Lab and any other code.
constexpr std::size_t color_channels(ColorSpaceKind model) {
    switch (model) {
        case ColorSpaceKind::Gray: return 1;
        case ColorSpaceKind::Cmyk: return 4;
        default: return 3;
    }
}

}  // namespace color_space

namespace color_core {
using color_space::color_channels;
using color_space::ColorSpaceKind;
}  // namespace color_core
