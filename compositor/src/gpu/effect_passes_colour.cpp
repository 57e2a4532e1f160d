#include "gpu/effect_passes_colour.hpp"

#include <algorithm>

#include "colour_correction.hpp"
#include "key_bands.hpp"
#include "units.hpp"

namespace compositor {

namespace {

GpuPicture pass(GpuCompositor& gpu, std::string_view entry, const GpuPicture& picture, std::span<const Vec4> params) {
    return gpu.run_pass(entry, picture.width, picture.height, {picture}, params);
}

float flag(bool b) { return b ? 1.0f : 0.0f; }

}  // namespace

GpuPicture color_correct_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ColorCorrect& op) {
    const Correction k = correction(op);
    const auto turn = [&](int r) { return Vec4{k.hue[r][0], k.hue[r][1], k.hue[r][2], 0}; };
    const Vec4 params[] = {{k.gain[0], k.gain[1], k.gain[2], k.contrast},
                           {k.brightness, k.saturation, k.inverse_gamma, flag(k.turns)},
                           turn(0),
                           turn(1),
                           turn(2)};
    return pass(gpu, "fs_color_correct", picture, params);
}

GpuPicture chroma_key_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ChromaKey& op) {
    const ChromaBand band = chroma_band(op);
    const Vec4 params[] = {{band.key.cb, band.key.cr, band.inner, band.outer}, {op.spill, float(band.dominant), 0, 0}};
    return pass(gpu, "fs_chroma_key", picture, params);
}

GpuPicture luma_key_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::LumaKey& op) {
    const LumaBand band = luma_band(op);
    const Vec4 params[] = {{5, 0, 0, 0}, {band.threshold, band.softness, flag(op.invert), 0}};
    return pass(gpu, "fs_stylize", picture, params);
}

GpuPicture tone_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::Tone& op) {
    if (op == ops::Tone{}) return picture;
    const Vec4 params[] = {
        {8, 0, 0, 0}, {op.highlights, op.shadows, op.whites, op.blacks}, {op.vibrance, op.faded, 0, 0}};
    return pass(gpu, "fs_stylize", picture, params);
}

GpuPicture tone_map_gpu(GpuCompositor& gpu, const GpuPicture& picture, const ops::ToneMap& op) {
    const float k = clamp01(op.amount);
    if (!(k > 0)) return picture;
    const std::size_t n = std::min<std::size_t>(op.colors.size(), 3);
    Vec4 params[4] = {{float(n), k, 0, 0}};
    for (std::size_t i = 0; i < n; ++i) params[i + 1] = {op.colors[i].r, op.colors[i].g, op.colors[i].b, 0};
    return pass(gpu, "fs_tone_map", picture, params);
}

}  // namespace compositor
