/*
 * Checks apply_effect_stack_op, which edits the effect list of one layer, on a small set of
 * compositions built in memory. Edits that succeed are compared with the whole expected list, so a
 * wrong neighbour or a lost enabled flag shows as well as a wrong target. Refusals are checked
 * together with the rule that a refused edit leaves the compositions as they were. The last test
 * drives duplication up to the number of effects a layer may hold.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/ops/effect_stack_op.hpp"
#include "model/limits.hpp"

namespace document {
namespace {

using animation::Refusal;
using Code = EffectStackOp::Code;
using Nodes = std::vector<model::EffectNode>;

model::EffectNode blur(double radius, bool enabled = true) { return {enabled, model::effects::Blur{radius}}; }

// Amount and centre are fixed, so two radial effects differ in zoom alone, the flag that the
// SetFlag case turns on.
model::EffectNode radial(bool zoom) {
    model::effects::RadialBlur r;
    r.amount = 0.5;
    r.center = model::Vec2{3, 4};
    r.zoom = zoom;
    return {true, r};
}

// Blur 1, blur 2 (off), radial blur: the effects of layer 1 in composition 2 and of its
// locked twin, layer 3.
const Nodes kThree{blur(1), blur(2, false), radial(false)};

// Layer 3 is copied from layer 1 before its id and lock are set, so both hold the same effects and
// a refusal on layer 3 comes from the lock, not from its content.
model::Comps fixture(const Nodes& effects = kThree) {
    model::Layer open;
    open.id = 1;
    open.effects = effects;
    model::Layer locked = open;
    locked.id = 3;
    locked.locked = true;
    model::Composition comp;
    comp.id = 2;
    comp.layers = std::vector<model::Layer>{open, locked};
    return model::Comps{comp};
}

const Nodes& effects_of(const model::Comps& comps) { return comps[0].layers[0].effects; }

EffectStackOp op(Code code, std::string member = {}, bool flag = false) { return {code, std::move(member), flag}; }

TEST(EffectStackOp, EditsTheEffectAtTheIndex) {
    struct Case {
        std::size_t index;
        EffectStackOp op;
        Nodes want;
    };
    // Moving up lowers the index. From blur 1, blur 2 (off), radial, MoveUp at 1 gives blur 2
    // (off), blur 1, radial; Duplicate at 1 puts the copy, still off, right beside its source.
    const Case cases[] = {
        {0, op(Code::Toggle), {blur(1, false), blur(2, false), radial(false)}},
        {1, op(Code::Toggle), {blur(1), blur(2), radial(false)}},
        {1, op(Code::MoveUp), {blur(2, false), blur(1), radial(false)}},
        {1, op(Code::MoveDown), {blur(1), radial(false), blur(2, false)}},
        {0, op(Code::Remove), {blur(2, false), radial(false)}},
        {2, op(Code::Remove), {blur(1), blur(2, false)}},
        {1, op(Code::Duplicate), {blur(1), blur(2, false), blur(2, false), radial(false)}},
        {2, op(Code::SetFlag, "zoom", true), {blur(1), blur(2, false), radial(true)}},
        {0, op(Code::SetFlag, "enabled", false), {blur(1, false), blur(2, false), radial(false)}},
        {1, op(Code::SetFlag, "enabled", true), {blur(1), blur(2), radial(false)}},
    };
    for (const Case& c : cases) {
        // Each case edits a fresh fixture, so the expected lists do not depend on the order of the
        // cases.
        model::Comps comps = fixture();
        ASSERT_EQ(apply_effect_stack_op(comps, 2, 1, c.index, c.op), Refusal::Done)
            << int(c.op.code) << " at " << c.index;
        EXPECT_EQ(effects_of(comps), c.want) << int(c.op.code) << " at " << c.index;
    }
}

TEST(EffectStackOp, RefusesAndChangesNothing) {
    struct Case {
        std::uint64_t comp, layer;
        std::size_t index;
        EffectStackOp op;
        Refusal want;
    };
    // With three effects the valid indexes are 0 to 2, so index 3 finds nothing to edit, and the
    // same answer comes from moving the first effect up or the last one down. A blur's radius is a
    // number, so setting it as a flag is Invalid instead.
    const Case cases[] = {
        {9, 1, 0, op(Code::Toggle), Refusal::NoComp},
        {2, 9, 0, op(Code::Toggle), Refusal::NoLayer},
        {2, 3, 0, op(Code::Toggle), Refusal::Locked},
        {2, 3, 3, op(Code::Toggle), Refusal::Locked},  // before the index
        {2, 3, 0, op(Code::MoveUp), Refusal::Locked},
        {2, 1, 3, op(Code::Toggle), Refusal::Nothing},
        {2, 1, 3, op(Code::Remove), Refusal::Nothing},
        {2, 1, 3, op(Code::Duplicate), Refusal::Nothing},
        {2, 1, 3, op(Code::SetFlag, "zoom", true), Refusal::Nothing},
        {2, 1, 0, op(Code::MoveUp), Refusal::Nothing},
        {2, 1, 2, op(Code::MoveDown), Refusal::Nothing},
        {2, 1, 0, op(Code::SetFlag, "radius", true), Refusal::Invalid},  // reads back as no blur
        {2, 1, 0, op(static_cast<Code>(6)), Refusal::Invalid},
    };
    for (const Case& c : cases) {
        model::Comps comps = fixture();
        EXPECT_EQ(apply_effect_stack_op(comps, c.comp, c.layer, c.index, c.op), c.want)
            << int(c.op.code) << " at " << c.index;
        // The whole set is compared, so a stray edit to the locked twin would show too.
        EXPECT_EQ(comps, fixture());
    }
}

TEST(EffectStackOp, DuplicatesUpToTheEffectLimit) {
    // Starts one short of the limit: the first duplicate fills the list and the second must be
    // refused without growing it.
    model::Comps comps = fixture(Nodes(model::kMaxLayerEffects - 1, blur(5)));
    EXPECT_EQ(apply_effect_stack_op(comps, 2, 1, 0, op(Code::Duplicate)), Refusal::Done);
    EXPECT_EQ(effects_of(comps).size(), model::kMaxLayerEffects);
    EXPECT_EQ(apply_effect_stack_op(comps, 2, 1, 0, op(Code::Duplicate)), Refusal::Nothing);
    EXPECT_EQ(effects_of(comps).size(), model::kMaxLayerEffects);
}

}  // namespace
}  // namespace document
