/*
 * Checks how an array of JSON entries becomes model layers, from their kind, timing and flags to
 * parents, mattes, masks and cameras. The helpers parse the array, pass it to the reader with a
 * fixed asset index and return the layers, which come out in reverse file order. Ids follow the
 * position in the file, so tests look layers up by id rather than by index. The context carries
 * warnings, the stretch and the count of layers read, so tests that check these hold on to their
 * own context and may read into it twice.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lottie/layer_reader.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using lottie::test::js;
using model::ContentKind;
using model::Layer;
using platform::json::Value;

namespace {

// Compositions and pictures sit in separate maps, so a precomp that names "image_0" finds nothing
// even though that id exists. The ids 2 and 7 are what the precomp and image layers must carry
// afterwards.
LottieAssetIndex some_assets() {
    LottieAssetIndex assets;
    assets.precomps["comp_0"] = {2, nullptr};
    assets.pictures["image_0"] = 7;
    return assets;
}

// The layers of a JSON array, read with the context into a 1920-wide, 10 s composition.
std::vector<Layer> read(LottieReadContext& context, const std::string& array, std::uint32_t width = 1920) {
    // The parsed array stays in a local so that it outlives the call that reads its items.
    const Value entries = js(array);
    return read_lottie_layers(context, entries.items(), some_assets(), width, 10);
}

// Uses a fresh context at 30 frames per second, so warnings are dropped and no layer budget
// carries over from one call to the next.
std::vector<Layer> read(const std::string& array) {
    LottieReadContext context(30);
    return read(context, array);
}

// The one layer an entry gives.
Layer only(const std::string& entry) {
    std::vector<Layer> layers = read("[" + entry + "]");
    // This is EXPECT and not ASSERT because a fatal assertion needs a function returning void. The
    // line below therefore has to cope with an empty list itself.
    EXPECT_EQ(layers.size(), 1u) << entry;
    return layers.empty() ? Layer{} : layers[0];
}

// The pointer leads into the given vector, so that vector must outlive it. An id whose entry was
// left out gives null.
const Layer* by_id(const std::vector<Layer>& layers, std::uint64_t id) {
    for (const Layer& l : layers)
        if (l.id == id) return &l;
    return nullptr;
}

}  // namespace

TEST(LottieLayers, ReadsEachKindOrLeavesItOutWithItsWarning) {
    struct Case {
        const char* entry;
        std::optional<ContentKind> kind;
        const char* warning;
    };
    // The kind must be an integer: 4.0 and "4" are refused although 4 is a shape. An entry that is
    // no object, such as [4], is treated like one of an unknown kind.
    const Case cases[] = {
        {R"({"ty": 0, "refId": "comp_0"})", ContentKind::Precomp, nullptr},
        {R"({"ty": 0, "refId": "comp_9"})", std::nullopt, "a precomp layer points at nothing"},
        {R"({"ty": 0, "refId": "image_0"})", std::nullopt, "a precomp layer points at nothing"},
        {R"({"ty": 1})", ContentKind::Solid, nullptr},
        {R"({"ty": 2, "refId": "image_0"})", ContentKind::Image, nullptr},
        {R"({"ty": 2, "refId": 7})", std::nullopt, "a picture layer points at nothing"},
        {R"({"ty": 3})", ContentKind::Null, nullptr},
        {R"({"ty": 4})", ContentKind::Shape, nullptr},
        {R"({"ty": 5, "t": {"d": {"k": [{"s": {"t": "Hi"}}]}}})", ContentKind::Text, nullptr},
        {R"({"ty": 5})", std::nullopt, "a text layer without text was left out"},
        {R"({"ty": 6})", std::nullopt, "sound layers are not imported"},
        {R"({"ty": 13})", ContentKind::Camera, nullptr},
        {R"({"ty": 7})", std::nullopt, "a layer of an unknown kind was left out"},
        {R"({"ty": 4.0})", std::nullopt, "a layer of an unknown kind was left out"},
        {R"({"ty": -1})", std::nullopt, "a layer of an unknown kind was left out"},
        {R"({"ty": "4"})", std::nullopt, "a layer of an unknown kind was left out"},
        {R"({})", std::nullopt, "a layer of an unknown kind was left out"},
        {R"([4])", std::nullopt, "a layer of an unknown kind was left out"},
    };
    for (const Case& c : cases) {
        // A new context for each case keeps a warning from an earlier entry out of the comparison.
        LottieReadContext context(30);
        const std::vector<Layer> layers = read(context, std::string("[") + c.entry + "]");
        // A mismatch ends the test here, before layers[0] is touched on an empty list.
        ASSERT_EQ(layers.size(), c.kind ? 1u : 0u) << c.entry;
        if (c.kind) {
            EXPECT_EQ(model::content_kind(layers[0].content), *c.kind) << c.entry;
        }
        EXPECT_EQ(context.warnings, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{})
            << c.entry;
    }
    const Layer precomp = only(R"({"ty": 0, "refId": "comp_0"})");
    EXPECT_EQ(std::get<model::content::Precomp>(precomp.content).comp, 2u);
    const Layer image = only(R"({"ty": 2, "refId": "image_0"})");
    EXPECT_EQ(std::get<model::content::Image>(image.content).asset, 7u);
}

TEST(LottieLayers, CountsLeftOutEntriesInTheIdsAndReturnsTheFileReversed) {
    LottieReadContext context(30);
    const std::vector<Layer> layers = read(
        context, R"([{"ty": 6, "nm": "sound"}, {"ty": 1, "nm": "a"}, {"ty": 7}, {"ty": 99}, {"ty": 3, "nm": "b"}])");
    // The five entries take ids 1 to 5 whether they are kept or not, so "a" is 2 and "b" is 5. The
    // two entries of unknown kind share a single warning.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].name, "b");
    EXPECT_EQ(layers[0].id, 5u);
    EXPECT_EQ(layers[1].name, "a");
    EXPECT_EQ(layers[1].id, 2u);
    EXPECT_EQ(context.warnings,
              (std::vector<std::string>{"sound layers are not imported", "a layer of an unknown kind was left out"}));
}

TEST(LottieLayers, ReadsSolidSizesAndColours) {
    struct Case {
        const char* entry;
        std::uint32_t width, height;
        animation::Color color;
    };
    // Sizes are cut to whole numbers and held to 1..16384, so 100.7 gives 100 and -5 gives 1,
    // while a size of the wrong type falls back to 100. Colours may lack the "#" and may carry
    // alpha: 80 in hexadecimal is 128 of 255. Unreadable colours become opaque black.
    const Case cases[] = {
        {R"({"ty": 1, "sw": 640, "sh": 360, "sc": "#ff0000"})", 640, 360, {1, 0, 0, 1}},
        {R"({"ty": 1})", 100, 100, {0, 0, 0, 1}},
        {R"({"ty": 1, "sw": 0, "sh": 20000})", 1, 16384, {0, 0, 0, 1}},
        {R"({"ty": 1, "sw": 100.7, "sh": -5, "sc": "00ff0080"})", 100, 1, {0, 1, 0, 128.0 / 255}},
        {R"({"ty": 1, "sw": "640", "sc": "red"})", 100, 100, {0, 0, 0, 1}},
        {R"({"ty": 1, "sc": [1, 1, 1]})", 100, 100, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto solid = std::get<model::content::Solid>(only(c.entry).content);
        EXPECT_EQ(solid.width, c.width) << c.entry;
        EXPECT_EQ(solid.height, c.height) << c.entry;
        EXPECT_EQ(solid.color, model::AnimColor(c.color)) << c.entry;
    }
}

TEST(LottieLayers, ConvertsTimingWithoutTheStretch) {
    // At 30 frames per second, 15, 45 and 6 become 0.5, 1.5 and 0.2 seconds. The stretch of 2 is
    // stored beside them and not multiplied in; a reader of the layer that assumed otherwise would
    // be off by that factor.
    const Layer stretched = only(R"({"ty": 3, "ip": 15, "op": 45, "st": 6, "sr": 2})");
    EXPECT_DOUBLE_EQ(stretched.in_point, 0.5);
    EXPECT_DOUBLE_EQ(stretched.out_point, 1.5);
    EXPECT_DOUBLE_EQ(stretched.start, 0.2);
    EXPECT_EQ(stretched.stretch, 2);

    // Without a usable end the layer runs to the 10 seconds of the composition; an unusable in
    // point or start reads as 0.
    const Layer open = only(R"({"ty": 3, "ip": "15", "st": null})");
    EXPECT_EQ(open.in_point, 0);
    EXPECT_EQ(open.out_point, 10);
    EXPECT_EQ(open.start, 0);

    // A stretch outside the range is replaced by 1 and not moved to the nearest bound: 1500 gives
    // 1, although 1000 itself is accepted.
    for (const char* sr : {"0", "-1", "1500", "\"2\""})
        EXPECT_EQ(only(std::string(R"({"ty": 3, "sr": )") + sr + "}").stretch, 1) << sr;
    EXPECT_EQ(only(R"({"ty": 3, "sr": 1000})").stretch, 1000);
}

TEST(LottieLayers, ReadsEachLayersPropertiesWithItsOwnStretch) {
    LottieReadContext context(10);
    const std::vector<Layer> layers = read(context, R"([
        {"ty": 3, "sr": 2, "ks": {"o": {"a": 1, "k": [{"t": 0, "s": [0]}, {"t": 10, "s": [100]}]}}},
        {"ty": 3, "ks": {"o": {"a": 1, "k": [{"t": 0, "s": [0]}, {"t": 10, "s": [100]}]}}},
        {"ty": 3, "sr": 3}])");
    ASSERT_EQ(layers.size(), 3u);
    const auto* first = by_id(layers, 1)->transform.opacity.value.track();
    const auto* second = by_id(layers, 2)->transform.opacity.value.track();
    ASSERT_TRUE(first && second);
    // Frame 10 at 10 frames per second is 1 second, doubled by the first layer's stretch. The
    // second layer has none and must go back to 1, or the value left in the context by the first
    // would double its keys too.
    EXPECT_DOUBLE_EQ(first->keys().back().time, 2);
    EXPECT_DOUBLE_EQ(second->keys().back().time, 1);
    EXPECT_EQ(context.stretch, 3);  // the last entry's
}

TEST(LottieLayers, ReadsFlagsNamesAndBlendModes) {
    const Layer hidden = only(R"({"ty": 3, "hd": true, "ddd": 1, "nm": "Null 1"})");
    EXPECT_FALSE(hidden.visible);
    EXPECT_TRUE(hidden.three_d);
    EXPECT_EQ(hidden.name, "Null 1");
    // The two flags differ in type: "hd" needs a boolean, so 1 does not hide the layer, while
    // "ddd" takes the integer 1 but not 1.0.
    const Layer plain = only(R"({"ty": 3, "hd": 1, "ddd": 1.0, "nm": 5})");
    EXPECT_TRUE(plain.visible);
    EXPECT_FALSE(plain.three_d);
    EXPECT_EQ(plain.name, "");
    EXPECT_EQ(only(R"({"ty": 3, "nm": ")" + std::string(1200, 'n') + "\"}").name, std::string(1000, 'n'));

    using model::BlendMode;
    // Numbers outside the known modes, and numbers written as floats, fall back to Normal rather
    // than dropping the layer.
    const std::pair<const char*, BlendMode> blends[] = {
        {"1", BlendMode::Multiply},     {"2", BlendMode::Screen},    {"4", BlendMode::Darken},
        {"7", BlendMode::ColorBurn},    {"8", BlendMode::HardLight}, {"15", BlendMode::Luminosity},
        {"16", BlendMode::LinearDodge}, {"17", BlendMode::HardMix},  {"0", BlendMode::Normal},
        {"18", BlendMode::Normal},      {"1.0", BlendMode::Normal},  {"-3", BlendMode::Normal},
    };
    for (const auto& [bm, mode] : blends)
        EXPECT_EQ(only(std::string(R"({"ty": 3, "bm": )") + bm + "}").blend, mode) << bm;
}

TEST(LottieLayers, WarnsOnceAboutEffectsOfKeptLayers) {
    LottieReadContext context(30);
    // None of these may warn about effects: the sound layer is left out before its effects matter,
    // an empty list holds none, and an object is not a list.
    read(context, R"([{"ty": 6, "ef": [{}]}, {"ty": 3, "ef": []}, {"ty": 3, "ef": {"a": 1}}])");
    EXPECT_EQ(context.warnings, std::vector<std::string>{"sound layers are not imported"});
    // The same context is used again, so the earlier warning stays first and the two layers with
    // effects add one text between them.
    read(context, R"([{"ty": 3, "ef": [{}]}, {"ty": 4, "ef": [1]}])");
    EXPECT_EQ(context.warnings,
              (std::vector<std::string>{"sound layers are not imported", "layer effects are not imported"}));
}

TEST(LottieLayers, LinksParentsByTheirIndexInEitherDirection) {
    const std::vector<Layer> layers = read(R"([
        {"ty": 3, "ind": 1},
        {"ty": 3, "ind": 1},
        {"ty": 3, "ind": 3, "parent": 1},
        {"ty": 3, "ind": 4, "parent": 4},
        {"ty": 3, "parent": 42},
        {"ty": 6, "ind": 6},
        {"ty": 3, "parent": 6},
        {"ty": 3, "parent": -2},
        {"ty": 3, "ind": -2, "parent": 1.0}])");
    ASSERT_EQ(layers.size(), 8u);
    // Entry 3 asks for index 1, which two layers declare, and gets the later one, id 2. Entry 4
    // names itself and gets no parent. Entry 7 names the sound layer, which was left out. Entry 8
    // finds index -2 on id 9, further down, so links can only be made once the whole array is
    // known.
    const std::optional<std::uint64_t> expected[] = {std::nullopt, std::nullopt, 2, std::nullopt, std::nullopt,
                                                     std::nullopt, std::nullopt, 9, std::nullopt};
    for (std::uint64_t id = 1; id <= 9; ++id)
        if (const Layer* l = by_id(layers, id)) {
            EXPECT_EQ(l->parent, expected[id - 1]) << id;
        }
}

TEST(LottieLayers, TakesMattesFromTheIndexOrTheLayerKeptAbove) {
    const std::vector<Layer> layers = read(R"([
        {"ty": 3, "ind": 10, "tt": 1},
        {"ty": 3, "ind": 20, "tt": 1},
        {"ty": 6, "ind": 30},
        {"ty": 3, "ind": 40, "tt": 2},
        {"ty": 3, "tt": 3, "tp": 10},
        {"ty": 3, "tt": 4, "tp": 90},
        {"ty": 3, "ind": 90, "tt": 3, "tp": 30},
        {"ty": 3, "tt": 1.0},
        {"ty": 3, "tt": 9, "tp": 1.5}])");
    // Without "tp" the matte is the nearest kept layer above: entry 4 skips the sound layer and
    // takes id 2. A "tp" that is an integer but finds nothing gives no matte at all, with no
    // fallback to the layer above. Entry 9 has a "tp" of 1.5, which is ignored, so it takes id 8,
    // and its unknown mode 9 reads as Alpha.
    const std::optional<model::Matte> expected[] = {
        std::nullopt,
        model::Matte{1, model::MatteMode::Alpha},
        std::nullopt,
        model::Matte{2, model::MatteMode::AlphaInverted},
        model::Matte{1, model::MatteMode::Luma},
        std::nullopt,  // 90 is declared below
        std::nullopt,  // 30 was left out
        std::nullopt,
        model::Matte{8, model::MatteMode::Alpha},
    };
    for (std::uint64_t id = 1; id <= 9; ++id)
        if (const Layer* l = by_id(layers, id)) {
            EXPECT_EQ(l->matte, expected[id - 1]) << id;
        }
}

TEST(LottieLayers, ReadsMasks) {
    const std::string square = R"({"k": {"c": true, "v": [[0, 0], [10, 0], [10, 10]],
        "i": [[0, 0], [0, 0], [0, 0]], "o": [[0, 0], [0, 0], [0, 0]]}})";
    const Layer layer = only(R"({"ty": 3, "masksProperties": [
        {"pt": )" + square + R"(, "mode": "s", "inv": true, "f": {"k": 4}, "o": {"k": 50}, "x": {"k": -2}},
        {"mode": "n"}, {"mode": "i"}, {"mode": "d"}, {"mode": "f"}, {"mode": "ss"}, {"mode": 1}, {}, 7]})");
    using model::MaskMode;
    // Nine entries give nine masks: even the bare 7 keeps its place as a default mask.
    ASSERT_EQ(layer.masks.size(), 9u);
    const model::Mask& first = layer.masks[0];
    ASSERT_TRUE(first.path.constant());
    EXPECT_TRUE(first.path.constant()->closed);
    EXPECT_EQ(first.path.constant()->vertices.size(), 3u);
    EXPECT_TRUE(first.inverted);
    // Opacity is a percentage in the file and a fraction in the model, so 50 becomes 0.5. Feather
    // and expansion keep their numbers.
    EXPECT_EQ(first.feather, model::AnimNumber(4.0));
    EXPECT_EQ(first.opacity, model::AnimNumber(0.5));
    EXPECT_EQ(first.expansion, model::AnimNumber(-2.0));
    // Modes must match exactly, so "ss" is not Subtract. Whatever is not recognised becomes Add.
    const MaskMode modes[] = {MaskMode::Subtract,   MaskMode::None, MaskMode::Intersect,
                              MaskMode::Difference, MaskMode::Add,  MaskMode::Add,
                              MaskMode::Add,        MaskMode::Add,  MaskMode::Add};
    for (std::size_t i = 0; i < layer.masks.size(); ++i) EXPECT_EQ(layer.masks[i].mode, modes[i]) << i;
    EXPECT_EQ(layer.masks[8], model::Mask{});

    std::string many = R"({"ty": 3, "masksProperties": [{})";
    for (int i = 1; i < 70; ++i) many += ", {}";
    EXPECT_EQ(only(many + "]}").masks.size(), kMaxLayerMasks);
}

TEST(LottieLayers, ReadsTimeRemappingWithItsExpression) {
    const Layer remapped = only(R"({"ty": 3, "tm": {"k": 2.5, "x": " loopOut() "}})");
    ASSERT_TRUE(remapped.time_remap);
    // The value is taken as seconds and is not divided by the frame rate. The expression keeps its
    // outer spaces, which are looked at only to tell whether it is blank.
    EXPECT_EQ(remapped.time_remap->value, model::AnimNumber(2.5));
    ASSERT_TRUE(remapped.time_remap->expr);
    EXPECT_EQ(remapped.time_remap->expr->source, " loopOut() ");
    EXPECT_TRUE(remapped.time_remap->expr->enabled);

    const Layer blank = only(R"({"ty": 3, "tm": {"x": "  \n"}})");
    // An object under "tm" is enough to switch remapping on: with no "k" the value is a constant
    // 0, unlike a layer with no "tm", which is not remapped.
    ASSERT_TRUE(blank.time_remap);
    EXPECT_EQ(blank.time_remap->value, model::AnimNumber(0.0));
    EXPECT_FALSE(blank.time_remap->expr);
    EXPECT_FALSE(only(R"({"ty": 3})").time_remap);
}

TEST(LottieLayers, ReadsCameras) {
    LottieReadContext context(30);
    const std::vector<Layer> cameras = read(context, R"([
        {"ty": 13},
        {"ty": 13, "pe": 500},
        {"ty": 13, "pe": {"k": [700, 1]}},
        {"ty": 13, "pe": {"k": "far"}, "ks": {"a": {"k": [1, 2, 3]}, "p": {"k": [4, 5, 6]}}}])",
                                            1800);
    ASSERT_EQ(cameras.size(), 4u);
    // Without a usable "pe" the zoom follows the composition's width: 1800 * 25 / 18 = 2500, and
    // 1920 gives the 2666.67 checked at the end. "pe" may be a bare number, and of a list the
    // first number counts.
    const double zooms[] = {2500, 500, 700, 2500};
    for (std::uint64_t id = 1; id <= 4; ++id) {
        const Layer& l = *by_id(cameras, id);
        const auto& camera = std::get<model::Camera>(l.content);
        EXPECT_EQ(camera.zoom, model::AnimNumber(zooms[id - 1])) << id;
        EXPECT_EQ(camera.focus_distance, camera.zoom) << id;
        EXPECT_EQ(camera.aperture, model::AnimNumber(0.0));
        EXPECT_EQ(camera.blur_level, model::AnimNumber(1.0));
        EXPECT_TRUE(l.three_d);
        // Only the fourth camera has an anchor, and that makes it a two-node camera.
        EXPECT_EQ(camera.two_node, id == 4) << id;
    }
    const Layer& aimed = *by_id(cameras, 4);
    EXPECT_EQ(std::get<model::Camera>(aimed.content).point_of_interest, model::AnimVec3(model::Vec3{1, 2, 3}));
    // A camera's anchor becomes its point of interest and must not stay in the transform as well,
    // where it would be applied as an offset.
    EXPECT_EQ(aimed.transform.anchor, model::Transform3{}.anchor);
    EXPECT_EQ(aimed.transform.position.value, model::AnimVec3(model::Vec3{4, 5, 6}));

    EXPECT_NEAR(*std::get<model::Camera>(only(R"({"ty": 13})").content).zoom.constant(), 2666.6666666666665, 1e-9);
}

TEST(LottieLayers, StopsAtTheBudgetOfTheImport) {
    LottieReadContext context(30);
    // Leaves room for two entries. The sound layer uses one although it is left out, the next
    // entry becomes id 2, and the last two are dropped. The second read finds nothing left and
    // repeats no warning.
    context.layers_read = kMaxLayersPerImport - 2;
    const std::vector<Layer> layers = read(context, R"([{"ty": 6}, {"ty": 3}, {"ty": 3}, {"ty": 3}])");
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].id, 2u);
    EXPECT_TRUE(read(context, R"([{"ty": 3}])").empty());
    EXPECT_EQ(context.warnings,
              (std::vector<std::string>{"sound layers are not imported", "layers beyond the limit were left out"}));
}

TEST(LottieLayers, ReadsAtMostTheFirstEntriesOfOneArray) {
    std::string entries = "[";
    // The <= writes one entry more than the limit. Unlike the budget of the whole import, this cut
    // gives no warning, and the entry beyond it is not counted in layers_read.
    for (std::size_t i = 0; i <= kMaxLayersPerList; ++i) entries += i ? R"(, {"ty": 3})" : R"({"ty": 3})";
    LottieReadContext context(30);
    const std::vector<Layer> layers = read(context, entries + "]");
    EXPECT_EQ(layers.size(), kMaxLayersPerList);
    EXPECT_EQ(context.layers_read, kMaxLayersPerList);
    EXPECT_TRUE(context.warnings.empty());
}
