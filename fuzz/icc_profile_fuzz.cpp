// Any bytes read as an ICC profile, and a profile that reads used as pictures use it: both
// directions through the connection space for a few colours, its black point and the
// compensation towards sRGB. Nothing may crash the colour library or our layer over it,
// read out of bounds or run past the time-out.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "color-core/converter.hpp"
#include "color-core/profile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto profile = color_core::profile_from_icc(std::span<const std::uint8_t>(data, size));
    if (!profile) return 0;
    const color_core::Profile& p = **profile;
    const auto converter = color_core::make_converter(p, true, true);
    if (converter) {
        // Black, white, a middle grey, values past both ends and NaN, in every channel.
        const float levels[] = {0.0f, 1.0f, 0.5f, -0.5f, 2.0f, std::numeric_limits<float>::quiet_NaN()};
        const std::size_t channels = color_channels(p.space);
        std::vector<float> device;
        for (const float level : levels) device.insert(device.end(), channels, level);
        std::vector<float> xyz(std::size(levels) * 3);
        (void)color_core::converter_to_pcs(*converter, device, xyz);
        (void)color_core::converter_from_pcs(*converter, xyz, device);
    }
    (void)color_core::black_point_compensation(p, *color_core::srgb_profile());
    return 0;
}
