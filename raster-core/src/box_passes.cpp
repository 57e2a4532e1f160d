#include "box_passes.hpp"

#include <array>
#include <cstddef>
#include <vector>

#include <tbb/enumerable_thread_specific.h>

#include "channel_groups.hpp"
#include "platform/parallel_rows.hpp"
#include "running_box.hpp"

namespace raster_core {

namespace {

// Two buffers of `size` floats for each worker, made on the worker's first use.
class WorkerBuffers {
public:
    explicit WorkerBuffers(std::size_t size) : size_(size), buffers_([size] { return std::vector<float>(2 * size); }) {}

    // The worker's two buffers, as lines of samples `step` floats apart from `offset` on.
    std::array<Line, 2> local(std::size_t offset, std::size_t step) {
        float* data = buffers_.local().data() + offset;
        return {Line{data, step}, Line{data + size_, step}};
    }

private:
    std::size_t size_;
    tbb::enumerable_thread_specific<std::vector<float>> buffers_;
};

// Columns are run in strips of this many floats of each row: four SSE vectors of
// running sums (and what their rounding lost), each its own chain of additions.
constexpr std::size_t kStrip = 16;

}  // namespace

void box_rows(ImageView image, std::span<const std::uint32_t> radii) {
    if (image.width == 0 || image.channels == 0 || radii.empty()) return;
    const std::size_t c = image.channels;
    WorkerBuffers buffers(image.width * c);
    platform::parallel_rows(image.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            by_channels(c, [&]<std::size_t C>(std::size_t k0) {
                const Line row{image.row(y) + k0, c};
                if constexpr (C == 4) {
                    boxes_along<Lanes<FourFloats, 1>>(row, image.width, radii, buffers.local(k0, c));
                } else {
                    boxes_along<Lanes<OneFloat, C>>(row, image.width, radii, buffers.local(k0, c));
                }
            });
        }
    });
}

void box_columns(ImageView image, std::span<const std::uint32_t> radii) {
    if (image.height == 0 || radii.empty()) return;
    const std::size_t floats = image.width * image.channels;
    const std::size_t strips = floats / kStrip, rest = floats % kStrip;
    WorkerBuffers buffers(image.height * kStrip);
    platform::parallel_rows(strips + (rest > 0 ? 1 : 0), [&](std::size_t first, std::size_t last) {
        for (std::size_t s = first; s < last; ++s) {
            const auto strip = [&]<class Group>(std::size_t x0) {
                boxes_along<Group>({image.data + x0, image.stride}, image.height, radii,
                                   buffers.local(0, Group::kWidth));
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
