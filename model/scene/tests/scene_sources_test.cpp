/*
 * Pins down the rules for scene sources: how transition progress and text reveal treat odd
 * numbers, how shape bounds become a viewport, what a shape source's id depends on, and what a
 * copied Source shares. Most tests run a table of inputs through one function. The last two build
 * sources and compare ids or addresses instead.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "model/scene/shape_source.hpp"
#include "model/scene/source_rules.hpp"
#include "model/vector/canonical_json.hpp"
#include "platform/blake3.hpp"
#include "scene_fixtures.hpp"

namespace {

using namespace model::scene;
using model::vector::Rect;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SceneSources, TransitionProgressIsClampedAndNaNCountsAsZero) {
    // Infinity gives 0 and not 1, so values that are not finite are replaced before the clamp to
    // 0..1 applies.
    const std::pair<double, double> cases[] = {{kNaN, 0}, {1.5, 1}, {-0.5, 0}, {0.25, 0.25}, {kInf, 0}, {-kInf, 0}};
    for (const auto& [value, want] : cases) {
        TransitionSource t;
        t.progress = value;
        EXPECT_EQ(transition_progress(t, 0), want) << value;
    }
    TransitionSource keyed;
    keyed.progress = scene_test::ramp(0.0, 2.0);
    // A quarter of the way from 0 to 2 is 0.5, so a keyed progress is sampled at the given time.
    EXPECT_EQ(transition_progress(keyed, 0.25), 0.5);
}

TEST(SceneSources, RevealCountsCharactersWithoutLineFeeds) {
    const std::string three_lines = "abc\ndefg\nhij";  // 10 characters and two line breaks
    // The share is rounded to the nearest character with halves going up: 0.55 of 10 is 5.5 and
    // shows 6, while 0.549 gives 5.49 and shows 5. Values that are not finite show the whole text,
    // unlike transition progress, where they count as 0.
    const std::pair<double, std::size_t> cases[] = {
        {0.5, 5}, {kNaN, 10}, {kInf, 10}, {0.55, 6}, {0.549, 5}, {2, 10}, {-1, 0}, {0, 0}, {1, 10},
    };
    for (const auto& [reveal, want] : cases) EXPECT_EQ(revealed_count(three_lines, reveal), want) << reveal;
    EXPECT_EQ(revealed_count("\xc3\xa9t\xc3\xa9", 1), 3u);  // "été": three code points
    EXPECT_EQ(revealed_count("", 0.5), 0u);
}

TEST(SceneSources, ShapesViewportRoundsOutwardsWidensByOneAndHasLimits) {
    struct Case {
        const char* name;
        Rect bounds;
        std::optional<Rect> want;
    };
    // Each edge is rounded outwards and then moved one further: 0.5 goes to 0 and then -1, and 3.7
    // goes to 4 and then 5. The limit applies to the widened size: 999998 grows to 1000000 and is
    // kept, while 1e6 grows to 1000002 and is refused.
    const Case cases[] = {
        {"a single point", {10, 10, 10, 10}, Rect{9, 9, 11, 11}},
        {"fractions", {0.5, -0.2, 3.7, 4}, Rect{-1, -2, 5, 5}},
        {"1e6 wide bounds", {0, 0, 1e6, 10}, std::nullopt},
        {"widest kept", {0, 0, 999998, 10}, Rect{-1, -1, 999999, 11}},
        {"inverted", {5, 5, 1, 1}, std::nullopt},
        {"NaN", {kNaN, 0, 1, 1}, std::nullopt},
        {"empty bounds", {kInf, kInf, -kInf, -kInf}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(shapes_viewport(c.bounds), c.want) << c.name;
}

TEST(SceneSources, ShapeSourcesAreNamedByTheirDocument) {
    auto make = [](double x) {
        auto doc = std::make_shared<model::vector::Document>(model::vector::Document::new_());
        model::vector::Node n;
        n.id = 2;
        n.kind = model::vector::ShapeObject{
            model::vector::ShapeGeometry{model::vector::ShapeGeometry::Line{{0, 0}, {x, 1}}}, {}};
        doc->add_node(n);
        return std::shared_ptr<const model::vector::Document>(doc);
    };
    const ShapeSource a = shape_source(make(1), Rect{0, 0, 2, 2});
    // Two separately built documents with equal content get the same id even though the viewports
    // differ, so the viewport is no part of the id.
    EXPECT_EQ(a.id, shape_source(make(1), Rect{5, 5, 9, 9}).id);
    EXPECT_NE(a.id, shape_source(make(2), Rect{0, 0, 2, 2}).id);
    EXPECT_EQ(a.id, platform::blake3_digest(model::vector::canonical_json(*a.doc)));
    EXPECT_EQ(a.viewport, (Rect{0, 0, 2, 2}));
}

TEST(SceneSources, CopiesShareHeavyPartsAndOwnTextsAndTransitions) {
    auto nested = std::make_shared<const Comp>();
    Source comp_source{nested};
    TextSource text;
    text.text = "hi";
    Source text_source{platform::Box<TextSource>(text)};

    const Source comp_copy = comp_source;
    // Comparing shared pointers compares addresses, so this proves that both sources hold the same
    // Comp object.
    EXPECT_EQ(std::get<std::shared_ptr<const Comp>>(comp_copy.v), nested);
    const Source text_copy = text_source;
    const auto& original = std::get<platform::Box<TextSource>>(text_source.v);
    const auto& copied = std::get<platform::Box<TextSource>>(text_copy.v);
    EXPECT_NE(&*original, &*copied);
    EXPECT_EQ(copied->text, "hi");
    // Pins the place of the text alternative in the variant; reordering the alternatives breaks
    // this line.
    EXPECT_EQ(text_copy.v.index(), 5u);
}

}  // namespace
