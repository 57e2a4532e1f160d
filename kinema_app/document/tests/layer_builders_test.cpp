/*
 * Checks the layers that the builder functions make from a composition: name, label, content,
 * placement and out point. Most expectations come from one 1920 by 1080 composition of ten
 * seconds, whose centre is (960, 540), and a table of builders lets shared rules run over several
 * of them. Separate tests vary the frame rate, height, duration or asset size where a result is
 * clamped or rounded. The builders return layers and leave it to the caller to insert them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "document/layer_builders.hpp"
#include "document/shape_builder.hpp"
#include "model/ui_strings.hpp"
#include "ui_language_scope.hpp"

namespace document {
namespace {

using model::ContentKind;
using model::LabelColor;
using model::Vec3;

model::Composition comp_of(std::uint32_t w, std::uint32_t h, model::Rate rate, double duration) {
    model::Composition c;
    c.id = 1;
    c.name = "Main";
    c.width = w;
    c.height = h;
    c.rate = rate;
    c.duration = duration;
    return c;
}

// Defined before kBuilders and shared by the tests as a constant; the numbers expected below are
// derived from its size and its duration of 10.
const model::Composition kHd = comp_of(1920, 1080, {30, 1}, 10);

// These three helpers dereference constant() unchecked, so they suit only layers whose property is
// not keyed.
Vec3 position(const model::Layer& l) { return *l.transform.position.value.constant(); }
Vec3 anchor(const model::Layer& l) { return *l.transform.anchor.value.constant(); }
Vec3 scale(const model::Layer& l) { return *l.transform.scale.value.constant(); }

// Compares with a tolerance of a few units in the last place, since values such as 577.8 and -1920
// / 0.72 have no exact binary form.
void expect_vec(const Vec3& got, const Vec3& want) {
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
    EXPECT_DOUBLE_EQ(got.z, want.z);
}

// Builders that take only the composition, or fixed arguments besides it.
struct Builder {
    const char* what;
    // A std::function holds both the plain builder functions and the lambdas that fill in further
    // arguments.
    std::function<model::Layer(const model::Composition&)> build;
    std::string name;
    ContentKind kind;
    LabelColor label;
    // Holds for kHd alone; tests that use other compositions do not compare it.
    Vec3 position;
};

// The text sits below the centre by 0.35 of its size: 540 + 0.35 * 108 = 577.8. The light stands
// at 0.3 of the width and height, 576 and 324, and half the width in front of the picture. The
// camera's distance is the width divided by 0.72, about 2666.67. The names are the English ones,
// so this table depends on the UI language in force.
const Builder kBuilders[] = {
    {"shape", [](const auto& c) { return new_layer_record(c, {}, "Blob"); }, "Blob", ContentKind::Shape,
     LabelColor::Lavender, {0, 0, 0}},
    {"null", new_null_layer, "Helper", ContentKind::Null, LabelColor::Gray, {960, 540, 0}},
    {"text", [](const auto& c) { return new_text_layer(c, "Hello", "Helvetica Neue"); }, "Hello",
     ContentKind::Text, LabelColor::Lavender, {960, 577.8, 0}},
    {"light", new_light_layer, "Light", ContentKind::Light, LabelColor::Yellow, {576, 324, -960}},
    {"solid", [](const auto& c) { return new_solid_layer(c, {1, 0, 0, 1}); }, "Solid colour", ContentKind::Solid,
     LabelColor::Red, {960, 540, 0}},
    {"camera", new_camera_layer, "Camera", ContentKind::Camera, LabelColor::Pink, {960, 540, -1920 / 0.72}},
    {"adjustment", new_adjustment_layer, "Adjustment layer", ContentKind::Adjustment, LabelColor::Aqua, {0, 0, 0}},
};

TEST(LayerBuilders, EachBuilderAnswersADetachedLayerOfItsKind) {
    for (const Builder& b : kBuilders) {
        SCOPED_TRACE(b.what);
        const model::Layer l = b.build(kHd);
        // The builder assigns no id, so the layer does not yet belong to a composition.
        EXPECT_EQ(l.id, 0u);
        EXPECT_EQ(l.name, b.name);
        EXPECT_EQ(model::content_kind(l.content), b.kind);
        EXPECT_EQ(l.label, b.label);
        expect_vec(position(l), b.position);
        EXPECT_EQ(l.in_point, 0);
        // The out point is the duration of kHd.
        EXPECT_EQ(l.out_point, 10);
        EXPECT_TRUE(l.visible && l.effects_on);
        EXPECT_FALSE(l.locked || l.three_d);
    }
}

TEST(LayerBuilders, NameNewLayersInTheUiLanguageInForce) {
    constexpr std::uint8_t kGerman = 1;
    // Row 620 reads "Licht" in German, row 1117 (a font weight) "Leicht".
    const struct {
        const char* what;
        std::function<model::Layer(const model::Composition&)> build;
        std::uint16_t row;
    } cases[] = {
        {"null", new_null_layer, 622},
        {"light", new_light_layer, 620},
        {"solid",
         [](const auto& c) {
             return new_solid_layer(c, {1, 0, 0, 1});
         },
         627},
        {"camera", new_camera_layer, 619},
        {"adjustment", new_adjustment_layer, 618},
        {"text of white space", [](const auto& c) { return new_text_layer(c, " \n ", "Helvetica Neue"); }, 630},
    };
    // Has to be alive while the builders run, because they choose the name at that moment.
    testing::UiLanguageScope german(kGerman);
    for (const auto& c : cases) EXPECT_EQ(c.build(kHd).name, model::ui_strings(kGerman).text(c.row)) << c.what;
}

TEST(LayerBuilders, OutPointIsTheDurationButNeverShorterThanAFrame) {
    struct Case {
        model::Composition comp;
        double out;
    };
    // With 25 frames a second one frame lasts 1 / 25 = 0.04, which replaces a duration of 0. A
    // rate with a denominator of 0 sets no minimum, so 0 stays 0. At 30000 / 1001 a frame is far
    // shorter than 5 seconds and changes nothing.
    const Case cases[] = {
        {comp_of(100, 100, {25, 1}, 0), 0.04},  // shorter than one frame
        {comp_of(100, 100, {25, 0}, 3), 3},  // no frame rate: no frame
        {comp_of(100, 100, {25, 0}, 0), 0},
        {comp_of(100, 100, {30000, 1001}, 5), 5},
    };
    for (const Case& c : cases) {
        // The rule is the same for the whole table, so each composition is tried with each
        // builder.
        for (const Builder& b : kBuilders) EXPECT_DOUBLE_EQ(b.build(c.comp).out_point, c.out) << b.what;
    }
}

TEST(LayerBuilders, CameraAndLightLookAtTheCentre) {
    const model::Layer cam = new_camera_layer(kHd);
    const auto& camera = std::get<model::Camera>(cam.content);
    // The zoom equals the camera's distance from the plane z = 0, where its position is -1920 /
    // 0.72.
    EXPECT_DOUBLE_EQ(*camera.zoom.constant(), 1920 / 0.72);
    // Compares the whole property and not just its number, so the focus distance has to be a
    // constant as well.
    EXPECT_EQ(camera.focus_distance, camera.zoom);
    EXPECT_TRUE(camera.two_node);
    EXPECT_EQ(*camera.point_of_interest.constant(), (Vec3{960, 540, 0}));

    const model::Layer lamp = new_light_layer(kHd);
    const auto& light = std::get<model::Light>(lamp.content);
    EXPECT_EQ(light.kind, model::LightKind::Point);
    EXPECT_EQ(*light.color.constant(), (model::Color{1, 1, 1, 1}));
    // The light aims at the same point as the camera although it stands off to one side.
    EXPECT_EQ(*light.point_of_interest.constant(), (Vec3{960, 540, 0}));
}

TEST(LayerBuilders, TextSizeFollowsTheHeightWithinTwelveTo400) {
    struct Case {
        std::uint32_t height;
        double size;
    };
    // The size is a tenth of the height, rounded and then held between 12 and 400. A height of 50
    // gives 5 and is raised to 12, 5000 gives 500 and is cut to 400, and 125 gives 12.5, which
    // rounds up to 13.
    const Case cases[] = {{1080, 108}, {50, 12}, {5000, 400}, {125, 13}, {0, 12}};
    for (const Case& c : cases) {
        const model::Layer l = new_text_layer(comp_of(200, c.height, {30, 1}, 1), "Hi", "Helvetica Neue");
        const auto& text = std::get<model::TextLayer>(l.content);
        EXPECT_EQ(*text.style.size.constant(), c.size) << c.height;
        // Dividing by 2.0 keeps the half pixel of an odd height: 125 gives 62.5 + 0.35 * 13 =
        // 67.05.
        EXPECT_DOUBLE_EQ(position(l).y, c.height / 2.0 + 0.35 * c.size) << c.height;
    }
    const model::Layer hd = new_text_layer(kHd, "Hi", "Helvetica Neue");
    const auto& text = std::get<model::TextLayer>(hd.content);
    EXPECT_EQ(text.style.family, "Helvetica Neue");
    EXPECT_EQ(text.style.weight, 700);
    EXPECT_EQ(text.style.align, model::TextAlign::Center);
    EXPECT_EQ(*text.fill.constant(), (model::Color{1, 1, 1, 1}));
}

TEST(TextLayerName, TakesTheFirstNonBlankLineTrimmedToFortyCharacters) {
    struct Case {
        std::string text, name;
    };
    // Blank lines are skipped and the first line with content is trimmed, which also removes the
    // carriage return. Text with no such line is named "Text". The accented letter takes two bytes
    // but counts once, so 39 more characters fit and the name is 41 bytes long.
    const Case cases[] = {
        {"\n   \r\n  two words \nmore", "two words"},
        {"", "Text"},
        {" \t\r\n\xE3\x80\x80\n", "Text"},  // ideographic space is white space too
        {std::string(50, 'a'), std::string(40, 'a')},
        {"\xC3\xA9" + std::string(45, 'x'), "\xC3\xA9" + std::string(39, 'x')},  // counted in characters
        {"line\r\n", "line"},
    };
    for (const Case& c : cases) EXPECT_EQ(text_layer_name(c.text), c.name) << c.text;
}

TEST(LayerBuilders, SolidTakesItsSizeRaisedToOneAndCentresOnTheSizeAsGiven) {
    // With no size given, the solid takes the composition's, and its anchor is half of that.
    const model::Layer whole = new_solid_layer(kHd, {0, 1, 0, 1});
    const auto& full = std::get<model::content::Solid>(whole.content);
    EXPECT_EQ(full.width, 1920u);
    EXPECT_EQ(full.height, 1080u);
    expect_vec(anchor(whole), {960, 540, 0});

    // The stored width is raised from 0 to 1, but the anchor is half of the width as given, so its
    // x is 0 and not 0.5.
    const model::Layer thin = new_solid_layer(kHd, {0, 1, 0, 1}, PixelSize{0, 200});
    const auto& solid = std::get<model::content::Solid>(thin.content);
    EXPECT_EQ(solid.width, 1u);
    EXPECT_EQ(solid.height, 200u);
    EXPECT_EQ(*solid.color.constant(), (model::Color{0, 1, 0, 1}));
    expect_vec(anchor(thin), {0, 100, 0});
    // The position is the centre of the composition whatever the size of the solid.
    expect_vec(position(thin), {960, 540, 0});
}

// The fixed id 7 is what the content of a footage layer has to refer to, and the fixed name is
// what the layer takes over.
model::Asset asset_of(model::AssetKind kind, std::uint32_t w, std::uint32_t h, std::optional<double> duration) {
    model::Asset a;
    a.id = 7;
    a.name = "clip";
    a.kind = kind;
    a.width = w;
    a.height = h;
    a.duration = duration;
    return a;
}

TEST(FootageLayer, PicturesAndVideosFitTheFrameAndTimedFilesEndWithTheirDuration) {
    using model::AssetKind;
    struct Case {
        const char* what;
        model::Asset asset;
        LabelColor label;
        double out;
        Vec3 anchor, scale;
    };
    // The scale is the smaller of 1920 / width and 1080 / height, but at most 1. For 4000 by 3000
    // these are 0.48 and 0.36, so 0.36 applies, and the small picture is not enlarged. A size of 0
    // counts as 1, hence the anchor at 0.5. A picture's duration of 99 is ignored, while a video
    // or sound ends at its own duration or the composition's 10, whichever is shorter.
    const Case cases[] = {
        {"large picture", asset_of(AssetKind::Image, 4000, 3000, 99), LabelColor::Green, 10, {2000, 1500, 0},
         {0.36, 0.36, 1}},
        {"small picture", asset_of(AssetKind::Image, 100, 100, std::nullopt), LabelColor::Green, 10, {50, 50, 0},
         {1, 1, 1}},
        {"sizeless picture", asset_of(AssetKind::Image, 0, 0, std::nullopt), LabelColor::Green, 10, {0.5, 0.5, 0},
         {1, 1, 1}},
        {"long video", asset_of(AssetKind::Video, 1920, 1080, 30), LabelColor::Aqua, 10, {960, 540, 0}, {1, 1, 1}},
        {"short video", asset_of(AssetKind::Video, 3840, 2160, 3), LabelColor::Aqua, 3, {1920, 1080, 0},
         {0.5, 0.5, 1}},
        {"video without duration", asset_of(AssetKind::Video, 10, 10, std::nullopt), LabelColor::Aqua, 10,
         {5, 5, 0}, {1, 1, 1}},
        {"sound", asset_of(AssetKind::Audio, 4000, 4000, 2.5), LabelColor::Orange, 2.5, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const model::Layer l = new_footage_layer(kHd, c.asset);
        EXPECT_EQ(l.name, "clip");
        EXPECT_EQ(l.label, c.label);
        EXPECT_DOUBLE_EQ(l.out_point, c.out);
        expect_vec(anchor(l), c.anchor);
        expect_vec(scale(l), c.scale);
        // A sound has no picture to centre, so it stays at the origin, and its 4000 by 4000 size
        // has no effect on anchor or scale.
        expect_vec(position(l), c.asset.kind == AssetKind::Audio ? Vec3{0, 0, 0} : Vec3{960, 540, 0});
    }
    EXPECT_EQ(new_footage_layer(kHd, asset_of(AssetKind::Image, 1, 1, {})).content,
              model::Content(model::content::Image{7}));
    EXPECT_EQ(new_footage_layer(kHd, asset_of(AssetKind::Audio, 1, 1, {})).content,
              model::Content(model::content::Audio{7, 0.0}));
}

TEST(FootageLayer, TimedFileInAnInstantCompositionLastsAtLeastFortyMilliseconds) {
    const model::Composition blink = comp_of(100, 100, {30, 1}, 0.01);
    // The shorter duration is 0.01, and it is raised to 0.04, which is longer than the frame of 1
    // / 30.
    EXPECT_DOUBLE_EQ(new_footage_layer(blink, asset_of(model::AssetKind::Video, 1, 1, 5)).out_point, 0.04);
    // A picture ends with the composition, raised only to one frame.
    EXPECT_DOUBLE_EQ(new_footage_layer(blink, asset_of(model::AssetKind::Image, 1, 1, 5)).out_point, 1.0 / 30);
}

TEST(PrecompLayer, ShowsTheCompositionCentredAndEndsWithTheShorterDuration) {
    const model::Composition shown = [] {
        model::Composition c = comp_of(400, 300, {30, 1}, 5);
        c.id = 9;
        c.name = "Inner";
        return c;
    }();
    // The anchor is half of the inner 400 by 300, while the position is the centre of the outer
    // composition. The out point is the smaller of 10 and 5.
    const model::Layer l = new_precomp_layer(kHd, shown);
    EXPECT_EQ(l.name, "Inner");
    EXPECT_EQ(l.label, LabelColor::Yellow);
    EXPECT_EQ(l.content, model::Content(model::content::Precomp{9}));
    EXPECT_DOUBLE_EQ(l.out_point, 5);
    expect_vec(anchor(l), {200, 150, 0});
    expect_vec(position(l), {960, 540, 0});

    struct Case {
        model::Rate rate;
        double out;
    };
    // The outer duration of 0.02 is raised to 0.04 or to one frame, whichever is longer. At 30
    // frames a second a frame is about 0.033, so 0.04 applies; at 20 it is 0.05 and wins.
    for (const Case& c : {Case{{30, 1}, 0.04}, Case{{20, 1}, 0.05}}) {
        EXPECT_DOUBLE_EQ(new_precomp_layer(comp_of(100, 100, c.rate, 0.02), shown).out_point, c.out);
    }
}

TEST(ShapeLayer, GroupHoldsTheShapeThenASolidFill) {
    struct Case {
        ShapeKind kind;
        const char* name;
    };
    const Case cases[] = {{ShapeKind::Rectangle, "Rectangle"},
                          {ShapeKind::Ellipse, "Ellipse"},
                          {ShapeKind::Polygon, "Polygon"},
                          {ShapeKind::Star, "Star"}};
    const model::Color pink{0.88, 0.21, 0.48, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments after the colour are the position and then the size. The negative width
        // loses its sign, so the shape is 100 by 60.
        const model::ShapeItem item = new_shape_layer(c.kind, pink, 10, 20, -100, 60);
        const auto& group = std::get<model::Group>(item.v);
        EXPECT_EQ(group.name, c.name);
        EXPECT_EQ(*group.transform.position.constant(), (model::Vec2{10, 20}));
        ASSERT_EQ(group.items.size(), 2u);
        // The fill has to follow the shape in the list. Wrapping the expected fill in the
        // variant's own type lets one comparison check both the alternative and its value.
        EXPECT_EQ(group.items[1].v, decltype(item.v)(model::FillItem{model::SolidPaint{pink}, 1.0,
                                                                      model::FillRule::NonZero}));
        const auto& shape = group.items[0].v;
        if (const auto* rect = std::get_if<model::shape::Rect>(&shape)) {
            EXPECT_EQ(*rect->size.constant(), (model::Vec2{100, 60}));
        } else if (const auto* ellipse = std::get_if<model::shape::Ellipse>(&shape)) {
            EXPECT_EQ(*ellipse->size.constant(), (model::Vec2{100, 60}));
        } else {
            // Polygon and star share one type and differ in a flag. Should the item hold something
            // else altogether, std::get throws and the test fails.
            const auto& star = std::get<model::shape::Star>(shape);
            const bool polygon = c.kind == ShapeKind::Polygon;
            EXPECT_EQ(star.polygon, polygon);
            EXPECT_EQ(*star.points.constant(), polygon ? 6 : 5);
            // The outer radius is half of the smaller side, 60 / 2 = 30, and the inner one is 0.45
            // of that, 13.5.
            EXPECT_DOUBLE_EQ(*star.outer_radius.constant(), 30);
            EXPECT_DOUBLE_EQ(*star.inner_radius.constant(), 13.5);
        }
    }
    // The loop chooses its checks by what the item holds, so this ties the rectangle kind to the
    // rectangle type.
    EXPECT_TRUE(std::holds_alternative<model::shape::Rect>(
        std::get<model::Group>(new_shape_layer(ShapeKind::Rectangle, pink, 0, 0, 1, 1).v).items[0].v));
}

}  // namespace
}  // namespace document
