/*
 * Pins down the built-in demo project: four compositions, their layers, keyframes and texts, in
 * the default language and in German. Most tests build the project anew, pick a composition by its
 * index and compare its parts with literal values. The helpers at the top unpack layer contents,
 * shape items and keyframes so that a wrong type shows up as a test failure, not a crash. The last
 * test renders frames, to show that the compositions draw something visible.
 */
#include "document/demo/demo_project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/demo/keyed_values.hpp"
#include "document/shape_builder.hpp"
#include "expected_matchers.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "model/ui_strings.hpp"
#include "render/render_session.hpp"
#include "ui_language_scope.hpp"

namespace document {
namespace {

using platform::testing::Succeeded;

const model::Composition& comp_at(const model::Project& p, std::size_t i) { return p.comps[i]; }

template <class T>
const T& content_of(const model::Layer& layer) {
    // A layer holding another type gives null here, which is reported with the layer's name.
    const T* content = std::get_if<T>(&layer.content);
    EXPECT_NE(content, nullptr) << layer.name;
    // Stands in when the type is wrong, so the caller gets a valid reference and the test
    // continues. It is static because the reference outlives this call, and T must be default
    // constructible.
    static const T none{};
    return content ? *content : none;
}

template <class T>
const T& item_of(const model::ShapeItem& item) {
    // Works as content_of does, but on the variant inside a shape item, which offers no name to
    // print.
    const T* held = std::get_if<T>(&item.v);
    EXPECT_NE(held, nullptr);
    static const T none{};
    return held ? *held : none;
}

std::vector<std::string> layer_names(const model::Composition& comp) {
    std::vector<std::string> names;
    for (const model::Layer& layer : comp.layers) names.push_back(layer.name);
    return names;
}

template <class T>
std::vector<std::pair<double, T>> keys_of(const animation::Animated<T>& value) {
    std::vector<std::pair<double, T>> keys;
    // A constant value has no track and gives an empty list, so a lost animation shows up as a
    // difference between lists. Only times and values are collected; easing is checked in the test
    // of the keyed values.
    if (const auto* track = value.track())
        for (const auto& key : track->keys()) keys.emplace_back(key.time, key.value);
    return keys;
}

// The later tests fetch compositions by index, so the order fixed here matters to them: lights 0,
// fireworks 1, letters 2, wall 3.
TEST(DemoProject, HoldsFourCompositionsInOrderAndPassesTheLimits) {
    const model::Project p = demo_project();
    const struct {
        std::string name;
        std::uint32_t width, height;
        double duration;
        model::Color background;
    } want[] = {
        {"Dancing lights", 1920, 1080, 8, {0.02, 0.03, 0.08, 1}},
        {"Fireworks", 1080, 1080, 6, {0.05, 0.02, 0.02, 1}},
        {"Letters rising", 1920, 1080, 5, {0.95, 0.94, 0.9, 1}},
        {"Picture wall", 1920, 1080, 8, {0.08, 0.08, 0.1, 1}},
    };
    // Stops before the loop would index past the end of a shorter list.
    ASSERT_EQ(p.comps.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const model::Composition& c = comp_at(p, i);
        EXPECT_EQ(c.name, want[i].name);
        EXPECT_EQ(c.width, want[i].width) << c.name;
        EXPECT_EQ(c.height, want[i].height) << c.name;
        EXPECT_EQ(c.duration, want[i].duration) << c.name;
        EXPECT_EQ(c.background, want[i].background) << c.name;
        EXPECT_EQ(c.rate, (model::Rate{30, 1})) << c.name;
    }
    // The main composition is given by id, so it is compared with the first one's id and not with
    // 0.
    EXPECT_EQ(p.main, comp_at(p, 0).id);
    EXPECT_TRUE(p.assets.empty());
    EXPECT_THAT(model::check_project_limits(p), Succeeded());
    // Built the same way every time.
    EXPECT_TRUE(model::projects_equal(p, demo_project()));
}

TEST(DemoProject, IsNamedInTheUiLanguageInForce) {
    constexpr std::uint8_t kGerman = 1;
    // The language scope lives only inside the lambda, so the project is built under it and
    // examined after it has ended. The names must therefore have been stored as text while
    // building.
    const model::Project p = [] {
        testing::UiLanguageScope german(kGerman);
        return demo_project();
    }();
    // Looks up the table for German directly, so the expected words do not depend on the language
    // in force at this point.
    const auto text = [](std::uint16_t row) { return std::string(model::ui_strings(kGerman).text(row)); };
    std::vector<std::string> names;
    for (const model::Composition& c : p.comps) names.push_back(c.name);
    // Rows can be shared: 158 names the first composition as well as its first and last layers.
    EXPECT_EQ(names, (std::vector{text(158), text(159), text(152), text(155)}));
    EXPECT_EQ(layer_names(comp_at(p, 0)), (std::vector{text(158), text(160), text(156), text(158)}));
    EXPECT_EQ(layer_names(comp_at(p, 2)), (std::vector{text(153)}));
    EXPECT_EQ(layer_names(comp_at(p, 3)), (std::vector{text(627), text(627), text(627), text(627), text(619)}));
}

TEST(DemoProject, DancingLightsZigzagsStarsAndHills) {
    const model::Project p = demo_project();
    const model::Composition& c = comp_at(p, 0);
    ASSERT_EQ(layer_names(c), (std::vector<std::string>{"Dancing lights", "Stars", "Hills", "Dancing lights"}));
    // Layer ids count from 1 in list order, so the layer at index 0 has id 1.
    for (std::size_t i = 0; i < c.layers.size(); ++i) EXPECT_EQ(c.layers[i].id, i + 1);

    const model::Layer& lights = c.layers[0];
    EXPECT_EQ(lights.blend, model::BlendMode::Screen);
    EXPECT_EQ(keys_of(lights.transform.opacity.value),
              (std::vector<std::pair<double, double>>{{0, 0}, {2, 1}, {6, 1}, {8, 0.4}}));
    const auto& groups = content_of<model::content::Shape>(lights).items;
    ASSERT_EQ(groups.size(), 2u);
    const struct {
        double y0;
        std::uint32_t seed;
        model::Color color;
    } waves[] = {{420, 3, {0.2, 0.95, 0.55, 1}}, {520, 9, {0.55, 0.3, 0.9, 1}}};
    for (std::size_t g = 0; g < 2; ++g) {
        const model::Group& group = item_of<model::Group>(groups[g]);
        EXPECT_EQ(group.name, "");
        EXPECT_EQ(group.transform, model::ShapeTransform{});
        ASSERT_EQ(group.items.size(), 3u);
        const animation::Path* path = item_of<model::shape::Path>(group.items[0]).path.constant();
        ASSERT_NE(path, nullptr);
        EXPECT_FALSE(path->closed);
        ASSERT_EQ(path->vertices.size(), 9u);
        for (std::size_t k = 0; k < 9; ++k) {
            // Even points lie 40 above the wave's base line and odd ones 40 below: the first wave
            // alternates between 380 and 460. Nine points 240 apart run from x = 0 to 1920, the
            // full width of the composition.
            const double y = waves[g].y0 + (k % 2 == 0 ? -40 : 40);
            EXPECT_EQ(path->vertices[k], (animation::Vertex{{240.0 * double(k), y}, {}, {}})) << g << " " << k;
        }
        // The two waves share all wiggle settings but the seed.
        EXPECT_EQ(item_of<model::shape::Wiggle>(group.items[1]), (model::shape::Wiggle{30.0, 4.0, 0.4, waves[g].seed}));
        const model::StrokeItem& stroke = item_of<model::StrokeItem>(group.items[2]);
        EXPECT_EQ(stroke.paint, model::Paint(model::SolidPaint{waves[g].color}));
        EXPECT_EQ(stroke.opacity, model::AnimNumber(0.55));
        EXPECT_EQ(stroke.width, model::AnimNumber(70.0));
        EXPECT_EQ(stroke.cap, model::LineCap::Round);
        EXPECT_EQ(stroke.join, model::LineJoin::Round);
        EXPECT_TRUE(stroke.dashes.empty());
    }

    const model::Layer& stars = c.layers[1];
    EXPECT_EQ(stars.transform.opacity.value, model::AnimNumber(0.7));
    const auto& star_items = content_of<model::content::Shape>(stars).items;
    ASSERT_EQ(star_items.size(), 2u);
    // The expected item comes from the same builder the editor code offers, so this checks the
    // arguments used and not the builder's own output.
    EXPECT_EQ(star_items[0], new_shape_layer(ShapeKind::Star, model::Color{1, 1, 1, 1}, 80, 80, 10, 10));
    // Whatever is not set here keeps its default, and the whole value is compared, so a further
    // setting in the demo would fail the test.
    model::Repeater star_copies;
    star_copies.copies = 24.0;
    star_copies.position = model::Vec2{77, 13};
    star_copies.rotation = model::Angle{17};
    star_copies.end_opacity = 0.3;
    EXPECT_EQ(item_of<model::Repeater>(star_items[1]), star_copies);

    // at(0) throws on an empty list, where plain indexing would be undefined.
    const auto& hills = item_of<model::Group>(content_of<model::content::Shape>(c.layers[2]).items.at(0));
    EXPECT_EQ(hills.name, "");
    EXPECT_EQ(hills.transform, model::ShapeTransform{});
    ASSERT_EQ(hills.items.size(), 2u);
    const animation::Path* outline = item_of<model::shape::Path>(hills.items[0]).path.constant();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->closed);
    // The first and last points are the bottom corners at y = 1080, with five ridge points between
    // them. Because the path is closed, its final edge runs along the bottom of the frame.
    std::vector<animation::Vertex> ridge;
    for (const model::Vec2 at : {model::Vec2{0, 1080}, model::Vec2{0, 760}, model::Vec2{420, 640},
                                 model::Vec2{900, 790}, model::Vec2{1380, 610}, model::Vec2{1920, 770},
                                 model::Vec2{1920, 1080}})
        ridge.push_back({at, {}, {}});
    EXPECT_EQ(outline->vertices, ridge);
    model::FillItem night;
    night.paint = model::SolidPaint{model::Color{0.01, 0.01, 0.02, 1}};
    night.opacity = 1.0;
    night.rule = model::FillRule::NonZero;
    EXPECT_EQ(item_of<model::FillItem>(hills.items[1]), night);

    const model::Layer& title = c.layers[3];
    const auto& text = content_of<model::TextLayer>(title);
    EXPECT_EQ(text.text, "Dancing lights");
    EXPECT_EQ(text.style.family, "Helvetica Neue");
    EXPECT_EQ(text.style.size, model::AnimNumber(110.0));
    EXPECT_EQ(text.style.align, model::TextAlign::Center);
    EXPECT_EQ(title.transform.position.value, model::AnimVec3(model::Vec3{960, 900, 0}));
    // The letters-rise preset at 1 s for 1.5 s left its animator.
    ASSERT_EQ(text.animators.size(), 1u);
    // The preset starts at 1 s and lasts 1.5 s, so its second key falls at 1 + 1.5 = 2.5 s.
    EXPECT_EQ(keys_of(text.animators[0].selector.offset),
              (std::vector<std::pair<double, double>>{{1, -1}, {2.5, 1}}));
}

TEST(DemoProject, FireworksBurstsFromTheCentreWithAWigglingPosition) {
    const model::Project p = demo_project();
    const model::Composition& c = comp_at(p, 1);
    ASSERT_EQ(c.layers.size(), 1u);
    const model::Layer& burst = c.layers[0];
    EXPECT_EQ(burst.name, "Fireworks");
    EXPECT_EQ(burst.blend, model::BlendMode::Screen);
    EXPECT_EQ(burst.transform.position.value, model::AnimVec3(model::Vec3{540, 540, 0}));
    // The constant position and the expression are separate fields, so both are checked; losing
    // the expression would leave the value above unchanged.
    EXPECT_EQ(burst.transform.position.expr, (model::Expression{"wiggle(3, 12)", true}));
    EXPECT_EQ(keys_of(burst.transform.scale.value),
              (std::vector<std::pair<double, model::Vec3>>{{0, {0.2, 0.2, 1}}, {1.5, {4, 4, 1}}, {6, {6, 6, 1}}}));
    EXPECT_EQ(keys_of(burst.transform.rotation.value),
              (std::vector<std::pair<double, model::Angle>>{{0, {0}}, {6, {240}}}));
    // Full opacity holds until 4 s and reaches 0 at 6 s, exactly where this composition ends.
    EXPECT_EQ(keys_of(burst.transform.opacity.value), (std::vector<std::pair<double, double>>{{0, 1}, {4, 1}, {6, 0}}));

    const auto& items = content_of<model::content::Shape>(burst).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], new_shape_layer(ShapeKind::Ellipse, model::Color{1, 0.75, 0.2, 1}, 0, -60, 14, 14));
    // 36 copies with 10 degrees between them add up to 360, a closed ring around the centre.
    model::Repeater ring;
    ring.copies = 36.0;
    ring.rotation = model::Angle{10};
    ring.end_opacity = 0.1;
    EXPECT_EQ(item_of<model::Repeater>(items[1]), ring);
}

TEST(DemoProject, LettersRiseThroughOneSlidingAnimator) {
    const model::Project p = demo_project();
    const model::Composition& c = comp_at(p, 2);
    ASSERT_EQ(c.layers.size(), 1u);
    const model::Layer& layer = c.layers[0];
    EXPECT_EQ(layer.transform.position.value, model::AnimVec3(model::Vec3{960, 560, 0}));
    const auto& text = content_of<model::TextLayer>(layer);
    EXPECT_EQ(text.text, "Letter by letter");
    EXPECT_EQ(text.style.size, model::AnimNumber(120.0));
    EXPECT_EQ(text.fill, model::AnimColor(model::Color{0.1, 0.1, 0.12, 1}));
    ASSERT_EQ(text.animators.size(), 1u);
    const model::Animator& rise = text.animators[0];
    EXPECT_EQ(rise.opacity, model::AnimNumber(0.0));
    EXPECT_EQ(rise.position, model::AnimVec2(model::Vec2{0, 80}));
    // These properties are optional and must all be unset. One check covers the five, so a failure
    // does not tell which of them was set.
    EXPECT_FALSE(rise.scale || rise.rotation || rise.fill || rise.tracking || rise.blur);
    // The slide ends at 2.5 s, half way through the 5 s composition, leaving the rest for the
    // finished line of text.
    EXPECT_EQ(keys_of(rise.selector.offset), (std::vector<std::pair<double, double>>{{0, 0}, {2.5, 1}}));
    EXPECT_EQ(rise.selector.start, model::AnimNumber(0.0));
    EXPECT_EQ(rise.selector.end, model::AnimNumber(1.0));
    EXPECT_EQ(rise.selector.amount, model::AnimNumber(1.0));
}

TEST(DemoProject, PictureWallTurnsFourSolidsInDepthPastAMovingCamera) {
    const model::Project p = demo_project();
    const model::Composition& c = comp_at(p, 3);
    ASSERT_EQ(c.layers.size(), 5u);
    // From one solid to the next, x grows by 400 and z by 300: the fourth is at 360 + 3 * 400 =
    // 1560 and 3 * 300 = 900.
    const struct {
        model::Color color;
        model::Vec3 position;
    } want[] = {
        {{0.9, 0.3, 0.3, 1}, {360, 540, 0}},
        {{0.95, 0.75, 0.2, 1}, {760, 540, 300}},
        {{0.3, 0.75, 0.45, 1}, {1160, 540, 600}},
        {{0.3, 0.5, 0.95, 1}, {1560, 540, 900}},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const model::Layer& layer = c.layers[i];
        const auto& solid = content_of<model::content::Solid>(layer);
        EXPECT_EQ(solid.width, 600u);
        EXPECT_EQ(solid.height, 400u);
        EXPECT_EQ(solid.color, model::AnimColor(want[i].color)) << i;
        EXPECT_TRUE(layer.three_d) << i;
        EXPECT_EQ(layer.transform.rotation_y.value, model::AnimAngle(model::Angle{-25})) << i;
        EXPECT_EQ(layer.transform.position.value, model::AnimVec3(want[i].position)) << i;
    }
    // The camera is the fifth layer, after the four solids.
    const model::Layer& camera = c.layers[4];
    EXPECT_TRUE(std::holds_alternative<model::Camera>(camera.content));
    // The move takes the full 8 s of the composition. Its z goes from -1600 to -900 and so stays
    // below that of the solids, which begin at 0.
    EXPECT_EQ(keys_of(camera.transform.position.value),
              (std::vector<std::pair<double, model::Vec3>>{{0, {300, 500, -1600}}, {8, {1700, 560, -900}}}));
}

TEST(DemoKeyedValues, KeysAreAutoBezierWithFlatThirdEasesAndRefusedListsAreZero) {
    const model::AnimNumber eased = keyed_number({{0, 0}, {2, 5}});
    // The loop and the value check need a track; a refused list would have become a constant
    // without one.
    ASSERT_NE(eased.track(), nullptr);
    for (const auto& key : eased.track()->keys()) {
        EXPECT_EQ(key.interp_in, animation::Interp::Bezier);
        EXPECT_EQ(key.interp_out, animation::Interp::Bezier);
        EXPECT_EQ(key.ease_in, (animation::Ease{0, 1.0 / 3.0}));
        EXPECT_EQ(key.ease_out, (animation::Ease{0, 1.0 / 3.0}));
        EXPECT_TRUE(key.auto_);
        EXPECT_FALSE(key.continuous || key.roving || key.tangent_in || key.tangent_out);
    }
    // Both keys ease alike, so the curve is symmetric and passes the middle at half time: at 1 s,
    // half of 5 is 2.5.
    EXPECT_DOUBLE_EQ(animation::animated_value_at_number(eased, 1), 2.5);

    const double nan = std::nan("");
    // An empty list and a key at a NaN time both give a plain constant zero, not a track, for
    // numbers, vectors and angles alike.
    EXPECT_EQ(keyed_number({}), model::AnimNumber(0.0));
    EXPECT_EQ(keyed_number({{nan, 1}}), model::AnimNumber(0.0));
    EXPECT_EQ(keyed_vec3({{nan, {1, 2, 3}}}), model::AnimVec3(model::Vec3{0, 0, 0}));
    EXPECT_EQ(keyed_angle({{nan, 90}}), model::AnimAngle(model::Angle{0}));
}

// Pixels of the frame at 2 s, 160 pixels wide, that differ from the same composition drawn
// without its layers.
std::size_t drawn_pixels(const model::Project& project, std::size_t index) {
    const model::Composition& comp = project.comps[index];
    // Keeps the proportions in whole numbers: 1920 x 1080 becomes 160 x 90 and a square becomes
    // 160 x 160. The test below works out its pixel count the same way, so change both together.
    const auto height = std::uint32_t(160 * comp.height / comp.width);
    const auto frame = [&](std::shared_ptr<const model::Project> shown) {
        render::RenderSession session = render::open_render_session(shown, comp.id, std::nullopt, 160, height, {});
        // At 2 s the lights have just reached full opacity and the fireworks have not begun to
        // fade, which they do from 4 s.
        return render::render_offscreen_frame(session, 2.0);
    };
    // Removing layers needs a project of its own, since the one passed in is drawn with its layers
    // as well.
    auto bare = std::make_shared<model::Project>(model::clone_project(project));
    // The composition itself stays, background included, so differences between the two frames
    // come from the layers alone.
    model::mut(bare->comps, index).layers = {};
    const auto drawn = frame(std::make_shared<const model::Project>(project));
    const auto empty = frame(bare);
    // The message is put together only when the check fails. At least one frame has then failed,
    // so if drawn succeeded it is empty that holds the error.
    EXPECT_TRUE(drawn && empty) << comp.name << ": " << (drawn ? empty.error() : drawn.error());
    // EXPECT does not stop the function, so this keeps a failed frame from being read. The 0 also
    // makes the caller's minimum fail.
    if (!drawn || !empty) return 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < drawn->pixels(); ++i) {
        bool differs = false;
        for (std::size_t ch = 0; ch < drawn->channels; ++ch) {
            // The channels of a pixel lie next to each other: with 4 channels, channel 1 of pixel
            // 2 is sample 2 * 4 + 1 = 9.
            const std::size_t s = i * drawn->channels + ch;
            // One step of an 8-bit channel is the tolerance, so tiny rounding differences do not
            // count. A pixel counts once, however many of its channels differ.
            differs = differs || std::abs(drawn->samples[s] - empty->samples[s]) > 1.0f / 255;
        }
        differing += differs ? 1 : 0;
    }
    return differing;
}

TEST(DemoProject, EveryCompositionDrawsVisiblePixelsAtTwoSeconds) {
    const model::Project project = demo_project();
    for (std::size_t i = 0; i < project.comps.size(); ++i) {
        const model::Composition& comp = project.comps[i];
        // Visibly drawn, not a stray few pixels: at least one in a hundred.
        const std::size_t pixels = 160 * (160 * comp.height / comp.width);
        // For 160 x 90 the minimum is 14400 / 100 = 144 pixels, and for the square composition
        // 25600 / 100 = 256.
        EXPECT_GE(drawn_pixels(project, i), pixels / 100) << comp.name;
    }
}

}  // namespace
}  // namespace document
