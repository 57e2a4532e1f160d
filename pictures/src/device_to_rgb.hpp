#pragma once
// CMYK inks and Lab values turned into sRGB, row by row, through the picture's own profile
// when it reads and is of the picture's model, else the default CMYK profile or Lab D50.

#include <optional>
#include <span>
#include <vector>

#include "color-core/color_error.hpp"
#include "color-core/converter.hpp"
#include "pictures/loaded_picture.hpp"
#include "platform/expected.hpp"

namespace pictures {

class DeviceToRgb {
public:
    // `model` is Cmyk or Lab.
    static tl::expected<DeviceToRgb, color_core::ColorError> make(ColorSpaceKind model, const std::optional<Blob>& icc);

    // `device` holds whole pixels of the model's colour channels (inks 0..1 with 1 full ink;
    // L 0..100, a and b as they are); `rgb` receives three sRGB-encoded floats for each.
    tl::expected<void, color_core::ColorError> convert(std::span<const float> device, std::span<float> rgb);

    // As `convert`, then rounded to integer samples (8 or 16 bits) at `out`, `stride` samples
    // from one pixel to the next; an alpha sample between them is left alone.
    template <class T>
    tl::expected<void, color_core::ColorError> convert_to(std::span<const float> device, T* out, std::size_t stride);

    std::size_t channels() const { return channels_; }

private:
    DeviceToRgb(color_core::Converter from, color_core::Converter to, std::size_t channels)
        : from_(std::move(from)), to_(std::move(to)), channels_(channels) {}

    color_core::Converter from_, to_;
    std::size_t channels_;
    std::vector<float> xyz_, rgb_;
};

}  // namespace pictures
