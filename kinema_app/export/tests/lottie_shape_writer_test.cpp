// Shape items as Lottie shapes: each kind's code and keys in order, groups with their
// transform last, paints merged into fills and strokes, and the items left out.
#include "export/lottie/shape_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/lottie/paint_writer.hpp"
#include "lottie_writer_fixtures.hpp"

namespace exports {
namespace {

using model::AnimNumber;
using model::ShapeItem;
using model::Vec2;
using test::key;
using test::keyed;
using test::text;

// No expected text in these tests holds a key time, so the fixed rate of 30 does not show in the
// results.
std::string written(std::vector<ShapeItem> items, LottieNotes& notes) {
    return text(lottie_shape_items(items, notes, 30));
}

// The text of a group's default transform, with scale and opacity in percent. The group tests
// append it or edit its opacity, so its key order and number forms must match the writer's
// exactly.
constexpr const char* kPlainTransform =
    R"({"ty":"tr","a":{"a":0,"k":[0.0,0.0]},"p":{"a":0,"k":[0.0,0.0]},"s":{"a":0,"k":[100.0,100.0]},)"
    R"("r":{"a":0,"k":0.0},"o":{"a":0,"k":100.0}})";

// The first colour is a parameter so that a test can pass a keyed one. The second stop has an
// alpha of 0.5, which the expected texts do not contain: each stop is written as four numbers, its
// offset and then red, green and blue.
model::Gradient two_stops(model::AnimColor first) {
    return {
        model::GradientKind::Linear, Vec2{0, 0}, Vec2{10, 0}, {{0, std::move(first)}, {1, model::Color{0, 0, 1, 0.5}}}};
}

TEST(LottieShapes, EachKindWritesItsCodeAndKeysInOrder) {
    // The dash list alternates dash and gap, so 10 is written as "d" and 5 as "g"; the offset 2
    // follows as a last entry, "o". With no dashes, as in the radial stroke case, the list is
    // written empty.
    model::StrokeItem dashed{model::SolidPaint{model::Color{0, 0, 0, 1}},
                             0.5,
                             4.0,
                             model::LineCap::Round,
                             model::LineJoin::Bevel,
                             3,
                             {10.0, 5.0},
                             2.0};
    // Only the copies and the order are set, and the order becomes "m" 2. The rest shows the
    // defaults. The repeater's own transform goes under "tr" with no "ty" of its own, and has a
    // start and an end opacity in place of a single one.
    model::Repeater repeater;
    repeater.copies = 3.0;
    repeater.below = true;
    // Fractions become percentages: the star's roundness 0.25 is written as 25 and the trim's end
    // 0.75 as 75. Angles stay in degrees, and enumerations and flags become the format's numbers,
    // such as 2 for the even-odd rule.
    const struct {
        const char* name;
        ShapeItem item;
        std::string expected;
    } cases[] = {
        {"rect",
         {model::shape::Rect{Vec2{1, 2}, Vec2{30, 40}, 5.0}},
         R"([{"ty":"rc","p":{"a":0,"k":[1.0,2.0]},"s":{"a":0,"k":[30.0,40.0]},"r":{"a":0,"k":5.0}}])"},
        {"ellipse",
         {model::shape::Ellipse{Vec2{0, 0}, Vec2{8, 6}}},
         R"([{"ty":"el","p":{"a":0,"k":[0.0,0.0]},"s":{"a":0,"k":[8.0,6.0]}}])"},
        {"polygon star keeps its inner keys",
         {model::shape::Star{true, Vec2{0, 0}, 5.0, 50.0, 20.0, 0.25, 0.5, animation::Angle{10}}},
         R"([{"ty":"sr","sy":2,"p":{"a":0,"k":[0.0,0.0]},"pt":{"a":0,"k":5.0},"or":{"a":0,"k":50.0},)"
         R"("ir":{"a":0,"k":20.0},"os":{"a":0,"k":25.0},"is":{"a":0,"k":50.0},"r":{"a":0,"k":10.0}}])"},
        {"path",
         {model::shape::Path{model::AnimPath(animation::Path{{{{1, 1}, {0, 0}, {0, 0}}}, true})}},
         R"([{"ty":"sh","ks":{"a":0,"k":{"c":true,"v":[[1.0,1.0]],"i":[[0.0,0.0]],"o":[[0.0,0.0]]}}}])"},
        {"solid fill, even-odd",
         {model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}, 0.5, model::FillRule::EvenOdd}},
         R"([{"ty":"fl","o":{"a":0,"k":50.0},"r":2,"c":{"a":0,"k":[1.0,0.0,0.0,1.0]}}])"},
        {"gradient fill",
         {model::FillItem{two_stops(model::Color{1, 0, 0, 1}), 1.0, model::FillRule::NonZero}},
         R"([{"ty":"gf","o":{"a":0,"k":100.0},"r":1,"t":1,"s":{"a":0,"k":[0.0,0.0]},"e":{"a":0,"k":[10.0,0.0]},)"
         R"("g":{"p":2,"k":{"a":0,"k":[0.0,1.0,0.0,0.0,1.0,0.0,0.0,1.0]}}}])"},
        {"dashed stroke",
         {dashed},
         R"([{"ty":"st","o":{"a":0,"k":50.0},"w":{"a":0,"k":4.0},"lc":2,"lj":3,"ml":3.0,)"
         R"("d":[{"n":"d","v":{"a":0,"k":10.0}},{"n":"g","v":{"a":0,"k":5.0}},{"n":"o","v":{"a":0,"k":2.0}}],)"
         R"("c":{"a":0,"k":[0.0,0.0,0.0,1.0]}}])"},
        {"radial gradient stroke without dashes",
         {model::StrokeItem{model::Gradient{model::GradientKind::Radial, Vec2{0, 0}, Vec2{1, 1}, {}}, 1.0, 1.0}},
         R"([{"ty":"gs","o":{"a":0,"k":100.0},"w":{"a":0,"k":1.0},"lc":1,"lj":1,"ml":4.0,"d":[],"t":2,)"
         R"("s":{"a":0,"k":[0.0,0.0]},"e":{"a":0,"k":[1.0,1.0]},"g":{"p":0,"k":{"a":0,"k":[]}}}])"},
        {"trim",
         {model::shape::Trim{0.25, 0.75, animation::Angle{90}, true}},
         R"([{"ty":"tm","s":{"a":0,"k":25.0},"e":{"a":0,"k":75.0},"o":{"a":0,"k":90.0},"m":2}])"},
        {"repeater below",
         {repeater},
         R"([{"ty":"rp","c":{"a":0,"k":3.0},"o":{"a":0,"k":0.0},"m":2,"tr":{"a":{"a":0,"k":[0.0,0.0]},)"
         R"("p":{"a":0,"k":[0.0,0.0]},"s":{"a":0,"k":[100.0,100.0]},"r":{"a":0,"k":0.0},)"
         R"("so":{"a":0,"k":100.0},"eo":{"a":0,"k":100.0}}}])"},
        {"offset",
         {model::shape::Offset{3.0, model::LineJoin::Round, 2}},
         R"([{"ty":"op","a":{"a":0,"k":3.0},"lj":2,"ml":2.0}])"},
        {"round corners", {model::shape::RoundCorners{6.0}}, R"([{"ty":"rd","r":{"a":0,"k":6.0}}])"},
        {"empty group: only its transform",
         {model::Group{"", {}, {}, true}},
         std::string(R"([{"ty":"gr","nm":"","it":[)") + kPlainTransform + R"(],"hd":false}])"},
    };
    // Each item is written as a list of one, hence the brackets around every expected text. No
    // kind in the table may add a note.
    for (const auto& c : cases) {
        LottieNotes notes;
        EXPECT_EQ(written({c.item}, notes), c.expected) << c.name;
        EXPECT_TRUE(notes.empty()) << c.name;
    }
}

TEST(LottieShapes, NestedGroupsComeBeforeTheirParentsTransform) {
    // The last field is visibility, while "hd" says hidden, so false here is written as true. A
    // hidden group is still written with all its items.
    model::Group inner{"inner", {{model::shape::RoundCorners{1.0}}}, {}, false};
    model::Group outer{"outer", {{inner}, {model::shape::RoundCorners{2.0}}}, {}, true};
    // Makes the two transforms differ, so that the expected text shows which one closes which
    // group.
    outer.transform.opacity = 0.5;
    LottieNotes notes;
    const std::string rd1 = R"({"ty":"rd","r":{"a":0,"k":1.0}})";
    const std::string rd2 = R"({"ty":"rd","r":{"a":0,"k":2.0}})";
    std::string outer_tr = kPlainTransform;
    // 21 is the length of the text searched for, from the opening quote of "o" to its closing
    // brace. Both must change together if the opacity's form in kPlainTransform does; when the
    // search finds nothing, replace throws.
    outer_tr.replace(outer_tr.find(R"("o":{"a":0,"k":100.0})"), 21, R"("o":{"a":0,"k":50.0})");
    EXPECT_EQ(written({{outer}}, notes), R"([{"ty":"gr","nm":"outer","it":[{"ty":"gr","nm":"inner","it":[)" + rd1 +
                                             "," + kPlainTransform + R"(],"hd":true},)" + rd2 + "," + outer_tr +
                                             R"(],"hd":false}])");
}

TEST(LottieShapes, LeftOutFeaturesAreNoted) {
    // Starts red and ends green, so a stop or fill sampled at 0 s reads 1, 0, 0.
    const model::AnimColor moving =
        keyed<model::Color>({key(0.0, model::Color{1, 0, 0, 1}), key(1.0, model::Color{0, 1, 0, 1})});
    model::Gradient two_keyed = two_stops(moving);
    // Now both stops move. Their expected colours are both red, the second still at its own offset
    // of 1, and the paint adds one note, not two.
    two_keyed.stops[1].color = moving;
    // Each case lists the notes it expects beside its text. The wiggle case keeps a second item,
    // to show that dropping one leaves its neighbours in place. The separate colour has constant
    // parts only and is noted all the same: the note depends on the parts being separate, not on
    // their moving.
    const struct {
        const char* name;
        std::vector<ShapeItem> items;
        std::string expected;
        LottieNotes notes;
    } cases[] = {
        {"an empty list", {}, "[]", {}},
        {"a wiggle is dropped",
         {{model::shape::Wiggle{}}, {model::shape::RoundCorners{1.0}}},
         R"([{"ty":"rd","r":{"a":0,"k":1.0}}])",
         {std::string(kNoteWigglePaths)}},
        // Stop colours are taken at 0 s; one note for the paint, however many stops move.
        {"keyed stop colours",
         {{model::FillItem{two_keyed, 1.0, model::FillRule::NonZero}}},
         R"([{"ty":"gf","o":{"a":0,"k":100.0},"r":1,"t":1,"s":{"a":0,"k":[0.0,0.0]},"e":{"a":0,"k":[10.0,0.0]},)"
         R"("g":{"p":2,"k":{"a":0,"k":[0.0,1.0,0.0,0.0,1.0,1.0,0.0,0.0]}}}])",
         {std::string(kNoteGradientColors)}},
        {"separate solid colour",
         {{model::FillItem{model::SolidPaint{model::AnimColor(
                               animation::Parts{AnimNumber(0.5), AnimNumber(0.25), AnimNumber(1.0), AnimNumber(1.0)})},
                           1.0, model::FillRule::NonZero}}},
         R"([{"ty":"fl","o":{"a":0,"k":100.0},"r":1,"c":{"a":0,"k":[0.5,0.25,1.0,1.0]}}])",
         {std::string(kNoteSeparateParts)}},
    };
    // Text and notes are checked together, so a feature left out silently fails as surely as one
    // written wrongly. The empty list must give empty notes too.
    for (const auto& c : cases) {
        LottieNotes notes;
        EXPECT_EQ(written(c.items, notes), c.expected) << c.name;
        EXPECT_EQ(notes, c.notes) << c.name;
    }
}

}  // namespace
}  // namespace exports
