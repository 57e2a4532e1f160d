// The layer passes on the GPU against the CPU steps on the same small pictures.

#include <array>
#include <cmath>
#include <string>

#include "compositor/cpu_steps.hpp"
#include "compositor/masks.hpp"
#include "compositor/warp_affine.hpp"
#include "gpu_fixture.hpp"
#include "halve_image.hpp"

namespace compositor::testing {
namespace {

// Both sides are odd and they differ, so swapped axes or a size rounded to even shows up in the
// result.
constexpr std::size_t kW = 13, kH = 9;

// Premultiplied colours, some above 1, some pixels transparent, some opaque.
FloatImage backdrop() {
    return as_half(painted(kW, kH, [](std::size_t x, std::size_t y) {
        // A fixed pattern of 23 values instead of random numbers, so failures repeat. For h = 14
        // alpha is 14/23 and red is 2.5 times that, about 1.52, which is above both 1 and its own
        // alpha.
        const std::size_t h = (x * 31 + y * 17) % 23;
        // Transparency is tested first: h = 12 divides by 6 and by 4 and comes out transparent,
        // not opaque.
        const float a = h % 6 == 0 ? 0.0f : (h % 4 == 0 ? 1.0f : float(h) / 23.0f);
        const float hdr = h % 7 == 0 ? 2.5f : 1.0f;
        return Px{a * float(h % 5) / 4 * hdr, a * float(h % 3) / 2, a * float(h % 9) / 8, a};
    }));
}

// The upper picture in these tests, of the same size as the backdrop.
FloatImage layer() { return as_half(varied(kW, kH)); }

// Pixel bounds of "fs_transform" that hold the whole target.
constexpr Vec4 kEverywhere{0, 0, 1e9f, 1e9f};

// The uniform rows of "fs_transform" for a forward map from source to target pixels.
std::array<Vec4, 3> transform_rows(const Affine& m, float opacity, bool nearest, const PixelBounds& b) {
    // The shader walks over target pixels and asks where each came from, so the map is inverted
    // here, in double precision before narrowing to float. The forward map must have a determinant
    // other than 0.
    const double det = m.a * m.d - m.b * m.c;
    const double n00 = m.d / det, n10 = -m.b / det, n01 = -m.c / det, n11 = m.a / det;
    // The inverse move is the forward one turned back through the inverse matrix: a plain move by
    // (3, -2) gives the offset (-3, 2).
    const double ox = -(n00 * m.e + n01 * m.f), oy = -(n10 * m.e + n11 * m.f);
    return {Vec4{float(n00), float(n10), float(n01), float(n11)},
            Vec4{float(ox), float(oy), opacity, nearest ? 1.0f : 0.0f},
            Vec4{float(b.x0), float(b.y0), float(b.x1), float(b.y1)}};
}

TEST_F(GpuTest, CompositeAgreesWithTheCpuInEveryBlendMode) {
    const FloatImage below = backdrop(), above = layer();
    const GpuPicture gb = gpu_->upload_picture(below), gl = gpu_->upload_picture(above);
    // The mode reaches the shader as a plain number, so the order of BlendMode and the shader's
    // own numbering have to stay in step; adding or moving a mode on one side fails here.
    for (int mode = 0; mode < 28; ++mode) {
        // blend_onto writes into its first argument, so each mode starts from a fresh handle on
        // the backdrop.
        SharedImage want(below);
        blend_onto(want, above, BlendMode(mode));
        const FloatImage got = pass("fs_composite", kW, kH, {gb, gl}, {Vec4{float(mode), 0, 0, 0}});
        expect_gpu_near(got, *want, ("blend mode " + std::to_string(mode)).c_str());
    }
}

TEST_F(GpuTest, CompositeOfATransparentLayerKeepsTheBackdrop) {
    const FloatImage below = backdrop();
    const GpuPicture gb = gpu_->upload_picture(below);
    const GpuPicture clear = gpu_->new_filled_target(kW, kH, {0, 0, 0, 0});
    // Where the layer has no coverage the blend formula must not show, not even in modes that
    // would darken or divide.
    for (int mode : {1, 2, 4, 9, 24}) {
        expect_gpu_near(pass("fs_composite", kW, kH, {gb, clear}, {Vec4{float(mode), 0, 0, 0}}), below, "clear layer");
    }
}

TEST_F(GpuTest, TransformAgreesWithTheAffineWarp) {
    const FloatImage source = layer();
    const GpuPicture gs = gpu_->upload_picture(source);
    struct Case {
        const char* what;
        Affine forward;
        bool nearest;
    };
    // A turn by 0.5 radians combined with a growth of 1.3.
    const double c = std::cos(0.5) * 1.3, s = std::sin(0.5) * 1.3;
    const Case cases[] = {
        {"whole-pixel move", Affine{1, 0, 0, 1, 3, -2}, true},
        {"rotated and grown", Affine{c, s, -s, c, 6.25, -1.5}, false},
        {"shrunk", Affine{0.6, 0, 0, 0.7, 1.5, 0.25}, false},
    };
    for (const Case& k : cases) {
        // The target of 17 x 11 differs from the source of 13 x 9, so bounds taken from the wrong
        // picture are noticed. warp_affine gets no sampling flag; for a whole-pixel move nearest
        // and linear sampling read the same pixel anyway.
        const SharedImage want = warp_affine(source, 17, 11, k.forward, 0.75f);
        const auto rows = transform_rows(k.forward, 0.75f, k.nearest, warp_bounds(k.forward, kW, kH, 17, 11));
        const FloatImage got = pass("fs_transform", 17, 11, {gs}, {rows[0], rows[1], rows[2]});
        expect_gpu_near(got, *want, k.what);
    }
}

TEST_F(GpuTest, SamplingOutsideThePictureIsTransparent) {
    const GpuPicture white = gpu_->upload_picture(solid(3, 1, {1, 1, 1, 1}));
    // Half a pixel to the left: the first sample lies on the border, between the first
    // pixel and the transparent outside.
    const FloatImage border =
        pass("fs_transform", 3, 1, {white}, {Vec4{1, 0, 0, 1}, Vec4{-0.5f, 0, 1, 0}, kEverywhere});
    expect_px(border, 0, 0, {0.5f, 0.5f, 0.5f, 0.5f}, 1e-3f);
    // Target pixel 1 reads source x = 1.5 - 0.5 = 1, midway between two white pixels, and so stays
    // full.
    expect_px(border, 1, 0, {1, 1, 1, 1}, 1e-3f);
    // Coordinates far beyond any picture read nothing.
    for (float far : {1e30f, -1e30f, 3e9f}) {
        // These offsets exceed the range of a 32-bit integer, so a coordinate turned into a pixel
        // index without a bound could wrap back into the picture. The wide bounds in kEverywhere
        // make sure that the sampling itself is tested.
        const FloatImage out = pass("fs_transform", 3, 1, {white}, {Vec4{1, 0, 0, 1}, Vec4{far, 0, 1, 0}, kEverywhere});
        expect_px(out, 1, 0, {0, 0, 0, 0});
    }
}

TEST_F(GpuTest, HalfAveragesTheSourcePixelsItHas) {
    const FloatImage source = as_half(varied(5, 3));
    // 5 x 3 becomes 3 x 2, sizes rounded up. The last column and row have one source column or row
    // each, and their mean must be taken over what exists, without mixing in transparency.
    const FloatImage got = pass("fs_half", 3, 2, {gpu_->upload_picture(source)});
    expect_gpu_near(got, halve_image(source), "5 x 3 halved");
}

TEST_F(GpuTest, OffsetPadsLikeTheCpu) {
    const FloatImage source = layer();
    const GpuPicture gs = gpu_->upload_picture(source);
    // A pad of 0 must give the picture back; a pad of 3 adds to both sides, 13 x 9 becoming 19 x
    // 15.
    for (std::uint64_t pad : {0, 3}) {
        const SharedImage want = pad_image(source, pad);
        const FloatImage got = pass("fs_offset", kW + 2 * pad, kH + 2 * pad, {gs}, {Vec4{float(pad), 0, 0, 0}});
        expect_gpu_near(got, *want, ("pad " + std::to_string(pad)).c_str());
    }
}

// One-channel coverages of one size.
FloatImage coverage(std::size_t seed) {
    FloatImage c = pictures::new_float_image(kW, kH, 1, 0.0f);
    // Values are sixteenths from 0 to 1, which half floats hold exactly, so the inputs add no
    // rounding of their own.
    for (std::size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = float((i * 37 + seed * 11) % 17) / 16.0f;
    return as_half(c);
}

TEST_F(GpuTest, MaskStepsCombineLikeTheCpu) {
    struct Case {
        MaskMode first, second;
        bool inverted;
        float opacity;
    };
    const Case cases[] = {
        {MaskMode::Add, MaskMode::Subtract, false, 1.0f},
        {MaskMode::Add, MaskMode::Intersect, true, 0.5f},
        {MaskMode::Subtract, MaskMode::Difference, false, 0.8f},
        {MaskMode::Difference, MaskMode::None, true, 0.3f},
    };
    const FloatImage one = coverage(1), two = coverage(2);
    const GpuPicture g1 = gpu_->upload_picture(one), g2 = gpu_->upload_picture(two);
    for (const Case& k : cases) {
        // The first mask is plain at full opacity; inversion and opacity vary on the second alone.
        const SharedImage want = combine_masks(
            kW, kH, {{SharedImage(one), 1.0f, k.first, false}, {SharedImage(two), k.opacity, k.second, k.inverted}});
        // Add and Difference build up from no coverage, the other modes take away from full
        // coverage. Starting Subtract from 0 would leave nothing to subtract from.
        const float start = k.first == MaskMode::Add || k.first == MaskMode::Difference ? 0.0f : 1.0f;
        GpuPicture acc = gpu_->new_filled_target(kW, kH, {start, start, start, start});
        // The filled target is declared as one channel by hand so that it matches the masks.
        acc.channels = 1;
        // The row holds mode, inversion and opacity. Each pass reads the coverage so far and
        // returns a new picture, which becomes the input of the next, so the masks must run in
        // list order.
        acc = gpu_->run_pass("fs_mask", kW, kH, {acc, g1}, std::array<Vec4, 1>{Vec4{float(k.first), 0, 1, 0}});
        acc = gpu_->run_pass("fs_mask", kW, kH, {acc, g2},
                             std::array<Vec4, 1>{Vec4{float(k.second), k.inverted ? 1.0f : 0.0f, k.opacity, 0}});
        expect_gpu_near(gpu_->download_frame(acc), *want, "mask steps");
    }
}

TEST_F(GpuTest, InvertedHalfMaskOverNothing) {
    const FloatImage mask = coverage(3);
    GpuPicture empty = gpu_->new_filled_target(kW, kH, {0, 0, 0, 0});
    empty.channels = 1;
    // Mode 1 is Add, inverted, at opacity 0.5. Over an empty start the result is half of the
    // inverted mask: a coverage of 0.25 gives 0.375.
    const FloatImage got = pass("fs_mask", kW, kH, {empty, gpu_->upload_picture(mask)}, {Vec4{1, 1, 0.5f, 0}});
    FloatImage want = mask;
    for (float& v : want.samples) v = 0.5f * (1 - v);
    expect_gpu_near(got, want, "inverted add at half opacity");
}

TEST_F(GpuTest, ApplyMaskScalesByCoverage) {
    const FloatImage picture = layer(), mask = coverage(4);
    const FloatImage got = pass("fs_apply_mask", kW, kH, {gpu_->upload_picture(picture), gpu_->upload_picture(mask)});
    FloatImage want = picture;
    // One coverage value serves four samples, hence i / 4. Alpha is scaled along with the colours
    // because the samples are premultiplied.
    for (std::size_t i = 0; i < want.samples.size(); ++i) want.samples[i] *= mask.samples[i / 4];
    expect_gpu_near(got, want, "apply mask");
}

TEST_F(GpuTest, MatteAgreesWithTheCpuInEveryMode) {
    const FloatImage picture = layer(), matte = backdrop();
    const GpuPicture gp = gpu_->upload_picture(picture), gm = gpu_->upload_picture(matte);
    for (int mode = 0; mode < 4; ++mode) {
        // apply_matte changes its first argument, so every mode gets a fresh handle.
        SharedImage want(picture);
        apply_matte(want, matte, MatteMode(mode));
        expect_gpu_near(pass("fs_matte", kW, kH, {gp, gm}, {Vec4{float(mode), 0, 0, 0}}), *want,
                        ("matte mode " + std::to_string(mode)).c_str());
    }
}

TEST_F(GpuTest, AccumulateAveragesSamples) {
    const FloatImage a = layer(), b = backdrop();
    // The sum has to start from zero, as each pass adds its sample times the weight to what it is
    // given.
    GpuPicture sum = gpu_->new_filled_target(kW, kH, {0, 0, 0, 0});
    for (const FloatImage* sample : {&a, &b, &a})
        sum = gpu_->run_pass("fs_accumulate", kW, kH, {sum, gpu_->upload_picture(*sample)},
                             std::array<Vec4, 1>{Vec4{1.0f / 3.0f, 0, 0, 0}});
    FloatImage want = a;
    // The first picture goes in twice and the second once, so an order mix-up or a pass that
    // overwrites the sum changes the result.
    for (std::size_t i = 0; i < want.samples.size(); ++i) want.samples[i] = (2 * a.samples[i] + b.samples[i]) / 3;
    expect_gpu_near(gpu_->download_frame(sum), want, "mean of three samples");
}

TEST_F(GpuTest, MixAgreesWithTheAdjustmentComposite) {
    const FloatImage below = backdrop(), adjusted = layer(), own = as_half(varied(kW, kH));
    const GpuPicture gb = gpu_->upload_picture(below), ga = gpu_->upload_picture(adjusted);
    const GpuPicture go = gpu_->upload_picture(own);
    const SharedImage masked = composite_layer(below, adjusted, &own, 0.6f);
    // The second value of the row tells the shader that a third picture is bound; it is 0 below,
    // where no mask is given.
    expect_gpu_near(pass("fs_mix", kW, kH, {gb, ga, go}, {Vec4{0.6f, 1, 0, 0}}), *masked, "mix with mask");
    const SharedImage plain = composite_layer(below, adjusted, nullptr, 0.6f);
    expect_gpu_near(pass("fs_mix", kW, kH, {gb, ga}, {Vec4{0.6f, 0, 0, 0}}), *plain, "mix without mask");
}

TEST_F(GpuTest, TransitionsReachTheirEnds) {
    const FloatImage out = layer(), in = backdrop();
    const GpuPicture ga = gpu_->upload_picture(out), gb = gpu_->upload_picture(in);
    const float w = kW, h = kH;
    const float diagonal = std::sqrt(w * w + h * h);
    // A slide leaves the outgoing picture in place under the incoming one.
    FloatImage slid = in;
    // i / 4 * 4 + 3 is the alpha of the pixel that sample i belongs to: for i = 6 it is 7.
    for (std::size_t i = 0; i < slid.samples.size(); ++i)
        slid.samples[i] = in.samples[i] + out.samples[i] * (1 - in.samples[i / 4 * 4 + 3]);
    struct Case {
        const char* what;
        Vec4 head, kind;
        const FloatImage* want;
    };
    // The first row holds the kind of transition, the progress and the frame size; the second
    // depends on the kind. For a wipe it gives a direction and the position of the edge, so w + 1
    // lies beyond the last pixel centre and 0 before the first. The iris radius passes the corners
    // by 4, which leaves room for its feather.
    const Case ends[] = {
        {"cross-dissolve at 0", {0, 0, w, h}, {}, &out},
        {"cross-dissolve at 1", {0, 1, w, h}, {}, &in},
        {"wipe at 1 without feather", {2, 1, w, h}, {1, 0, w + 1, 0}, &in},
        {"wipe at 0 without feather", {2, 0, w, h}, {1, 0, 0, 0}, &out},
        {"push at 0", {3, 0, w, h}, {1, 0, w, 0}, &out},
        {"push at 1", {3, 1, w, h}, {1, 0, w, 0}, &in},
        {"slide at 1", {4, 1, w, h}, {0, 1, h, 0}, &slid},
        {"iris at 1 with feather", {5, 1, w, h}, {4, diagonal / 2 + 4, 0, 0}, &in},
        {"zoom at 0", {6, 0, w, h}, {}, &out},
        {"zoom at 1", {6, 1, w, h}, {}, &in},
    };
    for (const Case& k : ends)
        expect_gpu_near(pass("fs_transition", kW, kH, {ga, gb}, {k.head, k.kind}), *k.want, k.what);

    // Halfway through a dip the frame is the dip colour; halfway through a dissolve the mean.
    const Vec4 dip{0.2f, 0.1f, 0.05f, 1};
    const FloatImage dipped = pass("fs_transition", kW, kH, {ga, gb}, {Vec4{1, 0.5f, w, h}, dip});
    // At the middle neither picture may show through, whatever its coverage, so the expected frame
    // is one flat colour.
    expect_gpu_near(dipped, solid(kW, kH, {dip[0], dip[1], dip[2], dip[3]}), "dip at 0.5");
    FloatImage mean = out;
    for (std::size_t i = 0; i < mean.samples.size(); ++i) mean.samples[i] = (out.samples[i] + in.samples[i]) / 2;
    expect_gpu_near(pass("fs_transition", kW, kH, {ga, gb}, {Vec4{0, 0.5f, w, h}}), mean, "dissolve at 0.5");
}

TEST_F(GpuTest, WipeWithoutFeatherHasAHardEdge) {
    const FloatImage out = solid(kW, kH, {1, 0, 0, 1}), in = solid(kW, kH, {0, 0, 1, 1});
    // The edge stands at 6 as given in the second row, not at half the width, 6.5, which would
    // fall exactly on a pixel centre.
    const FloatImage got = pass("fs_transition", kW, kH, {gpu_->upload_picture(out), gpu_->upload_picture(in)},
                                {Vec4{2, 0.5f, kW, kH}, Vec4{1, 0, 6, 0}});
    // Pixel 5 has its centre at 5.5 and shows the incoming picture; pixel 6, at 6.5, still shows
    // the outgoing one, with no mixed pixel between them.
    for (std::size_t x = 0; x < kW; ++x) expect_px(got, x, 4, x < 6 ? Px{0, 0, 1, 1} : Px{1, 0, 0, 1});
}

TEST_F(GpuTest, ToneWithStraightTablesKeepsThePicture) {
    // Four tables of 4097 entries lie one after another; 4096 equal steps need one entry more to
    // reach 1 exactly.
    std::vector<float> tables(4 * 4097);
    // The remainder restarts the line at 0 for each table, and entry 4096 is 1.
    for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = float(i % 4097) / 4096.0f;
    // This owns the buffer while run_pass gets the bare handle, so it must stay alive until the
    // pass has been run and read back.
    const gpu::Owned<WGPUBuffer> table = gpu_->make_table(tables);
    const FloatImage picture = layer();
    const FloatImage got =
        gpu_->download_frame(gpu_->run_pass("fs_tone", kW, kH, {gpu_->upload_picture(picture)}, {}, table.get()));
    expect_gpu_near(got, picture, "straight tone tables");
}

}  // namespace
}  // namespace compositor::testing
