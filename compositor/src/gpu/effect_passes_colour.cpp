/*
 * Turns the settings of an effect into rows of four floats and hands them, with the picture, to a
 * named fragment shader through one_pass. The arithmetic on the settings mostly sits in shared
 * helpers such as correction, chroma_band and mosaic_grid, so what remains here is the order of
 * numbers in the rows, which has to match what the shader reads. Mosaic and area blur meet in
 * pixelate, and luma key and tone share one shader. Several functions hand the input picture
 * straight back when their settings leave nothing to do.
 */
#include "gpu/effect_passes_colour.hpp"

#include <algorithm>
#include <cstdint>

#include "colour_correction.hpp"
#include "gpu/effect_pass_steps.hpp"
#include "key_bands.hpp"
#include "pixel_grid.hpp"
#include "refine_params.hpp"
#include "units.hpp"

namespace compositor {

namespace {

float flag(bool b) { return b ? 1.0f : 0.0f; }

// Cells beyond this are cut to it for the shader, whose 32-bit integers and floats hold
// grid numbers up to it exactly; it is far beyond any picture side.
constexpr std::int64_t kMostCell = std::int64_t(1) << 24;

// The grid origin on one axis moved by whole cells into (-cell, 0], then, for a cell cut to
// kMostCell, placed so that the one block edge that can fall inside a picture stays where
// it is. Blocks inside the picture depend only on the edges inside it.
std::int64_t shader_origin(std::int64_t origin, std::int64_t cell) {
    // The remainder keeps the sign of origin, so a positive one is moved down a cell: with cell 4,
    // origin 5 gives 1 and then -3, while origin -5 gives -1 and stays.
    std::int64_t o = origin % cell;
    if (o > 0) o -= cell;
    if (cell <= kMostCell) return o;
    // next is the first block edge above 0. With a cell of 2^25 and origin 100, next is 100 and
    // the result is 100 - 2^24, so a cell of 2^24 still ends at 100. An edge at 2^24 or beyond
    // lies outside the picture, and starting at 0 lets one block cover it all.
    const std::int64_t next = o + cell;
    return next < kMostCell ? next - kMostCell : 0;
}

// The area is cut to the picture, and an empty or inverted one returns the picture as it came.
// Sides are widened to 64 bits first so that clamping and the origin arithmetic work in one signed
// type.
GpuPicture pixelate(GpuCompositor& gpu, const GpuPicture& picture, const PixelGrid& g) {
    const auto w = std::int64_t(picture.width), h = std::int64_t(picture.height);
    const std::int64_t x0 = std::clamp<std::int64_t>(g.x0, 0, w), x1 = std::clamp<std::int64_t>(g.x1, 0, w);
    const std::int64_t y0 = std::clamp<std::int64_t>(g.y0, 0, h), y1 = std::clamp<std::int64_t>(g.y1, 0, h);
    if (x0 >= x1 || y0 >= y1) return picture;
    // A cell below 1 becomes 1, because shader_origin takes a remainder by it.
    const std::int64_t cell = std::max<std::int64_t>(g.cell, 1);
    const Vec4 params[] = {
        {float(shader_origin(g.ox, cell)), float(shader_origin(g.oy, cell)), float(std::min(cell, kMostCell)), 0},
        {float(x0), float(y0), float(x1), float(y1)}};
    return one_pass(gpu, "fs_pixelate", picture, params);
}

}  // namespace

GpuPicture color_correct_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ColorCorrect& op) {
    const Correction k = correction(op);
    const auto turn = [&](int r) { return Vec4{k.hue[r][0], k.hue[r][1], k.hue[r][2], 0}; };
    const Vec4 params[] = {{k.gain[0], k.gain[1], k.gain[2], k.contrast},
                           {k.brightness, k.saturation, k.inverse_gamma, flag(k.turns)},
                           turn(0),
                           turn(1),
                           turn(2)};
    return one_pass(gpu, "fs_color_correct", picture, params);
}

GpuPicture chroma_key_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ChromaKey& op) {
    const ChromaBand band = chroma_band(op);
    const Vec4 params[] = {{band.key.cb, band.key.cr, band.inner, band.outer},
                           {band.spill, float(band.dominant), 0, 0}};
    return one_pass(gpu, "fs_chroma_key", picture, params);
}

// Shares fs_stylize with tone_gpu. The first number of the first row differs between the two, 5
// here and 8 there, and the rows after it are laid out differently, so neither can change alone.
GpuPicture luma_key_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::LumaKey& op) {
    const LumaBand band = luma_band(op);
    const Vec4 params[] = {{5, 0, 0, 0}, {band.threshold, band.softness, flag(op.invert), 0}};
    return one_pass(gpu, "fs_stylize", picture, params);
}

// Settings equal to a default-constructed Tone return the picture untouched; a difference in one
// field is enough to record the pass.
GpuPicture tone_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Tone& op) {
    if (op == ops::Tone{}) return picture;
    const Vec4 params[] = {
        {8, 0, 0, 0}, {op.highlights, op.shadows, op.whites, op.blacks}, {op.vibrance, op.faded, 0, 0}};
    return one_pass(gpu, "fs_stylize", picture, params);
}

GpuPicture tone_map_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ToneMap& op) {
    const float k = clampf(op.amount, ops::kRangeOf<&ops::ToneMap::amount>);
    // Written as a negated comparison so that a NaN also takes the early return.
    if (!(k > 0)) return picture;
    const std::size_t n = std::min<std::size_t>(op.colors.size(), 3);
    // Four rows are sent whatever the number of colours, with the count in the first slot. Two
    // colours fill rows 1 and 2 and leave row 3 zero; colours after the third are ignored.
    Vec4 params[4] = {{float(n), k, 0, 0}};
    for (std::size_t i = 0; i < n; ++i) params[i + 1] = {op.colors[i].r, op.colors[i].g, op.colors[i].b, 0};
    return one_pass(gpu, "fs_tone_map", picture, params);
}

GpuPicture mosaic_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Mosaic& op,
                      const EffectContext& context) {
    const PixelGrid grid = mosaic_grid(op, context, picture.width, picture.height);
    // Blocks of one pixel would give back the same picture.
    if (grid.cell < 2) return picture;
    return pixelate(gpu, picture, grid);
}

GpuPicture blur_area_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::BlurArea& op,
                         const EffectContext& context) {
    return pixelate(gpu, picture, blur_area_grid(op, context));
}

GpuPicture find_edges_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::FindEdges& op) {
    // The clamped amount is sent at four fifths of its value, so 1 becomes 0.8.
    const Vec4 params[] = {{clampf(op.amount, ops::kRangeOf<&ops::FindEdges::amount>) / 5 * 4, 0, 0, 0}};
    return one_pass(gpu, "fs_find_edges", picture, params);
}

// The sign of the amount goes into grow, set for negative amounts, while the radius comes from
// choke_radius. A minimum or maximum over a square splits into one along rows and one along
// columns, so radius 3 needs 7 + 7 reads per pixel and not 49. The inner call runs first, and its
// result feeds the second.
GpuPicture choker_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Choker& op, double scale) {
    const std::uint64_t r = choke_radius(op.amount, scale);
    if (r == 0) return picture;
    const float grow = flag(op.amount < 0);
    const Vec4 across[] = {{float(r), grow, 1, 0}};
    const Vec4 down[] = {{float(r), grow, 0, 0}};
    return one_pass(gpu, "fs_min_max", one_pass(gpu, "fs_min_max", picture, across), down);
}

GpuPicture median_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Median& op, double scale) {
    // The test is on the unscaled radius, so a small positive one still records a pass with
    // whatever median_radius makes of it at this scale.
    if (!(op.radius > 0)) return picture;
    const Vec4 params[] = {{float(median_radius(op.radius, scale)), 0, 0, 0}};
    return one_pass(gpu, "fs_median", picture, params);
}

GpuPicture denoise_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Denoise& op) {
    if (!(op.amount > 0)) return picture;
    const Vec4 params[] = {{denoise_reach(op.amount), 0, 0, 0}};
    return one_pass(gpu, "fs_denoise", picture, params);
}

}  // namespace compositor
