/*
 * Checks when masks, effects and parent links are refused, and that a refused edit leaves the
 * compositions equal to a copy taken beforehand. Each table runs against one shared set of
 * compositions, so the edits that succeed come after it. Limits are reached by writing to the
 * layers directly, since the edits themselves would stop there.
 */
#include "document/layer_attachment_edits.hpp"

#include <gtest/gtest.h>

#include "model/edit_access.hpp"
#include "model/limits.hpp"

namespace document {
namespace {

using animation::Refusal;

// Composition 1 with solids of ids 1 to `count`, none parented.
model::Comps solids(std::uint64_t count) {
    model::Composition comp;
    comp.id = 1;
    for (std::uint64_t id = 1; id <= count; ++id) {
        model::Layer solid;
        solid.id = id;
        solid.content = model::content::Solid{10, 10, {}};
        comp.layers.push_back(solid);
    }
    return {comp};
}

// Looks the layer up by id, not by index, and returns a writable reference through model::mut. The
// id has to exist in the first composition.
model::Layer& layer(model::Comps& comps, std::uint64_t id) {
    return model::mut(model::mut(comps, 0).layers, model::position_of(comps[0].layers, id));
}

TEST(LayerAttachmentEdits, MasksAndEffectsRefuseByTheDocumentRules) {
    // 1 free, 2 locked, 3 full of masks and effects.
    model::Comps comps = solids(3);
    layer(comps, 2).locked = true;
    // Filled exactly to the limit, so one more entry is the first that must be refused.
    layer(comps, 3).masks.resize(kMaxLayerMasks);
    layer(comps, 3).effects.resize(model::kMaxLayerEffects);
    const model::Comps before = comps;

    const struct {
        const char* name;
        bool mask;  // else an effect
        std::uint64_t comp, layer;
        Refusal refusal;
    } cases[] = {
        {"mask, no composition", true, 9, 1, Refusal::NoComp},
        {"mask, no layer", true, 1, 99, Refusal::NoLayer},
        {"mask, locked", true, 1, 2, Refusal::Locked},
        {"mask, list full", true, 1, 3, Refusal::Invalid},
        {"effect, no composition", false, 9, 1, Refusal::NoComp},
        {"effect, no layer", false, 1, 99, Refusal::NoLayer},
        {"effect, locked", false, 1, 2, Refusal::Locked},
        {"effect, list full", false, 1, 3, Refusal::Invalid},
    };
    for (const auto& c : cases) {
        const Refusal refusal = c.mask ? add_mask(comps, c.comp, c.layer, {}) : add_effect(comps, c.comp, c.layer, {});
        EXPECT_EQ(refusal, c.refusal) << c.name;
        EXPECT_EQ(comps, before) << c.name;
    }

    // The same empty arguments succeed on the free layer, so the refusals above come from the
    // target and not from the mask or effect passed in.
    ASSERT_EQ(add_mask(comps, 1, 1, {}), Refusal::Done);
    ASSERT_EQ(add_effect(comps, 1, 1, {}), Refusal::Done);
    EXPECT_EQ(comps[0].layers[0].masks.size(), 1u);
    ASSERT_EQ(comps[0].layers[0].effects.size(), 1u);
    // An effect passed as {} arrives enabled.
    EXPECT_TRUE(comps[0].layers[0].effects[0].enabled);
}

TEST(LayerAttachmentEdits, ParentingRefusesLoopsAndMissingLinks) {
    model::Comps comps = solids(70);
    // 2's parent is 1 and 3's is 2; a chain of 65 links runs from 69 down to 4.
    ASSERT_EQ(set_parent(comps, 1, 2, 1), Refusal::Done);
    ASSERT_EQ(set_parent(comps, 1, 3, 2), Refusal::Done);
    for (std::uint64_t id = 5; id <= 69; ++id) layer(comps, id).parent = id - 1;  // longer than an edit may make
    // A locked layer cannot get a new parent but may still be an ancestor: the accepted link at
    // the end runs through layer 6.
    layer(comps, 6).locked = true;
    const model::Comps before = comps;

    // Layer 1 cannot go under 3, because 3 leads to 2 and 2 leads back to 1. Layer 70 under 69
    // would have 66 links above it.
    const struct {
        const char* name;
        std::uint64_t comp, child, parent;
        Refusal refusal;
    } cases[] = {
        {"no composition", 9, 4, 1, Refusal::NoComp},
        {"its own parent", 1, 4, 4, Refusal::Loop},
        {"the chain meets the child", 1, 1, 3, Refusal::Loop},
        {"a chain past the links allowed", 1, 70, 69, Refusal::Loop},
        {"no parent", 1, 4, 999, Refusal::NoLayer},
        {"no child", 1, 999, 1, Refusal::NoLayer},
        {"locked child", 1, 6, 1, Refusal::Locked},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(set_parent(comps, c.comp, c.child, c.parent), c.refusal) << c.name;
        EXPECT_EQ(comps, before) << c.name;
    }
    // With the child's own link, 64 links (70, then 67 down to 4) still hold, and one more
    // would leave the top one out of the child's place.
    EXPECT_EQ(set_parent(comps, 1, 70, 68), Refusal::Loop);
    EXPECT_EQ(set_parent(comps, 1, 70, 67), Refusal::Done);
    // Ids start at 1, so layer 70 sits at index 69.
    EXPECT_EQ(comps[0].layers[69].parent, 67u);
}

}  // namespace
}  // namespace document
