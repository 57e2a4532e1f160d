// The colour formula of each adjustment kind on one straight RGB triple.

#include <algorithm>
#include <cmath>

#include "color_math.hpp"
#include "platform/overloaded.hpp"
#include "raster-core/adjust.hpp"
#include "saturating.hpp"
#include "shadows_highlights.hpp"

namespace raster_core {

namespace {

using namespace adjust;

// Contrast becomes a slope f around the midpoint 0.5: -50 gives 0.5, 0 gives 1 and 100 gives 1 /
// 0.01 = 100, the factor 0.99 keeping the divisor above zero. The legacy form adds brightness as a
// plain shift of at most 0.5, so it can clip either end.
void brightness_contrast(const BrightnessContrast& a, Rgb& c) {
    const float b = limit(a.brightness, -150, 150) / 150;
    const float k = limit(a.contrast, -50, 100) / 100;
    const float f = k >= 0 ? 1 / (1 - 0.99f * k) : 1 + k;
    if (a.legacy) {
        for (float& v : c) v = clamp01((v + b / 2 - 0.5f) * f + 0.5f);
        return;
    }
    // Brightness acts as an exponent here, so 0 and 1 stay in place until the contrast step: b = 1
    // gives 0.4, b = -1 gives 2.5. The inner clamp keeps a negative value from becoming NaN under
    // a fractional power.
    const float e = b >= 0 ? 1 / (1.5f * b + 1) : 1 - 1.5f * b;
    for (float& v : c) v = clamp01((std::pow(clamp01(v), e) - 0.5f) * f + 0.5f);
}

// The weight of a band at hue h: rising from a to b, full to c, falling to d.
float band_weight(const HueBand& band, float h) {
    // The arcs are wrapped, so a band may cross 0 degrees. With a = 315, b = 345, c = 15 and d =
    // 45 each arc is 30; hue 30 then lies at x = 75 and weighs 1 - (75 - 60) / 30 = 0.5.
    const float d1 = wrap(band.b - band.a, 360), d2 = wrap(band.c - band.b, 360), d3 = wrap(band.d - band.c, 360);
    const float x = wrap(h - band.a, 360);
    // Both ramps divide only when x lies strictly inside them, so a ramp of zero length is never
    // divided by.
    if (d1 > x) return x / d1;
    if (x <= d1 + d2) return 1;
    if (x < d1 + d2 + d3) return 1 - (x - d1 - d2) / d3;
    return 0;
}

void lighten(Rgb& c, float lightness) {
    const float m = limit(lightness, -100, 100) / 100;
    for (float& v : c) v = m > 0 ? v + (1 - v) * m : v * (1 + m);
}

void hue_saturation(const HueSaturation& a, Rgb& c) {
    if (a.colorize) {
        c = set_lum(hsl_to_rgb(a.hue, limit(a.saturation, 0, 100) / 100, 0.5f), lum(c));
        lighten(c, a.lightness);
        return;
    }
    const Hsl hsl = rgb_to_hsl(c);
    float hue = a.hue, sat = a.saturation, light = a.lightness;
    // A grey has no hue to place in a band, so it takes the master values alone.
    if (hsl.s > 0) {
        for (const HueBand& band : a.bands) {
            const float w = band_weight(band, hsl.h);
            hue += w * band.hue;
            sat += w * band.saturation;
            light += w * band.lightness;
        }
    }
    // Limited after the bands are added, so overlapping bands cannot push the total past 100
    // either way.
    const float t = limit(sat, -100, 100) / 100;
    float s = hsl.s;
    if (t < 0) {
        s = s * (1 + t);
    } else if (hsl.s > 0) {
        // Raising closes part of the gap to 1: 0.4 at t = 0.5 becomes 0.7. A grey is left alone,
        // as it would otherwise gain a colour it never had.
        s = s + (1 - s) * t;
    }
    c = hsl_to_rgb(hsl.h + hue, s, hsl.l);
    lighten(c, light);
}

void vibrance(const Vibrance& a, Rgb& c) {
    const float v = limit(a.vibrance, -100, 100) / 100, s = limit(a.saturation, -100, 100) / 100;
    const float l = lum(c);
    const float spread = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
    // Dull colours get more of the vibrance: at v = 1 and s = 0 a spread of 0.2 gives factor 1.8,
    // a spread of 1 gives 1. The floor at zero keeps widely out-of-range colours from flipping to
    // the opposite side of their luminance.
    const float factor = std::max(((1 - spread) * v + 1) * (1 + s), 0.0f);
    for (float& x : c) x = clamp01(l + (x - l) * factor);
}

void color_balance(const ColorBalance& a, Rgb& c) {
    const float incoming = lum(c);
    const float l = clamp01(incoming);
    // The three weights sum to 1; at luminance 0.5 they are 0.25, 0.25 and 0.5 for the midtones. A
    // setting of 100 in all three ranges thus shifts a channel by 0.5.
    const float ws = (1 - l) * (1 - l), wh = l * l, wm = 1 - ws - wh;
    for (std::size_t i = 0; i < 3; ++i) {
        c[i] = clamp01(c[i] + (ws * a.shadows[i] + wm * a.midtones[i] + wh * a.highlights[i]) / 100 * 0.5f);
    }
    if (a.preserve_luminosity) c = set_lum(c, incoming);
}

// Sorts the channels and splits the colour into a grey part mn, a secondary part mid - mn and a
// primary part mx - mid. For (0.8, 0.5, 0.2) with reds 40 and yellows 60 the grey is 0.12 + 0.18 +
// 0.2 = 0.5. A neutral colour within range keeps its value whatever the settings.
void black_white(const BlackWhite& a, Rgb& c) {
    const float r = c[0], g = c[1], b = c[2];
    float mx, mid, mn, primary, secondary;
    if (r >= g && r >= b) {
        mx = r, primary = a.reds;
        if (g >= b) {
            mid = g, mn = b, secondary = a.yellows;
        } else {
            mid = b, mn = g, secondary = a.magentas;
        }
    } else if (r >= g) {
        mx = b, mid = r, mn = g, primary = a.blues, secondary = a.magentas;
    } else if (g >= b) {
        mx = g, primary = a.greens;
        if (r >= b) {
            mid = r, mn = b, secondary = a.yellows;
        } else {
            mid = b, mn = r, secondary = a.cyans;
        }
    } else {
        mx = b, mid = g, mn = r, primary = a.blues, secondary = a.cyans;
    }
    const float grey = clamp01((mx - mid) * primary / 100 + (mid - mn) * secondary / 100 + mn);
    c = a.tint ? set_lum(*a.tint, grey) : Rgb{grey, grey, grey};
}

void exposure(const Exposure& a, Rgb& c) {
    const float e = std::exp2(limit(a.exposure, -20, 20));
    const float g = limit(a.gamma, 0.01f, 9.99f);
    for (float& v : c) {
        // Gain and offset act on linear light, gamma on the encoded value. The floors at zero keep
        // negative values out of the power; nothing here caps the result at 1.
        const float x = color_core::srgb_decode(std::max(v, 0.0f)) * e + a.offset;
        v = std::pow(color_core::srgb_encode(std::max(x, 0.0f)), 1 / g);
    }
}

void gradient_map(const GradientMap& a, Rgb& c) {
    float t = clamp01(lum(c));
    if (a.reverse) t = 1 - t;
    const auto& stops = a.stops;
    const auto colour = [](const MapStop& s) { return Rgb{s.r, s.g, s.b}; };
    if (stops.empty()) {
        c = {t, t, t};
        return;
    }
    if (stops.size() == 1 || t <= stops[0].position) {
        c = colour(stops[0]);
        return;
    }
    // Finds the first stop at or after t, which relies on stops in ascending order. Between
    // positions 0.2 and 0.6, t = 0.3 gives f = 0.25.
    for (std::size_t k = 1; k < stops.size(); ++k) {
        if (t > stops[k].position) continue;
        const MapStop &p = stops[k - 1], &q = stops[k];
        const float f = (t - p.position) / std::max(q.position - p.position, 1e-6f);
        c = {p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f};
        return;
    }
    c = colour(stops.back());
}

void photo_filter(const PhotoFilter& a, Rgb& c) {
    const float incoming = lum(c);
    const float dens = clamp01(a.density);
    // Mixes the channel with its product with the filter colour: density 0.25 and a filter value
    // of 0.6 leave 0.9 of it.
    for (std::size_t i = 0; i < 3; ++i) c[i] = c[i] * (1 - dens) + c[i] * a.color[i] * dens;
    if (a.preserve_luminosity) c = set_lum(c, incoming);
}

void channel_mixer(const ChannelMixer& a, Rgb& c) {
    const auto mix = [&](const std::array<float, 4>& row) {
        return clamp01((row[0] * c[0] + row[1] * c[1] + row[2] * c[2]) / 100 + row[3] / 100);
    };
    if (a.monochrome) {
        const float grey = mix(a.rows[0]);
        c = {grey, grey, grey};
        return;
    }
    // The three mixes are computed before c is assigned, so later rows still read the incoming
    // colour.
    c = {mix(a.rows[0]), mix(a.rows[1]), mix(a.rows[2])};
}

// Distance in degrees between two hues, 0..180.
float hue_distance(float hue, float centre) { return std::fabs(wrap(hue - centre + 540, 360) - 180); }

void selective_color(const SelectiveColor& a, Rgb& c) {
    const float l = lum(c);
    const HueSat hs = hsv_hue_sat(c);
    float w;
    if (a.range <= 5) {
        // Ranges up to 5 are centred on multiples of 60 degrees and fade out 60 degrees away. For
        // range 2, hue 150 is 30 from the centre 120 and weighs half its saturation.
        w = hs.saturation * clamp01(1 - hue_distance(hs.hue, 60.0f * a.range) / 60);
    } else if (a.range == 6) {
        w = clamp01((l - 0.7f) / 0.3f);
    } else if (a.range == 7) {
        w = (1 - 2 * std::fabs(l - 0.5f)) * (1 - hs.saturation);
    } else {
        w = clamp01((0.3f - l) / 0.3f);
    }
    const auto amount = [](float v) { return limit(v, -100, 100) / 100; };
    const float k = amount(a.black);
    c = {clamp01(c[0] - w * (amount(a.cyan) + k) / 2), clamp01(c[1] - w * (amount(a.magenta) + k) / 2),
         clamp01(c[2] - w * (amount(a.yellow) + k) / 2)};
}

void hue_range(const HueRange& a, Rgb& c) {
    const HueSat hs = hsv_hue_sat(c);
    const float dist = hue_distance(hs.hue, a.centre);
    // Full strength needs a saturation of at least 0.25; below that the weight fades, so
    // near-greys with an unsteady hue barely move.
    const float w = std::min(clamp01(1 - dist / limit(a.width, 1, 180)) * std::min(hs.saturation * 4, 1.0f), 1.0f);
    if (!(w > 0)) return;
    Rgb adjusted = c;
    hue_saturation(HueSaturation{.hue = a.hue_shift, .saturation = a.saturation, .lightness = a.lightness}, adjusted);
    for (std::size_t i = 0; i < 3; ++i) c[i] = c[i] + (adjusted[i] - c[i]) * w;
}

}  // namespace

// Per pixel, from the pixel's own luminance.
void shadows_highlights_pixel(const ShadowsHighlights& a, float weight, float* colours, std::size_t n) {
    // The weight is the tone from 0 to 1. At weight 0 with shadows 100, s is 0.6 and a value of
    // 0.1 rises to 0.1 + 0.6 * 0.9 = 0.64.
    const float s = (1 - weight) * (1 - weight) * limit(a.shadows, 0, 100) / 100 * 0.6f;
    const float t = weight * weight * limit(a.highlights, 0, 100) / 100;
    for (std::size_t i = 0; i < n; ++i) colours[i] = clamp01(colours[i] + s * (1 - colours[i]) - 0.6f * t * colours[i]);
}

// An adjustment kind without its own handler falls to the generic one, which prepares the
// adjustment again on each call.
void adjust_rgb(const Adjustment& adjustment, Rgb& rgb) {
    std::visit(platform::Overloaded{
                   [&](const BrightnessContrast& a) { brightness_contrast(a, rgb); },
                   [&](const HueSaturation& a) { hue_saturation(a, rgb); },
                   [&](const Vibrance& a) { vibrance(a, rgb); },
                   [&](const ColorBalance& a) { color_balance(a, rgb); },
                   [&](const BlackWhite& a) { black_white(a, rgb); },
                   [&](const Exposure& a) { exposure(a, rgb); },
                   [&](const Threshold& a) {
                       const float v = lum(rgb) >= a.level ? 1.0f : 0.0f;
                       rgb = {v, v, v};
                   },
                   [&](const GradientMap& a) { gradient_map(a, rgb); },
                   [&](const PhotoFilter& a) { photo_filter(a, rgb); },
                   [&](const ChannelMixer& a) { channel_mixer(a, rgb); },
                   [&](const SelectiveColor& a) { selective_color(a, rgb); },
                   [&](const HueRange& a) { hue_range(a, rgb); },
                   [&](const ShadowsHighlights& a) { shadows_highlights_pixel(a, lum(rgb), rgb.data(), 3); },
                   [&](const auto&) {
                       // Levels, curves, invert and posterize run through their tables.
                       const PreparedAdjustment prepared = prepare_adjustment(adjustment, ColorMode::Rgb);
                       adjust_pixel(prepared, rgb.data(), ColorMode::Rgb);
                   },
               },
               adjustment);
}

}  // namespace raster_core
