/*
 * Runs drop_composition_cycles on small hand-built composition lists and looks at which layers
 * survive. The function edits the list in place and reports through the context, so each test
 * builds both afresh, calls it once and then reads them. Together the cases show that a precomp
 * layer goes when it closes a loop, while shared uses and uses of an id that no composition has
 * stay.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "lottie/project_reader.hpp"
#include "model/content.hpp"

using namespace lottie;

namespace {

model::Layer precomp_layer(std::uint64_t id, std::uint64_t comp) {
    model::Layer layer;
    layer.id = id;
    layer.content = model::content::Precomp{comp};
    return layer;
}

model::Layer null_layer(std::uint64_t id) {
    model::Layer layer;
    layer.id = id;
    return layer;
}

model::Composition comp(std::uint64_t id, std::vector<model::Layer> layers) {
    model::Composition c;
    c.id = id;
    c.layers = std::move(layers);
    return c;
}

std::vector<std::uint64_t> layer_ids(const model::Composition& c) {
    std::vector<std::uint64_t> ids;
    for (const model::Layer& layer : c.layers) ids.push_back(layer.id);
    return ids;
}

// Composition 3 is reached both from 2 and from 1, and 2 is reached twice. Having been visited
// before is therefore no proof of a loop; only a composition still open on the current path is.
TEST(CompositionCycles, AcyclicNestingIsKept) {
    // 1 uses 2 twice and 3; 2 uses 3: shared, not a loop.
    std::vector<model::Composition> comps{comp(1, {precomp_layer(1, 2), precomp_layer(2, 3), precomp_layer(3, 2)}),
                                          comp(2, {precomp_layer(1, 3)}), comp(3, {null_layer(1)})};
    const auto before = comps;
    LottieReadContext context(30);
    drop_composition_cycles(comps, context);
    EXPECT_EQ(comps, before);
    EXPECT_TRUE(context.warnings.empty());
}

TEST(CompositionCycles, SelfUseIsLeftOutWithItsLinks) {
    model::Layer child = null_layer(3);
    // Layer 3 depends on layer 2, which is removed, so its parent and matte must be cleared. Layer
    // 4 depends on layer 1, which stays, so its parent must be left alone.
    child.parent = 2;
    child.matte = model::Matte{2};
    model::Layer other = null_layer(4);
    other.parent = 1;
    std::vector<model::Composition> comps{comp(1, {precomp_layer(1, 2)}),
                                          comp(2, {null_layer(1), precomp_layer(2, 2), child, other})};
    LottieReadContext context(30);
    drop_composition_cycles(comps, context);
    EXPECT_EQ(layer_ids(comps[0]), (std::vector<std::uint64_t>{1}));
    ASSERT_EQ(layer_ids(comps[1]), (std::vector<std::uint64_t>{1, 3, 4}));
    EXPECT_EQ(comps[1].layers[1].parent, std::nullopt);
    EXPECT_EQ(comps[1].layers[1].matte, std::nullopt);
    EXPECT_EQ(comps[1].layers[2].parent, std::optional<std::uint64_t>(1));
    EXPECT_EQ(context.warnings, std::vector<std::string>{std::string(kWarnCompositionCycle)});
}

TEST(CompositionCycles, TwoStepLoopLosesTheClosingLayer) {
    // 1 uses 2, 2 uses 3, 3 uses 2 and 1: the walk from 1 drops both of 3's layers; 2 keeps its use of 3.
    std::vector<model::Composition> comps{comp(1, {precomp_layer(1, 2)}), comp(2, {precomp_layer(1, 3)}),
                                          comp(3, {precomp_layer(1, 2), null_layer(2), precomp_layer(3, 1)})};
    LottieReadContext context(30);
    drop_composition_cycles(comps, context);
    EXPECT_EQ(layer_ids(comps[0]), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(layer_ids(comps[1]), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(layer_ids(comps[2]), (std::vector<std::uint64_t>{2}));
    // Two layers were dropped, but the warning is given once.
    EXPECT_EQ(context.warnings.size(), 1u);
}

TEST(CompositionCycles, LoopsAwayFromTheMainCompositionAreBrokenToo) {
    // 4 and 5 use each other and nothing uses them; a use of a missing composition stays.
    std::vector<model::Composition> comps{comp(1, {precomp_layer(1, 9)}), comp(4, {precomp_layer(1, 5)}),
                                          comp(5, {precomp_layer(1, 4)})};
    LottieReadContext context(30);
    // Nothing leads from 1 to 4 or 5, so the walk has to start again at 4. It goes on to 5, whose
    // layer back to 4 closes the loop; hence 4 keeps its layer and 5 loses its own.
    drop_composition_cycles(comps, context);
    EXPECT_EQ(layer_ids(comps[0]), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(layer_ids(comps[1]), (std::vector<std::uint64_t>{1}));
    EXPECT_TRUE(comps[2].layers.empty());
}

}  // namespace
