/*
 * Checks the gesture that turns tracked points into a keyed corner pin on a layer. Samples hold
 * composition times and positions; the gesture must convert both to the layer's own time and
 * space, drop the pin the layer had and commit the result as one history step. The tests open a
 * new session on a shared fixture, apply the gesture once and read the committed project, or check
 * that a refusal left no step.
 */
#include "document/gestures/corner_pin.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/refusal.hpp"
#include "document/history/edit_history.hpp"
#include "document_fixtures.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "model/ui_strings.hpp"

namespace document {
namespace {

using namespace std::chrono_literals;
using animation::Refusal;
using animation::Vec2;
using fixtures::solid_layer;
using model::UiRow;

// A fixed moment handed to the gesture in place of the real clock, so no result depends on when
// the test runs.
const EditClock::time_point kT0{100s};

std::string_view step_label(UiRow row) { return model::ui_strings().text(row); }

// Composition 1: 1 a solid at (10, 20) starting at 1 s, holding a corner pin between two
// blurs; 2 locked; 3 full of effects; 4 squashed flat.
model::Project fixture() {
    model::Composition comp = fixtures::comp(1, 200, 200);
    model::Layer pinned = solid_layer(1);
    // Composition time 1 is layer time 0, which makes a missing time conversion show as keys one
    // second late.
    pinned.start = 1;
    pinned.transform.position.value = model::Vec3{10, 20, 0};
    model::effects::Blur blur;
    // Only the last blur is off, so the test can tell the two apart after the pin between them is
    // gone.
    pinned.effects = {{true, blur}, {true, model::effects::CornerPin{}}, {false, blur}};
    model::Layer locked = solid_layer(2);
    locked.locked = true;
    model::Layer full = solid_layer(3);
    // At the limit and with no corner pin among them, so replacing a pin frees no place here.
    full.effects.assign(model::kMaxLayerEffects, {true, blur});
    model::Layer flat = solid_layer(4);
    // A scale of 0 in x puts every point on one line, and positions in the composition can't be
    // mapped back into the layer.
    flat.transform.scale.value = model::Vec3{0, 1, 1};
    comp.layers = {pinned, locked, full, flat};
    return fixtures::project_of(std::move(comp));
}

DocumentSession opened() { return new_document_session(std::make_shared<const model::Project>(fixture())); }

// Sample i is at composition time 1 + i, with point k at (10k + i, 20). Each point moves one unit
// right per second.
std::vector<TrackedSample> samples(std::size_t count, std::size_t points) {
    std::vector<TrackedSample> out;
    for (std::size_t i = 0; i < count; ++i) {
        TrackedSample s{1.0 + static_cast<double>(i), {}};
        for (std::size_t k = 0; k < points; ++k)
            s.points.push_back({10.0 * static_cast<double>(k) + static_cast<double>(i), 20.0});
        out.push_back(s);
    }
    return out;
}

// Five points are tracked, but a pin has four corners: the first four are used, in the order top
// left, top right, bottom left, bottom right.
TEST(GesturesCornerPin, ReplacesTheLayersPinWithTheCornersInLayerSpace) {
    DocumentSession s = opened();
    const auto tracked = samples(2, 5);
    const CommitResult r =
        apply_tracked_corner_pin(s, step_label(UiRow::StepPinToCorners), tracked, s.comp_in_view, 1, kT0);
    ASSERT_TRUE(r.has_value()) << r.error();
    // A session opens with one step, the starting state, so one edit makes two.
    ASSERT_EQ(s.history.steps.size(), 2u);
    EXPECT_EQ(s.history.steps[1].label.text(), step_label(UiRow::StepPinToCorners));
    EXPECT_EQ(s.selection.layers, std::vector<std::uint64_t>{1});

    const auto& effects = current_project(s).comps[0].layers[0].effects;
    // Still three: the old pin is taken out and the new one goes to the end of the list.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_TRUE(effects[0].enabled);
    EXPECT_FALSE(effects[1].enabled);  // the blurs keep their order
    const auto* pin = std::get_if<model::effects::CornerPin>(&effects[2].effect);
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(effects[2].enabled);
    // Sample i at composition time 1 + i is layer time i; corner k was at (10k + i, 20).
    const animation::Animated<Vec2>* corners[] = {&pin->top_left, &pin->top_right, &pin->bottom_left,
                                                  &pin->bottom_right};
    // The layer sits at (10, 20), which is subtracted from each point. Corner 2 at layer time 1
    // was at (21, 20), so it becomes (11, 0).
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(animation::animated_value_at(*corners[k], 0), (Vec2{10.0 * static_cast<double>(k) - 10, 0}));
        EXPECT_EQ(animation::animated_value_at(*corners[k], 1), (Vec2{10.0 * static_cast<double>(k) - 9, 0}));
    }
}

// The selection belongs to the composition in view. Pinning layer 1 of composition 1 while
// composition 2 is shown must leave layer 7 selected.
TEST(GesturesCornerPin, PinsInACompositionNotInViewKeepingTheSelection) {
    model::Project project = fixture();
    model::Composition other = fixtures::comp(2, 100, 100);
    other.layers = {solid_layer(7)};
    project.comps.push_back(std::move(other));
    DocumentSession s = new_document_session(std::make_shared<const model::Project>(std::move(project)));
    s.comp_in_view = 2;
    s.selection.layers = {7};
    const CommitResult r = apply_tracked_corner_pin(s, step_label(UiRow::StepPinToCorners), samples(2, 4), 1, 1, kT0);
    ASSERT_TRUE(r.has_value()) << r.error();
    EXPECT_EQ(s.selection.layers, std::vector<std::uint64_t>{7});
    const auto& effects = current_project(s).comps[0].layers[0].effects;
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<model::effects::CornerPin>(effects[2].effect));
}

TEST(GesturesCornerPin, RefusalsLeaveTheHistory) {
    // The table names the layer before the composition; the call below takes them the other way
    // round.
    struct Case {
        const char* name;
        std::vector<TrackedSample> tracked;
        std::uint64_t layer;
        std::uint64_t comp;
        Refusal want;
    };
    // Each row spoils one thing and keeps the rest valid, so the refusal can only come from that.
    const Case cases[] = {
        {"one sample", samples(1, 4), 1, 1, Refusal::Nothing},
        {"a sample of three points", samples(2, 3), 1, 1, Refusal::Nothing},
        {"composition gone", samples(2, 4), 1, 9, Refusal::NoComp},
        {"layer not in the composition", samples(2, 4), 9, 1, Refusal::Nothing},
        {"locked layer", samples(2, 4), 2, 1, Refusal::Locked},
        {"no room for another effect", samples(2, 4), 3, 1, Refusal::Nothing},
        {"squashed flat", samples(2, 4), 4, 1, Refusal::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentSession s = opened();
        const CommitResult r =
            apply_tracked_corner_pin(s, step_label(UiRow::StepPinToCorners), c.tracked, c.comp, c.layer, kT0);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error(), animation::refusal_text(c.want));
        // Only the opening step is left, so a refused gesture can't be undone as if it had
        // happened.
        EXPECT_EQ(s.history.steps.size(), 1u);
    }
}

}  // namespace
}  // namespace document
