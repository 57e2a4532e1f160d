// A project that uses every content kind, every effect kind and every shape item, read
// from a fixture file into its records.

#include <string>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "read_support.hpp"

using platform::testing::Succeeded;

using namespace model;

namespace {

// Reads the project once for the whole suite and lets the tests look at it through const
// accessors. SetUpTestSuite puts the fixture document into a sample container, reads that and
// leaves the result in loaded_; TearDownTestSuite frees it. The tests share this one object, so
// none of them may change it. The accessors dereference loaded_ without a check and rely on SetUp
// to stop a test while it is null.
class FullProject : public testing::Test {
protected:
    static void SetUpTestSuite() {
        UnpackedProject source = model::test::with_picture();
        // Replaces just the document; whatever else with_picture put into the container stays and
        // is read along with it.
        source.document = model::test::js(model::test::fixture("full_project.json"));
        auto read = read_project_container(source);
        // On failure this leaves SetUpTestSuite alone, before the assignment below, so loaded_
        // stays null.
        ASSERT_THAT(read, Succeeded());
        loaded_ = new LoadedProject(std::move(*read));
    }
    static void TearDownTestSuite() {
        // Deleting a null pointer does nothing, so this also holds when the read failed.
        delete loaded_;
        loaded_ = nullptr;
    }
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so a failed load is
    // reported for the test instead of crashing in an accessor.
    void SetUp() override { ASSERT_NE(loaded_, nullptr); }

    static const Project& project() { return loaded_->project; }
    static const Composition& main_comp() { return project().comps.at(0); }
    // Takes a number counted from 1: main_layer(7) is layers.at(6). This finds a layer by its
    // place, so the fixture has to list its layers in that order. Zero wraps round to a huge index
    // and makes at() throw.
    static const Layer& main_layer(std::size_t id) { return main_comp().layers.at(id - 1); }

    static inline LoadedProject* loaded_ = nullptr;
};

// Joins the entries into one string, such as `app={"name":"kinema"};format=1;`, in the order the
// container iterates. A single comparison then catches a missing key, an added one and a changed
// value.
std::string keys(const Extra& extra) {
    std::string out;
    for (const auto& [key, v] : extra.entries) out += key + "=" + platform::json::dump(v) + ";";
    return out;
}

// Throws std::bad_variant_access when the content is of another kind, which GoogleTest reports as
// a failure of that test. The reference points into `c`, so the content must outlive it.
template <class T>
const T& as(const Content& c) {
    return std::get<T>(c);
}

}  // namespace

// Unknown keys must stay at the level where they stood: the container, the project, the
// composition, the asset or the layer. `format` shows up both in the manifest and among the
// container's extra keys.
TEST_F(FullProject, KeepsTheManifestAndEveryUnknownKey) {
    EXPECT_EQ(platform::json::dump(loaded_->manifest.json), R"({"format":1,"min_reader":1})");
    EXPECT_EQ(keys(loaded_->extra), R"(app={"name":"kinema"};format=1;)");
    EXPECT_EQ(keys(project().extra), R"(editor_state={"zoom":2};)");
    EXPECT_EQ(keys(main_comp().extra), "guides=[100,200];");
    EXPECT_EQ(keys(project().assets.at(0).extra), R"(source_note="kept";)");
    EXPECT_EQ(keys(main_layer(7).extra), R"(template_field="title";)");
}

TEST_F(FullProject, ReadsFilesAndCompositions) {
    ASSERT_EQ(project().assets.size(), 3u);
    const Asset& logo = project().assets[0];
    // Checked before the dereferences below; the same pattern guards optional and pointer results
    // in the other tests.
    ASSERT_TRUE(logo.embedded);
    EXPECT_EQ(logo.embedded->mime, "image/png");
    EXPECT_EQ(*logo.embedded->data, (Bytes{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(logo.width, 640u);
    const Asset& clip = project().assets[1];
    EXPECT_EQ(clip.kind, AssetKind::Video);
    EXPECT_EQ(clip.path, "/media/clip.mov");
    EXPECT_EQ(clip.duration, 12.5);
    // The clip has a path and no embedded data. The music below has no path at all, so a missing
    // path must read as absent, not as an error.
    EXPECT_FALSE(clip.embedded);
    const Asset& music = project().assets[2];
    EXPECT_EQ(music.kind, AssetKind::Audio);
    EXPECT_FALSE(music.path);

    EXPECT_EQ(project().main, 1u);
    const Composition& c = main_comp();
    // The rate stays a fraction: 30000/1001 is about 29.97 and has no exact decimal form.
    EXPECT_EQ(c.rate, (Rate{30000, 1001}));
    EXPECT_EQ(c.work_area, (std::pair<double, double>{1, 9}));
    EXPECT_EQ(c.markers, (std::vector<Marker>{{0, 0, "start"}}));
    // This matches the tenth layer, which the next test reads as a Camera.
    EXPECT_EQ(c.active_camera, 10u);
    EXPECT_EQ(c.dizore_blur, (DizoreBlur{180, -90, 16}));
    EXPECT_EQ(project().comps.at(1).rate, (Rate{25, 1}));
}

// The fixture has one layer for each ContentKind value, in enum order, so layer 1 has kind 0 and
// layer 11 has kind 10. Adding or moving a kind means changing the fixture, the 11 here and the
// layer numbers used across this suite.
TEST_F(FullProject, HoldsEveryContentKindInLayerOrder) {
    ASSERT_EQ(main_comp().layers.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(content_kind(main_comp().layers[i].content)), i) << "layer " << i + 1;
    }
    EXPECT_EQ(as<content::Solid>(main_layer(1).content).width, 1920u);
    // 10 and 11 are asset ids rather than positions, as the project holds three assets.
    EXPECT_EQ(as<content::Image>(main_layer(2).content).asset, 10u);
    EXPECT_EQ(as<content::Video>(main_layer(3).content).asset, 11u);
    EXPECT_EQ(as<content::Audio>(main_layer(4).content).level, AnimNumber(-6.0));
    EXPECT_EQ(as<content::Precomp>(main_layer(5).content).comp, 2u);

    const Camera& camera = as<Camera>(main_layer(10).content);
    EXPECT_TRUE(camera.two_node && camera.depth_of_field);
    EXPECT_EQ(camera.zoom, AnimNumber(1800.0));
    EXPECT_EQ(camera.point_of_interest, AnimVec3(Vec3{960, 540, 0}));
    EXPECT_EQ(camera.blur_level, AnimNumber(0.5));
    const Light& light = as<Light>(main_layer(11).content);
    EXPECT_EQ(light.kind, LightKind::Spot);
    EXPECT_EQ(light.color, AnimColor(Color{1, 0.9, 0.8, 1}));
    EXPECT_EQ(light.cone_feather, AnimNumber(0.25));
    EXPECT_EQ(light.reach, AnimNumber(2000.0));
}

// Layer 2 carries most of the property forms: a keyed position, a scale split into parts, and
// expressions on rotation and opacity. Layer 3 covers timing, and the remaining layers add single
// flags.
TEST_F(FullProject, ReadsLayerTimingFlagsAndProperties) {
    const Layer& logo = main_layer(2);
    EXPECT_EQ(logo.parent, 8u);
    EXPECT_EQ(logo.blend, BlendMode::Screen);
    EXPECT_TRUE(logo.three_d);
    EXPECT_EQ(logo.material, (Material{false, 0.5, 1}));
    EXPECT_EQ(logo.matte, (Matte{1, MatteMode::LumaInverted}));
    // track() gives a null pointer when the value is not keyed, so it is checked before use.
    const auto* position = logo.transform.position.value.track();
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->spatial());
    ASSERT_EQ(position->keys().size(), 2u);
    EXPECT_EQ(position->keys()[0].interp_out, animation::Interp::Bezier);
    EXPECT_EQ(position->keys()[0].ease_out.influence, 0.5);
    EXPECT_EQ(position->keys()[1].tangent_in, (Vec3{-100, 0, 0}));
    // A scale stored as separate parts needs three of them, one for each axis.
    ASSERT_TRUE(logo.transform.scale.value.separate());
    EXPECT_EQ(logo.transform.scale.value.separate()->size(), 3u);
    EXPECT_EQ(logo.transform.rotation.expr, (Expression{"time * 10", true}));
    // A disabled expression keeps its source text, so switching it off loses nothing.
    EXPECT_EQ(logo.transform.opacity.expr, (Expression{"wiggle(2, 0.1)", false}));
    ASSERT_EQ(logo.masks.size(), 2u);
    EXPECT_EQ(logo.masks[0].mode, MaskMode::Add);
    EXPECT_EQ(logo.masks[0].expansion, AnimNumber(-2.0));
    ASSERT_TRUE(logo.masks[0].path.constant());
    EXPECT_EQ(logo.masks[0].path.constant()->vertices.size(), 4u);
    EXPECT_EQ(logo.masks[1].mode, MaskMode::Subtract);
    EXPECT_TRUE(logo.masks[1].inverted);

    const Layer& clip = main_layer(3);
    EXPECT_EQ(clip.start, 1);
    EXPECT_EQ(clip.stretch, 2);
    EXPECT_TRUE(clip.reversed);
    ASSERT_TRUE(clip.time_remap);
    EXPECT_FALSE(clip.time_remap->expr);
    EXPECT_NE(clip.time_remap->value.track(), nullptr);

    EXPECT_EQ(main_layer(1).label, LabelColor::Gray);
    EXPECT_TRUE(main_layer(1).locked);
    EXPECT_EQ(main_layer(1).markers, (std::vector<Marker>{{1, 0.5, "beat"}}));
    EXPECT_TRUE(main_layer(5).dizore_blur);
    EXPECT_FALSE(main_layer(8).visible);
    EXPECT_TRUE(main_layer(8).shy);
    // Turning a layer's effects off must not drop them: the list still holds its one entry.
    EXPECT_FALSE(main_layer(9).effects_on);
    ASSERT_EQ(main_layer(9).effects.size(), 1u);
    EXPECT_EQ(effect_kind_id(main_layer(9).effects[0].effect), "tint");
}

TEST_F(FullProject, ReadsEveryShapeItem) {
    const auto& items = as<content::Shape>(main_layer(6).content).items;
    ASSERT_EQ(items.size(), 6u);
    const auto& group = std::get<Group>(items[0].v);
    EXPECT_EQ(group.name, "Badge");
    EXPECT_EQ(group.transform.scale, AnimVec2(Vec2{1.5, 1.5}));
    ASSERT_EQ(group.items.size(), 7u);
    // Every one of the twelve kinds, in the group or at the top.
    std::vector<bool> seen(12);
    // The variant index serves as the kind number. The 7 items in the group and the 6 at the top
    // make 13 for 12 kinds, the one repeat being Group itself, at items[0] and group.items[4].
    // `seen` needs a slot for each alternative of the variant, because its operator[] does no
    // bounds check.
    for (const auto& item : group.items) seen[item.v.index()] = true;
    for (const auto& item : items) seen[item.v.index()] = true;
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << "shape item kind " << k;

    // The fill and the stroke hold different alternatives of paint, one solid and one gradient, so
    // both are covered. Positions 5 and 6 follow the order in the fixture.
    const auto& fill = std::get<FillItem>(group.items[5].v);
    EXPECT_EQ(fill.rule, FillRule::EvenOdd);
    EXPECT_EQ(std::get<SolidPaint>(fill.paint).color, AnimColor(Color{1, 0, 0, 1}));
    const auto& stroke = std::get<StrokeItem>(group.items[6].v);
    const auto& gradient = std::get<Gradient>(stroke.paint);
    EXPECT_EQ(gradient.kind, GradientKind::Radial);
    EXPECT_EQ(gradient.stops.size(), 2u);
    EXPECT_EQ(stroke.cap, LineCap::Round);
    EXPECT_EQ(stroke.join, LineJoin::Bevel);
    EXPECT_EQ(stroke.dashes.size(), 2u);
    EXPECT_EQ(std::get<Group>(group.items[4].v).items.size(), 1u);
    EXPECT_EQ(std::get<shape::Wiggle>(items[4].v).seed, 11u);
}

TEST_F(FullProject, ReadsTheTextLayer) {
    const auto& t = as<TextLayer>(main_layer(7).content);
    EXPECT_EQ(t.text, "Kinema");
    EXPECT_EQ(t.keys, (std::vector<TextKey>{{2, "Works"}}));
    EXPECT_EQ(t.style.weight, 700);
    EXPECT_EQ(t.style.tracking, AnimNumber(10.0));
    EXPECT_EQ(t.style.leading, 80.0);
    EXPECT_EQ(t.style.align, TextAlign::Center);
    EXPECT_EQ(t.box_width, 800.0);
    ASSERT_TRUE(t.stroke);
    EXPECT_TRUE(t.stroke->over_fill);
    ASSERT_EQ(t.animators.size(), 1u);
    const Animator& a = t.animators[0];
    EXPECT_EQ(a.name, "Fade in");
    EXPECT_EQ(a.selector.based_on, SelectorBasis::Words);
    EXPECT_EQ(a.selector.end, AnimNumber(0.5));
    EXPECT_EQ(a.selector.amount, AnimNumber(1.0));
    EXPECT_EQ(a.selector.shape, SelectorShape::RampUp);
    EXPECT_EQ(a.selector.seed, 4u);
    // Checks that the optional is set and then that its value is keyed. `scale` below is absent,
    // which shows that an animator holds just the properties it was given.
    ASSERT_TRUE(a.opacity && a.opacity->track());
    EXPECT_EQ(a.position, AnimVec2(Vec2{0, 20}));
    EXPECT_FALSE(a.scale);
    EXPECT_EQ(t.path, (TextOnPath{0, AnimNumber(0.1)}));
}

// The second composition's first layer lists one effect for each kind in index order, so position
// and variant index must agree. The node at 16 is the one that is disabled, which shows that the
// flag belongs to its own node. A failure prints the kind's id.
TEST_F(FullProject, ReadsEveryEffectKindInOrder) {
    const auto& effects = project().comps.at(1).layers.at(0).effects;
    ASSERT_EQ(effects.size(), kEffectKinds);
    for (std::size_t i = 0; i < kEffectKinds; ++i) {
        EXPECT_EQ(effects[i].effect.index(), i) << kEffectKindIds[i];
        EXPECT_EQ(effects[i].enabled, i != 16) << kEffectKindIds[i];
    }
    EXPECT_EQ(std::get<effects::Blur>(effects[0].effect).radius, AnimNumber(4.0));
    const auto& curves = std::get<effects::Curves>(effects[4].effect);
    ASSERT_TRUE(curves.master.constant());
    EXPECT_EQ(curves.master.constant()->points.size(), 3u);
    EXPECT_FALSE(curves.red);
    const auto& lut = std::get<effects::Lut>(effects[9].effect);
    ASSERT_TRUE(lut.lut.cube && lut.lut.lut);
    // 13 characters cover the whole first line: `TITLE`, a space, `"warm"` with its quotes and the
    // line break make 5 + 1 + 6 + 1.
    EXPECT_EQ(lut.lut.cube->substr(0, 13), "TITLE \"warm\"\n");
    EXPECT_EQ(lut.amount, AnimNumber(0.8));
    EXPECT_FALSE(lut.perceptual);
    const auto& noise = std::get<effects::Noise>(effects[14].effect);
    EXPECT_TRUE(noise.color);
    EXPECT_EQ(noise.seed, 7u);
    const auto& pins = std::get<effects::Puppet>(effects[37].effect).pins;
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins[1].from, (Vec2{20, 20}));
    EXPECT_EQ(pins[1].to, AnimVec2(Vec2{20, 25}));
    EXPECT_EQ(std::get<effects::Timecode>(effects[45].effect).fps, 29.97);
    EXPECT_TRUE(std::get<effects::Cutout>(effects[53].effect).subject);
}
