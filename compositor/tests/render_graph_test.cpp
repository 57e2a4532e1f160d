#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "color-core/srgb.hpp"
#include "compositor/graph_builder.hpp"

namespace compositor {
namespace {

using model::scene::Layer;

// Effects become blurs of their radius at the layer time, so the tests can see which
// effects were built and when.
const EffectBuilder kEffects = [](const model::Effect& effect, double u) -> EffectOp {
    // An effect that is not a blur, or a blur whose radius is not constant, counts as radius 0, so
    // its result is the time alone.
    const auto* blur = std::get_if<model::effects::Blur>(&effect);
    const double radius = blur && blur->radius.constant() ? *blur->radius.constant() : 0;
    return ops::Blur{static_cast<float>(radius + u)};
};

Layer layer(std::uint64_t id) {
    Layer l;
    l.id = LayerId{id};
    // Shown from 0 up to 10, which covers the default build time of 1, so a test changes these
    // only when timing matters.
    l.in_point = 0;
    l.out_point = 10;
    return l;
}

EvaluatedFrame frame(std::uint32_t w = 64, std::uint32_t h = 48) {
    EvaluatedFrame f;
    f.width = w;
    f.height = h;
    return f;
}

tl::expected<RenderGraph, RenderError> build(const EvaluatedFrame& f, double t = 1, std::uint32_t depth = 0) {
    // Each call gets a fresh GraphBuild, so nothing it gathers carries over from one build to the
    // next.
    GraphBuild b{kEffects};
    return build_render_graph(f, depth, b, t);
}

// Success gives an empty string, so comparing with an expected message also fails when the build
// wrongly succeeds.
std::string error_of(const tl::expected<RenderGraph, RenderError>& g) { return g ? "" : g.error().display(); }

TEST(RenderGraph, FrameLimits) {
    // 16384 is allowed on both sides at once; the cases below go one past it, or use a zero side.
    // In the last case the zero and the oversize meet, and the message still prints both numbers.
    EXPECT_TRUE(build(frame(16384, 16384)));
    const struct {
        std::uint32_t w, h;
        const char* text;
    } cases[] = {
        {16385, 10, "the picture is too large (16385 x 10 pixels)"},
        {10, 0, "the picture is too large (10 x 0 pixels)"},
        {0, 16385, "the picture is too large (0 x 16385 pixels)"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(build(frame(c.w, c.h))), c.text);

    EvaluatedFrame many = frame();
    // All 10000 layers share one id, so this also shows that repeated ids are accepted. The limit
    // is inclusive: one more layer fails.
    many.layers.assign(10000, layer(1));
    EXPECT_TRUE(build(many));
    many.layers.push_back(layer(2));
    EXPECT_EQ(error_of(build(many)), "the composition is invalid: the composition has too many layers");
}

TEST(RenderGraph, LayersShowFromTheirInPointUpToTheirOutPoint) {
    EvaluatedFrame f = frame();
    Layer ends = layer(1), starts = layer(2), hidden = layer(3);
    ends.out_point = 1;
    starts.in_point = 1;
    hidden.visible = false;
    f.layers = {ends, starts, hidden};
    // At time 1 the first layer has just ended and the second has just begun, so the range is
    // half-open and two layers that meet never show together. The third is inside its range but
    // hidden, which leaves one.
    const auto g = build(f, 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->layers.size(), 1u);
}

TEST(RenderGraph, AdjustmentLayersKeepTheirFlagAndBlend) {
    EvaluatedFrame f = frame();
    Layer adjust = layer(1);
    adjust.adjustment = true;
    adjust.blend = model::BlendMode::Screen;
    adjust.transform.opacity = 1.5;
    adjust.effects = {model::EffectNode{true, model::effects::Blur{4.0}}};
    f.layers = {adjust};
    // Time 0 equals the in point, so the layer is already shown.
    const auto g = build(f, 0);
    ASSERT_TRUE(g);
    const GraphLayer& l = g->layers[0];
    EXPECT_TRUE(l.adjustment);
    EXPECT_EQ(l.blend, model::BlendMode::Screen);
    ASSERT_EQ(l.samples.size(), 1u);
    // An adjustment layer without a source still gets a sample, because its opacity and effects
    // have to be carried somewhere.
    EXPECT_TRUE(std::holds_alternative<node::None>(l.samples[0].source));
    // Opacity 1.5 is clamped to 1.
    EXPECT_EQ(l.samples[0].opacity, 1.0f);
    EXPECT_EQ(l.samples[0].effects.size(), 1u);
}

TEST(RenderGraph, PerLayerAndPerFrameLimits) {
    EvaluatedFrame f = frame();
    Layer effects = layer(1);
    // 64 is the most a layer may have of either kind, and 65 fails. The same message covers
    // effects and masks, so each list is tried on its own.
    effects.effects.assign(65, model::EffectNode{});
    f.layers = {effects};
    EXPECT_EQ(error_of(build(f)), "the composition is invalid: a layer has too many effects or masks");
    Layer masks = layer(1);
    masks.masks.assign(65, model::Mask{});
    f.layers = {masks};
    EXPECT_EQ(error_of(build(f)), "the composition is invalid: a layer has too many effects or masks");
    effects.effects.resize(64);
    f.layers = {effects};
    EXPECT_TRUE(build(f));

    // 64 dizore samples a layer: 1562 layers fit in 100000 samples, 1563 do not.
    EvaluatedFrame blurred = frame();
    blurred.dizore_blur.samples = 64;
    Layer l = layer(1);
    l.dizore_blur = true;
    // 1562 × 64 = 99968 stays under the limit, while 1563 × 64 = 100032 passes it. Both layer
    // counts are far below 10000, so it is the sample total that fails here.
    blurred.layers.assign(1562, l);
    EXPECT_TRUE(build(blurred));
    blurred.layers.push_back(l);
    EXPECT_EQ(error_of(build(blurred)), "the composition is invalid: the composition is too complex");
}

TEST(RenderGraph, NestingDeeperThanSixteenFails) {
    // Wraps a plain frame in the given number of outer frames, from the inside out. With levels =
    // 0 the plain frame itself comes back.
    const auto nest = [](int levels) {
        auto inner = std::make_shared<EvaluatedFrame>(frame());
        for (int i = 0; i < levels; ++i) {
            EvaluatedFrame outer = frame();
            Layer l = layer(1);
            l.source.v = std::shared_ptr<const EvaluatedFrame>(inner);
            outer.layers = {l};
            // A new shared frame per round: the layer in outer holds the previous one, so writing
            // into that one instead would make it contain itself.
            inner = std::make_shared<EvaluatedFrame>(outer);
        }
        return *inner;
    };
    // The outermost frame is at depth 0, so 16 wrappers put the plain frame at depth 16, the last
    // one allowed.
    EXPECT_TRUE(build(nest(16)));
    EXPECT_EQ(error_of(build(nest(17))), "compositions are nested too deeply");
}

TEST(RenderGraph, DizoreBlurSampleTimes) {
    // The shutter is open for angle / 360 of a frame, is cut into equal slices, and is sampled at
    // the middle of each slice; phase / 360 shifts it. For 2 samples at 180 degrees the first lies
    // 0.25 × 0.5 = 0.125 frames after t, so at 1.005. Sample counts are held to 2 to 64, an angle
    // of 1000 counts as 720, a zero angle gives one sample at t itself, and a NaN phase counts as
    // 0.
    const struct {
        std::uint32_t samples;
        double angle, phase;
        std::size_t count;
        double first;  // time of the first sample at t = 1, 25 frames a second
    } cases[] = {
        {0, 180, 0, 2, 1 + 0.25 * 0.5 / 25},          {1, 180, 0, 2, 1 + 0.25 * 0.5 / 25},
        {100, 180, 0, 64, 1 + (0.5 * 0.5 / 64) / 25}, {4, 0, 0, 1, 1},
        {2, 1000, 0, 2, 1 + (0.5 * 2 / 2) / 25},      {2, 360, -180, 2, 1 + (0.5 / 2 - 0.5) / 25},
        {2, 360, NAN, 2, 1 + (0.5 / 2) / 25},
    };
    for (const auto& c : cases) {
        EvaluatedFrame f = frame();
        f.frame_rate = 25;
        // The order here is angle, phase, samples, unlike the table's, which starts with the
        // samples.
        f.dizore_blur = {c.angle, c.phase, c.samples};
        Layer l = layer(1);
        l.dizore_blur = true;
        l.transform.position = animation::Animated<animation::Vec2>(animation::Vec2{0, 0});
        l.effects = {model::EffectNode{true, model::effects::Blur{0.0}}};
        f.layers = {l};
        const auto g = build(f, 1);
        ASSERT_TRUE(g);
        ASSERT_EQ(g->layers[0].samples.size(), c.count) << c.samples;
        // The effect builder saw the first sample's layer time.
        const auto& blur = std::get<ops::Blur>(g->layers[0].samples[0].effects[0]);
        EXPECT_NEAR(blur.radius, c.first, 1e-6) << c.samples << " samples at " << c.angle;
    }
}

// Covers the order of anchor, scale, rotation and position, then parents, including a layer that
// is its own parent and two that are each other's.
TEST(RenderGraph, SampleMatrixFollowsTheTransformAndParents) {
    EvaluatedFrame f = frame();
    Layer child = layer(1), parent = layer(2), self = layer(3), a = layer(4), b = layer(5);
    child.transform.anchor = animation::Vec2{10, 0};
    child.transform.position = animation::Vec2{100, 50};
    child.transform.scale = animation::Vec2{2, 3};
    child.transform.rotation = animation::Angle{90};
    child.parent = LayerId{2};
    parent.transform.position = animation::Vec2{5, 7};
    parent.visible = false;  // still a parent
    // Its own parent: the position counts once, giving (1, 0) and not an endless walk.
    self.parent = LayerId{3};
    self.transform.position = animation::Vec2{1, 0};
    // Layers 4 and 5 name each other. Each walk stops on coming back to a layer it has used, so
    // both end at (1, 0) + (0, 2) = (1, 2).
    a.parent = LayerId{5};
    a.transform.position = animation::Vec2{1, 0};
    b.parent = LayerId{4};
    b.transform.position = animation::Vec2{0, 2};
    f.layers = {child, parent, self, a, b};
    const auto g = build(f);
    ASSERT_TRUE(g);
    // The hidden parent gets no graph layer, so the indices below are child, self, a, b.
    ASSERT_EQ(g->layers.size(), 4u);
    const Affine m = g->layers[0].samples[0].matrix;
    EXPECT_NEAR(m.a, 0, 1e-12);
    // The x axis is scaled by 2 and turned onto y, so b = 2; the y axis is scaled by 3 and turned
    // onto negative x, so c = -3.
    EXPECT_NEAR(m.b, 2, 1e-12);
    EXPECT_NEAR(m.c, -3, 1e-12);
    EXPECT_NEAR(m.d, 0, 1e-12);
    EXPECT_NEAR(m.e, 105, 1e-9);  // the anchor (10, 0) lands on the position, then the parent moves it
    // The anchor offset (-10, 0) becomes (0, -20) after scale and rotation. Adding (100, 50) and
    // the parent's (5, 7) gives (105, 37).
    EXPECT_NEAR(m.f, 57 - 20, 1e-9);
    EXPECT_EQ(g->layers[1].samples[0].matrix, Affine::translate(1, 0));
    EXPECT_EQ(g->layers[2].samples[0].matrix, Affine::translate(1, 2));
    EXPECT_EQ(g->layers[3].samples[0].matrix, Affine::translate(1, 2));
}

TEST(RenderGraph, AtMostSixtyFourAncestorsMoveALayer) {
    EvaluatedFrame f = frame();
    for (std::uint64_t id = 1; id <= 70; ++id) {
        Layer l = layer(id);
        // Each layer names the next as its parent, a chain of 70 that moves by 1 at each step. The
        // last one names layer 71, which does not exist.
        l.parent = LayerId{id + 1};
        l.transform.position = animation::Vec2{1, 0};
        l.visible = id == 1;
        f.layers.push_back(l);
    }
    const auto g = build(f);
    ASSERT_TRUE(g);
    // The layer's own move plus 64 ancestors makes 65, so the last five layers of the chain add
    // nothing.
    EXPECT_EQ(g->layers[0].samples[0].matrix, Affine::translate(65, 0));
}

TEST(RenderGraph, TrackMattes) {
    // A → B → C → D → E: four mattes are followed, E's own is not.
    EvaluatedFrame f = frame();
    for (std::uint64_t id = 1; id <= 5; ++id) {
        Layer l = layer(id);
        l.matte = model::scene::TrackMatte{LayerId{id + 1}, model::MatteMode::Luma};
        // Sources B to E are hidden. They still act as mattes, as the one sample found at each
        // level below shows.
        l.visible = id == 1;
        f.layers.push_back(l);
    }
    const auto g = build(f);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->layers.size(), 1u);
    // Walks down the chain through pointers into g, which must stay alive and unchanged during the
    // loop.
    const GraphLayer* at = &g->layers[0];
    for (int depth = 0; depth < 4; ++depth) {
        ASSERT_TRUE(at->matte) << depth;
        EXPECT_EQ((*at->matte)->mode, model::MatteMode::Luma);
        at = &(*at->matte)->layer;
        EXPECT_EQ(at->samples.size(), 1u);
    }
    EXPECT_FALSE(at->matte);

    // A missing source or the layer itself: a matte that draws nothing.
    for (std::uint64_t source : {9u, 1u}) {
        EvaluatedFrame g2 = frame();
        Layer l = layer(1);
        l.matte = model::scene::TrackMatte{LayerId{source}, model::MatteMode::AlphaInverted};
        g2.layers = {l};
        const auto built = build(g2);
        // The matte must be present though empty. Dropping it would show the layer in full,
        // whereas an empty matte layer keeps it matted by nothing.
        ASSERT_TRUE(built && built->layers[0].matte);
        const GraphLayer& empty = (*built->layers[0].matte)->layer;
        EXPECT_TRUE(empty.samples.empty());
        EXPECT_FALSE(empty.matte);
        EXPECT_EQ(empty.blend, model::BlendMode::Normal);
    }

    // A matte source off screen at the time has no samples.
    EvaluatedFrame late = frame();
    Layer target = layer(1), source = layer(2);
    target.matte = model::scene::TrackMatte{LayerId{2}, model::MatteMode::Alpha};
    // Hidden sources still work as mattes, but their time range counts: at time 1 this source has
    // not begun.
    source.in_point = 5;
    late.layers = {target, source};
    const auto built = build(late, 1);
    ASSERT_TRUE(built);
    EXPECT_TRUE((*built->layers[0].matte)->layer.samples.empty());
}

TEST(RenderGraph, RasterScaleIsQuantisedToQuarterOctaves) {
    const struct {
        double scale, want;
    } cases[] = {{0, 1}, {1, 1}, {3, std::exp2(1.5)}, {1000, 64}, {1e-9, 1.0 / 64}, {NAN, 1}, {INFINITY, 1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(raster_scale(Affine::scale(c.scale, c.scale)), c.want) << c.scale;
    }
    // With unequal axes the larger one decides, so content is not rasterised too small along y.
    EXPECT_DOUBLE_EQ(raster_scale(Affine::scale(1, 3)), std::exp2(1.5));
}

TEST(RenderGraph, ColoursBecomeLinearPremultiplied) {
    EvaluatedFrame f = frame();
    // Green 2 clamps to 1 and the NaN blue becomes 0. Each colour channel is decoded from sRGB
    // first and then multiplied by alpha; alpha itself is not decoded, so 1 at alpha 0.5 ends as
    // 0.5.
    f.background = animation::Color{0.5, 2, NAN, 0.5};
    Layer solid = layer(1);
    solid.source.v = Source::Solid{10, 20, animation::Color{1, 0.5, 0, 0.5}};
    f.layers = {solid};
    const auto g = build(f);
    ASSERT_TRUE(g && g->background);
    const float half = color_core::srgb_decode(0.5f);
    EXPECT_EQ(*g->background, (Rgba{half * 0.5f, 0.5f, 0, 0.5f}));
    const auto& node = std::get<node::Solid>(g->layers[0].samples[0].source);
    EXPECT_EQ(node.width, 10u);
    EXPECT_EQ(node.height, 20u);
    EXPECT_EQ(node.color, (Rgba{0.5f, half * 0.5f, 0, 0.5f}));
    // An unset background stays unset and does not turn into a transparent colour.
    EXPECT_FALSE(build(frame())->background);
}

TEST(RenderGraph, TextBlocks) {
    EvaluatedFrame f = frame();
    Layer l = layer(1);
    model::scene::TextSource text;
    text.text = "hello\nworld\n";  // 10 characters and two line feeds
    // Line feeds do not count towards the reveal: half of 10 characters is 5, where half of all 12
    // would be 6.
    text.reveal = 0.5;
    // From here on the values are out of range on purpose, to be brought back by the builder:
    // weight to 100, size to 4096, NaN tracking to 0 and the background's 5000 to 1000.
    text.style.weight = 50;
    text.style.size = 1e9;
    text.style.tracking = NAN;
    text.style.leading = -3;
    text.box_width = -1;
    text.background = model::scene::TextBox{animation::Color{0, 0, 0, 1}, 5000};
    l.source.v = platform::Box<TextSource>(text);
    l.transform.scale = animation::Vec2{3, 3};
    f.layers = {l};
    auto g = build(f);
    ASSERT_TRUE(g);
    const auto& node = std::get<node::Text>(g->layers[0].samples[0].source);
    // The layer's scale of 3 reaches the text node as a raster scale rounded to a quarter octave.
    EXPECT_DOUBLE_EQ(node.scale, std::exp2(1.5));
    EXPECT_EQ(node.block.visible_chars, 5u);
    EXPECT_EQ(node.block.weight, 100);
    EXPECT_EQ(node.block.size, 4096);
    EXPECT_EQ(node.block.tracking, 0);
    // A negative leading stays set, at 0, while a negative box width below is dropped as if none
    // had been given.
    EXPECT_EQ(node.block.leading, 0.0f);
    EXPECT_FALSE(node.block.box_width);
    EXPECT_FALSE(node.block.outline);
    ASSERT_TRUE(node.block.background);
    EXPECT_EQ(node.block.background->width, 1000);

    text.text = std::string(30000, 'x');
    text.style.weight = 1500;
    text.reveal = 1;
    // Changes the layer inside f, because f.layers holds a copy and editing l would have no effect
    // on the next build.
    std::get<platform::Box<TextSource>>(f.layers[0].source.v) = platform::Box<TextSource>(text);
    g = build(f);
    const auto& long_text = std::get<node::Text>(g->layers[0].samples[0].source);
    EXPECT_EQ(long_text.block.text.size(), 20000u);
    // The reveal counts the text after it is cut to 20000 characters, so it cannot reach past the
    // end.
    EXPECT_EQ(long_text.block.visible_chars, 20000u);
    EXPECT_EQ(long_text.block.weight, 1000);
}

TEST(RenderGraph, MasksAndEffectsInLayerOrder) {
    EvaluatedFrame f = frame();
    Layer l = layer(1);
    model::Mask none, add, subtract;
    // A mask with mode None is left out, so add and subtract become masks 0 and 1.
    none.mode = model::MaskMode::None;
    add.path = animation::Path{{{{0, 0}, {}, {}}, {{10, 0}, {}, {}}, {{10, 10}, {}, {}}}, true};
    // Feather is capped at 1000, a negative opacity becomes 0, and a NaN expansion becomes 0.
    add.feather = 5000.0;
    add.opacity = -1.0;
    subtract.mode = model::MaskMode::Subtract;
    subtract.expansion = NAN;
    subtract.inverted = true;
    l.masks = {none, add, subtract};
    l.effects = {model::EffectNode{true, model::effects::Blur{1.0}},
                 model::EffectNode{false, model::effects::Blur{2.0}},
                 model::EffectNode{true, model::effects::Blur{3.0}}};
    // Layer time is 1 - 0.5 = 0.5, so radii 1 and 3 become 1.5 and 3.5. The disabled blur in the
    // middle is skipped without upsetting the order.
    l.start = 0.5;
    f.layers = {l};
    const auto g = build(f, 1);
    ASSERT_TRUE(g);
    const GraphSample& s = g->layers[0].samples[0];
    ASSERT_EQ(s.masks.size(), 2u);
    EXPECT_EQ(s.masks[0].vertices.size(), 3u);
    EXPECT_TRUE(s.masks[0].closed);
    EXPECT_EQ(s.masks[0].feather, 1000);
    EXPECT_EQ(s.masks[0].opacity, 0);
    EXPECT_EQ(s.masks[1].mode, model::MaskMode::Subtract);
    EXPECT_EQ(s.masks[1].expansion, 0);
    EXPECT_TRUE(s.masks[1].inverted);
    ASSERT_EQ(s.effects.size(), 2u);
    EXPECT_EQ(std::get<ops::Blur>(s.effects[0]).radius, 1.5f);  // radius + layer time
    EXPECT_EQ(std::get<ops::Blur>(s.effects[1]).radius, 3.5f);
}

// A video whose frames name the time they were asked for in their first sample.
class ClockVideo : public FrameSource {
public:
    explicit ClockVideo(std::optional<double> duration) : duration_(duration) {}
    std::string diagnostic_text() const override { return "ClockVideo"; }
    // Deliberately different from the 1 x 1 buffer that frame_at returns, so a test can tell
    // whether a node's size came from here or from the image.
    FrameSize size() const override { return {320, 240}; }
    std::optional<double> duration() const override { return duration_; }
    std::optional<Pixels> frame_at(double t) const override {
        // No frame before time 0, so a wrong negative source time would not pass as a picture.
        if (t < 0) return std::nullopt;
        auto buffer = std::make_shared<FloatImage>(FloatImage{{float(t), 0, 0, 1}, 1, 1, 4});
        return Pixels{{}, buffer};
    }

private:
    std::optional<double> duration_;
};

TEST(RenderGraph, SourceTimes) {
    // Composition time 3 less start 1 gives 2 seconds into the layer. Stretch 2 halves that to 1,
    // stretch 0 is treated as 1, and reversing counts back from the end, 10 - 2 = 8. Without a
    // duration there is no end to count from, so the source becomes None.
    const struct {
        const char* label;
        std::optional<double> duration;
        double stretch;
        bool reversed;
        std::optional<double> shown;  // source time at composition time 3, layer start 1
    } cases[] = {
        {"plain", 10, 1, false, 2},
        {"half speed", 10, 2, false, 1},
        {"no speed", 10, 0, false, 2},
        {"reversed", 10, 1, true, 8},
        {"reversed without a length", std::nullopt, 1, true, std::nullopt},
    };
    for (const auto& c : cases) {
        EvaluatedFrame f = frame();
        Layer l = layer(1);
        l.start = 1;
        l.time.stretch = c.stretch;
        l.time.reversed = c.reversed;
        l.source.v = std::shared_ptr<const FrameSource>(std::make_shared<ClockVideo>(c.duration));
        f.layers = {l};
        const auto g = build(f, 3);
        ASSERT_TRUE(g) << c.label;
        const RenderNode& source = g->layers[0].samples[0].source;
        if (!c.shown) {
            EXPECT_TRUE(std::holds_alternative<node::None>(source)) << c.label;
            continue;
        }
        const auto& pixels = std::get<node::Pixels>(source);
        // The width comes from the source's size(), not from the one-pixel image.
        EXPECT_EQ(pixels.width, 320);
        EXPECT_EQ(pixels.image->samples[0], float(*c.shown)) << c.label;
    }
}

TEST(RenderGraph, NestedCompositionsAndTransitions) {
    auto inner = std::make_shared<EvaluatedFrame>(frame(8, 8));
    inner->duration = 4;
    Layer late = layer(7);
    // Makes the nested time visible in the graph: the inner layer is there at nested time 3 and
    // missing at 1.
    late.in_point = 2.5;  // shown from nested time 2.5 on
    inner->layers = {late};

    EvaluatedFrame f = frame();
    Layer comp = layer(1);
    comp.source.v = std::shared_ptr<const EvaluatedFrame>(inner);
    comp.time.reversed = true;  // nested time 4 − 1 = 3
    model::scene::TransitionSource transition;
    transition.transition = Transition{Transition::Iris{2}};
    // Progress is clamped, so 2 reaches the node as 1.
    transition.progress = 2.0;
    // The same inner frame serves both layers, yet each use is built at its own time: reversed for
    // the comp, forward here.
    transition.from = inner;
    transition.to = std::make_shared<EvaluatedFrame>(frame(8, 8));
    Layer mix = layer(2);
    mix.source.v = platform::Box<TransitionSource>(transition);
    f.layers = {comp, mix};
    auto g = build(f, 1);
    ASSERT_TRUE(g);
    const auto& nested = std::get<node::Comp>(g->layers[0].samples[0].source);
    EXPECT_EQ(nested.graph->layers.size(), 1u);
    const auto& t = std::get<node::Transition>(g->layers[1].samples[0].source);
    EXPECT_EQ(t.progress, 1.0f);
    EXPECT_TRUE(t.from->layers.empty());  // nested time 1 is before the inner layer
    EXPECT_EQ(t.to->width, 8u);
    EXPECT_TRUE(std::holds_alternative<Transition::Iris>(t.transition.v));

    // Copies are deep: the copy keeps its nested graph when the original's is changed.
    RenderGraph copy = *g;
    // Changes the original and not the copy, since a shared nested graph would then show up as an
    // emptied copy.
    std::get<node::Comp>(g->layers[0].samples[0].source).graph->layers.clear();
    EXPECT_EQ(std::get<node::Comp>(copy.layers[0].samples[0].source).graph->layers.size(), 1u);
}

}  // namespace
}  // namespace compositor
