/*
 * Computes blend modes on plain colour values and can apply a colour to a premultiplied pixel.
 * blend_channels sends separable modes through one formula per channel, and sends the others to a
 * gray, RGB/CMYK or Lab routine that sees the colour as a whole. Alpha takes no part in the
 * formulas: blend_color_into_pixel divides it out first and multiplies it back afterwards.
 */
#include "raster-core/blend.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "color_math.hpp"

namespace raster_core {

namespace {

// These modes assume inputs in 0..1, for instance for the square root in soft light. The remaining
// modes keep values beyond that range, so linear dodge of 0.8 and 0.7 gives 1.5.
bool clamps_inputs(BlendMode m) {
    switch (m) {
        case BlendMode::ColorBurn:
        case BlendMode::LinearBurn:
        case BlendMode::Screen:
        case BlendMode::ColorDodge:
        case BlendMode::Overlay:
        case BlendMode::SoftLight:
        case BlendMode::HardLight:
        case BlendMode::VividLight:
        case BlendMode::LinearLight:
        case BlendMode::PinLight:
        case BlendMode::HardMix:
        case BlendMode::Exclusion:
        case BlendMode::Subtract:
        case BlendMode::Divide: return true;
        default: return false;
    }
}

// Modes that need the channels together. One missing here would reach the default of separable and
// return the source unchanged.
bool non_separable(BlendMode m) {
    switch (m) {
        case BlendMode::DarkerColor:
        case BlendMode::LighterColor:
        case BlendMode::Hue:
        case BlendMode::Saturation:
        case BlendMode::Color:
        case BlendMode::Luminosity: return true;
        default: return false;
    }
}

// The order of the tests matters: a white backdrop stays white even under a black source, and the
// second test then keeps zero out of the division. Backdrop 0.8 with source 0.5 gives 1 - 0.2 /
// 0.5 = 0.6.
float burn(float cb, float cs) {
    if (cb >= 1) return 1;
    if (cs <= 0) return 0;
    return 1 - std::min(1.0f, (1 - cb) / cs);
}

// The mirror of burn: a black backdrop stays black even under a white source, which is tested
// before the divisor can reach zero. Backdrop 0.3 with source 0.5 gives 0.6.
float dodge(float cb, float cs) {
    if (cb <= 0) return 0;
    if (cs >= 1) return 1;
    return std::min(1.0f, cb / (1 - cs));
}

// `v`, or the backdrop when v is not a number.
float or_backdrop(float v, float cb) { return std::isnan(v) ? cb : v; }

float separable(BlendMode m, float cb, float cs) {
    if (clamps_inputs(m)) {
        cb = clamp01(cb);
        cs = clamp01(cs);
    }
    switch (m) {
        case BlendMode::Darken: return std::isnan(cs) ? cb : std::min(cb, cs);
        case BlendMode::Multiply: return cb * cs;
        case BlendMode::ColorBurn: return burn(cb, cs);
        case BlendMode::LinearBurn: return std::max(0.0f, cb + cs - 1);
        case BlendMode::Lighten: return std::isnan(cs) ? cb : std::max(cb, cs);
        case BlendMode::Screen: return cb + cs - cb * cs;
        case BlendMode::ColorDodge: return dodge(cb, cs);
        case BlendMode::LinearDodge: return cb + cs;
        // Multiplies in the dark half of the backdrop and screens in the light half: backdrop 0.75
        // and source 0.4 give t = 0.5 and 0.4 + 0.5 - 0.2 = 0.7. Hard light is the same with the
        // two colours swapped.
        case BlendMode::Overlay: {
            if (cb <= 0.5f) return 2 * cb * cs;
            const float t = 2 * cb - 1;
            return cs + t - t * cs;
        }
        // Both branches give the backdrop itself at a source of 0.5, so there is no jump between
        // them.
        case BlendMode::SoftLight:
            if (cs <= 0.5f) return 2 * cb * cs + cb * cb * (1 - 2 * cs);
            return 2 * cb * (1 - cs) + std::sqrt(cb) * (2 * cs - 1);
        case BlendMode::HardLight: {
            if (cs <= 0.5f) return 2 * cb * cs;
            const float t = 2 * cs - 1;
            return cb + t - t * cb;
        }
        // Each half of the source is stretched to 0..1 first: 0.25 burns with 0.5, and 0.75 dodges
        // with 0.5.
        case BlendMode::VividLight: return cs <= 0.5f ? burn(cb, 2 * cs) : dodge(cb, 2 * (cs - 0.5f));
        case BlendMode::LinearLight: return std::clamp(cb + 2 * cs - 1, 0.0f, 1.0f);
        case BlendMode::PinLight: return or_backdrop(cs <= 0.5f ? std::min(cb, 2 * cs) : std::max(cb, 2 * cs - 1), cb);
        case BlendMode::HardMix: return cb + cs >= 1 ? 1.0f : 0.0f;
        case BlendMode::Difference: return std::fabs(cb - cs);
        case BlendMode::Exclusion: return cb + cs - 2 * cb * cs;
        case BlendMode::Subtract: return std::max(0.0f, cb - cs);
        case BlendMode::Divide:
            // Division by zero is settled here: a black backdrop stays black and anything lighter
            // becomes white.
            if (cs <= 0) return cb > 0 ? 1.0f : 0.0f;
            return std::min(1.0f, cb / cs);
        default: return cs;  // pass-through, normal, dissolve
    }
}

float sat(const Rgb& c) { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}); }

Rgb with_saturation(const Rgb& c, float s) {
    Rgb out;
    set_saturation(out.data(), c.data(), s);
    return out;
}

// A gray value has no hue or saturation to exchange, so those modes keep the backdrop.
void gray_non_separable(BlendMode m, float cb, float cs, float* out) {
    switch (m) {
        case BlendMode::DarkerColor: *out = std::isnan(cs) ? cb : std::min(cb, cs); return;
        case BlendMode::LighterColor: *out = std::isnan(cs) ? cb : std::max(cb, cs); return;
        case BlendMode::Luminosity: *out = cs; return;
        default: *out = cb; return;  // hue, saturation, color
    }
}

void rgb_non_separable(BlendMode m, const float* backdrop, const float* source, float* out, std::size_t n) {
    const Rgb cb{clamp01(backdrop[0]), clamp01(backdrop[1]), clamp01(backdrop[2])};
    const Rgb cs{clamp01(source[0]), clamp01(source[1]), clamp01(source[2])};
    Rgb r;
    switch (m) {
        case BlendMode::DarkerColor: r = lum(cs) < lum(cb) ? cs : cb; break;
        case BlendMode::LighterColor: r = lum(cs) > lum(cb) ? cs : cb; break;
        // Saturation is set before luminance, because set_saturation moves the smallest channel to
        // 0 and so loses the luminance that set_lum then restores.
        case BlendMode::Hue: r = set_lum(with_saturation(cs, sat(cb)), lum(cb)); break;
        case BlendMode::Saturation: r = set_lum(with_saturation(cb, sat(cs)), lum(cb)); break;
        case BlendMode::Color: r = set_lum(cs, lum(cb)); break;
        default: r = set_lum(cb, lum(cs)); break;  // luminosity
    }
    std::copy(r.begin(), r.end(), out);
    if (n < 4) return;
    bool black_from_source;
    switch (m) {
        case BlendMode::DarkerColor:
        // Black follows the colour that was chosen. If the two clamped colours are equal, the
        // comparison holds and the source's black is used.
        case BlendMode::LighterColor: black_from_source = r == cs; break;
        case BlendMode::Luminosity: black_from_source = true; break;
        default: black_from_source = false; break;
    }
    out[3] = black_from_source ? source[3] : backdrop[3];
}

// Treats the second and third channels as a point around the neutral 0.5, with chroma as its
// distance and hue as its angle: (0.8, 0.9) has offsets 0.3 and 0.4 and chroma 0.5. The first
// channel is the lightness that the darker and lighter modes compare.
void lab_non_separable(BlendMode m, const float* cb, const float* cs, float* out) {
    const auto chroma = [](const float* c) { return std::hypot(c[1] - 0.5f, c[2] - 0.5f); };
    const auto angle = [](const float* c) { return std::atan2(c[2] - 0.5f, c[1] - 0.5f); };
    const float* whole = nullptr;
    switch (m) {
        case BlendMode::DarkerColor: whole = cs[0] < cb[0] ? cs : cb; break;
        case BlendMode::LighterColor: whole = cs[0] > cb[0] ? cs : cb; break;
        case BlendMode::Hue:
            out[0] = cb[0];
            out[1] = 0.5f + chroma(cb) * std::cos(angle(cs));
            out[2] = 0.5f + chroma(cb) * std::sin(angle(cs));
            break;
        case BlendMode::Saturation:
            out[0] = cb[0];
            out[1] = 0.5f + chroma(cs) * std::cos(angle(cb));
            out[2] = 0.5f + chroma(cs) * std::sin(angle(cb));
            break;
        case BlendMode::Color: out[0] = cb[0], out[1] = cs[1], out[2] = cs[2]; break;
        default: out[0] = cs[0], out[1] = cb[1], out[2] = cb[2]; break;  // luminosity
    }
    if (whole) std::copy(whole, whole + 3, out);
    // One colour's chroma at another's angle can leave the range: 0.7 at angle 0 would give 1.2.
    out[1] = clamp01(out[1]);
    out[2] = clamp01(out[2]);
}

}  // namespace

// Stretches the channels so that the smallest is 0 and the largest is s, the middle one keeping
// its relative place: (0.2, 0.8, 0.5) with s = 0.3 gives (0, 0.3, 0.15). Equal channels give
// zeros.
void set_saturation(float* out, const float* in, float s) {
    // Indices by value; of equal values the earlier index counts as the smaller.
    std::array<std::size_t, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return in[a] < in[b]; });
    // The values are copied before out is written, so out and in may be the same array.
    const float mn = in[order[0]], mid = in[order[1]], mx = in[order[2]];
    out[0] = out[1] = out[2] = 0;
    if (mx > mn) {
        out[order[1]] = (mid - mn) * s / (mx - mn);
        out[order[2]] = s;
    }
}

void blend_channels(BlendMode mode, ColorMode model, const float* backdrop, const float* source, float* out,
                    std::size_t n) {
    if (!non_separable(mode)) {
        for (std::size_t i = 0; i < n; ++i) out[i] = separable(mode, backdrop[i], source[i]);
        return;
    }
    if (model == ColorMode::Gray) {
        gray_non_separable(mode, backdrop[0], source[0], out);
        return;
    }
    // Too few channels for a whole-colour mode, so the backdrop passes through.
    if (n < 3) {
        std::copy(backdrop, backdrop + n, out);
        return;
    }
    if (model == ColorMode::Rgb || model == ColorMode::Cmyk) {
        rgb_non_separable(mode, backdrop, source, out, n);
    } else {
        lab_non_separable(mode, backdrop, source, out);
    }
}

void blend_color_into_pixel(float* pixel, std::size_t values, const float* colour, BlendMode mode, ColorMode model,
                            float strength) {
    // The count includes the alpha at the end, so 2 to 5 values mean 1 to 4 colour channels, the
    // size of the local arrays.
    if (values < 2 || values > 5) return;
    const float alpha = pixel[values - 1];
    if (!(strength > 0) || !(alpha > 0)) return;
    const std::size_t n = values - 1;
    std::array<float, 4> backdrop{}, blended{};
    for (std::size_t i = 0; i < n; ++i) backdrop[i] = pixel[i] / alpha;
    blend_channels(mode, model, backdrop.data(), colour, blended.data(), n);
    // Alpha stays as it was. A stored 0.2 at alpha 0.5 is 0.4; blended to 0.8 at strength 0.5 it
    // becomes 0.6 and is stored as 0.3.
    for (std::size_t i = 0; i < n; ++i) pixel[i] = ((blended[i] - backdrop[i]) * strength + backdrop[i]) * alpha;
}

}  // namespace raster_core
