/*
 * Builds a ready-made list of effect operations for tests that go through every kind. The
 * lookup-table effect needs a table to point at, so a small identity cube is made for it on each
 * call. The other entries are plain values written in place.
 */
#pragma once
// One operation of every kind, with parameters that change a small picture.

#include <memory>
#include <vector>

#include "color-core/lut.hpp"
#include "compositor/effect_op.hpp"

namespace compositor::testing {

// A 2 × 2 × 2 cube that maps every colour to itself, over the domain 0..1.
inline std::shared_ptr<const color_core::Lut> identity_lut() {
    // The cube is filled on its own and then moved in, so the table is complete before it is
    // shared as const.
    color_core::Lut lut;
    lut.domain_max = {1, 1, 1};
    color_core::Table3d cube{.size = 2};
    for (int b = 0; b < 2; ++b) {
        for (int g = 0; g < 2; ++g) {
            // Red runs fastest, then green, then blue: {1, 0, 1} is pushed at index 1 + 2 × 0 + 4
            // × 1 = 5. Swapping the loops would exchange channels and the cube would no longer be
            // an identity.
            for (int r = 0; r < 2; ++r) cube.data.push_back({float(r), float(g), float(b)});
        }
    }
    lut.cube = std::move(cube);
    return std::make_shared<const color_core::Lut>(std::move(lut));
}

// In kind order: element k holds the kind of index k.
inline std::vector<EffectOp> active_ops() {
    using namespace ops;
    // A new kind goes in at its own index, not at the end, or every later element stops matching
    // its kind. The values inside the braces are positional too: reordering an operation's fields
    // changes what these numbers mean, often without a compile error.
    return {
        Blur{1.5f},
        DirectionalBlur{30, 4},
        ColorCorrect{0.5f, 20, -10, 10, 30, 20, 40, 1.2f},
        Levels{0.1f, 0.9f, 1.3f, 0.05f, 0.95f},
        Curves{{{0, 0.1f}, {0.5f, 0.6f}, {1, 0.9f}}, CurvePoints{{0, 0}, {1, 0.8f}}, std::nullopt, std::nullopt},
        DropShadow{{0, 0, 0, 1}, 0.8f, 135, 2, 2},
        Glow{std::nullopt, 0.3f, 1.5f, 1.2f},
        Sharpen{1, 1.5f},
        ChromaKey{{0.2f, 0.8f, 0.2f}, 0.3f, 0.2f, 0.5f},
        Lut{identity_lut(), {}, 0.7f, true},
        Fill{{0.3f, 0.1f, 0.2f, 0.6f}, 0.5f},
        Mosaic{3},
        Posterize{4},
        FindEdges{5},
        Noise{0.5f, 7, true},
        BlackWhite{0.7f},
        Sepia{0.7f},
        Invert{0.7f},
        Colorize{200, 0.7f},
        LumaKey{0.3f, 0.2f, false},
        Twirl{{4, 3}, 90, 5},
        Bulge{{4, 3}, 0.6f, 5},
        Mirror{{4, 3}, 30},
        Vignette{0.8f, 0.5f},
        Letterbox{0.2f},
        BlurArea{{4, 3}, {6, 4}, 2},
        Tone{0.3f, 0.2f, 0.1f, -0.1f, 0.4f, 0.2f},
        RadialBlur{0.5f, {4, 3}, true},
        BoxBlur{1.5f},
        ToneMap{{{0.1f, 0, 0.2f}, {0.9f, 0.8f, 0.1f}}, 0.8f},
        PhotoFilter{{1, 0.6f, 0.2f}, 0.6f},
        DizoreTile{3, 2, true},
        Outline{{1, 0, 0, 1}, 1.5f},
        WaveWarp{1.5f, 5, 45, 0.3f},
        Turbulence{2, 3, 0.5f, 11},
        Offset{{2, 1}},
        CornerPin{{Point{0.5f, 0.2f}, Point{7, 0}, Point{0, 6}, Point{8, 5.5f}}},
        Puppet{{PuppetPin{{1, 1}, {2, 1}}, PuppetPin{{6, 4}, {6, 5}}}},
        Reposition{{4, 3}, {4.5f, 3}, 0.8f, 20, 0.9f},
        Paint{NoiseLook{2, 1.2f, 0.1f, 3, 0.4f, 5}},
        Particles{{1, 0.5f, 0.2f, 1}, {0, 0, 1, 1}, {4, 3}, 1.0, 20, 2, 3, 60, 90, 1, 1.5f, 3},
        Timecode{{1, 1, 1, 1}, {4, 3}, 3725.5, 4, 25},
        LensFlare{{2, 2}, 1.5f, {1, 0.8f, 0.6f}},
        Choker{1},
        Bevel{2, 45, 0.8f},
        Median{1},
        Denoise{0.6f},
        Timing{},
        Wipe{LinearWipe{30, 2}, 0.5f},
    };
}

}  // namespace compositor::testing
