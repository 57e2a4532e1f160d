// Any bytes read as a cube colour look-up table, and a table that reads applied to a few
// colours: inside, on and outside its domain, and NaN. Nothing may crash the reader or the
// lookup, read out of bounds or allocate past the text's own size limit.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "color-core/apply_lut.hpp"
#include "color-core/cube_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = color_core::read_cube_lut(text);
    if (!read) return 0;
    const color_core::Lut& lut = *read->lut;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const color_core::Rgb colours[] = {
        {0, 0, 0}, {1, 1, 1}, {0.25f, 0.5f, 0.75f}, lut.domain_min, lut.domain_max, {-2, 3, 1e30f}, {nan, 0.5f, nan},
    };
    // A table that reads is well shaped; each pixel loop checks it once, as here.
    const auto checked = color_core::CheckedLut::check(lut);
    if (!checked) __builtin_trap();
    for (const color_core::Rgb& colour : colours) {
        for (const float channel : checked->apply(colour)) {
            if (!std::isfinite(channel)) __builtin_trap();
        }
    }
    return 0;
}
