/*
 * Builds scene values, turns each into text with diagnostic_text and compares pieces of the
 * result. The one-line form is searched for three long fragments, so the fields between them are
 * left unchecked. The multi-line form, asked for with a second argument of true, is checked for
 * its opening lines and for how deep nested records are indented.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/scene/diagnostic.hpp"
#include "scene_fixtures.hpp"

namespace {

using namespace model::scene;

TEST(SceneDiagnostic, NamesRecordsVariantsAndAnimatedValues) {
    Layer l = scene_test::layer(7);
    l.name = "Title";
    l.source.v = Source::Solid{4, 2, model::Color{1, 0, 0, 1}};
    l.parent = LayerId{3};
    // An animated value prints as its key count, here "Track(2 keys)", while the anchor, which is
    // not keyed, prints as a bare Vec2.
    l.transform.position = scene_test::ramp(model::Vec2{0, 0}, model::Vec2{1, 1});
    l.matte = TrackMatte{LayerId{2}, model::MatteMode::LumaInverted};
    l.effects.push_back(model::EffectNode{false, model::effects::Blur{}});

    const std::string text = diagnostic_text(l);
    for (const char* piece : {
             "Layer { id: LayerId(7), name: \"Title\", source: Solid { width: 4, height: 2, color: Color { r: 1, g: "
             "0, b: 0, a: 1 } }, transform: Transform { anchor: Vec2 { x: 0, y: 0 }, position: Track(2 keys), ",
             "parent: Some(LayerId(3)), in_point: 0,",
             "time: TimeMap { stretch: 1, remap: None, reversed: false }, blend: normal, masks: [], effects: "
             "[EffectNode { enabled: false, effect: blur }], matte: Some(TrackMatte { layer: LayerId(2), mode: "
             "luma-inverted }), adjustment: false, dizore_blur: false, visible: true }",
         }) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }

    Pixels pixels;
    pixels.id.fill(1);
    // The compared prefix is exactly 36 characters long and ends after the second id byte.
    // Changing the expected text means changing that length too.
    EXPECT_EQ(diagnostic_text(Source{pixels}).substr(0, 36), "Image(Pixels { id: ContentId([1, 1, ");
    EXPECT_EQ(diagnostic_text(Source{std::shared_ptr<const FrameSource>(std::make_shared<scene_test::FakeMovie>(1.0))}),
              "Video(FakeMovie)");
    EXPECT_EQ(diagnostic_text(Transition{Transition::Push{Direction::Up}}), "Push { direction: Up }");
    EXPECT_EQ(diagnostic_text(Transition{Transition::Zoom{}}), "Zoom");
}

TEST(SceneDiagnostic, NestsCompositionsOneFieldALine) {
    auto inner = std::make_shared<Comp>();
    inner->width = 2;
    Comp outer;
    outer.width = 10;
    outer.layers.push_back(scene_test::layer(1));
    outer.layers[0].source.v = std::shared_ptr<const Comp>(inner);

    const std::string text = diagnostic_text(outer, true);
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(text.rfind("Comp {\n    width: 10,\n    height: 0,\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n    background: None,\n    dizore_blur: DizoreBlur {\n        shutter_angle: 180,"),
              std::string::npos)
        << text;
    // Twelve spaces are three levels of four: the outer Comp, the Layer and the inner Comp. The
    // list of layers adds no level of its own.
    EXPECT_NE(text.find("source: Comp(Comp {\n            width: 2,"), std::string::npos) << text;
}

}  // namespace
