/*
 * Checks edits to the properties of one layer (solid size, time remap, pivot, text and
 * expressions) and the conversion of tracked points to transform samples. The edits take the
 * compositions, a composition id and a layer id, and answer with a Refusal; refused edits are
 * compared with a copy to show that nothing changed. Times are passed as composition time, while
 * keys are stored in layer time, so several tests set a layer start to tell the two apart. Most
 * cases build a fresh fixture, so an edit in one does not reach the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "document/expression_edit.hpp"
#include "document/layer_property_edits.hpp"
#include "document/tracked_transform.hpp"
#include "model/edit_access.hpp"

namespace document {
namespace {

using animation::Refusal;

// Composition 1 with a solid (id 1), a locked solid (id 2) and a text layer (id 3).
model::Comps fixture() {
    model::Composition comp;
    comp.id = 1;
    model::Layer solid;
    solid.id = 1;
    solid.content = model::content::Solid{100, 50, {}};
    solid.transform.anchor.value = model::Vec3{50, 25, 0};
    // A copy of the first solid that differs only in id and lock, so a different answer for it
    // comes from one of these.
    model::Layer locked = solid;
    locked.id = 2;
    locked.locked = true;
    model::Layer text;
    text.id = 3;
    text.content = model::TextLayer{};
    comp.layers = {solid, locked, text};
    return {comp};
}

// Takes an index, not an id: layer 1 is at index 0 and the text layer, id 3, at index 2.
model::Layer& layer(model::Comps& comps, std::size_t index) { return model::mut(model::mut(comps, 0).layers, index); }

TEST(LayerPropertyEdits, RefuseMissingCompThenLayerThenLockAndChangeNothing) {
    struct Case {
        std::uint64_t comp, layer;
        Refusal want;
    };
    // The first case lacks both composition and layer, and the composition is reported.
    for (const Case c : {Case{9, 9, Refusal::NoComp}, Case{1, 9, Refusal::NoLayer}, Case{1, 2, Refusal::Locked}}) {
        auto comps = fixture();
        const auto before = comps;
        // Width and height each come with a flag that says whether to set them; the value after a
        // false flag is ignored.
        EXPECT_EQ(set_solid_size(comps, c.comp, c.layer, true, 10, false, 0), c.want);
        EXPECT_EQ(toggle_time_remap(comps, c.comp, c.layer, true), c.want);
        EXPECT_EQ(move_pivot_to_box(comps, c.comp, c.layer, {}, 0, animation::Interp::Bezier), c.want);
        // Layer 2 is a solid, yet the answer is Locked and not NotText, so the lock is checked
        // before the kind of content.
        EXPECT_EQ(set_text_at_time(comps, c.comp, c.layer, "x", 0), c.want);
        EXPECT_EQ(set_property_expression(comps, c.comp, c.layer, "/transform/opacity", animation::Kind::Number,
                                          SetExpression{"1"}),
                  c.want);
        EXPECT_EQ(comps, before);
    }
}

TEST(SetSolidSize, ChecksBoundsBeforeLookupAndKindAfter) {
    auto comps = fixture();
    // Composition 9 does not exist, but the width of 0 is reported first.
    EXPECT_EQ(set_solid_size(comps, 9, 9, true, 0, false, 0), Refusal::Invalid);
    EXPECT_EQ(set_solid_size(comps, 9, 9, false, 0, true, model::kMaxSolidSide + 1), Refusal::Invalid);
    // The text layer has no solid size to set, which is answered with Nothing and not with
    // Invalid.
    EXPECT_EQ(set_solid_size(comps, 1, 3, true, 10, false, 0), Refusal::Nothing);
    // The largest side is itself allowed; the case above goes one past it.
    EXPECT_EQ(set_solid_size(comps, 1, 1, true, model::kMaxSolidSide, false, 0), Refusal::Done);
}

TEST(SetSolidSize, ScalesAConstantAnchorAndKeepsAKeyedOne) {
    auto comps = fixture();
    EXPECT_EQ(set_solid_size(comps, 1, 1, true, 200, false, 7), Refusal::Done);
    const auto& solid = std::get<model::content::Solid>(layer(comps, 0).content);
    EXPECT_EQ(solid.width, 200u);
    EXPECT_EQ(solid.height, 50u);
    // The anchor keeps its relative place: the width doubles from 100 to 200, so x goes from 50 to
    // 100. The height flag was false, so its 7 has no effect and y stays at 25.
    EXPECT_EQ(layer(comps, 0).transform.anchor.value, animation::Animated<model::Vec3>(model::Vec3{100, 25, 0}));

    auto& anchor = layer(comps, 0).transform.anchor.value;
    // Turns the constant anchor into a keyed one.
    ASSERT_EQ(animation::toggle_animation_vec3(anchor, animation::Interp::Linear, false, 0), Refusal::Done);
    const auto keyed = anchor;
    // The height falls from 50 to 10, which would take a constant y of 25 to 5. The keys are left
    // as they were.
    EXPECT_EQ(set_solid_size(comps, 1, 1, false, 0, true, 10), Refusal::Done);
    EXPECT_EQ(std::get<model::content::Solid>(layer(comps, 0).content).height, 10u);
    EXPECT_EQ(anchor, keyed);
}

TEST(ToggleTimeRemap, KeysRunFromInToOutDividedByStretch) {
    struct Case {
        bool reversed;
        double first, second;
    };
    // With the start at 1, in 2 and out 6 become key times 1 and 5. Divided by the stretch of 2
    // they give the values 0.5 and 2.5. Reversing swaps the values and leaves the times alone.
    for (const Case c : {Case{false, 0.5, 2.5}, Case{true, 2.5, 0.5}}) {
        auto comps = fixture();
        model::Layer& l = layer(comps, 0);
        l.in_point = 2;
        l.out_point = 6;
        l.start = 1;
        l.stretch = 2;
        l.reversed = c.reversed;
        EXPECT_EQ(toggle_time_remap(comps, 1, 1, true), Refusal::Done);
        ASSERT_TRUE(l.time_remap);
        const auto* track = l.time_remap->value.track();
        // The remap has to be a track of keys, not a constant, before the keys can be read.
        ASSERT_NE(track, nullptr);
        const auto keys = animation::cloned_keys_f64(l.time_remap->value);
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].time, 1);
        EXPECT_EQ(keys[0].value, c.first);
        EXPECT_EQ(keys[1].time, 5);
        EXPECT_EQ(keys[1].value, c.second);
        EXPECT_EQ(keys[0].interp_out, animation::Interp::Linear);
        EXPECT_FALSE(l.time_remap->expr);
    }
}

TEST(ToggleTimeRemap, OnKeepsAnExistingRemapAndOffRemovesIt) {
    auto comps = fixture();
    model::Layer& l = layer(comps, 0);
    l.out_point = 4;
    // Switching off a remap that is not there counts as done.
    EXPECT_EQ(toggle_time_remap(comps, 1, 1, false), Refusal::Done);
    EXPECT_FALSE(l.time_remap);
    ASSERT_EQ(toggle_time_remap(comps, 1, 1, true), Refusal::Done);
    // The expression marks this remap, and the later out point would give other keys, so a remap
    // built anew could not equal the saved one.
    l.time_remap->expr = model::Expression{"time", true};
    const auto first = l.time_remap;
    l.out_point = 8;
    EXPECT_EQ(toggle_time_remap(comps, 1, 1, true), Refusal::Done);
    EXPECT_EQ(l.time_remap, first);
    EXPECT_EQ(toggle_time_remap(comps, 1, 1, false), Refusal::Done);
    EXPECT_FALSE(l.time_remap);
}

TEST(MovePivotToBox, KeepsThePictureInPlaceUnderScaleAndRotation) {
    auto comps = fixture();
    model::Transform3& tr = layer(comps, 0).transform;
    tr.anchor.value = model::Vec3{0, 0, 0};
    tr.position.value = model::Vec3{200, 100, 0};
    tr.scale.value = model::Vec3{2, 2, 1};
    tr.rotation.value = model::Angle{90};
    // The box's centre (50, 25) becomes the anchor. That shift doubles to (100, 50) under the
    // scale and turns by 90 degrees to (-50, 100), so the position goes from (200, 100) to (150,
    // 200).
    EXPECT_EQ(move_pivot_to_box(comps, 1, 1, {{0, 0}, {100, 50}}, 0, animation::Interp::Bezier), Refusal::Done);
    EXPECT_EQ(tr.anchor.value, animation::Animated<model::Vec3>(model::Vec3{50, 25, 0}));
    const auto p = animation::animated_value_at(tr.position.value, 0.0);
    // The rotation goes through sine and cosine, which are not exact at 90 degrees, so x and y get
    // a tolerance. The depth is not affected and is compared exactly.
    EXPECT_NEAR(p.x, 150, 1e-9);
    EXPECT_NEAR(p.y, 200, 1e-9);
    EXPECT_EQ(p.z, 0);
}

TEST(MovePivotToBox, KeysAKeyedPositionAtLayerTime) {
    auto comps = fixture();
    model::Layer& l = layer(comps, 0);
    l.start = 1;
    l.transform.anchor.value = model::Vec3{0, 0, 0};
    // Gives the position its first key, so the edit has to add a key instead of changing a
    // constant.
    ASSERT_EQ(animation::toggle_animation_vec3(l.transform.position.value, animation::Interp::Linear, false, 0),
              Refusal::Done);
    // Composition time 3 less the start of 1 is layer time 2. With no scale or rotation set, the
    // box's centre (5, 10) is the whole shift of the position.
    EXPECT_EQ(move_pivot_to_box(comps, 1, 1, {{0, 0}, {10, 20}}, 3, animation::Interp::Hold), Refusal::Done);
    const auto keys = animation::cloned_keys_vec3(l.transform.position.value);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].time, 2);
    EXPECT_EQ(keys[1].value, (model::Vec3{5, 10, 0}));
    EXPECT_EQ(keys[1].interp_out, animation::Interp::Hold);
}

TEST(SetTextAtTime, StaticTextRenamesOnlyALayerNamedAfterIt) {
    struct Case {
        std::string name, want_name;
    };
    // An empty name or one equal to the old text follows the new text; a name of the user's own
    // stays.
    for (const Case& c : {Case{"", "Hello"}, Case{"Old", "Hello"}, Case{"Mine", "Mine"}}) {
        auto comps = fixture();
        model::Layer& l = layer(comps, 2);
        std::get<model::TextLayer>(l.content).text = "Old";
        l.name = c.name;
        EXPECT_EQ(set_text_at_time(comps, 1, 3, "Hello", 0), Refusal::Done);
        EXPECT_EQ(std::get<model::TextLayer>(l.content).text, "Hello");
        EXPECT_EQ(l.name, c.want_name);
    }
}

TEST(SetTextAtTime, KeysAreReplacedNearTheTimeOrInsertedInOrder) {
    auto comps = fixture();
    model::Layer& l = layer(comps, 2);
    l.start = 1;
    l.name = "Old";
    auto& text = std::get<model::TextLayer>(l.content);
    text.text = "Old";
    text.keys = {{0, "a"}, {2, "b"}};
    // Less the start of 1 this is 2.0000005, close enough to the key at 2 to replace its text. The
    // key keeps its time of exactly 2.
    EXPECT_EQ(set_text_at_time(comps, 1, 3, "B", 3.0000005), Refusal::Done);
    // Layer time 1 has no key nearby, so one is inserted between those at 0 and 2.
    EXPECT_EQ(set_text_at_time(comps, 1, 3, "C", 2), Refusal::Done);
    EXPECT_EQ(text.keys, (std::vector<model::TextKey>{{0, "a"}, {1, "C"}, {2, "B"}}));
    // Once a layer has keys, the edit leaves its static text alone, and so its name too, although
    // the name equals that text.
    EXPECT_EQ(text.text, "Old");
    EXPECT_EQ(l.name, "Old");

    text.keys.assign(model::kMaxTextKeys, model::TextKey{0, "k"});
    // The keys are at 0 and the layer time is 4, so a new key would be needed and the list is
    // already full.
    EXPECT_EQ(set_text_at_time(comps, 1, 3, "x", 5), Refusal::Invalid);
    EXPECT_EQ(text.keys.size(), model::kMaxTextKeys);
}

TEST(SetTextAtTime, WritesOnlyTheKeyShownAtTheTime) {
    struct Case {
        const char* name;
        double time;
        std::vector<model::TextKey> after;
    };
    // The key shown is the last one that is not later than the time. At 1 that is the second key
    // at 1. Just before 1 it is the key at 0, which is too far off to overwrite, so a new key goes
    // in ahead of both. Just after 1 the second key is shown and within the tolerance, so it is
    // rewritten and keeps its time.
    const Case cases[] = {
        {"the later of two keys at the time", 1, {{0, "a"}, {1, "b"}, {1, "x"}}},
        {"a key just after the time is not shown", 1 - 5e-7, {{0, "a"}, {1 - 5e-7, "x"}, {1, "b"}, {1, "c"}}},
        {"a key just before the time is shown", 1 + 5e-7, {{0, "a"}, {1, "b"}, {1, "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto comps = fixture();
        auto& text = std::get<model::TextLayer>(layer(comps, 2).content);
        text.keys = {{0, "a"}, {1, "b"}, {1, "c"}};
        EXPECT_EQ(set_text_at_time(comps, 1, 3, "x", c.time), Refusal::Done);
        EXPECT_EQ(text.keys, c.after);
    }
}

TEST(SetTextAtTime, KeysAtATimeThatIsNoNumberStayInATotalOrder) {
    auto comps = fixture();
    auto& text = std::get<model::TextLayer>(layer(comps, 2).content);
    text.keys = {{0, "a"}, {2, "b"}};
    // A comparison with NaN is false either way, so a plain less-than could not place such keys.
    // Here a NaN sorts after the numbers and a negative one before them.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(set_text_at_time(comps, 1, 3, "last", nan), Refusal::Done);
    EXPECT_EQ(set_text_at_time(comps, 1, 3, "first", -nan), Refusal::Done);
    // An ordinary time still finds its place between 0 and 2 with a NaN at either end.
    EXPECT_EQ(set_text_at_time(comps, 1, 3, "c", 1), Refusal::Done);
    std::vector<std::string> order;
    // Only the texts are compared, since a key whose time is NaN does not equal even itself.
    for (const model::TextKey& key : text.keys) order.push_back(key.text);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "c", "b", "last"}));
}

TEST(SetTextAtTime, CutsLongTextAndRefusesOtherLayers) {
    auto comps = fixture();
    EXPECT_EQ(set_text_at_time(comps, 1, 1, "x", 0), Refusal::NotText);
    std::string long_text;
    for (std::size_t i = 0; i < model::kMaxTextChars + 5; ++i) long_text += "\xC3\xA9";  // é, two bytes
    EXPECT_EQ(set_text_at_time(comps, 1, 3, long_text, 0), Refusal::Done);
    // The limit counts characters, so twice as many bytes remain, and no letter is cut in half.
    EXPECT_EQ(std::get<model::TextLayer>(layer(comps, 2).content).text.size(), 2 * model::kMaxTextChars);
}

const std::optional<model::Expression>& opacity_expr(model::Comps& comps) {
    return layer(comps, 0).transform.opacity.expr;
}

TEST(SetPropertyExpression, SetKeepsEnabledFlagAndEnableAndRemoveAct) {
    auto comps = fixture();
    const auto before = comps;
    // Disabling where there is no expression is done without creating one.
    EXPECT_EQ(
        set_property_expression(comps, 1, 1, "/transform/opacity", animation::Kind::Number, EnableExpression{false}),
        Refusal::Done);
    EXPECT_EQ(comps, before);
    EXPECT_EQ(set_property_expression(comps, 1, 1, "/transform/opacity", animation::Kind::Number,
                                      SetExpression{"wiggle(2, 10)"}),
              Refusal::Done);
    // A first expression starts out enabled.
    EXPECT_EQ(opacity_expr(comps), (model::Expression{"wiggle(2, 10)", true}));
    EXPECT_EQ(
        set_property_expression(comps, 1, 1, "/transform/opacity", animation::Kind::Number, EnableExpression{false}),
        Refusal::Done);
    // The source is replaced while the expression is disabled, and the flag carries over to the
    // new source.
    EXPECT_EQ(
        set_property_expression(comps, 1, 1, "/transform/opacity", animation::Kind::Number, SetExpression{"time"}),
        Refusal::Done);
    EXPECT_EQ(opacity_expr(comps), (model::Expression{"time", false}));
    EXPECT_EQ(set_property_expression(comps, 1, 1, "/transform/opacity", animation::Kind::Number, RemoveExpression{}),
              Refusal::Done);
    // Removal leaves no trace: the compositions equal the copy from before the first edit.
    EXPECT_EQ(comps, before);
}

// The count is in units, not bytes, so a two-byte unit gives twice n bytes.
std::string repeated(std::string_view unit, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += unit;
    return out;
}

TEST(SetPropertyExpression, RefusesBadPathsKindsAndLongSources) {
    struct Case {
        std::string path;
        animation::Kind kind;
        std::string source;
        Refusal want;
    };
    const std::size_t most = model::kMaxExpressionBytes;
    // A source of exactly the limit is accepted and one byte more is not. A path has to start with
    // a slash and end at the property itself, so a missing slash, an unknown name, a further step
    // into the property and an empty path find nothing.
    const Case cases[] = {
        {"/transform/opacity", animation::Kind::Number, repeated("a", most), Refusal::Done},
        {"/transform/opacity", animation::Kind::Number, repeated("a", most + 1), Refusal::Invalid},
        // Fewer characters than the limit, but more bytes than a project may hold.
        {"/transform/opacity", animation::Kind::Number, repeated("\xC3\xA9", most / 2 + 1), Refusal::Invalid},
        {"transform/opacity", animation::Kind::Number, "a", Refusal::Nothing},
        {"/transform/nothing", animation::Kind::Number, "a", Refusal::Nothing},
        {"/transform/opacity/0", animation::Kind::Number, "a", Refusal::Nothing},
        {"", animation::Kind::Number, "a", Refusal::Nothing},
        {"/transform/anchor", animation::Kind::Vec3, "a", Refusal::Done},
    };
    for (const Case& c : cases) {
        auto comps = fixture();
        const auto before = comps;
        EXPECT_EQ(set_property_expression(comps, 1, 1, c.path, c.kind, SetExpression{c.source}), c.want)
            << c.path << " " << c.source.size();
        if (c.want != Refusal::Done) {
            EXPECT_EQ(comps, before) << c.path;
        }
    }
}

TEST(TrackedTransformSamples, RotationAndScaleFollowTheReference) {
    // The line between the two points of the first sample is the reference, here (10, 0). The
    // second sample's line is (0, 20), a quarter turn at twice the length. The third has both
    // points in one place and gets rotation 0 and scale 1. The fourth points the opposite way,
    // (-10, 0). The position is the first point of each sample.
    const auto out = tracked_transform_samples(
        {{0, {{1, 1}, {11, 1}}}, {0.5, {{2, 3}, {2, 23}}}, {1, {{4, 4}, {4, 4}}}, {1.5, {{0, 0}, {-10, 0}}}});
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), 4u);
    EXPECT_EQ((*out)[0], (TransformSample{1, 1, 0, 0, 1}));
    EXPECT_EQ((*out)[1].x, 2);
    EXPECT_EQ((*out)[1].time, 0.5);
    EXPECT_NEAR((*out)[1].rotation, 90, 1e-12);
    EXPECT_NEAR((*out)[1].scale, 2, 1e-12);
    EXPECT_EQ((*out)[2], (TransformSample{4, 4, 1, 0, 1}));  // degenerate reference
    EXPECT_EQ((*out)[3].rotation, -180);  // half a turn lands at the bottom of [-180, 180)
}

TEST(TrackedTransformSamples, NothingForTooFewSamplesOrPoints) {
    // One sample is too few, and so is a single point in either of two samples, as the next two
    // calls show.
    EXPECT_FALSE(tracked_transform_samples({{0, {{0, 0}, {1, 0}}}}));
    EXPECT_FALSE(tracked_transform_samples({{0, {{0, 0}}}, {1, {{0, 0}, {1, 0}}}}));
    EXPECT_FALSE(tracked_transform_samples({{0, {{0, 0}, {1, 0}}}, {1, {{0, 0}}}}));
    // The reference points coincide, so there is no length or direction to measure against. The
    // samples still come out, with the position followed, rotation 0 and scale 1.
    const auto flat = tracked_transform_samples({{0, {{0, 0}, {0, 0}}}, {1, {{3, 3}, {9, 9}}}});
    ASSERT_TRUE(flat);
    EXPECT_EQ((*flat)[1], (TransformSample{3, 3, 1, 0, 1}));
}

}  // namespace
}  // namespace document
