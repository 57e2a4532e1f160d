/*
 * Converts colours both ways, each direction running the other's steps in reverse: value scaling,
 * the cube-root curve relative to white, a matrix and the sRGB transfer curve.
 */
#include "lab_rgb.hpp"

#include <cmath>

namespace raster_core {

namespace {

constexpr float kWhite[3] = {0.96422f, 1.0f, 0.82521f};

// The cube of 0.20689656 is about 0.008856453, so both functions change from curve to line at the
// same point.
float f_inverse(float t) { return t > 0.20689656f ? t * t * t : (t - 0.13793103f) * 0.12841856f; }
float f(float t) { return t > 0.008856453f ? std::cbrt(t) : t / 0.12841856f + 0.13793103f; }

}  // namespace

Rgb lab_to_srgb(const float* lab) {
    // A stored a or b of 128/255 is neutral and gives 0.
    const float l = 100 * lab[0], a = 255 * lab[1] - 128, b = 255 * lab[2] - 128;
    const float fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    const float x = kWhite[0] * f_inverse(fx), y = kWhite[1] * f_inverse(fy), z = kWhite[2] * f_inverse(fz);
    const Rgb linear{3.133856f * x - 1.616867f * y - 0.490615f * z, -0.978768f * x + 1.916142f * y + 0.033454f * z,
                     0.071945f * x - 0.228991f * y + 1.405243f * z};
    Rgb out;
    // Colours outside sRGB can give negative channels, which are raised to 0 before encoding.
    for (std::size_t i = 0; i < 3; ++i) out[i] = color_core::srgb_encode(std::max(linear[i], 0.0f));
    return out;
}

void srgb_to_lab(const Rgb& rgb, float* lab) {
    Rgb c;
    for (std::size_t i = 0; i < 3; ++i) c[i] = color_core::srgb_decode(rgb[i]);
    // Each matrix row sums to about the white's component, so RGB 1, 1, 1 gives x, y and z near 1.
    const float x = (0.436074f * c[0] + 0.385065f * c[1] + 0.14308f * c[2]) / kWhite[0];
    const float y = 0.222504f * c[0] + 0.716879f * c[1] + 0.060617f * c[2];
    const float z = (0.013932f * c[0] + 0.097105f * c[1] + 0.714173f * c[2]) / kWhite[2];
    const float fx = f(x), fy = f(y), fz = f(z);
    lab[0] = clamp01((116 * fy - 16) / 100);
    lab[1] = clamp01((500 * (fx - fy) + 128) / 255);
    lab[2] = clamp01((200 * (fy - fz) + 128) / 255);
}

}  // namespace raster_core
