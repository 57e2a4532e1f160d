/*
 * Applies effect operations to pictures held on the GPU. apply_effect_gpu picks a recipe by the
 * operation's type; a recipe turns settings into rows of four floats, usually for one named
 * kernel, and some add a table, a blurred copy or a compute pass. Many recipes first test whether
 * the settings would change anything and, if not, hand back the source picture without recording a
 * pass. Those tests are often written as !(x > 0) so that NaN also leaves the picture alone.
 * Particles can fall back to the CPU when their table would be too large.
 */
#include "compositor/gpu/effect_passes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "color-core/apply_lut.hpp"
#include "compositor/effect_op.hpp"
#include "compositor/effect_params.hpp"
#include "compositor/gpu/gpu_blur.hpp"
#include "compositor/layer_effects.hpp"
#include "gpu/effect_pass_steps.hpp"
#include "gpu/effect_passes_colour.hpp"
#include "gpu/effect_passes_distort.hpp"
#include "gpu/particle_table.hpp"
#include "hue_colour.hpp"
#include "platform/overloaded.hpp"
#include "raster-core/adjust.hpp"
#include "units.hpp"

namespace compositor {

namespace {

GpuPicture directional_blur_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::DirectionalBlur& op,
                                double scale) {
    const float l = px_length(op.length, scale);
    // Below half a pixel there is nothing to smear, and a NaN length fails the test too.
    if (!(l >= 0.5f)) return picture;
    const float d = std::fmin(l, 1000.0f);
    // One step per pixel of length, rounded up: a length of 2.3 takes 3 steps. The cap of 1000
    // above also bounds this count.
    const float n = float(std::max(1, int(std::ceil(d))));
    const float theta = op.angle * 0.017453292f;
    // The sine is negated because y grows downwards in the picture, so positive angles turn
    // anticlockwise.
    const Vec4 params[] = {{std::cos(theta), -std::sin(theta), d, n}};
    return one_pass(gpu, "fs_dizore", picture, params);
}

GpuPicture turbulence_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Turbulence& op,
                          const EffectContext& context) {
    if (op.amount == 0) return picture;
    // The layer's origin goes along with the numbers so that the pattern can follow the layer, not
    // the picture's corner.
    const Point o = px_layer_origin(context);
    const float cell = std::fmax(px_length(op.size, context.scale), 1.0f);
    const Vec4 params[] = {{o.x, o.y, px_length(op.amount, context.scale), cell},
                           {op.evolution, u32_bits(op.seed), 0, 0}};
    return one_pass(gpu, "fs_turbulence", picture, params);
}

// `whole` is the same operation as `op`, still in its variant, because run_effects takes a span of
// EffectOp.
GpuPicture particles_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Particles& op, const EffectOp& whole,
                         const EffectContext& context) {
    const std::vector<ParticleDisc> discs = emit_particles(op, context);
    if (discs.empty()) return picture;
    // An empty table can only mean that the limit was exceeded, since an empty disc list has
    // already returned.
    const std::vector<float> numbers = particle_table(discs, picture.width, picture.height, gpu.max_table_bytes());
    if (numbers.empty()) {
        // Too many disc runs for one table: the CPU kernel draws them.
        SharedImage image(gpu.download_frame(picture));
        // A round trip: download, draw in place on the CPU, upload again. The result is a new GPU
        // picture, so callers see no difference in kind.
        run_effects(image, std::span(&whole, 1), context);
        return gpu.upload_picture(*image);
    }
    // The owned buffer lives until the end of this function, so it outlasts the recording of the
    // pass that reads it.
    const gpu::Owned<WGPUBuffer> table = gpu.make_table(numbers);
    // Rounded up, so a partly filled tile at the right or bottom edge still counts: one pixel more
    // than a tile's width makes two columns.
    const auto across = (picture.width + kParticleTile - 1) / kParticleTile;
    const auto down = (picture.height + kParticleTile - 1) / kParticleTile;
    const Vec4 params[] = {{float(across), float(kParticleTile), 0, float(down)}};
    return one_pass(gpu, "fs_particles", picture, params, table.get());
}

GpuPicture box_blur_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::BoxBlur& op, double scale) {
    // The scaled radius is rounded to whole pixels: 3 at scale 0.5 is 1.5 and becomes 2, while 0.4
    // becomes 0 and skips both passes.
    const std::uint64_t r = to_count(std::round(double(op.radius) * scale));
    if (r == 0) return picture;
    const auto radius = std::uint32_t(std::min<std::uint64_t>(r, UINT32_MAX));
    // A box blur separates into axes, so a horizontal pass followed by a vertical one costs far
    // less than reading the whole square for each pixel.
    return gpu.run_box_blur_pass(gpu.run_box_blur_pass(picture, radius, true), radius, false);
}

// Shared entry for the "fs_stylize" looks. `mode` selects the look and must match the kernel's
// numbering; `k` is its strength, and `extra` holds whatever else a look needs, zeros by default.
GpuPicture stylize_gpu(GpuCompositor& gpu, const GpuPicture& picture, float mode, float k, const Vec4& extra = {}) {
    const Vec4 params[] = {{mode, k, 0, 0}, extra};
    return one_pass(gpu, "fs_stylize", picture, params);
}

GpuPicture noise_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Noise& op) {
    const float s = clampf(op.amount, ops::kRangeOf<&ops::Noise::amount>) * 0.5f;
    if (!(s > 0)) return picture;
    // The seed travels as raw bits so that none are lost to float rounding; the second number
    // tells coloured noise from grey.
    return stylize_gpu(gpu, picture, 6, s, {u32_bits(op.seed), op.color ? 1.0f : 0.0f, 0, 0});
}

GpuPicture vignette_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Vignette& op,
                        const EffectContext& context) {
    const float k = clampf(op.amount, ops::kRangeOf<&ops::Vignette::amount>);
    if (!(k > 0)) return picture;
    const PixelBox box = layer_box(context, picture.width, picture.height);
    const float reach = clampf(op.size, ops::kRangeOf<&ops::Vignette::size>);
    // Builds its rows by hand instead of calling stylize_gpu, because reach needs the third slot,
    // which that helper sets to 0.
    const Vec4 params[] = {{7, k, reach, 0}, {box.x, box.y, box.width, box.height}};
    return one_pass(gpu, "fs_stylize", picture, params);
}

GpuPicture fill_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Fill& op) {
    const float ca = op.color.a;
    if (!(ca > 0) || !(op.opacity > 0)) return picture;
    // Divides the premultiplied colour by its alpha and moves that alpha into the strength. (0.25,
    // 0, 0, 0.5) at opacity 0.8 becomes (0.5, 0, 0) with strength 0.4. The test above rules out
    // dividing by zero.
    const Vec4 params[] = {{op.color.r / ca, op.color.g / ca, op.color.b / ca, op.opacity * ca}};
    return one_pass(gpu, "fs_fill", picture, params);
}

GpuPicture photo_filter_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::PhotoFilter& op) {
    const float d = clampf(op.density, ops::kRangeOf<&ops::PhotoFilter::density>);
    if (!(d > 0)) return picture;
    const Vec4 params[] = {{op.color.r, op.color.g, op.color.b, d}};
    return one_pass(gpu, "fs_photo_filter", picture, params);
}

// The numbers of a look-up table as the "fs_lut" kernel reads them.
std::vector<float> lut_numbers(const color_core::Lut& lut) {
    // A missing shaper or cube counts as size 0, which is also how the header reports its absence.
    const std::size_t n = lut.shaper ? lut.shaper->size : 0, s = lut.cube ? lut.cube->size : 0;
    // Sixteen header numbers come first: the two sizes, the cube's range, the domain minimum from
    // index 4 and its maximum from index 8. The slots not set below stay 0.
    std::vector<float> v(16, 0.0f);
    v.reserve(16 + 3 * (n + s * s * s));
    v[0] = float(n), v[1] = float(s), v[2] = lut.cube_range[0], v[3] = lut.cube_range[1];
    for (int c = 0; c < 3; ++c) v[4 + c] = lut.domain_min[c], v[8 + c] = lut.domain_max[c];
    const auto append = [&](const std::vector<color_core::Rgb>& points) {
        for (const color_core::Rgb& p : points) v.insert(v.end(), p.begin(), p.end());
    };
    // The shaper must come before the cube: its points start at 16 and the cube's at 16 + 3n. With
    // no shaper and a cube of 33, the total is 16 + 3 * 35937 = 107827 numbers.
    if (lut.shaper) append(lut.shaper->data);
    if (lut.cube) append(lut.cube->data);
    return v;
}

GpuPicture lut_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Lut& op) {
    // A table of one entry a side cannot be interpolated; the CPU kernel refuses it too.
    if (!(op.amount > 0) || !op.lut || !color_core::well_shaped(*op.lut)) return picture;
    // Looked up by op.id, with the lambda supplying the numbers, so tables with different contents
    // need different ids. The result is a bare handle, not an Owned one, so nothing is released
    // here.
    const WGPUBuffer table = gpu.kept_table(op.id, [&] { return lut_numbers(*op.lut); });
    const Vec4 params[] = {{op.amount, op.perceptual ? 1.0f : 0.0f, 0, 0}};
    return one_pass(gpu, "fs_lut", picture, params, table);
}

// Three stages: shift the picture's alpha, blur it, then combine it with the original picture in
// the shadow's colour.
GpuPicture drop_shadow_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::DropShadow& op, double scale) {
    if (!op.finite()) return picture;
    const float d = px_length(op.distance, scale);
    const float theta = op.direction * kDegrees;
    // Direction 0 points up and 90 to the right: at 90 degrees and a distance of 10 pixels the
    // shift is about (10, 0).
    const Vec4 shift[] = {{std::sin(theta) * d, -std::cos(theta) * d, 0, 0}};
    const GpuPicture alpha = one_pass(gpu, "fs_shadow_alpha", picture, shift);
    const float o = op.opacity;
    // Opacity multiplies all four components, colour and alpha alike, which keeps a premultiplied
    // colour consistent.
    const Vec4 colour[] = {{op.color.r * o, op.color.g * o, op.color.b * o, op.color.a * o}};
    // Half the scaled softness serves as sigma: a softness of 10 at scale 2 blurs with sigma 10.
    return with_blurred(gpu, "fs_shadow_combine", picture, alpha, float(double(op.softness) * scale) * 0.5f, colour);
}

// Extracts the bright parts, blurs them and adds the result to the picture through the combine
// kernel, scaled by the intensity.
GpuPicture glow_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Glow& op, double scale) {
    if (!(op.intensity > 0) || !op.finite()) return picture;
    const Rgba c = op.color.value_or(Rgba{});
    // The threshold is a soft band: 0.8 becomes 0.75 to 0.85. The third number says whether a
    // colour was set, since an unset one is sent as a default Rgba and could not be told from a
    // real colour of that value.
    const Vec4 band[] = {{op.threshold - 0.05f, op.threshold + 0.05f, op.color ? 1.0f : 0.0f, 0}, {c.r, c.g, c.b, c.a}};
    const GpuPicture bright = one_pass(gpu, "fs_glow_bright", picture, band);
    const Vec4 intensity[] = {{op.intensity, 0, 0, 0}};
    return with_blurred(gpu, "fs_glow_combine", picture, bright, px_length(op.radius, scale), intensity);
}

GpuPicture sharpen_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Sharpen& op, double scale) {
    if (!(op.amount > 0)) return picture;
    const float r = px_length(op.radius, scale);
    if (!(r >= 0.3f)) return picture;
    const float amount = op.amount * 100.0f;
    // Clamped as a percentage, then scaled back, so the kernel gets at most 10. An infinite amount
    // also ends at 10.
    const Vec4 params[] = {{(std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1000.0f)) / 100.0f, 0, 0, 0}};
    // The picture is both the sharp input and the one to blur; an unsharp mask works from the
    // difference between them.
    return with_blurred(gpu, "fs_unsharp", picture, picture, std::fmin(r, 1000.0f), params);
}

GpuPicture wave_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::WaveWarp& op,
                    const EffectContext& context) {
    if (op.height == 0) return picture;
    const float theta = op.direction * kDegrees;
    const Point o = px_layer_origin(context);
    // Only the fraction of the phase matters, turned into radians. Both 1.25 and -0.75 give 0.25,
    // about 1.571, and dropping whole turns first keeps precision for large phases.
    const float shift = (op.phase - std::floor(op.phase)) * 6.2831855f;
    // The direction as a unit vector with y downwards, then the wave's height and its width. The
    // width is at least one pixel, so it cannot reach the kernel as zero.
    const Vec4 params[] = {{std::sin(theta), -std::cos(theta), px_length(op.height, context.scale),
                            std::fmax(px_length(op.width, context.scale), 1.0f)},
                           {o.x, o.y, shift, 0}};
    return one_pass(gpu, "fs_wave", picture, params);
}

GpuPicture letterbox_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Letterbox& op,
                         const EffectContext& context) {
    if (!(op.height > 0)) return picture;
    const PixelBox box = layer_box(context, picture.width, picture.height);
    // A bar takes at most half the box, so the two can meet in the middle but not cross.
    const float bar = std::fmin(op.height, 0.5f) * box.height;
    // The inner edges of the bars, rounded to whole rows so that they stay crisp. A box from 0 to
    // 1080 with height 0.12 has bars of 129.6 and edges at 130 and 950.
    const Vec4 params[] = {{std::round(box.y + bar), std::round((box.y + box.height) - bar), 0, 0}};
    return one_pass(gpu, "fs_letterbox", picture, params);
}

// Packs the rows for the "fs_warp" modes that have a centre: 0 for twirl, 1 for bulge and 2 for
// mirror. puppet_gpu uses the same kernel with mode 3 in the same slot.
GpuPicture polar_warp_gpu(GpuCompositor& gpu, const GpuPicture& picture, const Point& c, float r, float mode,
                          const Vec4& row) {
    const Vec4 params[] = {{c.x, c.y, r, mode}, row};
    return one_pass(gpu, "fs_warp", picture, params);
}

GpuPicture twirl_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Twirl& op,
                     const EffectContext& context) {
    const float r = px_length(op.radius, context.scale);
    // A radius under half a pixel covers nothing, and an angle of 0 would turn nothing.
    if (!(r >= 0.5f) || op.angle == 0) return picture;
    return polar_warp_gpu(gpu, picture, px_point(op.center, context), r, 0, {op.angle * kDegrees, 0, 0, 0});
}

GpuPicture bulge_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Bulge& op,
                     const EffectContext& context) {
    const float r = px_length(op.radius, context.scale);
    if (!(r >= 0.5f)) return picture;
    const float k = clampf(op.amount, ops::kRangeOf<&ops::Bulge::amount>);
    if (k == 0) return picture;
    // Maps the amount to a number around the neutral 1: 0.5 gives 1.4 and -0.5 gives 0.6.
    return polar_warp_gpu(gpu, picture, px_point(op.center, context), r, 1, {k * 0.8f + 1, 0, 0, 0});
}

GpuPicture puppet_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Puppet& op,
                      const EffectContext& context) {
    const std::optional<std::vector<ops::PuppetPin>> pins = puppet_params(op.pins, context);
    if (!pins) return picture;
    // The first row holds the number of pins, with the mode in its fourth slot as in
    // polar_warp_gpu. One row per pin follows.
    std::vector<Vec4> params{{float(pins->size()), 0, 0, 3}};
    // The current position is sent before the rest position, the reverse of the order in
    // PuppetPin, because the kernel works from the warped picture back to the source.
    for (const ops::PuppetPin& pin : *pins) params.push_back({pin.current.x, pin.current.y, pin.rest.x, pin.rest.y});
    return one_pass(gpu, "fs_warp", picture, params);
}

GpuPicture mirror_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Mirror& op,
                      const EffectContext& context) {
    const float a = op.angle * kDegrees;
    // A mirror has no radius, so 0 is passed. There is no early return, since no angle leaves the
    // picture unchanged in general.
    return polar_warp_gpu(gpu, picture, px_point(op.center, context), 0, 2, {std::sin(a), std::cos(a), 0, 0});
}

constexpr std::size_t kToneSteps = 4096;

// The adjustment of encoded colour as four tables of kToneSteps + 1 entries: what it
// makes of each channel's values 0, 1/4096, ..., 1, then a master table that keeps them.
std::vector<float> tone_tables(const raster_core::Adjustment& adjustment) {
    // One entry more than the steps, so that both 0 and 1 fall exactly on an entry.
    constexpr std::size_t n = kToneSteps + 1;
    // Starting from 1.0 leaves the ramp's alpha opaque; only the colour channels are overwritten
    // below.
    FloatImage ramp = pictures::new_float_image(n, 1, 4, 1.0f);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < 3; ++c) ramp.samples[i * 4 + c] = float(i) * (1.0f / float(kToneSteps));
    // Running the CPU adjustment on the ramp keeps one definition of the curve for both paths. It
    // relies on each output channel depending only on its own input, because the ramp contains
    // nothing but greys.
    raster_core::apply_adjustment(adjustment, ramp, raster_core::ColorMode::Rgb);
    std::vector<float> tables(4 * n);
    // From interleaved pixels to one run per channel: green's entry for 0.5 is at 4097 + 2048 =
    // 6145.
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t i = 0; i < n; ++i) tables[c * n + i] = ramp.samples[i * 4 + c];
    for (std::size_t i = 0; i < n; ++i) tables[3 * n + i] = i < kToneSteps ? float(i) / float(kToneSteps) : 1.0f;
    return tables;
}

// The parameter rows are empty; the kernel's numbers come entirely from the table, which is
// rebuilt on each call.
GpuPicture adjustment_gpu(GpuCompositor& gpu, const GpuPicture& picture, const raster_core::Adjustment& adjustment) {
    const gpu::Owned<WGPUBuffer> table = gpu.make_table(tone_tables(adjustment));
    return one_pass(gpu, "fs_tone", picture, {}, table.get());
}

}  // namespace

bool has_gpu_kernel(const EffectOp& op) {
    // Keep this list in step with the lambdas of apply_effect_gpu. An operation listed here
    // without a lambda there passes through unchanged, as Timing does.
    return std::holds_alternative<ops::Blur>(op) || std::holds_alternative<ops::DirectionalBlur>(op) ||
           std::holds_alternative<ops::BoxBlur>(op) || std::holds_alternative<ops::Turbulence>(op) ||
           std::holds_alternative<ops::Particles>(op) || std::holds_alternative<ops::Timing>(op) ||
           std::holds_alternative<ops::Posterize>(op) || std::holds_alternative<ops::BlackWhite>(op) ||
           std::holds_alternative<ops::Sepia>(op) || std::holds_alternative<ops::Invert>(op) ||
           std::holds_alternative<ops::Colorize>(op) || std::holds_alternative<ops::Noise>(op) ||
           std::holds_alternative<ops::Vignette>(op) || std::holds_alternative<ops::Fill>(op) ||
           std::holds_alternative<ops::PhotoFilter>(op) || std::holds_alternative<ops::Lut>(op) ||
           std::holds_alternative<ops::DropShadow>(op) || std::holds_alternative<ops::Glow>(op) ||
           std::holds_alternative<ops::Sharpen>(op) || std::holds_alternative<ops::WaveWarp>(op) ||
           std::holds_alternative<ops::Letterbox>(op) || std::holds_alternative<ops::Twirl>(op) ||
           std::holds_alternative<ops::Bulge>(op) || std::holds_alternative<ops::Mirror>(op) ||
           std::holds_alternative<ops::Puppet>(op) || std::holds_alternative<ops::Levels>(op) ||
           std::holds_alternative<ops::Curves>(op) || std::holds_alternative<ops::ColorCorrect>(op) ||
           std::holds_alternative<ops::ChromaKey>(op) || std::holds_alternative<ops::LumaKey>(op) ||
           std::holds_alternative<ops::Tone>(op) || std::holds_alternative<ops::ToneMap>(op) ||
           std::holds_alternative<ops::Mosaic>(op) || std::holds_alternative<ops::BlurArea>(op) ||
           std::holds_alternative<ops::FindEdges>(op) || std::holds_alternative<ops::Choker>(op) ||
           std::holds_alternative<ops::Median>(op) || std::holds_alternative<ops::Denoise>(op) ||
           std::holds_alternative<ops::Offset>(op) || std::holds_alternative<ops::DizoreTile>(op) ||
           std::holds_alternative<ops::CornerPin>(op) || std::holds_alternative<ops::Reposition>(op) ||
           std::holds_alternative<ops::RadialBlur>(op) || std::holds_alternative<ops::Paint>(op) ||
           std::holds_alternative<ops::LensFlare>(op) || std::holds_alternative<ops::Timecode>(op) ||
           std::holds_alternative<ops::Outline>(op) || std::holds_alternative<ops::Bevel>(op) ||
           std::holds_alternative<ops::Wipe>(op);
}

GpuPicture apply_effect_gpu(GpuCompositor& gpu, const GpuPicture& picture, const EffectOp& op,
                            const EffectContext& context) {
    // An empty picture has no pixels to draw, so it returns before a recipe can divide by its size
    // or request a target.
    if (picture.width == 0 || picture.height == 0) return picture;
    // The generic lambda at the end catches every type without a lambda of its own and returns the
    // picture as it is, so a newly added operation compiles without being drawn here.
    return std::visit(
        platform::Overloaded{
            [&](const ops::Blur& o) { return gaussian_blur_gpu(gpu, picture, px_length(o.radius, context.scale)); },
            [&](const ops::DirectionalBlur& o) { return directional_blur_gpu(gpu, picture, o, context.scale); },
            [&](const ops::BoxBlur& o) { return box_blur_gpu(gpu, picture, o, context.scale); },
            [&](const ops::Turbulence& o) { return turbulence_gpu(gpu, picture, o, context); },
            [&](const ops::Particles& o) { return particles_gpu(gpu, picture, o, op, context); },
            [&](const ops::Posterize& o) {
                // The kernel gets the number of steps between levels, not the levels: 4 levels
                // have 3 steps.
                return stylize_gpu(gpu, picture, 0, clampf(o.levels, ops::kRangeOf<&ops::Posterize::levels>) - 1);
            },
            [&](const ops::BlackWhite& o) {
                return stylize_gpu(gpu, picture, 1, clampf(o.amount, ops::kRangeOf<&ops::BlackWhite::amount>));
            },
            [&](const ops::Sepia& o) {
                return stylize_gpu(gpu, picture, 2, clampf(o.amount, ops::kRangeOf<&ops::Sepia::amount>));
            },
            [&](const ops::Invert& o) {
                return stylize_gpu(gpu, picture, 3, clampf(o.amount, ops::kRangeOf<&ops::Invert::amount>));
            },
            [&](const ops::Colorize& o) {
                // The hue is turned into a colour once here and sent as the extra row, so the
                // kernel does not convert it for each pixel.
                const Colour3 tint = hue_rgb(o.hue);
                const float k = clampf(o.amount, ops::kRangeOf<&ops::Colorize::amount>);
                return stylize_gpu(gpu, picture, 4, k, {tint[0], tint[1], tint[2], 0});
            },
            [&](const ops::Noise& o) { return noise_gpu(gpu, picture, o); },
            [&](const ops::Vignette& o) { return vignette_gpu(gpu, picture, o, context); },
            [&](const ops::Fill& o) { return fill_gpu(gpu, picture, o); },
            [&](const ops::PhotoFilter& o) { return photo_filter_gpu(gpu, picture, o); },
            [&](const ops::Lut& o) { return lut_gpu(gpu, picture, o); },
            [&](const ops::DropShadow& o) { return drop_shadow_gpu(gpu, picture, o, context.scale); },
            [&](const ops::Glow& o) { return glow_gpu(gpu, picture, o, context.scale); },
            [&](const ops::Sharpen& o) { return sharpen_gpu(gpu, picture, o, context.scale); },
            [&](const ops::WaveWarp& o) { return wave_gpu(gpu, picture, o, context); },
            [&](const ops::Letterbox& o) { return letterbox_gpu(gpu, picture, o, context); },
            [&](const ops::Twirl& o) { return twirl_gpu(gpu, picture, o, context); },
            [&](const ops::Bulge& o) { return bulge_gpu(gpu, picture, o, context); },
            [&](const ops::Mirror& o) { return mirror_gpu(gpu, picture, o, context); },
            [&](const ops::Puppet& o) { return puppet_gpu(gpu, picture, o, context); },
            [&](const ops::Levels& o) { return adjustment_gpu(gpu, picture, o.adjustment()); },
            [&](const ops::Curves& o) { return adjustment_gpu(gpu, picture, o.adjustment()); },
            [&](const ops::ColorCorrect& o) { return color_correct_gpu(gpu, picture, o); },
            [&](const ops::ChromaKey& o) { return chroma_key_gpu(gpu, picture, o); },
            [&](const ops::LumaKey& o) { return luma_key_gpu(gpu, picture, o); },
            [&](const ops::Tone& o) { return tone_gpu(gpu, picture, o); },
            [&](const ops::ToneMap& o) { return tone_map_gpu(gpu, picture, o); },
            [&](const ops::Mosaic& o) { return mosaic_gpu(gpu, picture, o, context); },
            [&](const ops::BlurArea& o) { return blur_area_gpu(gpu, picture, o, context); },
            [&](const ops::FindEdges& o) { return find_edges_gpu(gpu, picture, o); },
            [&](const ops::Choker& o) { return choker_gpu(gpu, picture, o, context.scale); },
            [&](const ops::Median& o) { return median_gpu(gpu, picture, o, context.scale); },
            [&](const ops::Denoise& o) { return denoise_gpu(gpu, picture, o); },
            [&](const ops::Offset& o) { return offset_gpu(gpu, picture, o, context); },
            [&](const ops::DizoreTile& o) { return dizore_tile_gpu(gpu, picture, o, context); },
            [&](const ops::CornerPin& o) { return corner_pin_gpu(gpu, picture, o, context); },
            [&](const ops::Reposition& o) { return reposition_gpu(gpu, picture, o, context); },
            [&](const ops::RadialBlur& o) { return radial_blur_gpu(gpu, picture, o, context); },
            [&](const ops::Paint& o) { return paint_gpu(gpu, picture, o, context); },
            [&](const ops::LensFlare& o) { return lens_flare_gpu(gpu, picture, o, context); },
            [&](const ops::Timecode& o) { return timecode_gpu(gpu, picture, o, context); },
            [&](const ops::Outline& o) { return outline_gpu(gpu, picture, o, context); },
            [&](const ops::Bevel& o) { return bevel_gpu(gpu, picture, o, context); },
            [&](const ops::Wipe& o) { return wipe_gpu(gpu, picture, o, context); },
            [&](const auto&) { return picture; },
        },
        op);
}

}  // namespace compositor
