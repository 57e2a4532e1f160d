/*
 * Builds an effect of each kind with its starting parameters. A builder fills the kind's struct by
 * designated initialisers and returns it, and the return converts it to Effect. The builders share
 * no state and call none of each other, so they can run in any order. Those that leave their
 * parameters unnamed give the same result for every layer; the others place points or lengths
 * relative to the layer. C++ wants designated initialisers in the order the struct declares its
 * members, so reordering a kind's members affects its builder too.
 */
#include "effect_defaults.hpp"

#include <algorithm>
#include <cmath>

namespace model {

// Every default is a constant; sizes come from the layer's width w and height h.

Effect make_blur(double, double) { return effects::Blur{.radius = 8.0}; }

Effect make_directional_blur(double, double) { return effects::DirectionalBlur{.angle = Angle{90}, .length = 30.0}; }

Effect make_sharpen(double, double) { return effects::Sharpen{.amount = 1.0, .radius = 1.5}; }

// The area is centred and a third of the layer each way: 1920 by 1080 gives centre (960, 540) and
// size 640 by 360. The block stays 16 whatever the layer's size.
Effect make_blur_area(double w, double h) {
    return effects::BlurArea{.center = Vec2{w / 2, h / 2}, .size = Vec2{w / 3, h / 3}, .block = 16.0};
}

// The adjustments rest at 0, but gamma rests at 1, since a power of 1 is what leaves a value as it
// is.
Effect make_color_correct(double, double) {
    return effects::ColorCorrect{.exposure = 0.0,
                                 .temperature = 0.0,
                                 .tint = 0.0,
                                 .brightness = 0.0,
                                 .contrast = 0.0,
                                 .saturation = 0.0,
                                 .hue = Angle{0},
                                 .gamma = 1.0};
}

Effect make_tone(double, double) {
    return effects::Tone{
        .highlights = 0.0, .shadows = 0.0, .whites = 0.0, .blacks = 0.0, .vibrance = 0.0, .faded = 0.0};
}

// The input range 0 to 1 maps onto the same output range with gamma 1, so the defaults describe
// the identity. Changing one end alone would make a new effect alter the picture.
Effect make_levels(double, double) {
    return effects::Levels{
        .input_black = 0.0, .input_white = 1.0, .gamma = 1.0, .output_black = 0.0, .output_white = 1.0};
}

// The five points lie on the diagonal, output equal to input, so the master curve starts as the
// identity while already giving points to move at each quarter.
Effect make_curves(double, double) {
    return effects::Curves{.master = PointList{{{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}}};
}

Effect make_black_white(double, double) { return effects::BlackWhite{.amount = 1.0}; }

Effect make_sepia(double, double) { return effects::Sepia{.amount = 1.0}; }

Effect make_colorize(double, double) { return effects::Colorize{.hue = Angle{200}, .amount = 0.8}; }

Effect make_invert(double, double) { return effects::Invert{.amount = 1.0}; }

Effect make_fill(double, double) { return effects::Fill{.color = Color{1, 1, 1, 1}, .opacity = 1.0}; }

Effect make_mosaic(double, double) { return effects::Mosaic{.size = 20.0}; }

Effect make_posterize(double, double) { return effects::Posterize{.levels = 5.0}; }

Effect make_find_edges(double, double) { return effects::FindEdges{.amount = 2.0}; }

Effect make_noise(double, double) { return effects::Noise{.amount = 0.2}; }

Effect make_vignette(double, double) { return effects::Vignette{.amount = 0.6, .size = 1.0}; }

Effect make_letterbox(double, double) { return effects::Letterbox{.height = 0.12}; }

// Half the shorter side makes the largest circle that fits inside the layer around its centre:
// 1920 by 1080 gives radius 540 at (960, 540). make_bulge uses the same geometry.
Effect make_twirl(double w, double h) {
    return effects::Twirl{.angle = Angle{90}, .radius = std::fmin(w, h) / 2, .center = Vec2{w / 2, h / 2}};
}

// The empty braces leave each member at the default its declaration gives, so a change to those
// declarations changes this default as well.
Effect make_puppet(double, double) { return effects::Puppet{}; }

Effect make_bulge(double w, double h) {
    return effects::Bulge{.amount = 0.5, .radius = std::fmin(w, h) / 2, .center = Vec2{w / 2, h / 2}};
}

Effect make_mirror(double w, double h) { return effects::Mirror{.center = Vec2{w / 2, h / 2}, .angle = Angle{0}}; }

Effect make_chroma_key(double, double) {
    return effects::ChromaKey{.key = Color{0, 0.8, 0.2, 1}, .tolerance = 0.3, .softness = 0.2, .spill = 0.5};
}

Effect make_cutout(double, double) { return effects::Cutout{.amount = 1.0, .feather = 0.0}; }

Effect make_luma_key(double, double) { return effects::LumaKey{.threshold = 0.2, .softness = 0.1}; }

// The half strength comes from opacity; the colour's own fourth component stays 1, as it does in
// the other colours of these defaults.
Effect make_drop_shadow(double, double) {
    return effects::DropShadow{
        .color = Color{0, 0, 0, 1}, .opacity = 0.5, .direction = Angle{135}, .distance = 12.0, .softness = 16.0};
}

Effect make_glow(double, double) {
    return effects::Glow{.threshold = 0.6, .radius = 20.0, .intensity = 1.0, .color = Color{1, 1, 1, 1}};
}

Effect make_radial_blur(double w, double h) { return effects::RadialBlur{.amount = 0.3, .center = Vec2{w / 2, h / 2}}; }

Effect make_box_blur(double, double) { return effects::BoxBlur{.radius = 6.0}; }

Effect make_median(double, double) { return effects::Median{.radius = 1.0}; }

Effect make_remove_noise(double, double) { return effects::RemoveNoise{.amount = 0.5}; }

Effect make_tint(double, double) {
    return effects::Tint{.black = Color{0.08, 0.1, 0.3, 1}, .white = Color{1, 0.92, 0.75, 1}, .amount = 1.0};
}

Effect make_tritone(double, double) {
    return effects::Tritone{.shadows = Color{0.05, 0.08, 0.2, 1},
                            .midtones = Color{0.75, 0.4, 0.3, 1},
                            .highlights = Color{1, 0.95, 0.85, 1},
                            .amount = 1.0};
}

Effect make_photo_filter(double, double) {
    return effects::PhotoFilter{.color = Color{0.93, 0.54, 0.1, 1}, .density = 0.25};
}

Effect make_outline(double, double) { return effects::Outline{.color = Color{1, 1, 1, 1}, .width = 4.0}; }

// The width and height here are a fixed 3 by 3, not the layer's w and h, despite the shared words.
Effect make_dizore_tile(double, double) { return effects::DizoreTile{.width = 3.0, .height = 3.0}; }

Effect make_wave_warp(double, double) {
    return effects::WaveWarp{.height = 10.0, .width = 40.0, .direction = Angle{90}, .speed = 1.0};
}

Effect make_turbulence(double, double) { return effects::Turbulence{.amount = 12.0, .size = 60.0, .evolution = 0.0}; }

// The shift is half the layer each way, (960, 540) for 1920 by 1080, so it grows with the layer.
Effect make_offset(double w, double h) { return effects::Offset{.shift = Vec2{w / 2, h / 2}}; }

// Each corner is pinned to where the layer already has it, so the default does not distort. The
// bottom corners have y = h, which shows that y grows downwards.
Effect make_corner_pin(double w, double h) {
    return effects::CornerPin{
        .top_left = Vec2{0, 0}, .top_right = Vec2{w, 0}, .bottom_left = Vec2{0, h}, .bottom_right = Vec2{w, h}};
}

// Anchor and position must stay the same point: with scale 1 and rotation 0 the anchor then lands
// on itself and the layer does not move. Changing only one of them would shift each new effect's
// picture.
Effect make_transform(double w, double h) {
    return effects::Transform{.anchor = Vec2{w / 2, h / 2},
                              .position = Vec2{w / 2, h / 2},
                              .scale = 1.0,
                              .rotation = Angle{0},
                              .opacity = 1.0};
}

// The ramp runs straight down the middle, from the top edge to the bottom one: (960, 0) to (960,
// 1080) for a 1920 by 1080 layer.
Effect make_gradient_ramp(double w, double h) {
    return effects::GradientRamp{.start = Vec2{w / 2, 0},
                                 .end = Vec2{w / 2, h},
                                 .start_color = Color{0.2, 0.45, 1, 1},
                                 .end_color = Color{0.05, 0.05, 0.2, 1}};
}

Effect make_four_color_gradient(double, double) {
    return effects::FourColorGradient{.top_left = Color{1, 0.85, 0.2, 1},
                                      .top_right = Color{0.1, 0.75, 0.4, 1},
                                      .bottom_left = Color{0.9, 0.2, 0.5, 1},
                                      .bottom_right = Color{0.1, 0.3, 0.9, 1}};
}

Effect make_fractal_noise(double, double) {
    return effects::FractalNoise{
        .size = 100.0, .contrast = 1.0, .brightness = 0.0, .complexity = 5.0, .evolution = 0.0};
}

Effect make_checkerboard(double, double) {
    return effects::Checkerboard{.size = 40.0, .first = Color{1, 1, 1, 1}, .second = Color{0, 0, 0, 1}};
}

// Only the producer follows the layer, sitting at its centre. Velocity, gravity and size are
// fixed, so on a larger layer the same particles cover a smaller share of it.
Effect make_particles(double w, double h) {
    return effects::Particles{.rate = 40.0,
                              .life = 2.0,
                              .producer = Vec2{w / 2, h / 2},
                              .velocity = 200.0,
                              .spread = Angle{60},
                              .direction = Angle{0},
                              .gravity = 150.0,
                              .size = 8.0,
                              .color = Color{1, 0.9, 0.4, 1},
                              .end_color = Color{1, 0.3, 0.1, 1}};
}

// The size is a tenth of the height, kept between 12 and 120: height 1080 gives 108, height 100
// gives 12 and height 2000 gives 120. The fps is a fixed 30, as a builder is given the layer's
// size and no frame rate.
Effect make_timecode(double w, double h) {
    return effects::Timecode{.size = std::clamp(h / 10, 12.0, 120.0),
                             .position = Vec2{w / 2, 0.85 * h},
                             .color = Color{1, 1, 1, 1},
                             .fps = 30};
}

// The flare starts up and to the left of the centre, at (576, 324) for a 1920 by 1080 layer.
Effect make_lens_flare(double w, double h) {
    return effects::LensFlare{.center = Vec2{0.3 * w, 0.3 * h}, .brightness = 1.0, .color = Color{1, 0.9, 0.75, 1}};
}

Effect make_simple_choker(double, double) { return effects::SimpleChoker{.amount = 1.0}; }

Effect make_bevel_alpha(double, double) {
    return effects::BevelAlpha{.thickness = 4.0, .angle = Angle{-45}, .intensity = 0.6};
}

Effect make_echo(double, double) { return effects::Echo{.count = 4.0, .time = -0.05, .decay = 0.6}; }

Effect make_posterize_time(double, double) { return effects::PosterizeTime{.rate = 12.0}; }

// Completion starts at 0 here, in make_radial_wipe and in make_block_dissolve, so a new transition
// stands at its beginning.
Effect make_linear_wipe(double, double) {
    return effects::LinearWipe{.completion = 0.0, .angle = Angle{0}, .feather = 20.0};
}

Effect make_radial_wipe(double w, double h) {
    return effects::RadialWipe{.completion = 0.0, .start = Angle{0}, .center = Vec2{w / 2, h / 2}};
}

Effect make_block_dissolve(double, double) { return effects::BlockDissolve{.completion = 0.0, .block = 16.0}; }

}  // namespace model
