// Finished follow jobs: the follower null, the steadied layer and the pinned layer above,
// their refusals, and answers that arrive for a document or composition no longer in view.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation/key_value_services.hpp"
#include "editor/commands/follow_result.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using animation::Angle;
using animation::Vec3;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;
using testing::comp;
using testing::EditorFixture;
using testing::project_of;
using testing::project_with;
using testing::solid_layer;
using Frames = std::vector<render::FollowFrame>;

constexpr std::string_view kAdded = "A follower was added. Link layers to it to make them move along.";
constexpr std::string_view kOtherView =
    "Following finished while another project or composition was in view, so nothing was changed. Go back and run "
    "it again.";
constexpr std::string_view kPinned = "The layer above now sits on the followed corners.";
constexpr std::string_view kNeedsAbove = "Put the picture to pin in a layer above this one first.";

// A position or scale key flattens to four numbers with its time, a rotation key to two, and the
// expected lists have to be read that way: {0.5, 0, 1.5, 90} is 0 degrees at 0.5 s and 90 degrees
// at 1.5 s.
void append(std::vector<double>& out, const Vec3& v) { out.insert(out.end(), {v.x, v.y, v.z}); }
void append(std::vector<double>& out, const Angle& a) { out.push_back(a.degrees); }

// Expects the property's keys, flattened as time then the value's parts, key after key.
template <class T>
void expect_keys(const animation::Prop<T>& prop, const std::vector<double>& expected) {
    std::vector<double> keys;
    const animation::Track<T>* track = prop.value.track();
    // A constant property has no track, so the helper stops here before reading keys. The
    // assertion ends just this helper, not the test that called it, whose later checks still run.
    ASSERT_TRUE(track);
    for (const animation::Key<T>& key : track->keys()) {
        EXPECT_EQ(key.interp_in, animation::Interp::Linear);
        EXPECT_EQ(key.interp_out, animation::Interp::Linear);
        keys.push_back(key.time);
        append(keys, key.value);
    }
    // Pointwise also fails when the lists differ in length, so a missing or extra key is caught
    // too.
    EXPECT_THAT(keys, Pointwise(DoubleNear(1e-9), expected));
}

// The second frame turns the reference by 90 degrees and doubles its length.
Frames turning_pair() { return {{0.5, {{0, 0}, {10, 0}}}, {1.5, {{5, 5}, {5, 25}}}}; }

// Plays the part of the finished job: the finish helpers build an answer for composition 1 of the
// current session and hand it to apply_follow_result. A document must be open first, since the
// session number and the layer name are read from it.
struct FollowResultTest : EditorFixture {
    // Layer 1 ("Clip", starting at 0.5 s) is followed; layer 2 is drawn above it.
    void open_clip() {
        // The start of 0.5 s separates the two clocks: an answer's time of 1.5 s is 1 s in this
        // layer's own time, so keys written in the wrong clock show up.
        model::Layer clip = solid_layer(1);
        clip.name = "Clip";
        clip.start = 0.5;
        open(project_with({std::move(clip), solid_layer(2)}));
    }
    // Ends a job started on layer `followed` of composition 1, named as it is now.
    void finish(FollowJobKind kind, render::FollowOutcome answer, std::uint64_t followed = 1) {
        finish_named(kind, std::move(answer), followed, name_in_comp_1(followed));
    }
    void finish(FollowJobKind kind, Frames frames, std::uint64_t followed = 1) {
        finish(kind, render::FollowDone{std::move(frames)}, followed);
    }
    void finish_named(FollowJobKind kind, render::FollowOutcome answer, std::uint64_t followed, std::string name) {
        // A job is marked as running before the answer arrives, so finding editor.following empty
        // afterwards proves that the answer cleared it.
        editor.following = Following{7, 0.5f};
        apply_follow_result(editor, host,
                            {std::move(answer), session().session_number, 1, followed, std::move(name), kind});
    }
    std::string name_in_comp_1(std::uint64_t id) {
        // Composition 1 has to exist here. A missing layer is allowed: its position is not below
        // the layer count, and the answer then carries an empty name.
        const model::Layers& layers = project().comps[model::position_of(project().comps, 1)].layers;
        const std::size_t at = model::position_of(layers, id);
        return at < layers.size() ? layers[at].name : std::string();
    }
};

TEST_F(FollowResultTest, AFollowerMovesWithTheFirstPointsInItsOwnTime) {
    open_clip();
    // The frame at 1.02 s has no points and gets no key, so four frames give three keys. Their
    // times are not shifted by the clip's 0.5 s. A single point tells no direction, hence the
    // constant rotation below.
    finish(FollowJobKind::Follower, Frames{{1.0, {{10, 20}}}, {1.02, {}}, {1.04, {{11, 22}}}, {1.08, {{12, 24}}}});
    // Layers run from bottom to top: the follower takes the next free id, 3, and sits directly
    // above the layer it follows.
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 3, 2}));
    const model::Layer& null = layer(3);
    EXPECT_EQ(null.name, "Follows Clip");
    expect_keys(null.transform.position, {1.0, 10, 20, 0, 1.04, 11, 22, 0, 1.08, 12, 24, 0});
    EXPECT_TRUE(null.transform.rotation.value.constant());
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{3}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Follow movement");
    EXPECT_EQ(toasts().back(), kAdded);
    EXPECT_FALSE(editor.following);
}

TEST_F(FollowResultTest, ATwoPointFollowerTurnsAndScalesAndGoesOnTopWhenTheLayerIsGone) {
    open_clip();
    // Layer 9 does not exist, yet a follower can be made from the points alone; without a layer to
    // sit above, it goes to the top.
    finish(FollowJobKind::Follower, render::FollowDone{turning_pair()}, 9);
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2, 3}));
    const model::Transform3& t = layer(3).transform;
    // Turn and scale are relative to the first frame. The line between the points goes from (10,
    // 0) to (0, 20), so 0 degrees and 1 become 90 degrees and 2, while the scale's third part
    // stays 1.
    expect_keys(t.position, {0.5, 0, 0, 0, 1.5, 5, 5, 0});
    expect_keys(t.rotation, {0.5, 0, 1.5, 90});
    expect_keys(t.scale, {0.5, 1, 1, 1, 1.5, 2, 2, 1});
}

TEST_F(FollowResultTest, SteadyingTwoPointsTurnsAndScalesTheLayerBack) {
    model::Layer clip = solid_layer(1);
    clip.start = 0.5;
    clip.transform.position = {Vec3{100, 50, 3}, animation::Expression{"wiggle(1, 2)"}};
    clip.transform.rotation.value = Angle{10};
    clip.transform.scale.value = Vec3{1, 1, 4};
    open(project_with({std::move(clip)}));
    select({1});
    finish(FollowJobKind::Steady, turning_pair());
    const model::Transform3& t = layer(1).transform;
    // At 1.5 s: (100, 50) - (5, 5) halved and turned back by 90 degrees, about the first point.
    expect_keys(t.position, {0, 100, 50, 3, 1, 22.5, -47.5, 3});
    // Step by step, (95, 45) halves to (47.5, 22.5) and turns back to (22.5, -47.5). The
    // expression the clip came with is gone once the position has keys.
    EXPECT_FALSE(t.position.expr);
    // Rotation and scale go against the movement: 10 - 90 = -80 degrees and 1 * 10 / 20 = 0.5,
    // with the depth of 4 left alone. Frames at 0.5 s and 1.5 s land on 0 and 1 in the clip's own
    // time.
    expect_keys(t.rotation, {0, 10, 1, -80});
    expect_keys(t.scale, {0, 1, 1, 4, 1, 0.5, 0.5, 4});
    EXPECT_EQ(last_label(), "Steady the layer");
    EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{1}));
}

TEST_F(FollowResultTest, SteadyingOnePointMovesTheAnimatedPositionAgainstIt) {
    model::Layer clip = solid_layer(1);
    clip.start = 1;
    clip.transform.position.value = *animation::param_from_keys_vec3(
        false, {animation::key_at(0.0, Vec3{0, 0, 2}, animation::Interp::Linear),
                animation::key_at(1.0, Vec3{100, 0, 2}, animation::Interp::Linear)},
        Vec3{});
    open(project_with({std::move(clip)}));
    // The point moves by (3, 4) between the frames, which are 0 s and 1 s in a layer starting at 1
    // s. That is taken from the position already animated there, (100, 0) - (3, 4) = (97, -4), so
    // the layer's existing movement is kept.
    finish(FollowJobKind::Steady, Frames{{1, {{10, 10}}}, {2, {{13, 14}}}});
    expect_keys(layer(1).transform.position, {0, 0, 0, 2, 1, 97, -4, 2});
    EXPECT_TRUE(layer(1).transform.rotation.value.constant());
}

TEST_F(FollowResultTest, RefusalsLeaveTheDocumentAsItWas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        FollowJobKind kind;
        Frames frames;
        std::uint64_t followed;
        std::string_view refusal;
    };
    // In "second point lost" just one of the two frames has the pair, and the answer ends like a
    // single frame. The last two cases use good frames, which leaves the layer as the sole reason
    // to refuse.
    const std::vector<Case> cases = {
        {"no points", FollowJobKind::Follower, {{1, {}}, {2, {}}}, 1, "There is nothing to do here."},
        {"one frame", FollowJobKind::Steady, {{1, {{1, 1}}}}, 1, "There is nothing to do here."},
        {"second point lost", FollowJobKind::Follower, {{1, {{0, 0}, {1, 0}}}, {2, {{0, 0}}}}, 1,
         "There is nothing to do here."},
        {"not a number", FollowJobKind::Follower, {{1, {{nan, 0}}}, {2, {{1, 1}}}}, 1, "That value cannot be used."},
        {"layer gone", FollowJobKind::Steady, turning_pair(), 9, "Select a layer first."},
        {"locked", FollowJobKind::Steady, turning_pair(), 2, "This layer is locked. Unlock it to change it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Layer locked = solid_layer(2);
        locked.locked = true;
        open(project_with({solid_layer(1), std::move(locked)}));
        const model::Project before = project();
        finish(c.kind, render::FollowDone{c.frames}, c.followed);
        EXPECT_EQ(project(), before);
        EXPECT_EQ(steps(), 0u);
        EXPECT_EQ(toasts().back(), c.refusal);
        EXPECT_FALSE(editor.following);
    }
}

// Composition 1 holds "Clip" (layer 1) under layer 2; composition 2 is in view with layers
// 1 and 3 of its own, layer 1 selected (a follower in composition 1 would be layer 3).
TEST_F(FollowResultTest, AnAnswerChangesItsOwnCompositionWhileAnotherIsInView) {
    struct Case {
        const char* name;
        FollowJobKind kind;
        std::vector<std::uint64_t> followed_comp_ids;
        bool steadied;
        std::size_t steps;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases = {
        {"follower", FollowJobKind::Follower, {1, 3, 2}, false, 1, {std::string(kAdded)}},
        {"steady", FollowJobKind::Steady, {1, 2}, true, 1, {}},
        {"pin", FollowJobKind::PinAbove, {1, 2}, false, 1, {std::string(kPinned)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Composition followed = comp(1);
        followed.layers.push_back(testing::named(solid_layer(1), "Clip"));
        followed.layers.push_back(solid_layer(2));
        model::Composition other = comp(2);
        other.layers.push_back(solid_layer(1));
        other.layers.push_back(solid_layer(3));
        open(project_of({std::move(followed), std::move(other)}));
        session().comp_in_view = 2;
        select({1});
        const model::Composition before = project().comps[1];
        // Four points serve the three kinds alike. Layer 1 exists in both compositions, so an
        // answer applied to the one in view would find a layer to change; the comparison with the
        // copy taken before catches that.
        finish(c.kind, Frames{{0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, {1, {{5, 0}, {6, 0}, {5, 1}, {6, 1}}}});

        EXPECT_EQ(project().comps[1], before);
        std::vector<std::uint64_t> ids;
        for (const model::Layer& l : project().comps[0].layers) ids.push_back(l.id);
        EXPECT_EQ(ids, c.followed_comp_ids);
        EXPECT_EQ(project().comps[0].layers[0].transform.position.value.track() != nullptr, c.steadied);
        EXPECT_EQ(project().comps[0].layers[1].effects.size(), c.kind == FollowJobKind::PinAbove ? 1u : 0u);
        // The new follower has id 3, which is a different layer in the composition in view, so
        // selecting it by id here would pick the wrong one.
        EXPECT_EQ(session().selection.layers, (std::vector<std::uint64_t>{1}));
        EXPECT_EQ(session().comp_in_view, 2u);
        EXPECT_EQ(steps(), c.steps);
        EXPECT_EQ(toasts(), c.toasts);
        // toasts() is compared as a whole list, so what one case showed has to go before the next.
        host.documents.toasts.clear();
    }
}

// Layer 1 was deleted while the job ran and its id went to a new layer: the answer treats
// the followed layer as gone.
TEST_F(FollowResultTest, ALayerThatTookTheFollowedLayersIdIsNotTheFollowedLayer) {
    const Frames corners = {{0.5, {{0, 0}, {100, 0}, {0, 50}, {100, 50}}},
                            {1.5, {{10, 0}, {110, 0}, {10, 50}, {110, 50}}}};
    const struct {
        const char* name;
        FollowJobKind kind;
        Frames frames;
        std::vector<std::uint64_t> layer_ids;
        std::string_view toast;
    } cases[] = {
        {"follower goes on top", FollowJobKind::Follower, turning_pair(), {1, 2, 3}, kAdded},
        {"steady is refused", FollowJobKind::Steady, turning_pair(), {1, 2}, "Select a layer first."},
        {"pin finds no layer above", FollowJobKind::PinAbove, corners, {1, 2}, kNeedsAbove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_clip();
        // Id 1 is in use, by "Clip", but the job was started on "Deleted clip": an id match alone
        // is not enough, the name has to agree too.
        finish_named(c.kind, render::FollowDone{c.frames}, 1, "Deleted clip");
        EXPECT_EQ(layer_ids(), c.layer_ids);
        EXPECT_TRUE(layer(1).transform.position.value.constant());
        EXPECT_TRUE(layer(2).effects.empty());
        EXPECT_EQ(toasts().back(), c.toast);
    }
}

TEST_F(FollowResultTest, AnAnswerForAnotherDocumentChangesNothing) {
    open_clip();
    const std::uint32_t asked = session().session_number;
    open(project_with({solid_layer(1)}));
    // Built by hand because finish would fill in the number of the session now in view.
    // Composition 1 and a layer 1 exist in the new document too, so the session number has to tell
    // the two apart.
    apply_follow_result(editor, host,
                        {render::FollowDone{turning_pair()}, asked, 1, 1, "Clip", FollowJobKind::Follower});
    EXPECT_EQ(toasts().back(), kOtherView);
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1}));
    // A document without edits holds one entry in its history, while steps() gives 0 for it.
    EXPECT_EQ(editor.documents.sessions[0].history.steps.size(), 1u);
    EXPECT_EQ(steps(), 0u);
}

TEST_F(FollowResultTest, AFailedJobShowsItsMessageAndACancelledOneNothing) {
    open_clip();
    finish(FollowJobKind::Follower, render::FollowFailed{"the job ended without a result"});
    EXPECT_THAT(toasts(), ElementsAre("the job ended without a result"));
    EXPECT_FALSE(editor.following);
    // A cancelled job says nothing but still has to notify, since editor.following has changed.
    const std::size_t redraws = host.documents.notified;
    finish(FollowJobKind::Follower, render::FollowCancelled{});
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_FALSE(editor.following);
    EXPECT_GT(host.documents.notified, redraws);
    EXPECT_EQ(steps(), 0u);
}

TEST_F(FollowResultTest, PinningPutsTheLayerAboveOnTheCorners) {
    open_clip();
    const Frames corners = {{0.5, {{0, 0}, {100, 0}, {0, 50}, {100, 50}}}, {1.5, {{10, 0}, {110, 0}, {10, 50}, {110, 50}}}};
    finish(FollowJobKind::PinAbove, corners);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Pin to corners");
    ASSERT_EQ(layer(2).effects.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<model::effects::CornerPin>(layer(2).effects[0].effect));
    EXPECT_EQ(toasts().back(), kPinned);

    // Layer 2 is the topmost, so nothing above it can be pinned. The step count stays at 1 from
    // the first pin.
    finish(FollowJobKind::PinAbove, corners, 2);
    EXPECT_EQ(toasts().back(), kNeedsAbove);
    EXPECT_EQ(steps(), 1u);
}

TEST_F(FollowResultTest, APinRefusedByTheLayerAboveIsShown) {
    model::Layer above = solid_layer(2);
    above.locked = true;
    open(project_with({solid_layer(1), std::move(above)}));
    // The followed layer is free and the corners are complete; the lock on the layer to be
    // changed, the one above, is what refuses. The job still counts as over.
    finish(FollowJobKind::PinAbove, Frames{{0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, {1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}});
    EXPECT_EQ(toasts().back(), "This layer is locked. Unlock it to change it.");
    EXPECT_EQ(steps(), 0u);
    EXPECT_FALSE(editor.following);
}

}  // namespace
}  // namespace editor::commands
