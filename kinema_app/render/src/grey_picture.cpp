/*
 * Turns a drawn frame into the tracker's grey samples, with the rows shared out among parallel
 * calls.
 */
#include "grey_picture.hpp"

#include <cmath>

#include "platform/parallel_rows.hpp"

namespace render {

void to_grey(const compositor::FloatImage& frame, GrayPicture& out) {
    if (!pictures::holds_rgba(frame)) {
        out = {};
        return;
    }
    out.width = std::int64_t(frame.width);
    out.height = std::int64_t(frame.height);
    out.samples.resize(frame.pixels());
    constexpr float kExponent = 1.0f / 2.2f;
    float* grey = out.samples.data();
    const float* rgba = frame.samples.data();
    const std::size_t width = frame.width;
    platform::parallel_rows(frame.height, [&](std::size_t first, std::size_t last) {
        // Each call writes only the samples of its own rows, so the calls need no lock.
        for (std::size_t i = first * width; i < last * width; ++i) {
            const float* p = rgba + 4 * i;
            const float luma = 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
            // NaN fails the first test and so becomes 0 before pow sees it. A luma of 0.5 comes
            // out as about 0.73.
            const float clamped = luma > 0 ? (luma < 1 ? luma : 1.0f) : 0.0f;
            grey[i] = std::pow(clamped, kExponent);
        }
    });
}

}  // namespace render
