/*
 * Builds the parameter rows for effects that move, blur, draw on or uncover the picture, and
 * records their passes. Settings given relative to the frame are first resolved against the
 * EffectContext by helpers such as px_point, whole_box and flare, and the results are packed in
 * the order the shader reads them. Most effects need a single one_pass; outline and bevel go
 * through with_blurred, which also takes a blur sigma. Offset and tiling share fs_tile, and the
 * two projections share fs_project.
 */
#include "gpu/effect_passes_distort.hpp"

#include <cmath>

#include "compositor/effect_params.hpp"
#include "distort_params.hpp"
#include "gpu/effect_pass_steps.hpp"
#include "refine_params.hpp"
#include "units.hpp"
#include "whole_box.hpp"

namespace compositor {

namespace {

// Packs a box of whole numbers into one row of float slots through the 32-bit helpers. The corner
// goes signed because it can lie left of or above the picture, and the sides go unsigned; the
// shader must read each slot with the same signedness. Corner and sides have to fit 32 bits, since
// the casts do not check.
Vec4 box_row(const WholeBox& b) {
    return {i32_bits(std::int32_t(b.x)), i32_bits(std::int32_t(b.y)), u32_bits(std::uint32_t(b.width)),
            u32_bits(std::uint32_t(b.height))};
}

// The rows from corner_pin_params and reposition_params have the same type and go to the shader as
// they are, so a change to MapRows touches both effects.
GpuPicture project(GpuCompositor& gpu, const GpuPicture& picture, const MapRows& m) {
    return one_pass(gpu, "fs_project", picture, m);
}

}  // namespace

GpuPicture offset_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Offset& op,
                      const EffectContext& context) {
    const WholeBox b = whole_box(context, picture.width, picture.height);
    const auto [dx, dy] = offset_shift(b, px_point(op.shift, context));
    // The shift taken from the box's corner so that the pass adds it to whole pixel numbers.
    const Vec4 shift{u32_bits(std::uint32_t(wrap(dx - b.x, b.width))),
                     u32_bits(std::uint32_t(wrap(dy - b.y, b.height))), 0, 0};
    // The 0 in the first slot selects this use of fs_tile; dizore_tile_gpu puts 1 there and adds a
    // fourth row.
    const Vec4 params[] = {{0, 0, 0, 0}, box_row(b), shift};
    return one_pass(gpu, "fs_tile", picture, params);
}

GpuPicture dizore_tile_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::DizoreTile& op,
                           const EffectContext& context) {
    const WholeBox b = whole_box(context, picture.width, picture.height);
    const TileReach reach = tile_reach(op, b);
    // Tiles counted from a start within one side below 0, which keeps the pass's numbers
    // within 32 bits, and the parity of the tiles between it and the box.
    const std::int64_t sx = -wrap(-b.x, b.width), sy = -wrap(-b.y, b.height);
    // b.x - sx is an exact multiple of the width, so the division loses nothing. For b.x = -150
    // and width 100, sx is -50, the quotient is -1 and the parity is 1; for b.x = -250, sx is
    // again -50 but the quotient is -2 and the parity 0.
    const std::int64_t px = wrap((b.x - sx) / b.width, 2), py = wrap((b.y - sy) / b.height, 2);
    const Vec4 params[] = {{1, op.mirror ? 1.0f : 0.0f, 0, 0},
                           box_row(b),
                           {i32_bits(std::int32_t(sx)), i32_bits(std::int32_t(sy)), u32_bits(std::uint32_t(px)),
                            u32_bits(std::uint32_t(py))},
                           {reach.cx, reach.cy, reach.half_width, reach.half_height}};
    return one_pass(gpu, "fs_tile", picture, params);
}

GpuPicture corner_pin_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::CornerPin& op,
                          const EffectContext& context) {
    return project(gpu, picture, corner_pin_params(op, context, picture.width, picture.height));
}

GpuPicture reposition_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Reposition& op,
                          const EffectContext& context) {
    return project(gpu, picture, reposition_params(op, context));
}

GpuPicture radial_blur_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::RadialBlur& op,
                           const EffectContext& context) {
    const float reach = radial_reach(op);
    // Zero, negative and NaN reaches all end here, before the centre is worked out.
    if (!(reach > 0)) return picture;
    const Point c = px_point(op.center, context);
    const Vec4 params[] = {{c.x, c.y, reach, op.zoom ? 1.0f : 0.0f}};
    return one_pass(gpu, "fs_radial_blur", picture, params);
}

GpuPicture paint_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Paint& op,
                     const EffectContext& context) {
    return one_pass(gpu, "fs_paint", picture, paint_params(op, context, picture.width, picture.height));
}

GpuPicture lens_flare_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::LensFlare& op,
                          const EffectContext& context) {
    const Flare f = flare(op, context, picture.width, picture.height);
    // The flare has to be computed before this test, because its strength is one of the results.
    if (!(f.strength > 0)) return picture;
    const Vec4 params[] = {{f.point.x, f.point.y, f.middle.x, f.middle.y},
                           {f.diagonal, f.strength, 0, 0},
                           {f.colour.r, f.colour.g, f.colour.b, 0}};
    return one_pass(gpu, "fs_lens_flare", picture, params);
}

GpuPicture timecode_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Timecode& op,
                        const EffectContext& context) {
    return one_pass(gpu, "fs_timecode", picture, timecode_params(op, context));
}

GpuPicture outline_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Outline& op,
                       const EffectContext& context) {
    // An empty optional means there is no outline to draw, so the value may be dereferenced only
    // after the check below.
    const std::optional<OutlineInk> o = outline_ink(op, context.scale);
    if (!o) return picture;
    const Vec4 params[] = {{o->ramp, 0, 0, 0}, {o->ink.r, o->ink.g, o->ink.b, o->ink.a}};
    // The picture is passed twice, and sigma travels as its own argument, outside the rows that
    // fs_outline receives.
    return with_blurred(gpu, "fs_outline", picture, picture, o->sigma, params);
}

GpuPicture bevel_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Bevel& op,
                     const EffectContext& context) {
    const std::optional<BevelLight> light = bevel_light(op, context.scale);
    if (!light) return picture;
    const Vec4 params[] = {{light->lx, light->ly, light->strength, 0}};
    // Like the outline, this passes the same picture twice and keeps sigma out of the parameter
    // rows.
    return with_blurred(gpu, "fs_bevel", picture, picture, light->sigma, params);
}

GpuPicture wipe_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Wipe& op, const EffectContext& context) {
    // Tested on the clamped completion before wipe_params runs, so a wipe that has not started
    // costs no further work.
    if (!(clampf(op.completion, ops::kRangeOf<&ops::Wipe::completion>) > 0)) return picture;
    const WipeParams w = wipe_params(op, context, picture.width, picture.height);
    const Vec4 params[] = {{w.mode, w.completion, w.a, w.b}, {w.anchor_x, w.anchor_y, w.direction_x, w.direction_y}};
    return one_pass(gpu, "fs_wipe", picture, params);
}

}  // namespace compositor
