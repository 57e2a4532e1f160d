/*
 * Declares the builders with one common signature, two doubles in and an Effect by value out, so a
 * single function pointer type fits them all. The caller owns the result, which keeps no link to
 * the layer: resizing the layer later does not update the points or lengths worked out from it.
 */
#pragma once
// The default builders of the catalogue rows, one per row: the kind with its default
// parameters for a layer of width w and height h.

#include "model/effect.hpp"

namespace model {

// Both sizes are taken even where the builder ignores them, as the common signature needs. Width
// comes first; as both are doubles, swapped arguments would still compile.
Effect make_blur(double w, double h);
Effect make_directional_blur(double w, double h);
Effect make_sharpen(double w, double h);
Effect make_blur_area(double w, double h);
Effect make_color_correct(double w, double h);
Effect make_tone(double w, double h);
Effect make_levels(double w, double h);
Effect make_curves(double w, double h);
Effect make_black_white(double w, double h);
Effect make_sepia(double w, double h);
Effect make_colorize(double w, double h);
Effect make_invert(double w, double h);
Effect make_fill(double w, double h);
Effect make_mosaic(double w, double h);
Effect make_posterize(double w, double h);
Effect make_find_edges(double w, double h);
Effect make_noise(double w, double h);
Effect make_vignette(double w, double h);
Effect make_letterbox(double w, double h);
// Sizes are used as given: a layer of 0 by 0 gives centre (0, 0) and radius 0.
Effect make_twirl(double w, double h);
Effect make_puppet(double w, double h);
Effect make_bulge(double w, double h);
Effect make_mirror(double w, double h);
Effect make_chroma_key(double w, double h);
Effect make_cutout(double w, double h);
Effect make_luma_key(double w, double h);
Effect make_drop_shadow(double w, double h);
Effect make_glow(double w, double h);
Effect make_radial_blur(double w, double h);
Effect make_box_blur(double w, double h);
Effect make_median(double w, double h);
Effect make_remove_noise(double w, double h);
Effect make_tint(double w, double h);
Effect make_tritone(double w, double h);
Effect make_photo_filter(double w, double h);
Effect make_outline(double w, double h);
Effect make_dizore_tile(double w, double h);
Effect make_wave_warp(double w, double h);
Effect make_turbulence(double w, double h);
Effect make_offset(double w, double h);
Effect make_corner_pin(double w, double h);
Effect make_transform(double w, double h);
Effect make_gradient_ramp(double w, double h);
Effect make_four_color_gradient(double w, double h);
Effect make_fractal_noise(double w, double h);
Effect make_checkerboard(double w, double h);
Effect make_particles(double w, double h);
// The one builder here that bounds a length derived from the layer, keeping the text size within
// 12 to 120.
Effect make_timecode(double w, double h);
Effect make_lens_flare(double w, double h);
Effect make_simple_choker(double w, double h);
Effect make_bevel_alpha(double w, double h);
Effect make_echo(double w, double h);
Effect make_posterize_time(double w, double h);
Effect make_linear_wipe(double w, double h);
Effect make_radial_wipe(double w, double h);
Effect make_block_dissolve(double w, double h);

}  // namespace model
