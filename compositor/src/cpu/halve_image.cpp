/*
 * Shrinks a picture to half size by averaging 2×2 blocks, and counts how many halvings a strongly
 * shrinking warp or a size limit calls for. The counting functions touch no pixels; the caller
 * runs the halvings itself.
 */
#include "halve_image.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rows.hpp"

namespace compositor {

namespace {

constexpr std::pair<std::size_t, std::size_t> kQuad[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

FloatImage halve_image(const PictureView& picture) {
    const std::size_t w = picture.width, h = picture.height, c = picture.channels;
    // Rounds up without risk of overflow: a side of 5 becomes 3 and a side of 1 stays 1.
    FloatImage out = pictures::new_float_image(w - w / 2, h - h / 2, c, 0.0f);
    parallel_rows(out.height, [&](std::size_t first, std::size_t last) {
        for (std::size_t y = first; y < last; ++y) {
            for (std::size_t x = 0; x < out.width; ++x) {
                float* o = out.pixel(x, y);
                float n = 0;
                for (const auto& [dx, dy] : kQuad) {
                    const std::size_t sx = 2 * x + dx, sy = 2 * y + dy;
                    // On an odd side the last block hangs over the edge; n counts the pixels
                    // really there, so the edge is averaged over two or one and does not darken.
                    if (sx >= w || sy >= h) continue;
                    const float* p = picture.pixel(sx, sy);
                    for (std::size_t k = 0; k < c; ++k) o[k] += p[k];
                    n += 1;
                }
                for (std::size_t k = 0; k < c; ++k) o[k] /= std::fmax(n, 1.0f);
            }
        }
    });
    return out;
}

std::uint32_t warp_halvings(double det, std::uint64_t width, std::uint64_t height) {
    std::uint32_t n = 0;
    // Halving both sides makes the remaining scale four times larger in area: 0.01 goes to 0.04,
    // 0.16 and 0.64, so three halvings. A side of 1 ends it early.
    for (det = std::fabs(det); det < 0.25 && width > 1 && height > 1; det *= 4, ++n) {
        width = halved_side(width);
        height = halved_side(height);
    }
    return n;
}

std::uint32_t fit_halvings(std::uint64_t width, std::uint64_t height, std::uint64_t most) {
    std::uint32_t n = 0;
    // With a limit of 0 only an empty picture could end the loop, so 0 counts as 1.
    for (most = std::max<std::uint64_t>(most, 1); width > most || height > most; ++n) {
        width = halved_side(width);
        height = halved_side(height);
    }
    return n;
}

}  // namespace compositor
