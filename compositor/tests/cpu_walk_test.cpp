// The CPU walk: caching, nesting, adjustment layers, dizore blur and mattes.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "draw/solid_part.hpp"

#include "compositor/cache/render_keys.hpp"
#include "compositor/cpu_steps.hpp"
#include "compositor/cpu_walk.hpp"
#include "compositor/filled_image.hpp"
#include "expected_matchers.hpp"
#include "float_pictures.hpp"
#include "scene_builders.hpp"

using platform::testing::FailsWith;

namespace compositor {
namespace {

using namespace testing;

const animation::Color kRed{1, 0, 0, 1};

// Points at the four channels of a pixel: index 0 is red and index 3 is alpha.
const float* at(const FloatImage& p, std::size_t x, std::size_t y) { return p.pixel(x, y); }

TEST(CpuWalk, RepeatedFramesComeFromTheCache) {
    CpuRenderContext context = new_cpu_render_context();
    const EvaluatedFrame f = frame_of(32, 16, {solid_layer(1, 8, 8, kRed, {10, 8})});
    const auto first = render_frame_cpu(context, f, kSceneEffects, 0);
    ASSERT_TRUE(first);
    const std::size_t entries = context.cache.size();
    // Read after the first frame, so that the second one's look-ups can be counted. A walk that
    // also looked up the layers would move the clock by more than one.
    const std::uint64_t clock = context.cache.clock();
    const auto second = render_frame_cpu(context, f, kSceneEffects, 0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->samples, first->samples);
    EXPECT_EQ(context.cache.size(), entries);
    EXPECT_EQ(context.cache.clock(), clock + 1) << "one look-up of the whole graph, nothing drawn";
    EXPECT_FLOAT_EQ(at(*first, 10, 8)[0], 1);
    EXPECT_FLOAT_EQ(at(*first, 3, 3)[3], 0);
}

TEST(CpuWalk, TheCacheKeepsItsBudget) {
    // Room for three frames of 64 x 64 pixels at 16 bytes each. The twelve frames differ in colour
    // and position, so they cannot share an entry and older ones have to give way.
    CpuRenderContext context{std::nullopt, cache::CpuRenderCache(3 * 64 * 64 * 16)};
    for (int i = 0; i < 12; ++i) {
        const EvaluatedFrame f = frame_of(64, 64, {solid_layer(1, 16, 16, {0, 0, i / 12.0, 1}, {double(i), 0})});
        ASSERT_TRUE(render_frame_cpu(context, f, kSceneEffects, 0));
        EXPECT_LE(context.cache.total(), context.cache.budget());
    }
    // Without this a cache that stored nothing would pass the loop above.
    EXPECT_GT(context.cache.size(), 0u);
}

TEST(CpuWalk, AStopEndsTheWalkBeforeTheNextLayerAndCachesNothing) {
    CpuRenderContext context = new_cpu_render_context();
    const std::atomic<bool> stop{true};
    // The context holds only a pointer, so the flag has to outlive every render that uses it.
    context.stop = &stop;
    const EvaluatedFrame f = frame_of(32, 16, {solid_layer(1, 8, 8, kRed, {10, 8})});
    const auto drawn = render_frame_cpu(context, f, kSceneEffects, 0);
    // A stopped walk still returns a picture, not an error. It must stay out of the cache, where
    // the unfinished frame would later be served as the finished one.
    ASSERT_TRUE(drawn);
    EXPECT_FLOAT_EQ(at(*drawn, 10, 8)[3], 0) << "the layer is not drawn";
    EXPECT_EQ(context.cache.size(), 0u);
}

TEST(CpuWalk, ErrorsOfTheGraphAreReturned) {
    CpuRenderContext context = new_cpu_render_context();
    // One pixel wider than the 16384 allowed. The frame has no layers, so the size alone causes
    // the error.
    const auto drawn = render_frame_cpu(context, frame_of(16385, 2), kSceneEffects, 0);
    ASSERT_THAT(drawn, FailsWith("the picture is too large (16385 x 2 pixels)"));
}

// Layers go from bottom to top: the walk blends them in list order.
RenderGraph graph_of(std::uint32_t w, std::uint32_t h, std::vector<GraphLayer> layers) {
    RenderGraph g;
    g.width = w;
    g.height = h;
    g.layers = std::move(layers);
    return g;
}

// The last two matrix entries move the solid, so x and y are where its top left corner lands in
// the output.
GraphSample solid_sample(std::uint32_t w, std::uint32_t h, Rgba color, double x = 0, double y = 0) {
    GraphSample s;
    s.source = node::Solid{w, h, color};
    s.matrix = Affine{1, 0, 0, 1, x, y};
    return s;
}

// One sample draws the layer as it is; several are averaged with equal weight.
GraphLayer layer_with(std::vector<GraphSample> samples) {
    GraphLayer l;
    l.samples = std::move(samples);
    return l;
}

TEST(CpuWalk, GraphsBelowTheSixteenthLevelAreTransparent) {
    CpuRenderContext context = new_cpu_render_context();
    const RenderGraph g = graph_of(4, 4, {layer_with({solid_sample(4, 4, {1, 1, 1, 1})})});
    EXPECT_FLOAT_EQ(at(*walk_graph(context, g, 16), 1, 1)[3], 1);
    // Context and graph are the same as in the call before, so the frame drawn at level 16 must
    // not answer for level 17. The transparent result keeps the graph's size.
    const SharedImage deep = walk_graph(context, g, 17);
    EXPECT_EQ(deep->width, 4u);
    EXPECT_FLOAT_EQ(at(*deep, 1, 1)[3], 0);
}

TEST(CpuWalk, DizoreSamplesAreAveraged) {
    CpuRenderContext context = new_cpu_render_context();
    const Rgba white{1, 1, 1, 1};
    // One of four samples covers column 0 and three cover column 3, which gives 1/4 and 3/4.
    // Repeated samples count each time.
    const RenderGraph g = graph_of(4, 1,
                                   {layer_with({solid_sample(1, 1, white, 0), solid_sample(1, 1, white, 3),
                                                solid_sample(1, 1, white, 3), solid_sample(1, 1, white, 3)})});
    const SharedImage p = walk_graph(context, g, 0);
    EXPECT_FLOAT_EQ(at(*p, 0, 0)[0], 0.25f);
    EXPECT_FLOAT_EQ(at(*p, 3, 0)[3], 0.75f);
}

TEST(CpuWalk, AdjustmentLayers) {
    CpuRenderContext context = new_cpu_render_context();
    const GraphLayer base = layer_with({solid_sample(8, 8, {0.5f, 0.5f, 0.5f, 1})});
    // An adjustment sample has no source of its own: its effects work on what the layers beneath
    // have drawn, and the opacity mixes the result back in.
    const auto adjust = [](std::vector<EffectOp> effects, float opacity) {
        GraphSample s;
        s.effects = std::move(effects);
        s.opacity = opacity;
        GraphLayer l = layer_with({s});
        l.adjustment = true;
        return l;
    };
    const SharedImage plain = walk_graph(context, graph_of(8, 8, {base}), 0);
    // An empty effect list and an opacity of 0 both have to return the samples below unchanged,
    // down to the last bit.
    for (const GraphLayer& idle : {adjust({}, 1), adjust({ops::Invert{1}}, 0)}) {
        EXPECT_EQ(walk_graph(context, graph_of(8, 8, {base, idle}), 0)->samples, plain->samples);
    }
    const SharedImage inverted = walk_graph(context, graph_of(8, 8, {base, adjust({ops::Invert{1}}, 1)}), 0);
    EXPECT_NE(at(*inverted, 0, 0)[0], at(*plain, 0, 0)[0]) << "the whole frame is adjusted";
    // Opposite corners agree, so the effect is not confined to some part of the frame.
    EXPECT_EQ(at(*inverted, 0, 0)[0], at(*inverted, 7, 7)[0]);
}

TEST(CpuWalk, AMissingMatteSourceHidesOrKeepsTheLayer) {
    CpuRenderContext context = new_cpu_render_context();
    for (const auto& [mode, alpha] : {std::pair{MatteMode::Alpha, 0.0f}, std::pair{MatteMode::AlphaInverted, 1.0f}}) {
        GraphLayer l = layer_with({solid_sample(4, 4, {1, 1, 1, 1})});
        // The default GraphLayer has no samples and counts as a transparent matte: factor 0 for
        // Alpha, 1 for its inverse. The Box is needed because a layer holds a matte, which in turn
        // holds a layer.
        l.matte = platform::Box<GraphMatte>(GraphMatte{mode, GraphLayer{}});
        EXPECT_FLOAT_EQ(at(*walk_graph(context, graph_of(4, 4, {l}), 0), 2, 2)[3], alpha);
    }
}

TEST(CpuWalk, OversizedSolidsAreDrawnSmallerNotDropped) {
    CpuRenderContext context = new_cpu_render_context();
    // The solid spans -100 to 19900, wider than the largest picture allowed, while the output
    // shows only 8 columns of it.
    const RenderGraph g = graph_of(8, 8, {layer_with({solid_sample(20000, 8, {0, 1, 0, 1}, -100, 0)})});
    const SharedImage p = walk_graph(context, g, 0);
    EXPECT_FLOAT_EQ(at(*p, 4, 4)[1], 1);
    EXPECT_FLOAT_EQ(at(*p, 4, 4)[3], 1);
}

// Solids are drawn only where the output shows them: a huge one costs what its view costs.
TEST(CpuWalk, SolidsKeepToTheViewOfTheOutput) {
    struct Case {
        const char* what;
        std::uint32_t w, h;
        Affine m;
        std::vector<std::pair<std::size_t, std::size_t>> inside, outside;
    };
    // This is 1/256, exact in binary, so the scaled solid ends at exactly 64 without rounding.
    const double k = 64.0 / 16384;
    // The second solid ends at x = 60, making column 59 the last one covered, and reaches from
    // -16000 to 384 vertically. The third maps (x, y) to (40 - y, x), so 30 x 20 becomes columns
    // 20 to 39 and rows 0 to 29.
    const Case cases[] = {
        {"huge, scaled to fit", 16384, 16384, {k, 0, 0, k, 0, 0}, {{0, 0}, {32, 32}, {63, 63}}, {}},
        {"huge, its far edge in view",
         16384,
         16384,
         {1, 0, 0, 1, 60.0 - 16384, -16000},
         {{0, 0}, {59, 63}},
         {{60, 0}, {63, 63}}},
        {"turned a quarter", 30, 20, {0, 1, -1, 0, 40, 0}, {{21, 0}, {39, 29}}, {{19, 10}, {40, 10}, {30, 30}}},
    };
    for (const Case& c : cases) {
        CpuRenderContext context = new_cpu_render_context();
        GraphSample s = solid_sample(c.w, c.h, {0, 1, 0, 1});
        s.matrix = c.m;
        const SharedImage p = walk_graph(context, graph_of(64, 64, {layer_with({s})}), 0);
        for (const auto& [x, y] : c.inside) {
            EXPECT_FLOAT_EQ(at(*p, x, y)[1], 1) << c.what << " at " << x << "," << y;
            // Full alpha is expected even in the corner pixels of the output, so cutting a solid
            // to the view must not leave a soft edge there.
            EXPECT_FLOAT_EQ(at(*p, x, y)[3], 1) << c.what << " at " << x << "," << y;
        }
        for (const auto& [x, y] : c.outside) EXPECT_FLOAT_EQ(at(*p, x, y)[3], 0) << c.what << " at " << x << "," << y;
    }
}

// A context that keeps no frames still keeps what they are made of, nested compositions
// included, and draws the same frame.
TEST(CpuWalk, AContextWithoutFramesKeepsTheirParts) {
    GraphSample nested;
    nested.source =
        node::Comp{platform::Box<RenderGraph>(graph_of(8, 8, {layer_with({solid_sample(8, 8, {1, 0, 0, 1})})}))};
    const RenderGraph g = graph_of(8, 8, {layer_with({nested})});
    CpuRenderContext keeping = new_cpu_render_context(), not_keeping = new_cpu_render_context();
    // Only composites of whole frames asked for by the caller are affected; the nested composition
    // is still stored, under the key of its own graph.
    not_keeping.keep_frames = false;
    const SharedImage kept = walk_graph(keeping, g, 0), drawn = walk_graph(not_keeping, g, 0);
    EXPECT_TRUE(pictures::testing::same_bits(*drawn, *kept));
    EXPECT_EQ(keeping.cache.size(), 2u) << "the frame and the nested composition";
    EXPECT_EQ(not_keeping.cache.size(), 1u) << "the nested composition only";
    // The key comes from the nested graph alone, so it does not depend on the frame around it.
    EXPECT_TRUE(not_keeping.cache.contains(cache::graph_cache_key(*std::get<node::Comp>(nested.source).graph)));
}

// A layer scaled to nothing, or squashed to a line, draws a pixel at most.
TEST(CpuWalk, AFlattenedSolidCostsNothing) {
    const node::Solid huge{40000, 40000, {1, 1, 1, 1}};
    // The first matrix sends every point to (3, 3); the second leaves 40000 * 1e-13 = 4e-9 pixels
    // of height.
    for (const Affine& m : {Affine{0, 0, 0, 0, 3, 3}, Affine{1, 0, 0, 1e-13, 0, 0}}) {
        // Cropped to the view there is no part at all. Uncropped a part must still come back, but
        // with one pixel at most in place of 1.6 billion.
        EXPECT_FALSE(solid_part(huge, m, 64, 64, true, 16384));
        const auto uncropped = solid_part(huge, m, 64, 64, false, 16384);
        ASSERT_TRUE(uncropped);
        EXPECT_LE(uncropped->width * uncropped->height, 1u);
    }
}

TEST(CpuWalk, PicturesAreReadWhereTheFrameKeepsThem) {
    CpuRenderContext context = new_cpu_render_context();
    const Pixels picture = ramp_picture(8, 8);
    // A copy taken before any drawing, to compare with after the effects have run.
    const std::vector<float> samples = picture.buffer->samples;
    // Places the 8 x 8 picture at the given size from the output's corner: 8 shows the samples as
    // they are, 16 doubles them.
    const auto placed = [&](double size, std::vector<EffectOp> effects = {}) {
        GraphSample s;
        s.source = node::Pixels{picture.id, size, size, picture.buffer};
        s.effects = std::move(effects);
        return layer_with({s});
    };
    // At its own size the picture must come through unchanged: pixel (3, 5) is samples 172 to 175
    // of the buffer, 4 * (5 * 8 + 3) onwards.
    const SharedImage same = walk_graph(context, graph_of(16, 16, {placed(8)}), 0);
    EXPECT_EQ(std::vector<float>(at(*same, 3, 5), at(*same, 3, 5) + 4),
              std::vector<float>(picture.buffer->samples.begin() + 4 * (5 * 8 + 3),
                                 picture.buffer->samples.begin() + 4 * (5 * 8 + 4)));
    EXPECT_GT(at(*walk_graph(context, graph_of(16, 16, {placed(16)}), 0), 15, 15)[3], 0);
    EXPECT_EQ(context.cache.size(), 2u) << "two composites and no copy of the picture";
    // Two frames of 16 x 16 pixels, four channels of four bytes each: 8192 bytes. A stored copy of
    // the picture would add to that.
    EXPECT_EQ(context.cache.total(), 2u * 16 * 16 * 4 * 4);
    // The graphs above were temporaries and have let go of the buffer, so a count above 1 would
    // mean that a cache entry keeps the picture alive.
    EXPECT_EQ(picture.buffer.use_count(), 1) << "the cache holds no reference either";

    // An effect writes into a copy of its own; the shared samples stay as they are.
    const SharedImage filled = walk_graph(context, graph_of(16, 16, {placed(8, {ops::Fill{{1, 0, 0, 1}, 1}})}), 0);
    EXPECT_FLOAT_EQ(at(*filled, 3, 5)[0], 1);
    EXPECT_EQ(picture.buffer->samples, samples);

    // A blur pads the samples where they are kept, into what padding a copy of them gives
    // (a mask that keeps every pixel makes the walk copy them first).
    const auto corner = [](double x, double y) { return animation::Vertex{{x, y}, {}, {}}; };
    // The mask reaches 4 pixels past the picture on each side, so its edge lies clear of the
    // samples and coverage is full over all of them.
    const RenderMask everything{{corner(-4, -4), corner(12, -4), corner(12, 12), corner(-4, 12)}, true};
    const GraphLayer blurred = placed(8, {ops::Blur{1.5f}});
    GraphLayer copied = placed(8, {ops::Blur{1.5f}});
    copied.samples[0].masks = {everything};
    const SharedImage padded = walk_graph(context, graph_of(16, 16, {blurred}), 0);
    // The picture ends at column 7, so alpha at column 9 can come only from the blur.
    EXPECT_GT(at(*padded, 9, 3)[3], 0) << "the blur spreads beyond the picture";
    EXPECT_EQ(padded->samples, walk_graph(context, graph_of(16, 16, {copied}), 0)->samples);
    EXPECT_EQ(picture.buffer->samples, samples);
}

// Layers are drawn only over the pixels they reach; the frame is what drawing each over the
// whole frame and blending that gives, in every mode and wherever the layer lies.
TEST(CpuWalk, LayersKeptToWhatTheyReachMatchWholeFrameLayers) {
    constexpr std::uint32_t kW = 14, kH = 12;
    constexpr int kModes = 28;
    const Pixels picture = ramp_picture(6, 5);
    const double cr = std::cos(0.5), sr = std::sin(0.5);
    // The placements cross the left, top, right and bottom edges of the 14 x 12 frame, with
    // fractional steps, scaling and a turn among them. The last lies wholly outside, where nothing
    // is reached.
    const Affine placements[] = {
        {1, 0, 0, 1, -3.5, 2.25}, {1, 0, 0, 1, 11, -2},    {1.5, 0, 0, 1.5, 7.3, 9.6},
        {1, 0, 0, 1, 3, 10},      {cr, sr, -sr, cr, 4, 1}, {1, 0, 0, 1, 40.5, 40},
    };
    const auto corner = [](double x, double y) { return animation::Vertex{{x, y}, {}, {}}; };
    const RenderMask triangle{{corner(0, 0), corner(6, 1), corner(2, 5)}, true};
    // The alpha of 0.8 gives the backdrop's own terms in each blend formula a weight; an opaque
    // backdrop would hide mistakes in them.
    GraphLayer under = layer_with({solid_sample(kW, kH, {0.2f, 0.3f, 0.1f, 0.8f})});
    for (int m = 0; m < kModes; ++m) {
        for (const Affine& placement : placements) {
            // Variant 0 is the plain picture, 1 blurs it and so reaches past its own box, 2 cuts
            // it with a mask and 3 puts a solid in its place.
            for (int variant = 0; variant < 4; ++variant) {
                GraphSample s;
                s.source = node::Pixels{picture.id, 6, 5, picture.buffer};
                if (variant == 3) s.source = node::Solid{6, 5, {0.5f, 0.1f, 0.3f, 0.7f}};
                s.matrix = placement;
                s.opacity = 0.8f;
                if (variant == 1) s.effects = {ops::Blur{1.5f}};
                if (variant == 2) s.masks = {triangle};
                GraphLayer top = layer_with({s});
                top.blend = static_cast<BlendMode>(m);
                const RenderGraph g = graph_of(kW, kH, {under, top});
                CpuRenderContext context = new_cpu_render_context();
                // The reference: start transparent, render each layer at full frame size and blend
                // them in order. With bit equality, trimming a layer to its reach must not shift a
                // sampling position or change a rounding.
                SharedImage want = new_filled_image(kW, kH, Rgba{});
                for (const GraphLayer& l : g.layers)
                    blend_onto(want, **render_layer_entry(context, l, kW, kH, 0), l.blend);
                EXPECT_TRUE(pictures::testing::same_bits(*walk_graph(context, g, 0), *want))
                    << "mode " << m << " variant " << variant << " at " << placement.e << "," << placement.f;
            }
        }
    }
}

}  // namespace
}  // namespace compositor

namespace compositor {
namespace {

TEST(CpuWalk, FlatFramesAreDrawnInAContextOfTheirOwn) {
    const EvaluatedFrame f = testing::frame_of(8, 4, {testing::solid_layer(1, 4, 4, {0, 0, 1, 1})});
    // Takes no context from the caller and hands back a plain picture, or nothing if the frame
    // cannot be drawn, as with the width of 0 below.
    const std::optional<FloatImage> flat = render_frame_once(f, testing::kSceneEffects, 0);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->width, 8u);
    EXPECT_EQ(flat->channels, 4u);
    // Index 2 is the blue channel of the top left pixel.
    EXPECT_FLOAT_EQ(flat->samples[2], 1);
    EXPECT_FALSE(render_frame_once(testing::frame_of(0, 4), testing::kSceneEffects, 0));
}

}  // namespace
}  // namespace compositor
