// The timecode: seven-segment digits and colon dots over a translucent black plate.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "compositor/effect_params.hpp"
#include "compositor/ops/generate.hpp"
#include "rows.hpp"
#include "units.hpp"

namespace compositor::ops {

namespace {

// Segments a to g, bit 0 to bit 6, lit for each digit.
constexpr std::uint8_t kLit[10] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                   0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};

// Where the timecode sits, in pixels: its top left corner, digit height, width of a digit's cell
// and stroke thickness, then the eight digits from left to right. Colons take half a cell after
// the second, fourth and sixth digit, so the row is 8 + 1.5 = 9.5 cells wide.
struct Layout {
    float x0, y0, h, cw, th;
    std::uint32_t digits[8];
};

// How much of the rectangle (x1, y1)-(x2, y2) covers the pixel centred at (x, y).
float coverage(float x, float y, float x1, float y1, float x2, float y2) {
    // A pixel whose centre lies on an edge is half covered, which smooths the strokes. With x1 =
    // 10, centres at 9.5, 10 and 10.5 give 0, 0.5 and 1.
    const float kx = clamp01(std::fmin(x - x1 + 0.5f, x2 - x + 0.5f));
    const float ky = clamp01(std::fmin(y - y1 + 0.5f, y2 - y + 0.5f));
    return kx * ky;
}

// Finds the slot that x falls in, then takes the strongest coverage among that slot's dots or lit
// segments, from 0 for none to 1 for full.
float timecode_ink(float x, float y, const Layout& t) {
    float u = x - t.x0;
    int slot = 0;
    float w = t.cw;
    for (;; ++slot) {
        w = slot % 3 == 2 ? t.cw * 0.5f : t.cw;
        // Slot 10 is the last digit and takes whatever lies to its right, which ends the loop. In
        // the left padding u is negative and stops at slot 0. With cw = 10, u = 27 passes two
        // digits and a colon of 5 and ends in slot 3 with u = 2.
        if (u < w || slot == 10) break;
        u = u - w;
    }
    const float left = x - u;
    if (slot % 3 == 2) {
        const float mx = left + w * 0.5f, half = t.th / 2;
        float ink = 0;
        for (const float cy : {t.y0 + t.h * 0.3f, t.y0 + t.h * 0.7f}) {
            ink = std::fmax(ink, coverage(x, y, mx - half, cy - half, mx + half, cy + half));
        }
        return ink;
    }
    // Subtracting slot / 3 skips the colons: slot 3 shows digit 2 and slot 10 digit 7. Values over
    // 9 are drawn as 9 to stay inside the table.
    const std::uint8_t lit = kLit[std::min<std::uint32_t>(t.digits[slot - slot / 3], 9)];
    const float l = left + t.cw * 0.12f, r = l + t.cw * 0.76f;
    const float top = t.y0, mid = t.y0 + t.h * 0.5f, bottom = t.y0 + t.h, th = t.th;
    const float segments[7][4] = {
        {l, top, r, top + th},  // a
        {r - th, top, r, mid},  // b
        {r - th, mid, r, bottom},  // c
        {l, bottom - th, r, bottom},  // d
        {l, mid, l + th, bottom},  // e
        {l, top, l + th, mid},  // f
        {l, mid - th / 2, r, mid + th / 2},  // g
    };
    // Segments overlap at the corners, so the largest coverage is kept; a sum would go past full
    // ink there.
    float ink = 0;
    for (int s = 0; s < 7; ++s) {
        if (lit & (1u << s))
            ink = std::fmax(ink, coverage(x, y, segments[s][0], segments[s][1], segments[s][2], segments[s][3]));
    }
    return ink;
}

}  // namespace

void Timecode::apply(FloatImage& picture, const EffectContext& context) const {
    const std::array<ParamRow, 4> rows = timecode_params(*this, context);
    // Strokes are 12% of the digit height but at least one pixel thick, so small timecodes stay
    // legible.
    Layout t{rows[0][0], rows[0][1], rows[0][2], rows[0][3], std::fmax(rows[0][2] * 0.12f, 1.0f), {}};
    // Rows 2 and 3 hold four digits apiece: digit 6 comes from rows[3][2].
    for (int i = 0; i < 8; ++i) t.digits[i] = to_u32(rows[2 + i / 4][i % 4]);
    const float pad = t.h * 0.15f;
    // The cells add up to 9.5 widths, the same total that timecode_ink() walks through, so the two
    // must change together.
    const float right = t.cw * 1.5f + t.cw * 8 + t.x0 + pad, bottom = pad + (t.y0 + t.h);
    const ParamRow& ink_colour = rows[1];
    for_each_pixel(picture, [&](float* p, std::size_t xi, std::size_t yi) {
        const float x = static_cast<float>(xi) + 0.5f, y = static_cast<float>(yi) + 0.5f;
        if (x < t.x0 - pad || y < t.y0 - pad || x >= right || y >= bottom) return;
        for (int c = 0; c < 3; ++c) p[c] = p[c] * 0.39999998f;
        // Lays black at 60% over the pixel, turning alpha 0.5 into 0.8. This comes before the ink
        // so that the digits aren't darkened.
        p[3] = p[3] * 0.39999998f + 0.6f;
        const float ink = timecode_ink(x, y, t);
        const float s[4] = {ink_colour[0] * ink, ink_colour[1] * ink, ink_colour[2] * ink, ink_colour[3] * ink};
        // The ink's four channels were scaled by its coverage, so partly covered pixels blend into
        // the plate.
        for (int c = 0; c < 4; ++c) p[c] = s[c] + p[c] * (1 - s[3]);
    });
}

}  // namespace compositor::ops
