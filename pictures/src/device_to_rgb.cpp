/*
 * Colours take two steps: one converter leads from the device model to XYZ, the other from XYZ to
 * sRGB. Both are built once in `make`, and a failure in either is returned before an object
 * exists. `convert` writes floats, and `convert_to` runs it into a buffer of its own before
 * rounding. The XYZ and RGB buffers are members reused from call to call, so one object must not
 * convert on two threads at once.
 */
#include "device_to_rgb.hpp"

#include <cstdint>
#include <limits>

namespace pictures {

namespace {

// An embedded profile that cannot be read, or that describes another model, such as an RGB profile
// in a CMYK picture, is passed over without an error.
color_core::SharedProfile source_profile(ColorSpaceKind model, const std::optional<Blob>& icc) {
    if (icc) {
        auto embedded = color_core::profile_from_icc(*icc);
        if (embedded && (*embedded)->space == model) return *embedded;
    }
    return model == ColorSpaceKind::Cmyk ? color_core::default_cmyk_profile() : color_core::lab_d50_profile();
}

template <class T>
T rounded(float v) {
    constexpr float top = static_cast<float>(std::numeric_limits<T>::max());
    const float unit = v > 0 ? (v < 1 ? v : 1) : 0;  // NaN gives 0
    // Adding 0.5 before the cast cuts to the nearest integer: for 8 bits 0.5 gives 127.5 + 0.5 =
    // 128, and 1 gives 255.5, cut to 255.
    return static_cast<T>(unit * top + 0.5f);
}

}  // namespace

tl::expected<DeviceToRgb, color_core::ColorError> DeviceToRgb::make(ColorSpaceKind model,
                                                                    const std::optional<Blob>& icc) {
    auto from = color_core::make_converter(*source_profile(model, icc), true, false);
    if (!from) return tl::unexpected(from.error());
    auto to = color_core::make_converter(*color_core::srgb_profile(), false, true);
    if (!to) return tl::unexpected(to.error());
    return DeviceToRgb(std::move(*from), std::move(*to), color_channels(model));
}

tl::expected<void, color_core::ColorError> DeviceToRgb::convert(std::span<const float> device, std::span<float> rgb) {
    // Eight CMYK floats are two pixels and need six XYZ values.
    xyz_.resize(device.size() / channels_ * 3);
    if (auto done = color_core::converter_to_pcs(from_, device, xyz_); !done) return done;
    return color_core::converter_from_pcs(to_, xyz_, rgb);
}

template <class T>
tl::expected<void, color_core::ColorError> DeviceToRgb::convert_to(std::span<const float> device, T* out,
                                                                   std::size_t stride) {
    const std::size_t pixels = device.size() / channels_;
    rgb_.resize(pixels * 3);
    // `convert` uses only xyz_ as scratch, so rgb_ can be its output here.
    if (auto done = convert(device, rgb_); !done) return done;
    for (std::size_t x = 0; x < pixels; ++x) {
        for (std::size_t c = 0; c < 3; ++c) out[x * stride + c] = rounded<T>(rgb_[x * 3 + c]);
    }
    return {};
}

// The template's body is in this source file, so other files can link only against the sample
// types instantiated here.
template tl::expected<void, color_core::ColorError> DeviceToRgb::convert_to(std::span<const float>, std::uint8_t*,
                                                                            std::size_t);
template tl::expected<void, color_core::ColorError> DeviceToRgb::convert_to(std::span<const float>, std::uint16_t*,
                                                                            std::size_t);

}  // namespace pictures
