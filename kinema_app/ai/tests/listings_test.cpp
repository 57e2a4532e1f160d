// The rows of list_comps and list_layers: keys in order, rounding, the top layer first, the
// row limit and the properties that hold keys.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/listings.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"

namespace ai {
namespace {

using editor::testing::comp;
using editor::testing::layer_of;
using editor::testing::solid_layer;
namespace json = platform::json;

// 0.0625 is exact in binary, so it is a true half at the third decimal: 62.5 thousandths become
// 63, and -62.5 become -63. Rounding halves to even would give 0.062. Values that are not finite
// become null, as JSON has no number for them.
TEST(Listings, NumbersRoundToThreeDecimalsHalvesAwayFromZero) {
    const struct {
        double value;
        const char* json;
    } cases[] = {{0.0625, "0.063"},  {-0.0625, "-0.063"}, {2.0, "2.0"},
                 {1.23449, "1.234"}, {NAN, "null"},       {INFINITY, "null"}};
    for (const auto& c : cases) EXPECT_EQ(json::dump(rounded(c.value)), c.json) << c.value;
}

TEST(Listings, CompositionRowsKeepTheirKeyOrderAndReportTheFrameRate) {
    // 30000 / 1001 is 29.97002..., shown as 29.97. A rate with a zero denominator is reported as
    // 0.0 instead of being divided.
    const struct {
        model::Rate rate;
        const char* fps;
    } rates[] = {{{30000, 1001}, "29.97"}, {{25, 1}, "25.0"}, {{30, 0}, "0.0"}};
    for (const auto& r : rates) {
        model::Composition c = comp(4, 640, 360);
        c.name = "Intro";
        c.rate = r.rate;
        c.duration = 0.0625;
        c.layers.push_back(solid_layer(1));
        model::Comps comps;
        comps.push_back(c);
        // The written text is compared, not the values, because the order of the keys is part of
        // what is checked.
        EXPECT_EQ(json::dump(list_comps_listing(comps)),
                  std::string(R"([{"id":4,"name":"Intro","width":640,"height":360,"fps":)") + r.fps +
                      R"(,"seconds":0.063,"layers":1}])");
    }
    // No compositions give an empty array, not null.
    EXPECT_EQ(json::dump(list_comps_listing(model::Comps{})), "[]");
}

TEST(Listings, LayerRowsNameTheKindTheParentTheKeyedPathsAndTheText) {
    model::Layer title = layer_of(2, model::TextLayer{});
    std::get<model::TextLayer>(title.content).text = "Hello\nworld";
    title.name = "Title";
    title.parent = 1;
    title.in_point = 0.0625;
    title.out_point = 4;
    title.visible = false;
    // Position is the one property with keys, so its path is the one entry expected under
    // "animated".
    title.transform.position.value = editor::testing::keyed_vec3({{0, {0, 0, 0}}, {1, {10, 0, 0}}});
    model::Layer shape = layer_of(1, model::content::Shape{});
    shape.name = "Box";
    // Layers are stored bottom first. The title is added last, so it is the topmost and its row
    // comes first.
    model::Layers layers;
    layers.push_back(shape);
    layers.push_back(title);

    // The keys stay in a row even when they have no value: the shape has null for "follows" and
    // "text" and an empty "animated" list.
    EXPECT_EQ(json::dump(list_layers_listing(layers, kMaxLayerRows)),
              R"([{"id":2,"name":"Title","kind":"text","in":0.063,"out":4.0,"follows":1,"visible":false,)"
              R"("animated":["/transform/position"],"text":"Hello\nworld"},)"
              R"({"id":1,"name":"Box","kind":"shape","in":0.0,"out":10.0,"follows":null,"visible":true,)"
              R"("animated":[],"text":null}])");
}

TEST(Listings, KindWordsAreTheAssistantsOwn) {
    // These words differ from the type names in the model, for example "picture" for an Image, so
    // renaming a type must not change them.
    const struct {
        model::Layer layer;
        const char* word;
    } cases[] = {{layer_of(1, model::content::Image{}), "picture"},
                 {layer_of(1, model::content::Audio{}), "sound"},
                 {layer_of(1, model::content::Precomp{}), "composition"},
                 {layer_of(1, model::Light{}), "light"}};
    for (const auto& c : cases) EXPECT_EQ(layer_kind_word(c.layer), c.word);
}

TEST(Listings, LayerRowsStopAtTheLimitTopmostFirst) {
    model::Layers layers;
    // Ids follow the stacking order, so an id in a row tells which layer was kept.
    for (std::uint64_t id = 1; id <= 6000; ++id) layers.push_back(solid_layer(id));
    const json::Value rows = list_layers_listing(layers, kMaxLayerRows);
    // Stops here if rows are missing, since row 4999 is read below.
    ASSERT_EQ(rows.size(), 5000u);
    EXPECT_EQ(rows[0]["id"].get<std::uint64_t>(), 6000u);
    // Row 0 is layer 6000, so row 4999 is 6000 - 4999 = 1001. The 1000 lowest layers are the ones
    // dropped.
    EXPECT_EQ(rows[4999]["id"].get<std::uint64_t>(), 1001u);
    EXPECT_EQ(list_layers_listing(layers, 0).size(), 0u);
}

}  // namespace
}  // namespace ai
