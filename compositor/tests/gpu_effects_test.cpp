// Every effect operation on the GPU path against its CPU kernel on the same pictures.

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "compositor/gpu/effect_passes.hpp"
#include "compositor/layer_effects.hpp"
#include "gpu/gpu_content.hpp"
#include "gpu/particle_table.hpp"
#include "gpu_fixture.hpp"
#include "sample_ops.hpp"

namespace compositor::testing {
namespace {

// A varied picture whose outermost ring of pixels is transparent.
FloatImage framed(std::size_t w, std::size_t h) {
    FloatImage p = as_half(varied(w, h));
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            // Keeps the inner pixels. A picture with a side of 2 or less has no inside by this
            // test and is cleared whole, which is why the 1 x 1 fixture below is made without
            // framed.
            if (w > 2 && h > 2 && x != 0 && y != 0 && x + 1 != w && y + 1 != h) continue;
            for (std::size_t k = 0; k < 4; ++k) p.samples[(y * w + x) * 4 + k] = 0;
        }
    }
    return p;
}

// One input for both paths: a label for failure messages, the picture, and the context with the
// layer's box, the picture's origin and the scale.
struct Fixture {
    const char* what;
    FloatImage picture;
    EffectContext context;
};

// The first context sets the origin on the box corner at scale 1. The second maps 16 pixels onto 8
// layer units from a negative, fractional origin, so a kernel that forgets the scale or the origin
// gives a different picture. The third leaves a single pixel with no neighbours.
std::vector<Fixture> fixtures() {
    return {
        {"16 x 16", framed(16, 16), {{1, 2, 16, 16}, {1, 2}, 1}},
        {"16 x 16 at scale 2", framed(16, 16), {{-3, 0.5, 8, 8}, {-3, 0.5}, 2}},
        {"1 x 1", as_half(varied(1, 1)), {{0, 0, 1, 1}, {0, 0}, 1}},
    };
}

// The picture through one operation on the GPU, padded as a layer's effects are.
FloatImage on_gpu(GpuCompositor& gpu, const FloatImage& picture, const EffectOp& op, EffectContext where) {
    // The operation is passed as a list of one, borrowed from the caller for the length of the
    // call.
    const GpuPicture out = run_effects_gpu(gpu, gpu.upload_picture(picture), std::span(&op, 1), where, true);
    return gpu.download_frame(out);
}

// Works on its own handle, so the fixture's picture can be used again for the next operation. The
// result may be larger than the input, since apply_layer_effects pads for operations that spread.
FloatImage on_cpu(const FloatImage& picture, const EffectOp& op, EffectContext where) {
    SharedImage image(picture);
    apply_layer_effects(image, std::span(&op, 1), where);
    return *image;
}

TEST_F(GpuTest, EveryOperationAgreesWithItsCpuKernel) {
    for (const Fixture& f : fixtures()) {
        for (const EffectOp& op : active_ops()) {
            // The label says which way the operation went: one without passes of its own still
            // runs through the GPU entry point, but with its CPU kernel.
            const std::string what = std::string(kEffectOpNames[op.index()]) + " on " + f.what +
                                     (has_gpu_kernel(op) ? " (GPU passes)" : " (CPU kernel)");
            expect_gpu_near(on_gpu(*gpu_, f.picture, op, f.context), on_cpu(f.picture, op, f.context), what.c_str());
        }
    }
}

// More pins than a puppet takes: the first 15, turning about the middle, count.
std::vector<ops::PuppetPin> many_pins() {
    // Seventeen pins stand 0.4 radians apart on a circle of radius 6 about (8, 8), and each moves
    // 0.3 radians further along it. Pin 0 goes from (14, 8) to about (13.73, 9.77). If the two
    // paths cut the list at different lengths, the warped pictures would differ.
    std::vector<ops::PuppetPin> pins;
    for (int i = 0; i < 17; ++i) {
        const float a = float(i) * 0.4f;
        pins.push_back(
            {{8 + 6 * std::cos(a), 8 + 6 * std::sin(a)}, {8 + 6 * std::cos(a + 0.3f), 8 + 6 * std::sin(a + 0.3f)}});
    }
    return pins;
}

// Further settings of operations whose passes have modes, bounds and branches of their
// own: negative and whole-box shifts, a flat map, spin, every paint look, the reveal forms,
// wide blurs behind the outline and bevel.
std::vector<EffectOp> more_ops() {
    using namespace ops;
    // Every entry needs GPU passes, since the test that walks this list asserts it. Several
    // entries are degenerate on purpose: a corner pin with all corners at (3, 3) has no area, a
    // radial ramp starts on its end, a tone map has no colours, and sizes of 1e30 must be bounded
    // alike on both paths before they become loop counts or cell indices.
    return {
        ColorCorrect{-1, -50, 40, -30, -60, -80, 0, 0.5f},
        ColorCorrect{4, 100, 100, 100, 100, 100, -120, 0.05f},
        ChromaKey{{0.1f, 0.3f, 0.9f}, 0.4f, 0, 1},
        ChromaKey{{0.9f, 0.2f, 0.1f}, 0, 0.5f, 0},
        LumaKey{0.6f, 0, true},
        Tone{0, 0, 0, 0, -0.5f, 0},
        Tone{-0.4f, 0.5f, 0.8f, 0.3f, 0, 1},
        ToneMap{{}, 1},
        ToneMap{{{0.8f, 0.1f, 0.3f}}, 0.5f},
        ToneMap{{{0, 0, 0.3f}, {0.5f, 0.5f, 0.2f}, {1, 0.9f, 0.8f}, {0, 1, 0}}, 1},
        Mosaic{40},
        Mosaic{1e30f},
        BlurArea{{-2, 8}, {12, 30}, 3},
        BlurArea{{4, 3}, {10, 10}, 1e30f},
        FindEdges{20},
        Choker{-2},
        Choker{3},
        Median{2},
        Denoise{2},
        Offset{{-3, 7.5f}},
        DizoreTile{1, 1, false},
        DizoreTile{5, 2.5f, false},
        CornerPin{{Point{3, 3}, Point{3, 3}, Point{3, 3}, Point{3, 3}}},
        CornerPin{{Point{8, 0}, Point{0, 0}, Point{8, 6}, Point{0, 6}}},
        Reposition{{1, 1}, {5, 2}, 1.7f, 200, 0.5f},
        RadialBlur{0.8f, {2, 5}, false},
        RadialBlur{3, {-4, 1}, true},
        Paint{RampLook{false, {1, 1}, {7, 5}, {1, 0, 0}, {0, 0, 1}}},
        Paint{RampLook{true, {3, 2}, {3, 2}, {0.2f, 0.9f, 0.1f}, {1, 1, 0}}},
        Paint{FourCornersLook{{Rgb{1, 0, 0}, Rgb{0, 1, 0}, Rgb{0, 0, 1}, Rgb{1, 1, 1}}}},
        Paint{CheckersLook{1.5f, {0.9f, 0.8f, 0.1f}, {0.1f, 0.2f, 0.7f}}},
        Paint{NoiseLook{0.5f, 2, -0.2f, 40, 2.5f, 99}},
        LensFlare{{6, 1}, 7, {0.3f, 0.9f, 1}},
        Timecode{{0.2f, 0.8f, 0.4f, 0.9f}, {2, 4}, 3599.5, 9, 30},
        Outline{{0, 0, 1, 1}, 0.3f},
        Bevel{20, 200, 3},
        Wipe{RadialWipe{300, {3, 3}}, 0.4f},
        Wipe{BlockWipe{1.5f, 8}, 0.6f},
        Wipe{LinearWipe{-70, 0}, 1},
        Puppet{{PuppetPin{{2, 2}, {4, 3}}, PuppetPin{{9, 7}, {8, 10}}, PuppetPin{{12, 3}, {12, 3}}}},
        Puppet{many_pins()},
    };
}

TEST_F(GpuTest, FurtherSettingsAgreeWithTheCpuKernels) {
    std::vector<Fixture> all = fixtures();
    // The picture starts at (0, 0) while the box runs from x 3 to 13 and from y -2 to 10. Pixels
    // outside the box and box rows outside the picture both occur, so a kernel that takes the
    // picture's size for the box's is found out.
    all.push_back({"16 x 16 with the layer's box inside", framed(16, 16), {{3, -2, 10, 12}, {0, 0}, 1}});
    for (const Fixture& f : all) {
        for (const EffectOp& op : more_ops()) {
            // An operation without passes would fall back to its CPU kernel, and the comparison
            // below would then hold without testing a shader.
            ASSERT_TRUE(has_gpu_kernel(op)) << kEffectOpNames[op.index()];
            const std::string what = std::string(kEffectOpNames[op.index()]) + " on " + f.what;
            expect_gpu_near(on_gpu(*gpu_, f.picture, op, f.context), on_cpu(f.picture, op, f.context), what.c_str());
        }
    }
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Parameters that are not finite: both paths clean them alike, and no sample becomes NaN
// or infinite.
TEST_F(GpuTest, NonFiniteParametersAgreeAndKeepSamplesFinite) {
    using namespace ops;
    // NaN and both infinities are put in turn into angles, centres, colours, tolerances and
    // progress. The paths must agree on the replacement value too, because the results are
    // compared sample by sample.
    const std::vector<EffectOp> cases = {
        Wipe{LinearWipe{kNan, 0}, 0.5f},
        Wipe{LinearWipe{30, kInf}, 0.5f},
        Wipe{LinearWipe{30, 2}, kNan},
        Wipe{RadialWipe{0, {kNan, 3}}, 0.5f},
        Wipe{RadialWipe{kInf, {3, 3}}, 0.5f},
        Wipe{RadialWipe{0, {kInf, 3}}, 0.5f},
        Wipe{BlockWipe{kNan, 3}, 0.5f},
        LensFlare{{6, 1}, 2, {kNan, 0.5f, 1}},
        LensFlare{{6, 1}, 2, {kInf, -kInf, 0.2f}},
        LensFlare{{kNan, 1}, 2, {1, 1, 1}},
        ChromaKey{{0.1f, 0.8f, 0.2f}, 0.3f, 0.2f, kInf},
        ChromaKey{{0.1f, 0.8f, 0.2f}, kNan, kInf, kNan},
        Outline{{kNan, 0.5f, 0, 1}, 2},
        Bevel{kNan, 45, 2},
        RadialBlur{kNan, {2, 5}, true},
        RadialBlur{0.5f, {kInf, 5}, false},
    };
    for (const Fixture& f : fixtures()) {
        for (const EffectOp& op : cases) {
            const std::string what = std::string(kEffectOpNames[op.index()]) + " on " + f.what;
            expect_gpu_near(on_gpu(*gpu_, f.picture, op, f.context), on_cpu(f.picture, op, f.context), what.c_str());
        }
        // Ink at the brightest bound magnifies the rounding of the blur beyond the tolerance.
        const EffectOp blinding = Outline{{kInf, -kInf, 0, kInf}, 2};
        // The two results are not compared with each other here; each is checked alone for samples
        // that are NaN or infinite.
        for (const FloatImage& out :
             {on_gpu(*gpu_, f.picture, blinding, f.context), on_cpu(f.picture, blinding, f.context)}) {
            EXPECT_TRUE(std::all_of(out.samples.begin(), out.samples.end(), [](float v) { return std::isfinite(v); }))
                << f.what;
        }
    }
}

// A wipe whose front cannot be placed keeps the layer until it is complete.
TEST_F(GpuTest, AWipeWithNonFiniteNumbersKeepsTheLayer) {
    const FloatImage picture = framed(16, 16);
    const EffectContext where{{0, 0, 16, 16}, {0, 0}, 1};
    for (const ops::WipeForm& form : {ops::WipeForm{ops::LinearWipe{kNan, 0}}, ops::WipeForm{ops::LinearWipe{30, kInf}},
                                      ops::WipeForm{ops::RadialWipe{0, {kNan, 3}}}}) {
        const EffectOp op = ops::Wipe{form, 0.5f};
        // The CPU result must equal the input exactly, which also means that the wipe adds no
        // padding. The GPU result is held to the usual tolerance.
        EXPECT_EQ(on_cpu(picture, op, where).samples, picture.samples);
        expect_gpu_near(on_gpu(*gpu_, picture, op, where), picture, "wipe");
        const EffectOp done = ops::Wipe{form, 1};
        // At progress 1 the layer is gone whatever the front's numbers are, so completion has to
        // be decided before the front is placed.
        EXPECT_EQ(on_cpu(picture, done, where).samples, std::vector<float>(picture.samples.size(), 0.0f));
    }
}

// Blocks, windows and repeats that spread further than a 16-pixel picture reaches.
TEST_F(GpuTest, WideSpreadsAgreeWithTheCpu) {
    using namespace ops;
    // At scale 1, cells of 17, 23 and 40 are larger than the 16-pixel fixtures but still put a
    // block edge inside a width of 64, so averages over long runs and the step between two blocks
    // are both seen.
    const std::vector<EffectOp> cases = {
        Mosaic{40},
        Mosaic{23},
        Mosaic{17},
        BlurArea{{30, 10}, {60, 20}, 37},
        Choker{-20},
        Choker{20},
        DizoreTile{3, 2, true},
        Offset{{-13, 7}},
    };
    // The height of 20 keeps the vertical reach short while the width gives room. At scale 2 the
    // same picture covers a box of 30 x 8 layer units.
    const std::vector<Fixture> wide = {
        {"64 x 20", framed(64, 20), {{1, 2, 60, 16}, {1, 2}, 1}},
        {"64 x 20 at scale 2", framed(64, 20), {{-3, 0.5, 30, 8}, {-3, 0.5}, 2}},
    };
    for (const Fixture& f : wide) {
        for (const EffectOp& op : cases) {
            const std::string what = std::string(kEffectOpNames[op.index()]) + " on " + f.what;
            expect_gpu_near(on_gpu(*gpu_, f.picture, op, f.context), on_cpu(f.picture, op, f.context), what.c_str());
        }
    }
}

// Cells beyond the shader's exact integers, with a block edge inside the picture.
TEST_F(GpuTest, HugeMosaicCellsKeepTheirBlockEdges) {
    const FloatImage picture = framed(16, 16);
    // The first cell starts at the box corner, so its far edge is at -33554427 + 33554432 = 5,
    // inside the picture. Single precision steps by 2 at this size and would round the corner to
    // -33554428, moving the edge to 4.
    const EffectContext where{{-33554427, 0, 16, 16}, {0, 0}, 1};
    for (const EffectOp& op : {EffectOp{ops::Mosaic{33554432}}, EffectOp{ops::Mosaic{1e30f}}}) {
        const FloatImage want = on_cpu(picture, op, where);
        // Guards the comparison below: if the mosaic left the picture alone, both paths could
        // agree without any block being averaged.
        ASSERT_NE(want.samples, picture.samples);
        expect_gpu_near(on_gpu(*gpu_, picture, op, where), want, "mosaic");
    }
}

// A layer box whose corner and sides lie beyond the whole numbers a float holds exactly.
TEST_F(GpuTest, TilesOfAHugeBoxAgreeWithTheCpu) {
    const FloatImage picture = framed(16, 16);
    // Floats step by 2 above 2^24 and by 128 near 2.1e9, so neither the corner nor the odd sides
    // survive in single precision. The box still holds the picture: it ends at x = 30000006 and y
    // = 2100000010. Positions must be reduced to small numbers before they reach the shader, or
    // the repeats land on other pixels.
    const EffectContext where{{-30000001, -2100000001, 60000007, 4200000011}, {0, 0}, 1};
    for (const EffectOp& op : {EffectOp{ops::Offset{{5, 3}}}, EffectOp{ops::Offset{{-29999990.0f, -69999990.0f}}},
                               EffectOp{ops::DizoreTile{1, 1, true}}}) {
        expect_gpu_near(on_gpu(*gpu_, picture, op, where), on_cpu(picture, op, where),
                        std::string(kEffectOpNames[op.index()]).c_str());
    }
}

TEST_F(GpuTest, TheLargestPaddingAgreesWithTheCpu) {
    // From a single pixel, everything further out in the result comes from padding and spread.
    const FloatImage picture = as_half(varied(1, 1));
    const EffectContext where{{0, 0, 1, 1}, {0, 0}, 1};
    for (const EffectOp& op :
         {EffectOp{ops::Blur{40}}, EffectOp{ops::DirectionalBlur{30, 300}}, EffectOp{ops::Turbulence{60, 5, 0.2f, 3}},
          EffectOp{ops::Choker{-1000}}, EffectOp{ops::Outline{{1, 0.5f, 0, 1}, 60}}}) {
        const FloatImage want = on_cpu(picture, op, where);
        // Shows that each of these operations really grew the picture; both paths must also pad by
        // the same amount to match.
        ASSERT_GT(want.width, 100u);
        expect_gpu_near(on_gpu(*gpu_, picture, op, where), want, std::string(kEffectOpNames[op.index()]).c_str());
    }
}

TEST_F(GpuTest, ParticlesAcrossManyTilesAgreeWithTheCpu) {
    const FloatImage picture = framed(70, 45);
    // The particle table works in 16-pixel tiles, so 70 x 45 takes 5 x 3 of them, with the last
    // column and row cut short.
    const EffectContext where{{0, 0, 70, 45}, {0, 0}, 1};
    // Discs of varied size over tile borders, the newest 2000 of them.
    const EffectOp op =
        ops::Particles{{1, 0.5f, 0.2f, 0.8f}, {0, 0, 1, 0.3f}, {35, 20}, 3.0, 1000, 3, 30, 180, 0, 5, 4, 9};
    expect_gpu_near(on_gpu(*gpu_, picture, op, where), on_cpu(picture, op, where), "particles");
}

// 2000 discs over every tile of a 1472 x 1472 picture: 2^24 and more disc runs.
TEST(ParticleTable, RunsBeyondFloatPrecisionStayExactAndAnOversizeTableIsRefused) {
    // A radius of 1e6 about the middle of the picture reaches every tile, so each tile lists all
    // 2000 discs.
    const ParticleDisc disc{736, 736, 1e6f, 0, {1, 0, 0, 1}};
    const std::vector<ParticleDisc> discs(2000, disc);
    // 92 is 1472 / 16. The runs come to 8464 * 2000 = 16928000, just above 2^24 = 16777216, the
    // last point up to which a float holds every whole number.
    const std::uint64_t tiles = 92 * 92, runs = tiles * discs.size();
    // The table is one start per tile and a closing end, then the disc indices of all tiles, then
    // eight words for each disc, each word 4 bytes.
    const std::uint64_t bytes = (tiles + 1 + runs + discs.size() * 8) * sizeof(float);
    // The limit is exactly the size needed, so a table that just fits must be accepted.
    const std::vector<float> table = particle_table(discs, 1472, 1472, bytes);
    ASSERT_EQ(table.size() * sizeof(float), bytes);
    // Starts and indices are integers stored by their bits in a float array. Reading them as float
    // values would give nonsense, and storing them as values would round those above 2^24.
    const auto word = [&](std::uint64_t i) { return std::bit_cast<std::uint32_t>(table[i]); };
    // Starts count words from the beginning of the table, not of the runs. The last tile starts at
    // 8465 + 8463 * 2000 = 16934465, an odd number that a float value could not hold.
    EXPECT_EQ(word(tiles - 1), tiles + 1 + (tiles - 1) * discs.size());
    EXPECT_EQ(word(tiles), tiles + 1 + runs) << "the discs follow the runs";
    EXPECT_EQ(word(tiles + runs), discs.size() - 1) << "the last run ends with the newest disc";
    // One word less and the whole table is refused; an empty result stands for that, not a
    // shortened list.
    EXPECT_TRUE(particle_table(discs, 1472, 1472, bytes - 4).empty());
}

TEST_F(GpuTest, InvisibleOperationsRecordNoPass) {
    const GpuPicture picture = gpu_->upload_picture(framed(8, 8));
    const EffectContext where{{0, 0, 8, 8}, {0, 0}, 1};
    // Each entry has no visible result for its own reason: a radius or cell too small, an area
    // outside the picture, an alpha of 0, no pins, or a progress of 0.
    for (const EffectOp& op :
         {EffectOp{ops::Blur{0.29f}}, EffectOp{ops::DirectionalBlur{10, 0.4f}}, EffectOp{ops::BoxBlur{0.4f}},
          EffectOp{ops::Turbulence{0, 3, 0, 1}}, EffectOp{ops::Timing{}}, EffectOp{ops::Tone{}},
          EffectOp{ops::ToneMap{{}, 0}}, EffectOp{ops::Mosaic{1.4f}}, EffectOp{ops::BlurArea{{100, 100}, {4, 4}, 2}},
          EffectOp{ops::Choker{0.4f}}, EffectOp{ops::Median{0}}, EffectOp{ops::Denoise{0}}, EffectOp{ops::Puppet{}},
          EffectOp{ops::RadialBlur{-1, {4, 4}, true}}, EffectOp{ops::LensFlare{{4, 4}, 0, {1, 1, 1}}},
          EffectOp{ops::Outline{{1, 0, 0, 1}, 0.2f}}, EffectOp{ops::Outline{{1, 0, 0, 0}, 3}},
          EffectOp{ops::Bevel{2, 45, 0}}, EffectOp{ops::Wipe{ops::LinearWipe{}, 0}}}) {
        const std::size_t passes = gpu_->pass_count();
        const GpuPicture out = apply_effect_gpu(*gpu_, picture, op, where);
        // The same texture must come back, not an equal copy, and the pass count shows that no
        // work was recorded on the way.
        EXPECT_EQ(out.texture, picture.texture) << kEffectOpNames[op.index()];
        EXPECT_EQ(gpu_->pass_count(), passes) << kEffectOpNames[op.index()];
    }
}

// A bent 3 × 3 × 3 cube behind a shaper of four points, its digest numbered n.
ops::Lut bent_lut(std::uint8_t n, bool perceptual, std::size_t cube_side = 3) {
    color_core::Lut lut;
    lut.domain_max = {1, 1, 1};
    lut.cube_range = {0, 1};
    lut.shaper = color_core::Table1d{4, {{0, 0, 0}, {0.4f, 0.3f, 0.35f}, {0.7f, 0.6f, 0.65f}, {1, 1, 1}}};
    color_core::Table3d cube{.size = cube_side};
    // A cube of one entry a side has no step; the test avoids a division by zero for the table
    // that is meant to be refused.
    const float step = cube_side > 1 ? 1.0f / float(cube_side - 1) : 0;
    // Red runs fastest and blue slowest. The output swaps the channels (red from green, green from
    // blue, blue from red), so a shader that reads the axes in another order gives clearly
    // different colours.
    for (std::size_t b = 0; b < cube_side; ++b)
        for (std::size_t g = 0; g < cube_side; ++g)
            for (std::size_t r = 0; r < cube_side; ++r)
                cube.data.push_back({float(g) * step * 0.9f, float(b) * step, float(r) * step * 0.5f + 0.2f});
    lut.cube = std::move(cube);
    ops::Lut op{std::make_shared<const color_core::Lut>(std::move(lut)), {}, 0.8f, perceptual};
    // The digest is set by hand and not computed from the contents, so tables that differ need
    // different numbers. The perceptual flag is no part of the table, and both settings can share
    // one number.
    op.id[0] = n;
    return op;
}

TEST_F(GpuTest, LookUpTablesAgreeWithTheCpu) {
    const FloatImage picture = framed(16, 16);
    const EffectContext where{{0, 0, 16, 16}, {0, 0}, 1};
    // Both runs use digest 1 with the same contents; what changes is how the table is applied.
    for (const bool perceptual : {false, true}) {
        const EffectOp op = bent_lut(1, perceptual);
        expect_gpu_near(on_gpu(*gpu_, picture, op, where), on_cpu(picture, op, where),
                        perceptual ? "perceptual" : "linear");
    }
}

TEST_F(GpuTest, ATableOfOneEntryASideIsRefused) {
    const GpuPicture picture = gpu_->upload_picture(framed(4, 4));
    // Taken before the call, so the check does not depend on how many tables are already kept.
    // Digest 40 is used by no other test here, which rules out a kept table answering for it.
    const std::size_t kept = gpu_->kept_table_count();
    const GpuPicture out = apply_effect_gpu(*gpu_, picture, bent_lut(40, false, 1), {});
    EXPECT_EQ(out.texture, picture.texture);
    EXPECT_EQ(gpu_->kept_table_count(), kept);
}

TEST_F(GpuTest, TheSeventeenthTableEmptiesTheTableCache) {
    const GpuPicture picture = gpu_->upload_picture(framed(4, 4));
    // Digests 1 to kTablesKept fill the cache to its limit without going over.
    for (std::uint8_t n = 1; n <= kTablesKept; ++n) apply_effect_gpu(*gpu_, picture, bent_lut(n, false), {});
    EXPECT_EQ(gpu_->kept_table_count(), kTablesKept);
    apply_effect_gpu(*gpu_, picture, bent_lut(1, false), {});
    EXPECT_EQ(gpu_->kept_table_count(), kTablesKept) << "a kept table is used again";
    // Digest 17 is new, so it finds the cache full.
    apply_effect_gpu(*gpu_, picture, bent_lut(17, false), {});
    // The cache is emptied as a whole and then holds the new table; it does not drop a single old
    // entry to make room.
    EXPECT_EQ(gpu_->kept_table_count(), 1u);
}

}  // namespace
}  // namespace compositor::testing
