/*
 * Checks how evaluating a composition turns 3D layers, lights and cameras into layers the
 * compositor can draw. The tests place a card in the composition, evaluate it and read the
 * resulting layers. A card facing the camera stays an ordinary layer with a 2D transform, while a
 * turned one becomes a Warped source that holds a flat frame of its own. Ambient light and depth
 * of field show up as added effects, and the light and camera layers leave no layer in the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eval_fixtures.hpp"
#include "model/edit_access.hpp"
#include "render/evaluate.hpp"
#include "render/warped.hpp"

namespace {

using namespace render;

model::Project project_of(model::Composition comp) {
    model::Project p;
    p.comps = {std::move(comp)};
    return p;
}

// Each call makes a fresh context, so nothing carries over between two evaluations in one test. On
// failure the test is marked failed and an empty frame is returned.
EvaluatedFrame evaluate(const model::Composition& comp, double t = 0) {
    auto context = render::testing::context();
    auto frame = evaluate_frame(context, project_of(comp), comp.id, t);
    EXPECT_TRUE(frame.has_value());
    return frame ? std::move(*frame) : EvaluatedFrame{};
}

// The anchor is the card's centre and the position is the middle of a 1920 x 1080 composition, so
// a rotation turns the card about its own centre.
model::Layer card(std::uint32_t w, std::uint32_t h) {
    auto l = render::testing::solid_layer(1, w, h);
    l.three_d = true;
    l.transform.position.value = model::Vec3{960, 540, 0};
    l.transform.anchor.value = model::Vec3{w / 2.0, h / 2.0, 0};
    return l;
}

// The pointer leads into the layer, so the evaluated frame must outlive it.
const model::effects::Curves* curves_of(const EvaluatedLayer& l) {
    for (const auto& e : l.effects) {
        if (const auto* c = std::get_if<model::effects::Curves>(&e.effect)) return c;
    }
    return nullptr;
}

TEST(Projection, FacingTheDefaultCameraMatchesTwoDimensions) {
    auto comp = render::testing::comp();
    comp.layers = {card(200, 100)};
    auto flat = comp;
    model::mut(flat.layers, 0).three_d = false;
    const auto a = evaluate(comp), b = evaluate(flat);
    ASSERT_EQ(a.layers.size(), 1u);
    const auto pa = *a.layers[0].transform.position.constant(), pb = *b.layers[0].transform.position.constant();
    EXPECT_NEAR(pa.x, pb.x, 1e-9);
    EXPECT_NEAR(pa.y, pb.y, 1e-9);
    // With the default camera a layer at depth 0 keeps its size.
    EXPECT_NEAR(a.layers[0].transform.scale.constant()->x, 1, 1e-12);
}

TEST(Projection, TurnedLayerBecomesAWarpedSource) {
    auto comp = render::testing::comp();
    auto l = card(1500, 1000);
    l.transform.rotation_y.value = model::Angle{60};
    l.masks.push_back(model::Mask{});
    comp.layers = {l};
    const auto frame = evaluate(comp, 2);
    ASSERT_EQ(frame.layers.size(), 1u);
    const auto& e = frame.layers[0];
    const auto* source = std::get_if<std::shared_ptr<const compositor::FrameSource>>(&e.source.v);
    ASSERT_TRUE(source && *source);
    const auto* warped = dynamic_cast<const Warped*>(source->get());
    ASSERT_NE(warped, nullptr);
    EXPECT_EQ(warped->size(), (compositor::FrameSize{1920, 1080}));
    EXPECT_EQ(warped->warps().size(), 1u);
    // The evaluation time is kept in the source itself, since the remap checked below yields 0
    // whatever the time.
    EXPECT_EQ(warped->at(), 2);
    EXPECT_FALSE(warped->duration());
    ASSERT_EQ(warped->flat().layers.size(), 1u);
    EXPECT_EQ(warped->flat().layers[0].masks.size(), 1u);  // masks act inside the flat frame
    EXPECT_TRUE(e.masks.empty());
    ASSERT_TRUE(e.time.remap);
    EXPECT_EQ(*e.time.remap->constant(), 0);  // local time maps to sample index 0
    // Without a compositor to draw the flat frame there is no picture.
    EXPECT_FALSE(warped->frame_at(0));
}

TEST(Projection, FlatFrameSizeShrinksUnderThePixelLimit) {
    auto comp = render::testing::comp();
    auto l = card(1000, 1000);
    l.transform.rotation_y.value = model::Angle{60};
    l.transform.position.value = model::Vec3{960, 540, -2000};  // close to the camera: scale well above 1
    l.effects = {model::EffectNode{true, model::effects::Blur{}}};
    comp.layers = {l};
    const auto frame = evaluate(comp);
    const auto& source = std::get<std::shared_ptr<const compositor::FrameSource>>(frame.layers[0].source.v);
    const auto& flat = dynamic_cast<const Warped&>(*source).flat();
    // The limit equals 4096 * 4096 pixels; the product is taken in 64 bits so that it cannot wrap.
    EXPECT_LE(std::uint64_t(flat.width) * flat.height, 16777216u);
    EXPECT_GT(flat.width, 1000u);
    const double s = flat.layers[0].transform.scale.constant()->x;
    // The padding lies on both sides and scales with the card: 1000 + 2 * 100 = 1200, so a scale
    // of 2 would give 2400 pixels.
    EXPECT_EQ(flat.width, std::uint32_t(std::ceil(s * (1000 + 200))));  // padding 100 with an effect
}

TEST(Projection, AmbientLightAddsCurves) {
    auto comp = render::testing::comp();
    model::Light ambient;
    ambient.kind = model::LightKind::Ambient;
    ambient.color = model::Color{1, 1, 1, 1};
    ambient.intensity = 0.5;
    comp.layers = {card(200, 100), render::testing::layer_of(2, ambient)};
    auto frame = evaluate(comp);
    ASSERT_EQ(frame.layers.size(), 1u);
    const auto* curves = curves_of(frame.layers[0]);
    ASSERT_NE(curves, nullptr);
    const auto& red = curves->red->constant()->points;
    ASSERT_EQ(red.size(), 2u);
    // Half the light under a gamma of 2.2: the curve ends at about 0.730 instead of 1.
    EXPECT_NEAR(red[1].y, std::pow(0.5, 1 / 2.2), 1e-12);

    ambient.intensity = 1.0;  // a sum of exactly 1 adds nothing
    // The composition holds its own copy of the light, so a changed light has to be put in again.
    model::set_at(comp.layers, 1, render::testing::layer_of(2, ambient));
    EXPECT_EQ(curves_of(evaluate(comp).layers[0]), nullptr);

    ambient.intensity = 2.0;
    model::set_at(comp.layers, 1, render::testing::layer_of(2, ambient));
    // Kept in a variable because the curve points are read from inside it.
    const auto lit = evaluate(comp);
    const auto& bright = curves_of(lit.layers[0])->green->constant()->points;
    ASSERT_EQ(bright.size(), 3u);
    // Doubled light reaches full brightness at an input of about 0.730, so the curve gets a middle
    // point there.
    EXPECT_NEAR(bright[1].x, 1 / std::pow(2.0, 1 / 2.2), 1e-12);

    // The light still has intensity 2, so only the card's own setting can remove the curves.
    model::mut(comp.layers, 0).material.accepts_lights = false;
    EXPECT_EQ(curves_of(evaluate(comp).layers[0]), nullptr);
}

// The camera sits at z = 0, so a layer's z is its depth. At 100 past the focus the radius is 0.5;
// at 40 past it no blur effect is added at all, not even one with a tiny radius.
TEST(Projection, DepthOfFieldBlur) {
    struct Case {
        const char* name;
        double depth;
        double want;  // 0: no blur
    };
    const Case cases[] = {{"behind the focus", 1100, 0.5}, {"near the focus", 1040, 0}};
    for (const Case& c : cases) {
        auto comp = render::testing::comp();
        model::Camera cam;
        cam.zoom = 1100.0;  // the layer at depth 1100 keeps scale 1
        cam.depth_of_field = true;
        cam.focus_distance = 1000.0;
        cam.aperture = 10.0;
        auto camera = render::testing::layer_of(9, cam);
        camera.transform.position.value = model::Vec3{960, 540, 0};
        auto l = card(200, 100);
        l.transform.position.value = model::Vec3{960, 540, c.depth};
        comp.layers = {l, camera};
        const auto frame = evaluate(comp);
        ASSERT_EQ(frame.layers.size(), 1u) << c.name;
        const model::effects::Blur* blur = nullptr;
        // Overwritten on each pass, so it ends up set only when the last effect is a Blur.
        for (const auto& e : frame.layers[0].effects) blur = std::get_if<model::effects::Blur>(&e.effect);
        if (c.want == 0) {
            EXPECT_EQ(blur, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(blur, nullptr) << c.name;
        EXPECT_NEAR(*blur->radius.constant(), c.want, 1e-9) << c.name;
    }
}

}  // namespace
