/*
 * Checks how a list of effect nodes is read from JSON text, which kinds are accepted and how a
 * refusal is worded. Text goes through effects_error_text where a message is expected and through
 * read_effects_text where nodes are, and the results are compared with exact strings or whole
 * EffectNode values. The last test asks the two kind lookups directly, by name and by number. The
 * tests share the constant list of names and no changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "effect_read_cases.hpp"

namespace {

using namespace model;
using namespace model::test;

// The names stand in index order, so a name's place is also the number that selects it: `blur` is
// 0, `chroma-key` is 8 and `block-dissolve` is 56. With 57 names, 57 is the first index refused. A
// new kind changes this text and the 57 in the messages below.
const std::string kAllKinds =
    "`blur`, `directional-blur`, `color-correct`, `levels`, `curves`, `drop-shadow`, `glow`, `sharpen`, "
    "`chroma-key`, `lut`, `fill`, `mosaic`, `posterize`, `find-edges`, `noise`, `black-white`, `sepia`, `invert`, "
    "`colorize`, `luma-key`, `twirl`, `bulge`, `mirror`, `vignette`, `letterbox`, `blur-area`, `tone`, "
    "`radial-blur`, `box-blur`, `tint`, `tritone`, `photo-filter`, `dizore-tile`, `outline`, `wave-warp`, "
    "`turbulence`, `offset`, `puppet`, `corner-pin`, `transform`, `gradient-ramp`, `four-color-gradient`, "
    "`fractal-noise`, `checkerboard`, `particles`, `timecode`, `lens-flare`, `simple-choker`, `bevel-alpha`, "
    "`median`, `remove-noise`, `echo`, `posterize-time`, `cutout`, `linear-wipe`, `radial-wipe`, `block-dissolve`";

TEST(EffectList, RefusesBrokenNodesWithTheirMessages) {
    struct Case {
        const char* json;
        std::string message;
    };
    // A kind is a name or a non-negative integer. 57 is one past the end and fails on its value,
    // as does the largest unsigned 64-bit number, while -1 and 1.0 fail on their type. In the last
    // row the bare sepia node is fine, since its amount has a default; blur fails because its
    // radius has none.
    const Case cases[] = {
        {R"([5])", "invalid type: integer `5`, expected struct EffectNode"},
        {R"([[{"kind": "sepia"}]])", "invalid type: sequence, expected struct EffectNode"},
        {R"([null])", "invalid type: null, expected struct EffectNode"},
        {R"([{"kind": "sepia", "enabled": 1}])", "invalid type: integer `1`, expected a boolean"},
        {R"([{"kind": "sepia", "enabled": "true"}])", "invalid type: string \"true\", expected a boolean"},
        {R"([{"kind": "sepia", "enabled": null}])", "invalid type: null, expected a boolean"},
        {R"([{"kind": "sepia", "enabled": true, "enabled": false}])", "duplicate field `enabled`"},
        {R"([{}])", "missing field `kind`"},
        {R"([{"enabled": false, "amount": {"value": 1}}])", "missing field `kind`"},
        {R"([{"kind": "Blur"}])", "unknown variant `Blur`, expected one of " + kAllKinds},
        {R"([{"kind": " blur"}])", "unknown variant ` blur`, expected one of " + kAllKinds},
        {R"([{"kind": 57}])", "invalid value: integer `57`, expected variant index 0 <= i < 57"},
        {R"([{"kind": 18446744073709551615}])",
         "invalid value: integer `18446744073709551615`, expected variant index 0 <= i < 57"},
        {R"([{"kind": -1}])", "invalid type: integer `-1`, expected variant identifier"},
        {R"([{"kind": 1.0}])", "invalid type: floating point `1.0`, expected variant identifier"},
        {R"([{"kind": 1e0}])", "invalid type: floating point `1.0`, expected variant identifier"},
        {R"([{"kind": true}])", "invalid type: boolean `true`, expected variant identifier"},
        {R"([{"kind": null}])", "invalid type: null, expected variant identifier"},
        {R"([{"kind": ["blur"]}])", "invalid type: sequence, expected variant identifier"},
        {R"([{"kind": {"blur": null}}])", "invalid type: map, expected variant identifier"},
        {R"([{"kind": "sepia", "kind": "sepia"}])", "duplicate field `kind`"},
        // "enabled" is looked at before the kind, and the kind before its parameters.
        {R"([{"kind": "nope", "enabled": 1}])", "invalid type: integer `1`, expected a boolean"},
        {R"([{"radius": 5, "kind": "nope"}])", "unknown variant `nope`, expected one of " + kAllKinds},
        {R"([{"radius": 5, "kind": "blur"}])", "invalid type: integer `5`, expected struct ParamIn"},
        {R"([{"kind": "blur", "radius": {"value": 1}, "radius": {"value": 2}}])", "duplicate field `radius`"},
        // One bad node fails the whole list.
        {R"([{"kind": "sepia"}, {"kind": "blur"}])", "missing field `radius`"},
    };
    for (const auto& c : cases) EXPECT_EQ(effects_error_text(c.json), c.message) << c.json;
}

TEST(EffectList, ReadsNodesInOrderWithTheirFlags) {
    auto empty = read_effects_text("[]");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    // The first node gives just a kind and so shows the defaults: enabled, with an amount of 1.
    // The second picks block-dissolve by its number, 56, and the third puts `enabled` ahead of
    // kind 0.
    auto list = read_effects_text(R"([
        {"kind": "sepia"},
        {"kind": 56, "enabled": false, "completion": {"value": 1}, "block": {"value": 2}},
        {"enabled": true, "kind": 0, "radius": {"value": 3}}
    ])");
    ASSERT_TRUE(list) << list.error().message;
    // A wrong length has to stop the test here, because the indexing below does no bounds check.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], (EffectNode{true, effects::Sepia{.amount = 1.0}}));
    EXPECT_EQ((*list)[1], (EffectNode{false, effects::BlockDissolve{.completion = 1.0, .block = 2.0}}));
    EXPECT_EQ((*list)[2], (EffectNode{true, effects::Blur{.radius = 3.0}}));
}

// Which parameters a node takes depends on its kind, so those met before the kind must be kept
// until it is known. The unknown `strength` is passed over, although a bare number like its 9 is
// refused for a real parameter.
TEST(EffectList, ReadsTheKindWhereverItStands) {
    const EffectNode expected{true, effects::Sharpen{.amount = 1.0, .radius = 2.0}};
    for (const char* json : {
             R"([{"kind": "sharpen", "amount": {"value": 1}, "radius": {"value": 2}}])",
             R"([{"amount": {"value": 1}, "kind": "sharpen", "radius": {"value": 2}}])",
             R"([{"radius": {"value": 2}, "amount": {"value": 1}, "kind": "sharpen", "strength": 9}])",
         }) {
        auto list = read_effects_text(json);
        ASSERT_TRUE(list) << json << ": " << list.error().message;
        EXPECT_EQ(list->at(0), expected) << json;
    }
}

TEST(EffectKindNames, IdentifyKindsByNameOrIndex) {
    EXPECT_EQ(effect_kind_from_str("blur"), 0u);
    EXPECT_EQ(effect_kind_from_str("chroma-key"), 8u);
    EXPECT_EQ(effect_kind_from_str("four-color-gradient"), 41u);
    EXPECT_EQ(effect_kind_from_str("block-dissolve"), 56u);
    EXPECT_EQ(effect_kind_from_str("").error().message, "unknown variant ``, expected one of " + kAllKinds);
    // 56 and 57 are the two sides of the upper bound.
    EXPECT_EQ(effect_kind_from_index(56), 56u);
    EXPECT_EQ(effect_kind_from_index(57).error().message,
              "invalid value: integer `57`, expected variant index 0 <= i < 57");
}

}  // namespace
