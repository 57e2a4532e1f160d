// Layer lists as Lottie layers: numbering and order, the links between layers (also to
// layers that are dropped), the transform, the keys of each kind and the notes.
#include "export/lottie/layer_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lottie_writer_fixtures.hpp"

namespace exports {
namespace {

using model::Layer;
using platform::json::Value;
using test::layer;
using test::text;

// Each test here builds model layers in memory, passes them through `write` at 30 frames per
// second and compares the returned JSON values with literals. Results come back in reverse of the
// input list, so index 0 is the last layer given; tests with several layers rely on this when they
// index. `members`, `key_names` and `parent_names` reduce a result to the part under test, the
// last turning layer numbers back into names. Notes are an output argument that the writer adds
// to, so a fresh set goes into each call to keep one case's notes out of the next.
std::vector<Value> write(const std::vector<Layer>& layers, LottieNotes& notes, const model::Comps& comps = {}) {
    return write_lottie(comps, model::Layers(layers), notes, 30);
}

// The members of each written layer named in `keys`, as compact text.
std::vector<std::string> members(const std::vector<Value>& written, std::vector<std::string> keys) {
    std::vector<std::string> out;
    for (const Value& v : written) {
        // Keys come out in the order of `keys`, and an absent one is skipped rather than written
        // as null. An expected string therefore also proves absence: `{"ind":2,"nm":"B"}` says
        // that B has no parent and no matte keys.
        Value picked = Value::object();
        for (const std::string& k : keys)
            if (v.contains(k)) picked[k] = v[k];
        out.push_back(text(picked));
    }
    return out;
}

std::vector<std::string> key_names(const Value& object) {
    std::vector<std::string> out;
    // Names are kept in the order they are stored, so comparing the result with a vector checks
    // the order of the keys as well as their presence.
    for (const auto& m : platform::json::members(object)) out.emplace_back(m.first.view());
    return out;
}

// Times are seconds in the model and frames in the file: 0.5, 2 and -1 become 15, 60 and -30 at 30
// fps. The stretch of 2 goes only to "sr" and does not scale those three. Opacity and scale of 1
// become 100.
TEST(LottieLayers, ALayerIsWrittenWithEveryKeyInOrder) {
    Layer shape = layer(7, "Card", model::content::Shape{});
    shape.in_point = 0.5;
    shape.out_point = 2;
    shape.start = -1;
    shape.stretch = 2;
    shape.blend = model::BlendMode::Screen;
    LottieNotes notes;
    const std::vector<Value> written = write({shape}, notes);
    ASSERT_EQ(written.size(), 1u);
    // The whole text is compared, so an extra key, a changed order or a whole number written as 0
    // instead of 0.0 fails here.
    EXPECT_EQ(text(written[0]),
              R"({"ind":1,"nm":"Card","ks":{"a":{"a":0,"k":[0.0,0.0,0.0]},"p":{"a":0,"k":[0.0,0.0,0.0]},)"
              R"("s":{"a":0,"k":[100.0,100.0,100.0]},"o":{"a":0,"k":100.0},"r":{"a":0,"k":0.0}},)"
              R"("ddd":0,"ip":15.0,"op":60.0,"st":-30.0,"sr":2.0,"bm":2,"ao":0,"ty":4,"shapes":[]})");
    EXPECT_TRUE(notes.empty());
}

// Numbers follow the reversed list and a dropped layer still uses one up: C is 1, B is 2, the text
// layer would be 3 and A is 4. A's parent 12 thus becomes 2 and its matte 13 becomes 1.
TEST(LottieLayers, LayersAreNumberedLastFirstAndLinksNameWrittenLayers) {
    Layer a = layer(10, "A");
    Layer text_layer = layer(11, "T", model::TextLayer{});
    Layer b = layer(12, "B");
    Layer c = layer(13, "C");
    a.parent = 12;  // B
    b.parent = 11;  // the text layer, which is dropped
    c.parent = 99;  // no such layer
    a.matte = model::Matte{13, model::MatteMode::LumaInverted};
    b.matte = model::Matte{11, model::MatteMode::Alpha};  // dropped: no "tt" either
    c.matte = model::Matte{98, model::MatteMode::Luma};  // missing: no "tt" either
    text_layer.matte = model::Matte{12, model::MatteMode::Alpha};  // from a dropped layer: B gets no "td"
    LottieNotes notes;
    const std::vector<Value> written = write({a, text_layer, b, c}, notes);
    // C has "td" because A, which is written, uses it as a matte. B is named as a matte only by
    // the dropped text layer, so it stays an ordinary visible layer.
    EXPECT_EQ(members(written, {"ind", "nm", "parent", "tt", "tp", "td"}),
              (std::vector<std::string>{R"({"ind":1,"nm":"C","td":1})", R"({"ind":2,"nm":"B"})",
                                        R"({"ind":4,"nm":"A","parent":2,"tt":4,"tp":1})"}));
    // Only the dropped layer is noted. The parent and matte links that lead nowhere are left out
    // without a note of their own.
    EXPECT_EQ(notes, LottieNotes{std::string(kNoteTextLayers)});
}

// Each written layer's name and the name of the layer its "parent" numbers, or "".
std::map<std::string, std::string> parent_names(const std::vector<Value>& written) {
    std::map<std::size_t, std::string> by_ind;
    // The numbers are collected in a pass of their own because a parent may stand later in the
    // list than its child. The `at` below then throws, failing the test, if a "parent" numbers a
    // layer that was not written.
    for (const Value& v : written) by_ind[v["ind"].get<std::size_t>()] = v["nm"].get<std::string>();
    std::map<std::string, std::string> out;
    for (const Value& v : written)
        out[v["nm"].get<std::string>()] = v.contains("parent") ? by_ind.at(v["parent"].get<std::size_t>()) : "";
    return out;
}

// Layers 1..n named "L1".."Ln", each parented to the next, the last to `last_parent`.
std::vector<Layer> chain(std::uint64_t n, std::optional<std::uint64_t> last_parent = std::nullopt) {
    std::vector<Layer> layers;
    for (std::uint64_t id = 1; id <= n; ++id) {
        layers.push_back(layer(id, "L" + std::to_string(id)));
        // With n = 3 and `last_parent` = 1 the links are 1 to 2, 2 to 3 and 3 to 1, a closed loop.
        // Without `last_parent` the last layer is a root.
        layers.back().parent = id < n ? std::optional<std::uint64_t>(id + 1) : last_parent;
    }
    return layers;
}

TEST(LottieLayers, ParentChainsThatNeverReachARootAreCut) {
    std::vector<Layer> into_loop = chain(4, 3);  // L1 -> L2 -> L3 -> L4 -> L3
    std::vector<Layer> through_dropped = chain(3, 1);  // a loop through a dropped text layer
    // Index 1 is layer 2, so the links are L1 to the text layer, that to L3, and L3 to L1.
    // Dropping it makes L1 a root, and L3 can keep its parent because the written links no longer
    // form a loop.
    through_dropped[1].content = model::TextLayer{};
    const struct {
        const char* name;
        std::vector<Layer> layers;
        std::map<std::string, std::string> parents;
    } cases[] = {
        {"two layers parented to each other", chain(2, 1), {{"L1", ""}, {"L2", ""}}},
        {"a layer parented to itself", chain(1, 1), {{"L1", ""}}},
        {"a loop of three", chain(3, 1), {{"L1", ""}, {"L2", ""}, {"L3", ""}}},
        // The loop's links are cut, so the chain below it ends at the loop's first layer.
        {"a chain running into a loop", into_loop, {{"L1", "L2"}, {"L2", "L3"}, {"L3", ""}, {"L4", ""}}},
        {"a loop broken by a dropped layer", through_dropped, {{"L1", ""}, {"L3", "L1"}}},
    };
    for (const auto& c : cases) {
        LottieNotes notes;
        // The whole map is compared: a layer whose parent was cut must still be written, with "",
        // while a dropped one must not appear at all.
        EXPECT_EQ(parent_names(write(c.layers, notes)), c.parents) << c.name;
    }

    // A layer keeps at most 64 ancestors: the first of 66 chained layers has 65 and loses
    // its parent, the second keeps its 64.
    LottieNotes notes;
    const std::map<std::string, std::string> long_chain = parent_names(write(chain(66), notes));
    EXPECT_EQ(long_chain.at("L1"), "");
    EXPECT_EQ(long_chain.at("L2"), "L3");
    // Cutting L1's link leaves the rest of the chain whole, down to its last link.
    EXPECT_EQ(long_chain.at("L65"), "L66");
}

// The limit goes by magnitude and lies between 5e-7 and 2e-6: 5e-7 of either sign becomes 1, as do
// zero, NaN and the infinities, while 2e-6 passes unchanged. A negative stretch of ordinary size,
// -0.5, keeps its sign.
TEST(LottieLayers, AStretchAPlayerCannotDivideByIsWrittenAsOne) {
    const struct {
        double stretch;
        double sr;
    } cases[] = {
        {0.0, 1.0},
        {-0.0, 1.0},
        {5e-7, 1.0},
        {-5e-7, 1.0},
        {std::numeric_limits<double>::quiet_NaN(), 1.0},
        {std::numeric_limits<double>::infinity(), 1.0},
        {-std::numeric_limits<double>::infinity(), 1.0},
        {2e-6, 2e-6},
        {-0.5, -0.5},
    };
    for (const auto& c : cases) {
        Layer l = layer(1, "L");
        l.stretch = c.stretch;
        LottieNotes notes;
        EXPECT_EQ(write({l}, notes)[0]["sr"].get<double>(), c.sr) << c.stretch;
    }
}

TEST(LottieLayers, KindsAreWrittenWithTheirKeysOrDroppedWithANote) {
    model::Camera two_node;
    two_node.two_node = true;
    two_node.zoom = 800.0;
    two_node.point_of_interest = model::Vec3{1, 2, 3};
    model::Camera one_node;
    one_node.zoom = 500.0;
    // Only composition 4 exists, so the precomp naming it gets "w" and "h" from it. The one naming
    // 8 keeps its "refId" but has no size to write.
    model::Comps comps{test::comp(4, "Inner", {})};
    const struct {
        const char* name;
        model::Content content;
        std::vector<std::string> keys;
        std::string expected;  // the members named in `keys`; empty when the layer is dropped
        LottieNotes notes;
    } cases[] = {
        {"solid",
         model::content::Solid{64, 32, model::Color{1.2, 0.5, -0.1, 0.3}},
         {"ty", "sw", "sh", "sc"},
         R"({"ty":1,"sw":64,"sh":32,"sc":"#ff8000"})",
         {}},
        {"solid, plain colour",
         model::content::Solid{1, 1, model::Color{0.2, 0.4, 0.6, 1}},
         {"sc"},
         R"({"sc":"#336699"})",
         {}},
        {"image", model::content::Image{5}, {"ty", "refId"}, R"({"ty":2,"refId":"image_5"})", {}},
        {"precomp",
         model::content::Precomp{4},
         {"ty", "refId", "w", "h"},
         R"({"ty":0,"refId":"comp_4","w":200,"h":100})",
         {}},
        {"precomp of a missing composition",
         model::content::Precomp{8},
         {"ty", "refId", "w", "h"},
         R"({"ty":0,"refId":"comp_8"})",
         {}},
        {"null", model::content::Null{}, {"ty"}, R"({"ty":3})", {}},
        {"two-node camera: its point of interest is the anchor",
         two_node,
         {"ty", "pe"},
         R"({"ty":13,"pe":{"a":0,"k":800.0}})",
         {}},
        {"one-node camera", one_node, {"ty", "pe"}, R"({"ty":13,"pe":{"a":0,"k":500.0}})", {}},
        {"text", model::TextLayer{}, {}, "", {std::string(kNoteTextLayers)}},
        {"video", model::content::Video{1}, {}, "", {std::string(kNoteMediaLayers)}},
        {"audio", model::content::Audio{1}, {}, "", {std::string(kNoteMediaLayers)}},
        {"adjustment", model::content::Adjustment{}, {}, "", {std::string(kNoteMediaLayers)}},
        {"light", model::Light{}, {}, "", {std::string(kNoteMediaLayers)}},
    };
    for (const auto& c : cases) {
        LottieNotes notes;
        const std::vector<Value> written = write({layer(1, "L", c.content)}, notes, comps);
        if (c.expected.empty()) {
            EXPECT_TRUE(written.empty()) << c.name;
        } else {
            ASSERT_EQ(written.size(), 1u) << c.name;
            EXPECT_EQ(members(written, c.keys), std::vector<std::string>{c.expected}) << c.name;
        }
        // Checked for written and dropped kinds alike, so a kind that is written must leave no
        // note.
        EXPECT_EQ(notes, c.notes) << c.name;
    }
    LottieNotes notes;
    // The two-node camera is last in the list and so comes first in the result. Its anchor holds
    // the point of interest 1, 2, 3, while the one-node camera keeps its default anchor of zeros.
    const std::vector<Value> cameras = write({layer(1, "one", one_node), layer(2, "two", two_node)}, notes);
    EXPECT_EQ(text(cameras[0]["ks"]["a"]), R"({"a":0,"k":[1.0,2.0,3.0]})");
    EXPECT_EQ(text(cameras[1]["ks"]["a"]), R"({"a":0,"k":[0.0,0.0,0.0]})");
}

// A flat layer has a single "r"; a 3D layer has "rz", "rx", "ry" and "or" in its place. An
// expression goes into "x" beside the static value, whichever way its flag is set: true for
// position, false for opacity.
TEST(LottieLayers, TransformKeysFollowTheLayersDimensionsAndCarryExpressions) {
    Layer flat = layer(1, "flat");
    flat.transform.position.expr = model::Expression{"wiggle(1, 2)", true};
    flat.transform.opacity.expr = model::Expression{"50", false};
    flat.transform.rotation.expr = model::Expression{"time", true};  // not written
    Layer deep = layer(2, "deep");
    deep.three_d = true;
    deep.transform.rotation_x.value = model::Angle{30};
    LottieNotes notes;
    const std::vector<Value> written = write({deep, flat}, notes);
    EXPECT_EQ(key_names(written[0]["ks"]), (std::vector<std::string>{"a", "p", "s", "o", "r"}));
    EXPECT_EQ(text(written[0]["ks"]["p"]), R"j({"a":0,"k":[0.0,0.0,0.0],"x":"wiggle(1, 2)"})j");
    EXPECT_EQ(text(written[0]["ks"]["o"]), R"({"a":0,"k":100.0,"x":"50"})");
    // The rotation's expression must leave no trace: its key holds the plain value without "x".
    EXPECT_EQ(text(written[0]["ks"]["r"]), R"({"a":0,"k":0.0})");
    EXPECT_EQ(key_names(written[1]["ks"]), (std::vector<std::string>{"a", "p", "s", "o", "rz", "rx", "ry", "or"}));
    EXPECT_EQ(text(written[1]["ks"]["rx"]), R"({"a":0,"k":30.0})");
    EXPECT_EQ(members(written, {"ddd"}), (std::vector<std::string>{R"({"ddd":0})", R"({"ddd":1})"}));
}

TEST(LottieLayers, SwitchesMasksBlendsAndEffects) {
    Layer hidden = layer(1, "hidden");
    hidden.visible = false;
    // Dissolve has no Lottie number here and falls back to 0, and the exact check of the notes
    // below shows that this is not noted.
    hidden.blend = model::BlendMode::Dissolve;
    hidden.effects.emplace_back();
    Layer masked = layer(2, "masked");
    masked.blend = model::BlendMode::HardMix;
    model::Mask subtract;
    subtract.mode = model::MaskMode::Subtract;
    subtract.inverted = true;
    subtract.opacity = 0.5;
    subtract.expansion = -2.0;
    subtract.feather = 9.0;  // not written
    // The default mask comes first to pin the defaults: mode "a", not inverted, opacity 100. In
    // the second, opacity 0.5 becomes 50 while the expansion of -2 is written unscaled.
    masked.masks = {model::Mask{}, subtract};
    LottieNotes notes;
    const std::vector<Value> written = write({masked, hidden}, notes);
    // "hd" and "hasMask" are written only when they apply, so the visible layer has no "hd" and
    // the unmasked one no "hasMask".
    EXPECT_EQ(members(written, {"bm", "hd", "hasMask"}),
              (std::vector<std::string>{R"({"bm":0,"hd":true})", R"({"bm":17,"hasMask":true})"}));
    EXPECT_EQ(text(written[1]["masksProperties"]),
              R"([{"mode":"a","inv":false,"pt":{"a":0,"k":{"c":false,"v":[],"i":[],"o":[]}},"o":{"a":0,"k":100.0},)"
              R"("x":{"a":0,"k":0.0}},)"
              R"({"mode":"s","inv":true,"pt":{"a":0,"k":{"c":false,"v":[],"i":[],"o":[]}},"o":{"a":0,"k":50.0},)"
              R"("x":{"a":0,"k":-2.0}}])");
    EXPECT_FALSE(written[0].contains("masksProperties"));
    EXPECT_EQ(notes, LottieNotes{std::string(kNoteLayerEffects)});
}

// Modes without a counterpart in this table, such as PassThrough, LinearBurn and Divide, are
// written as 0, the same as Normal.
TEST(LottieLayers, BlendModesMapToLottieNumbers) {
    const struct {
        model::BlendMode blend;
        int bm;
    } cases[] = {
        {model::BlendMode::Normal, 0},      {model::BlendMode::Multiply, 1},     {model::BlendMode::Screen, 2},
        {model::BlendMode::Overlay, 3},     {model::BlendMode::Darken, 4},       {model::BlendMode::Lighten, 5},
        {model::BlendMode::ColorDodge, 6},  {model::BlendMode::ColorBurn, 7},    {model::BlendMode::HardLight, 8},
        {model::BlendMode::SoftLight, 9},   {model::BlendMode::Difference, 10},  {model::BlendMode::Exclusion, 11},
        {model::BlendMode::Hue, 12},        {model::BlendMode::Saturation, 13},  {model::BlendMode::Color, 14},
        {model::BlendMode::Luminosity, 15}, {model::BlendMode::LinearDodge, 16}, {model::BlendMode::HardMix, 17},
        {model::BlendMode::PassThrough, 0}, {model::BlendMode::LinearBurn, 0},   {model::BlendMode::Divide, 0},
    };
    for (const auto& c : cases) {
        Layer l = layer(1, "L");
        l.blend = c.blend;
        LottieNotes notes;
        // The cast makes a failure print the mode's number, which tells the cases apart.
        EXPECT_EQ(write({l}, notes)[0]["bm"].get<int>(), c.bm) << static_cast<int>(c.blend);
    }
}

}  // namespace
}  // namespace exports
