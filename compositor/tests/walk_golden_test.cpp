// Small scenes drawn through the whole CPU walk from frame descriptions and compared with
// stored pictures, within one 8-bit level per channel. KINEMA_UPDATE_GOLDENS=1 writes them
// anew instead.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document_builders.hpp"
#include "expected_matchers.hpp"
#include "golden_compare.hpp"
#include "scene_builders.hpp"
#include "text-engine/font_context.hpp"

using platform::testing::Succeeded;

namespace compositor {
namespace {

using namespace testing;
namespace rt = raster_core::testing;
using animation::Color;
using model::BlendMode;
using model::MaskMode;

// Size shared by the scenes' outer frames. expect_as_stored also passes it as the dimensions of
// the rendered bytes, so a scene of another size would be compared wrongly.
constexpr std::uint32_t kWidth = 96, kHeight = 64;

// Replaces rotation and anchor and leaves position and scale as they were. The anchor is in the
// layer's own pixels, before scaling: {20, 15} is the centre of a 40 x 30 solid.
Layer turned(Layer l, double degrees, animation::Vec2 anchor) {
    l.transform.rotation = animation::Angle{degrees};
    l.transform.anchor = anchor;
    return l;
}

// Overwrites the opacity as well as the mode, so leaving out the last argument resets an opacity
// set earlier to 1.
Layer blended(Layer l, BlendMode mode, double opacity = 1) {
    l.blend = mode;
    l.transform.opacity = opacity;
    return l;
}

// The solids overlap, so the blend modes act on one another's results and not only on the
// background.
EvaluatedFrame solids() {
    EvaluatedFrame f = frame_of(
        kWidth, kHeight,
        {solid_layer(1, 48, 36, {0.9, 0.2, 0.1, 1}, {6, 6}),
         blended(turned(solid_layer(2, 40, 30, {0.2, 0.5, 1, 1}, {56, 34}), 30, {20, 15}), BlendMode::Multiply),
         blended(solid_layer(3, 30, 30, {0.1, 0.9, 0.3, 1}, {60, 4}), BlendMode::Screen, 0.6),
         blended(solid_layer(4, 20, 50, {1, 1, 1, 1}, {30, 10}), BlendMode::Difference)});
    f.background = Color{0.25, 0.25, 0.3, 1};
    return f;
}

EvaluatedFrame picture() {
    // The 16 x 12 ramp grows to 64 x 36. With unequal scales and a turn, scaling after rotating
    // instead of before would shear the picture and show in the comparison.
    Layer placed = turned(layer_of(1, Source{ramp_picture(16, 12)}, {48, 32}), 10, {8, 6});
    placed.transform.scale = animation::Vec2{4, 3};
    return frame_of(kWidth, kHeight, {placed});
}

EvaluatedFrame masks() {
    Layer soft = solid_layer(1, kWidth, kHeight, {1, 0.6, 0.1, 1});
    soft.masks = {mask_of(ellipse(30, 32, 24, 20), MaskMode::Add, 4)};
    Layer cut = solid_layer(2, 40, 40, {0.2, 0.3, 0.9, 1}, {52, 12});
    // Both ellipses share the centre of the 40 x 40 solid. Add comes first and Subtract then takes
    // out the middle, which leaves a ring.
    cut.masks = {mask_of(ellipse(20, 20, 12, 12), MaskMode::Add), mask_of(ellipse(20, 20, 6, 6), MaskMode::Subtract)};
    return frame_of(kWidth, kHeight, {soft, cut});
}

// Both rectangles are opaque but differ in brightness, so a Luma matte sees two levels where an
// alpha matte sees one shape.
std::shared_ptr<const model::vector::Document> badge() {
    return std::make_shared<model::vector::Document>(rt::document(
        {rt::filled_rect(4, 4, 40, 28, rt::kWhite), rt::filled_rect(14, 10, 30, 22, {0.3f, 0.3f, 0.3f, 1})}));
}

EvaluatedFrame mattes() {
    Layer matte_source = layer_of(1, Source{model::scene::shape_source(badge(), {0, 0, 44, 32})}, {4, 4});
    matte_source.visible = false;
    // Scaled by 3, the ramp covers 48 x 36 pixels from the corner, which just reaches the far
    // corner of the 44 x 32 badge placed at {4, 4}.
    Layer shown = layer_of(2, Source{ramp_picture(16, 12)}, {0, 0});
    shown.transform.scale = animation::Vec2{3, 3};
    shown.matte = model::scene::TrackMatte{LayerId{1}, model::MatteMode::Luma};
    Layer inverse = solid_layer(3, 44, 32, {0.9, 0.1, 0.5, 1}, {50, 28});
    // Copied after visible was cleared, so this source is hidden too. It needs its own id because
    // mattes refer to layers by id, and it moves to {50, 28} to lie exactly over the solid it
    // cuts.
    Layer inverse_source = matte_source;
    inverse_source.id = LayerId{4};
    inverse_source.transform.position = animation::Vec2{50, 28};
    inverse.matte = model::scene::TrackMatte{LayerId{4}, model::MatteMode::AlphaInverted};
    return frame_of(kWidth, kHeight, {matte_source, shown, inverse_source, inverse});
}

EvaluatedFrame effects() {
    Layer blurred = solid_layer(1, 24, 24, {0.9, 0.9, 0.2, 1}, {8, 8});
    blurred.effects = {effect(blur(3))};
    Layer glowing = solid_layer(2, 20, 20, {0.9, 0.3, 0.1, 1}, {40, 10});
    model::effects::Glow glow;
    glow.threshold = 0.3;
    glow.radius = 6;
    glow.intensity = 1.5;
    glowing.effects = {effect(glow)};
    Layer graded = solid_layer(3, 24, 20, {0.3, 0.6, 0.9, 1}, {66, 36});
    model::effects::ColorCorrect grade;
    grade.exposure = 0.5;
    grade.saturation = -0.5;
    grade.contrast = 0.2;
    graded.effects = {effect(grade)};
    // This layer has no picture of its own. Its blur works on what is already drawn, and the mask
    // limits where.
    Layer adjustment = layer_of(4, Source{Source::None{}}, {0, 0});
    adjustment.adjustment = true;
    adjustment.effects = {effect(blur(1.5))};
    adjustment.masks = {mask_of(ellipse(24, 48, 20, 14), MaskMode::Add)};
    EvaluatedFrame f = frame_of(kWidth, kHeight, {blurred, glowing, graded, adjustment});
    f.background = Color{0.1, 0.1, 0.1, 1};
    return f;
}

EvaluatedFrame words() {
    model::scene::TextSource text;
    // Two lines of unequal width, so that the centring shows.
    text.text = "Kinema\nworks";
    text.style.family = "DejaVu Sans";
    text.style.weight = 700;
    text.style.size = 20.0;
    text.style.align = model::scene::Align::Center;
    text.fill = Color{1, 0.9, 0.3, 1};
    text.outline = model::scene::TextOutline{Color{0.1, 0.1, 0.5, 1}, 2.0};
    text.background = model::scene::TextBox{Color{0.2, 0.6, 0.4, 0.6}, 3};
    return frame_of(kWidth, kHeight, {layer_of(1, Source{platform::Box<model::scene::TextSource>(text)}, {48, 24})});
}

EvaluatedFrame shapes() {
    Layer drawn =
        turned(layer_of(1, Source{model::scene::shape_source(badge(), {0, 0, 44, 32})}, {48, 32}), -15, {22, 16});
    drawn.transform.scale = animation::Vec2{1.5, 1.5};
    return frame_of(kWidth, kHeight, {drawn});
}

// Uses one inner frame twice, directly as a layer and as the start of a wipe. The wipe stands at
// 0.5 so that both of its frames take part, and its 48 x 32 picture fills the lower right quarter.
// Layer id 1 occurs in all three frames, so ids need to be unique only within a frame.
EvaluatedFrame nested() {
    auto inner =
        std::make_shared<EvaluatedFrame>(frame_of(48, 32, {solid_layer(1, 24, 16, {0.2, 0.8, 0.9, 1}, {4, 4})}));
    inner->background = Color{0.5, 0.1, 0.1, 1};
    auto other = std::make_shared<EvaluatedFrame>(frame_of(48, 32, {solid_layer(1, 16, 24, {1, 1, 1, 1}, {24, 4})}));
    model::scene::TransitionSource wipe;
    wipe.transition = Transition{Transition::Wipe{30, 6}};
    wipe.progress = 0.5;
    wipe.from = inner;
    wipe.to = other;
    Layer comp = turned(layer_of(1, Source{std::shared_ptr<const EvaluatedFrame>(inner)}, {0, 0}), 0, {0, 0});
    Layer mix = layer_of(2, Source{platform::Box<model::scene::TransitionSource>(wipe)}, {48, 32});
    return frame_of(kWidth, kHeight, {comp, mix});
}

// The name is the stored picture's file name without ".png" and the prefix of failure messages;
// the scene is built only when make is called.
struct Golden {
    const char* name;
    EvaluatedFrame (*make)();
};

// Takes a new render context for each scene, so nothing kept in a context carries over to the
// next. A failed ASSERT leaves only this function, before the frame is dereferenced, and the
// caller's loop goes on with the remaining scenes.
void expect_as_stored(const Golden& g) {
    CpuRenderContext context = new_cpu_render_context();
    const auto frame = render_frame_cpu(context, g.make(), kSceneEffects, 0);
    ASSERT_THAT(frame, Succeeded()) << g.name;
    rt::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/" + g.name + ".png",
                              {kWidth, kHeight, model::scene::frame_to_rgba8(*frame)});
}

TEST(WalkGolden, ScenesDrawAsStored) {
    const Golden goldens[] = {{"walk_solids", solids}, {"walk_picture", picture}, {"walk_masks", masks},
                              {"walk_mattes", mattes}, {"walk_effects", effects}, {"walk_shapes", shapes},
                              {"walk_nested", nested}};
    for (const Golden& g : goldens) expect_as_stored(g);
}

// Kept apart from the other scenes because a skip ends the whole test. Another font would give
// other glyphs, so a missing family is no reason to fail. The name looked up must stay the same as
// the one in words().
TEST(WalkGolden, TextDrawsAsStored) {
    const std::vector<std::string> families = text_engine::system_family_names();
    if (std::find(families.begin(), families.end(), "DejaVu Sans") == families.end()) {
        GTEST_SKIP() << "the golden is drawn in \"DejaVu Sans\", which is not installed (fonts-dejavu-core)";
    }
    expect_as_stored({"walk_text", words});
}

}  // namespace
}  // namespace compositor
