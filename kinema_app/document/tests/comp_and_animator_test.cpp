/*
 * Checks two ways of growing a project in memory: appending a composition, and appending an
 * animator to a text layer. Small projects are built by the two fixture functions, changed in
 * place by the call under test, then compared field by field or as whole values. Adding a
 * composition yields its new id, while adding an animator yields either its index or a Refusal,
 * and a refused call must leave the project equal to a clone taken beforehand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "document/comp_builder.hpp"
#include "document/text_animator.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"

namespace document {
namespace {

using animation::Refusal;

// The ids go in as given, unsorted and unchecked, so a test can put the largest one somewhere
// other than last.
model::Project project_with_comp_ids(std::initializer_list<std::uint64_t> ids) {
    model::Project p;
    for (std::uint64_t id : ids) {
        model::Composition c;
        c.id = id;
        p.comps.push_back(std::move(c));
    }
    return p;
}

TEST(AddComposition, AppendsAfterTheLargestIdWithSizeAndDurationRaised) {
    // With 4 in the middle, largest plus one gives 5; last plus one would give 3 and the count
    // plus one would give 4.
    model::Project p = project_with_comp_ids({1, 4, 2});
    // Width 0 and duration 0 are both below what is allowed: the width comes back as 1 and the
    // duration as 0.04.
    EXPECT_EQ(add_composition(p, "Intro", 0, 720, 30000, 1001, 0, {0.1, 0.2, 0.3, 1}), 5u);
    const model::Composition& c = p.comps.back();
    EXPECT_EQ(c.id, 5u);
    EXPECT_EQ(c.name, "Intro");
    EXPECT_EQ(c.width, 1u);
    EXPECT_EQ(c.height, 720u);
    EXPECT_EQ(c.rate, (model::Rate{30000, 1001}));
    EXPECT_EQ(c.duration, 0.04);
    EXPECT_EQ(c.background, (model::Color{0.1, 0.2, 0.3, 1}));
    EXPECT_EQ(c.dizore_blur, (model::DizoreBlur{180, -90, 16}));
    EXPECT_TRUE(c.layers.empty());

    model::Project empty;
    // An empty project starts at id 1. The zero in the rate is stored as given, unlike the zero
    // width above.
    EXPECT_EQ(add_composition(empty, "A", 10, 10, 25, 0, 7.5, {}), 1u);
    EXPECT_EQ(empty.comps[0].duration, 7.5);
    EXPECT_EQ(empty.comps[0].rate, (model::Rate{25, 0}));
    // NaN compares false with everything, so a plain "less than the minimum" test would let it
    // through; it must end at 0.04 too.
    for (double d : {0.04, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        add_composition(empty, "B", 10, 10, 25, 1, d, {});
        EXPECT_EQ(empty.comps.back().duration, 0.04) << d;
    }
}

// Composition 3 holds text layer 1 with `animators` animators, locked layer 2 (text),
// solid layer 5 and locked solid layer 6.
model::Project animator_fixture(std::size_t animators) {
    // The only composition has id 3 at index 0, so code that mixes up ids and indices fails here.
    model::Project p = project_with_comp_ids({3});
    model::TextLayer text;
    text.animators.resize(animators);
    std::vector<model::Layer> layers(4);
    layers[0].id = 1;
    layers[0].content = text;
    layers[1].id = 2;
    layers[1].content = text;
    layers[1].locked = true;
    layers[2].id = 5;
    layers[3].id = 6;
    layers[3].locked = true;
    model::mut(p.comps, 0).layers = std::move(layers);
    return p;
}

TEST(AddTextAnimator, RefusesInOrderAndLeavesTheProjectUnchanged) {
    struct Case {
        const char* what;
        std::size_t animators;
        std::uint64_t comp, layer;
        Refusal refusal;
    };
    // Layer 6 is both locked and not text and must answer Locked, which fixes the order: the lock
    // is tested before the content.
    const Case cases[] = {
        {"no composition", 0, 4, 1, Refusal::NoComp},
        {"no layer", 0, 3, 9, Refusal::NoLayer},
        {"locked", 0, 3, 2, Refusal::Locked},
        {"not text", 0, 3, 5, Refusal::NotText},
        {"locked, not text", 0, 3, 6, Refusal::Locked},
        {"full", model::kMaxTextAnimators, 3, 1, Refusal::Invalid},
    };
    for (const Case& c : cases) {
        model::Project p = animator_fixture(c.animators);
        // The call edits p.comps in place, so the state to compare with has to be cloned first.
        const model::Project before = model::clone_project(p);
        const auto got = add_text_animator(p.comps, c.comp, c.layer, TextAnimatorKind::Blur);
        ASSERT_FALSE(got.has_value()) << c.what;
        EXPECT_EQ(got.error(), c.refusal) << c.what;
        EXPECT_TRUE(model::projects_equal(p, before)) << c.what;
    }
    model::Project p = animator_fixture(0);
    // Composition 3 and layer 1 are both acceptable, so the refusal can come only from the kind.
    EXPECT_EQ(add_text_animator(p.comps, 3, 1, static_cast<TextAnimatorKind>(7)), tl::unexpected(Refusal::Invalid));
    EXPECT_TRUE(std::get<model::TextLayer>(p.comps[0].layers[0].content).animators.empty());
}

TEST(AddTextAnimator, AppendsANumberedAnimatorSettingOnlyItsKindsProperty) {
    model::Project p = animator_fixture(9);
    // Nine animators exist already, so the new one has index 9 counted from zero, but its name
    // counts from one and says 10.
    ASSERT_EQ(add_text_animator(p.comps, 3, 1, TextAnimatorKind::Fill), 9u);
    const auto& animators = std::get<model::TextLayer>(p.comps[0].layers[0].content).animators;
    ASSERT_EQ(animators.size(), 10u);
    const model::Animator& added = animators.back();
    EXPECT_EQ(added.name, "Animator 10");
    EXPECT_EQ(added.selector, model::RangeSelector{});
    EXPECT_EQ(*added.fill->constant(), (model::Color{1, 0.82, 0.4, 1}));

    struct Case {
        TextAnimatorKind kind;
        model::Animator expected;
    };
    // Builds the complete animator expected, with one member set. Comparing whole values then also
    // proves that the other properties stayed unset.
    const auto with = [](auto member, auto value) {
        model::Animator a;
        a.name = "Animator 1";
        a.*member = value;
        return a;
    };
    const Case cases[] = {
        {TextAnimatorKind::Position, with(&model::Animator::position, model::AnimVec2{model::Vec2{0, 60}})},
        {TextAnimatorKind::Scale, with(&model::Animator::scale, model::AnimVec2{model::Vec2{0, 0}})},
        {TextAnimatorKind::Rotation, with(&model::Animator::rotation, model::AnimAngle{model::Angle{45}})},
        {TextAnimatorKind::Opacity, with(&model::Animator::opacity, model::AnimNumber{0.0})},
        {TextAnimatorKind::Tracking, with(&model::Animator::tracking, model::AnimNumber{200.0})},
        {TextAnimatorKind::Blur, with(&model::Animator::blur, model::AnimNumber{12.0})},
    };
    for (const Case& c : cases) {
        model::Project one = animator_fixture(0);
        ASSERT_EQ(add_text_animator(one.comps, 3, 1, c.kind), 0u);
        EXPECT_EQ(std::get<model::TextLayer>(one.comps[0].layers[0].content).animators[0], c.expected) << int(c.kind);
    }
}

}  // namespace
}  // namespace document
