#include "box_passes.hpp"

#include <array>
#include <cstddef>

#include "channel_groups.hpp"
#include "platform/parallel_rows.hpp"
#include "running_box.hpp"
#include "worker_scratch.hpp"

namespace raster_core {

namespace {

// Two buffers of `size` floats from `data` on, as lines of samples `step` floats apart
// from `offset` on.
std::array<Line, 2> two_lines(float* data, std::size_t size, std::size_t offset, std::size_t step) {
    return {Line{data + offset, step}, Line{data + size + offset, step}};
}

// Columns are run in strips of this many floats of each row: four SSE vectors of
// running sums (and what their rounding lost), each its own chain of additions.
constexpr std::size_t kStrip = 16;

}  // namespace

void box_rows(ImageView image, std::span<const std::uint32_t> radii) {
    if (image.width == 0 || image.channels == 0 || radii.empty()) return;
    const std::size_t c = image.channels;
    const std::size_t size = image.width * c;
    WorkerScratch scratch(2 * size);
    platform::parallel_rows(image.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            by_channels(c, [&]<std::size_t C>(std::size_t k0) {
                const Line row{image.row(y) + k0, c};
                const std::array<Line, 2> buffers = two_lines(scratch.local(), size, k0, c);
                if constexpr (C == 4) {
                    boxes_along<Lanes<FourFloats, 1>>(row, row, image.width, radii, buffers);
                } else {
                    boxes_along<Lanes<OneFloat, C>>(row, row, image.width, radii, buffers);
                }
            });
        }
    });
}

void box_columns(ImageView image, std::span<const std::uint32_t> radii) {
    if (image.height == 0 || radii.empty()) return;
    const std::size_t floats = image.width * image.channels;
    const std::size_t strips = floats / kStrip, rest = floats % kStrip;
    const std::size_t size = image.height * kStrip;
    WorkerScratch scratch(2 * size);
    platform::parallel_rows(strips + (rest > 0 ? 1 : 0), [&](std::size_t first, std::size_t last) {
        for (std::size_t s = first; s < last; ++s) {
            // A strip is first copied, each row read once, and boxed from the copy.
            const auto strip = [&]<class Group>(std::size_t x0) {
                const Line column{image.data + x0, image.stride};
                const std::array<Line, 2> buffers = two_lines(scratch.local(), size, 0, Group::kWidth);
                for (std::size_t y = 0; y < image.height; ++y) Group::copy(buffers[1].at(y), column.at(y));
                boxes_along<Group>(buffers[1], column, image.height, radii, buffers);
            };
            if (s < strips) {
                strip.template operator()<Lanes<FourFloats, kStrip / 4>>(s * kStrip);
                continue;
            }
            // The last floats of each row, four at a time and then one at a time.
            std::size_t x0 = strips * kStrip;
            for (; x0 + 4 <= floats; x0 += 4) strip.template operator()<Lanes<FourFloats, 1>>(x0);
            for (; x0 < floats; ++x0) strip.template operator()<Lanes<OneFloat, 1>>(x0);
        }
    });
}

}  // namespace raster_core
