// Frames cropped to a region, scaled down and fitted into an output.
#include "render/frame_placement.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "compositor/cpu_walk.hpp"
#include "compositor/effect_op_at.hpp"
#include "compositor/graph_builder.hpp"

namespace render {
namespace {

// A frame without layers is enough where only sizes and placement are checked.
EvaluatedFrame frame_sized(std::uint32_t w, std::uint32_t h) {
    EvaluatedFrame f;
    f.width = w;
    f.height = h;
    return f;
}

// Only for values that are not animated, because the result of constant() is dereferenced at once.
model::Vec2 constant(const model::AnimVec2& v) { return *v.constant(); }

compositor::EvaluatedLayer solid_at(std::uint64_t id, std::uint32_t w, std::uint32_t h, double x, double y) {
    compositor::EvaluatedLayer l;
    l.id = compositor::LayerId{id};
    // The span from -1 to 1 contains 0, the time at which these tests draw, so a layer is active
    // without further setup.
    l.in_point = -1;
    l.out_point = 1;
    l.source.v = compositor::Source::Solid{w, h, model::Color{1, 1, 1, 1}};
    l.transform.position = model::Vec2{x, y};
    return l;
}

// A 100 × 50 frame holding a 40 × 20 solid at (20, 10).
EvaluatedFrame one_solid() {
    EvaluatedFrame f = frame_sized(100, 50);
    f.layers = {solid_at(7, 40, 20, 20, 10)};
    return f;
}

compositor::FloatImage drawn(const EvaluatedFrame& frame) {
    compositor::CpuRenderContext context = compositor::new_cpu_render_context();
    auto picture = compositor::render_frame_cpu(context, frame, compositor::effect_op_at, 0);
    // An ASSERT cannot stand in a function that returns a value. On failure the caller gets an
    // empty picture, and its own size checks fail next.
    EXPECT_TRUE(picture);
    return picture ? std::move(*picture) : compositor::FloatImage{};
}

// Tells the two ways of placing a frame apart: either the whole frame becomes the source of a
// single layer, or its layers are kept and moved by an added carrier layer.
bool nested(const EvaluatedFrame& frame) {
    return frame.layers.size() == 1 &&
           std::holds_alternative<std::shared_ptr<const EvaluatedFrame>>(frame.layers[0].source.v);
}

TEST(FramePlacement, RegionsCoverAtLeastOnePixelOfTheComposition) {
    struct Case {
        FrameRect region, covered;
    };
    // The near edge is rounded down and the far edge up, and both are then cut to the composition.
    // In the first row x runs from 10.5 to 40.6 and becomes 10 to 41, so 31 wide; y runs from 20.2
    // to 60.2 and becomes 20 to 50, so 30 high. A region wholly outside is pulled to the nearest
    // pixel, such as x = 99 for 200.
    const Case cases[] = {
        {{10.5, 20.2, 30.1, 40}, {10, 20, 31, 30}},
        {{100, 50, 8, 8}, {99, 49, 1, 1}},
        {{200, -5, 0, 0}, {99, 0, 1, 1}},
        {{90, 40, 50, 50}, {90, 40, 10, 10}},
        // A corner before the composition: the far edge stays where the region puts it.
        {{-3, -3, 50, 50}, {0, 0, 47, 47}},
        {{-60, 0, 50, 10}, {0, 0, 1, 10}},
    };
    for (const Case& c : cases) {
        const auto [frame, covered] = crop_and_scale_comp(frame_sized(100, 50), c.region, 1);
        EXPECT_EQ(covered, c.covered) << c.region.x << "," << c.region.y;
        EXPECT_EQ(frame.width, std::uint32_t(c.covered.width));
        EXPECT_EQ(frame.height, std::uint32_t(c.covered.height));
    }
}

TEST(FramePlacement, AFrameShownWholeAndUnscaledIsReturnedAsItIs) {
    struct Case {
        std::optional<FrameRect> region;
        double factor;
    };
    // A factor of 2 or one that is not a number leaves the frame as it is, so frames are not
    // enlarged here. The last region reaches past the composition on all sides and therefore still
    // counts as the whole.
    const Case cases[] = {
        {std::nullopt, 1},
        {std::nullopt, 2},
        {std::nullopt, std::numeric_limits<double>::quiet_NaN()},
        {FrameRect{0, 0, 100, 50}, 1},
        {FrameRect{-3, -3, 500, 500}, 1},
    };
    for (const Case& c : cases) {
        const auto [frame, covered] = crop_and_scale_comp(one_solid(), c.region, c.factor);
        EXPECT_EQ(covered, (FrameRect{0, 0, 100, 50}));
        ASSERT_EQ(frame.layers.size(), 1u) << "no carrier: " << c.factor;
        EXPECT_EQ(constant(frame.layers[0].transform.position), (model::Vec2{20, 10}));
        EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(100u, 50u));
    }
}

TEST(FramePlacement, FittedFramesSitOnWholePixels) {
    // The width allows a scale of 1, which leaves one spare row. Half of it would put the frame on
    // y = 0.5 and blur it, so the position must be whole.
    const EvaluatedFrame fitted = fit_frame(frame_sized(1920, 1080), 1920, 1081);
    ASSERT_EQ(fitted.layers.size(), 1u);
    EXPECT_EQ(constant(fitted.layers[0].transform.scale).x, 1);
    const model::Vec2 at = constant(fitted.layers[0].transform.position);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, std::round(at.y));

    // The scale is 101 / 200 = 0.505, so the picture is 50.5 high and 49.5 rows are spare. Half of
    // that is 24.75, and the nearest whole row is 25.
    const EvaluatedFrame halved = fit_frame(frame_sized(200, 100), 101, 100);
    const model::Vec2 centred = constant(halved.layers[0].transform.position);
    EXPECT_EQ(centred.x, 0);
    EXPECT_EQ(centred.y, std::round(centred.y));
    EXPECT_NEAR(centred.y, 25, 0.5);
}

TEST(FramePlacement, ScaledFramesPlaceTheirLayersSmallInsteadOfNestingThem) {
    const auto [scaled, covered] = crop_and_scale_comp(one_solid(), FrameRect{10, 0, 80, 50}, 0.25);
    EXPECT_EQ(covered, (FrameRect{10, 0, 80, 50}));
    ASSERT_FALSE(nested(scaled));
    // 80 × 0.25 is 20, and 50 × 0.25 is 12.5, which becomes 13 so that the half row is kept.
    EXPECT_EQ(scaled.width, 20u);
    EXPECT_EQ(scaled.height, 13u);

    // The graph is built but not drawn, because it holds the final matrix of a layer with its
    // parents already applied. That shows the scale reaching the layer itself and not a finished
    // picture.
    compositor::GraphBuild build{compositor::effect_op_at};
    const auto graph = compositor::build_render_graph(scaled, 0, build, 0);
    ASSERT_TRUE(graph);
    ASSERT_EQ(graph->layers.size(), 1u) << "the carrier draws nothing";
    const compositor::Affine& m = graph->layers[0].samples[0].matrix;
    EXPECT_DOUBLE_EQ(m.a, 0.25);
    EXPECT_DOUBLE_EQ(m.d, 0.25);
    // The region starts at x = 10, so the solid at 20 lies 10 into it, and a quarter of that is
    // 2.5. The region starts at y = 0, so only the scale acts on y.
    EXPECT_DOUBLE_EQ(m.e, (20 - 10) * 0.25);
    EXPECT_DOUBLE_EQ(m.f, 10 * 0.25);
    EXPECT_DOUBLE_EQ(compositor::raster_scale(m), 0.25) << "shapes and text are drawn at the shown size";
}

TEST(FramePlacement, ACroppedHalfSizeFrameShowsTheLayersWhereTheyLie) {
    const auto [scaled, covered] = crop_and_scale_comp(one_solid(), FrameRect{10, 0, 80, 50}, 0.5);
    const compositor::FloatImage p = drawn(scaled);
    ASSERT_EQ(p.width, 40u);
    ASSERT_EQ(p.height, 25u);
    // The solid covers x 5..25 and y 5..15 of the picture.
    const struct {
        // Two probes lie just inside opposite corners of the solid. Each of the other four lies
        // just beyond one edge: left, right, top and bottom.
        std::size_t x, y;
        float alpha;
    } probes[] = {{6, 6, 1}, {24, 14, 1}, {4, 6, 0}, {26, 6, 0}, {6, 4, 0}, {6, 16, 0}};
    for (const auto& c : probes) EXPECT_FLOAT_EQ(p.pixel(c.x, c.y)[3], c.alpha) << c.x << "," << c.y;
}

TEST(FramePlacement, EveryChainIsMovedOnceAndTheCarrierIsNotDrawn) {
    EvaluatedFrame f = one_solid();
    f.layers.push_back(solid_at(8, 4, 4, 0, 0));
    f.layers.back().parent = compositor::LayerId{7};
    f.layers.push_back(solid_at(9, 4, 4, 0, 0));
    f.layers.back().parent = compositor::LayerId{1234};  // not in the frame
    // This layer takes the highest identifier there is, so the carrier has to find another. It is
    // also hidden, and must be moved all the same.
    f.layers.push_back(solid_at(std::numeric_limits<std::uint64_t>::max(), 4, 4, 0, 0));
    f.layers.back().visible = false;
    const EvaluatedFrame scaled = crop_and_scale_comp(f, std::nullopt, 0.5).first;
    ASSERT_EQ(scaled.layers.size(), 5u);
    const compositor::EvaluatedLayer& carrier = scaled.layers.back();
    EXPECT_FALSE(carrier.visible);
    EXPECT_EQ(carrier.id.value, std::numeric_limits<std::uint64_t>::max() - 1) << "an identifier no layer has";
    EXPECT_EQ(scaled.layers[0].parent, carrier.id);
    // Layer 8 gets the halving through layer 7. Giving it the carrier as parent would lose the
    // movement it takes from layer 7.
    EXPECT_EQ(scaled.layers[1].parent, compositor::LayerId{7}) << "under its parent, which is moved";
    // Its parent is not in the frame, so it stands at the top of its chain and gets the carrier
    // like a layer without a parent.
    EXPECT_EQ(scaled.layers[2].parent, carrier.id);
    EXPECT_EQ(scaled.layers[3].parent, carrier.id) << "matte sources move with the layers they cut";
}

// Layers whose parent chain loops, or has no room for the carrier above it, are where the
// unscaled frame shows them, halved, as a layer without a parent would be.
TEST(FramePlacement, ChainsThatStopShortOfARootLandWhereTheyLie) {
    struct Case {
        const char* name;
        EvaluatedFrame frame;
        double x, y;  // where the solid lies in the unscaled frame
    };
    // A layer that draws nothing and only passes its position on to the layers below it in the
    // chain.
    const auto moved_by = [](std::uint64_t id, std::uint64_t parent, double x, double y) {
        compositor::EvaluatedLayer l = solid_at(id, 1, 1, x, y);
        l.source.v = compositor::Source::None{};
        l.parent = compositor::LayerId{parent};
        return l;
    };
    // The solid at (20, 10) takes (10, 4) from layer 8, which gives (30, 14). The chain stops when
    // it comes back to layer 7, so nothing is added twice.
    Case loop{"a two-layer loop", one_solid(), 30, 14};
    loop.frame.layers[0].parent = compositor::LayerId{8};
    loop.frame.layers.push_back(moved_by(8, 7, 10, 4));
    Case own{"its own parent", one_solid(), 20, 10};
    own.frame.layers[0].parent = compositor::LayerId{7};
    // 64 ancestors, each moving by one pixel, are as many as move a layer.
    Case deep{"64 ancestors", one_solid(), 20 + 64, 10};
    // Layers 100 to 163 each name the next as parent, and the last one's parent is then removed to
    // end the chain. The solid lands at 20 + 64 = 84.
    deep.frame.layers[0].parent = compositor::LayerId{100};
    for (std::uint64_t id = 100; id < 164; ++id) deep.frame.layers.push_back(moved_by(id, id + 1, 1, 0));
    deep.frame.layers.back().parent.reset();
    Case deeper{"70 ancestors", deep.frame, 20 + 64, 10};
    // The copy ended at layer 163, so its chain is joined up again before six more layers follow.
    // They lie beyond the 64 that count, so the solid still lands at 84.
    deeper.frame.layers.back().parent = compositor::LayerId{164};
    for (std::uint64_t id = 164; id < 170; ++id) deeper.frame.layers.push_back(moved_by(id, id + 1, 1, 0));
    deeper.frame.layers.back().parent.reset();
    // The solid now reaches from 84 to 124, which would be cut at the usual width of 100. This
    // must come before the loop, which copies the cases.
    deeper.frame.width = deep.frame.width = 160;

    for (const Case& c : {loop, own, deep, deeper}) {
        EvaluatedFrame parentless = frame_sized(c.frame.width, c.frame.height);
        parentless.layers = {solid_at(7, 40, 20, c.x, c.y)};
        // The reference is scaled by the same call, so a difference between the pictures can only
        // come from the parent chain.
        const compositor::FloatImage want = drawn(crop_and_scale_comp(parentless, std::nullopt, 0.5).first);
        const compositor::FloatImage got = drawn(crop_and_scale_comp(c.frame, std::nullopt, 0.5).first);
        ASSERT_EQ(got.samples.size(), want.samples.size()) << c.name;
        float most = 0;
        for (std::size_t i = 0; i < got.samples.size(); ++i) {
            most = std::max(most, std::abs(got.samples[i] - want.samples[i]));
        }
        EXPECT_LE(most, 1e-6f) << c.name;
    }
}

TEST(FramePlacement, FramesNestWhereMovingTheLayersWouldChangeThePicture) {
    EvaluatedFrame adjusted = one_solid();
    compositor::EvaluatedLayer adjustment = solid_at(8, 100, 50, 0, 0);
    adjustment.source.v = compositor::Source::None{};
    adjustment.adjustment = true;
    // An enabled effect on an adjustment layer changes the picture beneath it, so the frame is
    // kept whole. Disabled below, it changes nothing and the layers can be moved.
    adjustment.effects.push_back({true, model::effects::Invert{model::AnimNumber{1.0}}});
    adjusted.layers.push_back(adjustment);
    EXPECT_TRUE(nested(crop_and_scale_comp(adjusted, std::nullopt, 0.5).first));
    adjusted.layers.back().effects[0].enabled = false;
    EXPECT_FALSE(nested(crop_and_scale_comp(adjusted, std::nullopt, 0.5).first));

    // A layer reaching beyond the composition stays cut at its edge in the bands of a fit.
    EvaluatedFrame wide = frame_sized(100, 50);
    wide.layers = {solid_at(1, 300, 300, -100, -100)};
    // The scale is 0.5, so the composition fills about 25 rows in the middle of the 50. The solid
    // alone would be 150 high and would fill the bands as well, which is why row 2 must be empty
    // and row 25 filled.
    const EvaluatedFrame fitted = fit_frame(wide, 50, 50);
    EXPECT_TRUE(nested(fitted));
    const compositor::FloatImage p = drawn(fitted);
    EXPECT_FLOAT_EQ(p.pixel(25, 2)[3], 0);
    EXPECT_FLOAT_EQ(p.pixel(25, 25)[3], 1);

    // A composition already holding the most layers a graph takes has no room for the carrier.
    EvaluatedFrame full = frame_sized(100, 50);
    // The ids run from 1 up to and including the limit, so the frame holds exactly as many layers
    // as are allowed.
    for (std::uint64_t id = 1; id <= compositor::kMostGraphLayers; ++id)
        full.layers.push_back(solid_at(id, 4, 4, 0, 0));
    const EvaluatedFrame half = crop_and_scale_comp(full, std::nullopt, 0.5).first;
    EXPECT_TRUE(nested(half));
    // Nesting leaves the inner frame at its limit and puts a single layer outside it, so it can
    // still be drawn.
    EXPECT_TRUE(drawn(half).width > 0);
}

}  // namespace
}  // namespace render
