/*
 * Turns the outcome of a follow job into a change of the document the job was started for.
 * apply_follow_result ends the running job and hands over to apply_answer, which shows a failure
 * or unpacks the frames into a Followed and branches by kind: a null that moves with the spot,
 * keys that hold the layer steady, or a corner pin on the layer above. The first two run through
 * run_edit_in on a working copy and build linear keys in layer time; the pin works on the session
 * itself. Layers are looked up again, since the document may have changed while the job ran.
 */
#include "editor/commands/follow_result.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "animation/key_value_services.hpp"
#include "animation/kind_functions.hpp"
#include "document/editable_layer.hpp"
#include "document/gestures/corner_pin.hpp"
#include "document/history/live_selection.hpp"
#include "document/layer_builders.hpp"
#include "document/sessions/session_list.hpp"
#include "document/tracked_transform.hpp"
#include "editor/commands/edit_frame.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"

namespace editor::commands {

namespace {

using animation::Angle;
using animation::Vec2;
using animation::Vec3;
using model::UiRow;


// The first point of one followed frame.
struct FollowedPoint {
    double time = 0;
    Vec2 point;
};

// The job's frames, and the track of their first points (frames without points left out).
struct Followed {
    // Holds the frames without points too; the two-point and corner-pin paths read these, the
    // one-point path reads `points`.
    std::vector<document::TrackedSample> frames;
    std::vector<FollowedPoint> points;
    bool two_point = false;  // the first frame holds exactly two points
};

Followed followed_of(const std::vector<render::FollowFrame>& frames) {
    Followed out;
    for (const render::FollowFrame& frame : frames) {
        out.frames.push_back({frame.time, frame.positions});
        if (!frame.positions.empty()) out.points.push_back({frame.time, frame.positions.front()});
    }
    // The first frame alone decides. One with four corners gives false, so a follower or a
    // steadied layer then goes by the first corner only.
    out.two_point = !frames.empty() && frames.front().positions.size() == 2;
    return out;
}

template <class T>
animation::Key<T> linear_key(double time, T value) {
    return animation::key_at(time, std::move(value), animation::Interp::Linear);
}

// Keys of the transform properties an answer replaces; an empty list leaves its property.
struct TransformKeys {
    std::vector<animation::Key<Vec3>> position;
    std::vector<animation::Key<Angle>> rotation;
    std::vector<animation::Key<Vec3>> scale;
};

template <class T>
Refusal replace_by_track(animation::Prop<T>& prop, std::vector<animation::Key<T>> keys) {
    // No keys counts as success and leaves the property alone; this is how the one-point paths
    // keep the layer's rotation and scale.
    if (keys.empty()) return Refusal::Done;
    auto track = animation::param_from_keys(false, std::move(keys), T{});
    if (!track) return track.error();
    // Both members are replaced, so nothing of the old property stays beside the new keys.
    prop = {std::move(*track), std::nullopt};
    return Refusal::Done;
}

Refusal replace_by_tracks(model::Transform3& transform, TransformKeys keys) {
    // The braced list is built in full before the loop looks at it, so all three replacements run
    // even when the first is refused. The transform can be partly changed when a refusal comes
    // back, so callers must pass the refusal on and not go on with the layer.
    for (const Refusal r : {replace_by_track(transform.position, std::move(keys.position)),
                            replace_by_track(transform.rotation, std::move(keys.rotation)),
                            replace_by_track(transform.scale, std::move(keys.scale))})
        if (r != Refusal::Done) return r;
    return Refusal::Done;
}

// `v` turned by `degrees`.
Vec2 rotated(Vec2 v, double degrees) {
    // Sine and cosine take radians. As a check, (1, 0) turned by 90 degrees gives (0, 1).
    const double a = degrees * std::numbers::pi / 180.0;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Where the followed layer is drawn in `layers`, or `layers.size()` when it is gone: its id
// may have gone to another layer since the job started, so the name must match too.
std::size_t followed_position(const model::Layers& layers, const FollowResult& result) {
    const std::size_t at = model::position_of(layers, result.layer);
    // A missing layer and one whose name differs give the same answer, so callers need a single
    // test against size().
    return at < layers.size() && layers[at].name == result.layer_name ? at : layers.size();
}

// A null that moves (and, with two points, turns and scales) with the followed spot, drawn
// just above the followed layer.
Change add_follower(model::Project& copy, const document::DocumentSession& session, const FollowResult& result,
                    const Followed& followed) {
    model::Composition* c = model::find_comp_mut(copy.comps, result.comp);
    if (!c) return refuse(Refusal::NoComp);
    model::Layer null = document::new_null_layer(*c);
    null.name = platform::fill_placeholders(ui_text(UiRow::FollowsName), {{"name", result.layer_name}});
    TransformKeys keys;
    if (followed.two_point) {
        const auto samples = document::tracked_transform_samples(followed.frames);
        if (!samples) return refuse(Refusal::Nothing);
        for (const document::TransformSample& s : *samples) {
            // Key times count from the layer's start: a frame at 5 s on a null that starts at 2 s
            // gets its key at 3 s.
            const double x = s.time - null.start;
            keys.position.push_back(linear_key(x, Vec3{s.x, s.y, 0}));
            keys.scale.push_back(linear_key(x, Vec3{s.scale, s.scale, 1}));
            keys.rotation.push_back(linear_key(x, Angle{s.rotation}));
        }
    } else {
        // One point in time shows no movement, so at least two frames with points are needed.
        if (followed.points.size() < 2) return refuse(Refusal::Nothing);
        for (const FollowedPoint& p : followed.points)
            keys.position.push_back(linear_key(p.time - null.start, Vec3{p.point.x, p.point.y, 0}));
    }
    if (const Refusal r = replace_by_tracks(null.transform, std::move(keys)); r != Refusal::Done) return refuse(r);
    null.id = model::next_id(c->layers);
    // Kept aside because the null is moved into the list before the selection needs its id.
    const std::uint64_t id = null.id;
    const std::size_t followed_at = followed_position(c->layers, result);
    // Later in the list is drawn higher, so with the followed layer at index 2 the null goes in at
    // 3. When that layer is gone, the null goes to the end of the list, on top of the others.
    const std::size_t at = followed_at < c->layers.size() ? followed_at + 1 : c->layers.size();
    c->layers.insert(c->layers.begin() + static_cast<std::ptrdiff_t>(at), std::move(null));
    return document::selection_after_adding(session, c->id, id);
}

// Two points: the layer moves, turns and scales against the spot so that it stays where it
// was at the first frame, at its first size and angle.
TransformKeys steadying_keys(const model::Layer& layer, const std::vector<document::TransformSample>& samples) {
    const model::Transform3& t = layer.transform;
    const Vec2 q0{samples.front().x, samples.front().y};
    TransformKeys keys;
    for (const document::TransformSample& sample : samples) {
        const double x = sample.time - layer.start;
        // Kept above zero because position and scale are divided by it.
        const double s = std::max(sample.scale, 1e-6);
        // The layer's own animation is read at each key time, so its movement stays in the new
        // keys and only the spot's is taken out.
        const Vec3 p = animation::animated_value_at_vec3(t.position.value, x);
        const double r = animation::animated_value_at_angle(t.rotation.value, x).degrees;
        const Vec3 scale = animation::animated_value_at_vec3(t.scale.value, x);
        // Undoes the spot's transform: take off its present place, divide by its scale, turn back
        // by its angle, then add its first place. With the spot first at (100, 100), now at (120,
        // 100) with scale 2 and no turn, a layer at (140, 100) gives back (10, 0) and a key at
        // (110, 100).
        const Vec2 back = rotated({(p.x - sample.x) / s, (p.y - sample.y) / s}, -sample.rotation);
        keys.position.push_back(linear_key(x, Vec3{back.x + q0.x, back.y + q0.y, p.z}));
        keys.rotation.push_back(linear_key(x, Angle{r - sample.rotation}));
        // Depth isn't tracked, so z keeps the layer's own value here as it does in the position.
        keys.scale.push_back(linear_key(x, Vec3{scale.x / s, scale.y / s, scale.z}));
    }
    return keys;
}

// One point: the layer moves against the spot.
TransformKeys steadying_keys(const model::Layer& layer, const std::vector<FollowedPoint>& points) {
    // steady_layer has made sure of at least two points, so front() is there.
    const Vec2 c0 = points.front().point;
    TransformKeys keys;
    for (const FollowedPoint& c : points) {
        const double x = c.time - layer.start;
        const Vec3 p = animation::animated_value_at_vec3(layer.transform.position.value, x);
        // Takes off how far the spot has gone since the first frame. If it went from (50, 50) to
        // (60, 45), a layer at (200, 100) gets its key at (190, 105).
        keys.position.push_back(linear_key(x, Vec3{p.x - (c.point.x - c0.x), p.y - (c.point.y - c0.y), p.z}));
    }
    return keys;
}

Change steady_layer(model::Project& copy, const document::DocumentSession& session, const FollowResult& result,
                    const Followed& followed) {
    const document::EditableLayer found = document::find_editable_layer(copy.comps, result.comp, result.layer);
    if (!found.layer) return refuse(found.refusal);
    // Catches an id that now belongs to another layer; a layer renamed while the job ran is
    // refused as well.
    if (found.layer->name != result.layer_name) return refuse(Refusal::NoLayer);
    TransformKeys keys;
    if (followed.two_point) {
        const auto samples = document::tracked_transform_samples(followed.frames);
        if (!samples) return refuse(Refusal::Nothing);
        keys = steadying_keys(*found.layer, *samples);
    } else {
        if (followed.points.size() < 2) return refuse(Refusal::Nothing);
        keys = steadying_keys(*found.layer, followed.points);
    }
    // The new keys were worked out from the old tracks, so they must be complete before this
    // replaces those tracks.
    if (const Refusal r = replace_by_tracks(found.layer->transform, std::move(keys)); r != Refusal::Done)
        return refuse(r);
    return document::clone_selection(session.selection);
}

// Pins the layer drawn just above the followed one onto the four followed corners.
void pin_layer_above(Editor& editor, EditorHost& host, document::DocumentSession& session,
                     const FollowResult& result, const Followed& followed) {
    const model::Project& project = document::current_project(session);
    const std::size_t c = model::position_of(project.comps, result.comp);
    std::optional<std::uint64_t> above;
    if (c < project.comps.size()) {
        const model::Layers& layers = project.comps[c].layers;
        const std::size_t l = followed_position(layers, result);
        // Stays empty when the followed layer is the topmost. A missing layer comes back as
        // size(), which fails the same test.
        if (l + 1 < layers.size()) above = layers[l + 1].id;
    }
    if (!above) {
        show_text_toast(host, UiRow::PinNeedsLayerAbove);
        return;
    }
    // The pin logs its own refusal.
    const document::CommitResult pinned = document::apply_tracked_corner_pin(
        session, ui_text(UiRow::StepPinToCorners), followed.frames, result.comp, *above, host.now());
    if (!pinned) host.show_toast(pinned.error());
    document::refresh_after_edit(editor.documents, host);
    // No refusal isn't enough for this message: the result must also hold true.
    if (pinned && *pinned) show_text_toast(host, UiRow::PinnedToCorners);
}

void apply_answer(Editor& editor, EditorHost& host, const FollowResult& result) {
    if (const auto* failed = std::get_if<render::FollowFailed>(&result.answer)) {
        // A failure without text ends the job without a message.
        if (!failed->text.empty()) host.show_toast(failed->text);
        return;
    }
    const auto* done = std::get_if<render::FollowDone>(&result.answer);
    // An outcome that is neither a failure nor a finished track changes nothing.
    if (!done) return;
    // The answer changes its own document only while that is in view; in it, the captured
    // composition, whichever composition is in view.
    document::DocumentSession* session = document::find_session(editor.documents, result.session_number);
    if (!session || session != current_session(editor)) {
        show_text_toast(host, UiRow::FollowOtherView);
        return;
    }
    const Followed followed = followed_of(done->frames);
    switch (result.kind) {
        case FollowJobKind::Follower: {
            const EditOutcome outcome =
                run_edit_in(editor, host, result.session_number, ui_text(UiRow::StepFollowMovement),
                            [&](model::Project& copy, const document::DocumentSession& s) {
                                return add_follower(copy, s, result, followed);
                            });
            if (outcome == EditOutcome::Done) show_text_toast(host, UiRow::FollowerAdded);
            break;
        }
        case FollowJobKind::Steady:
            run_edit_in(editor, host, result.session_number, ui_text(UiRow::StepSteadyTheLayer),
                        [&](model::Project& copy, const document::DocumentSession& s) {
                            return steady_layer(copy, s, result, followed);
                        });
            break;
        case FollowJobKind::PinAbove: pin_layer_above(editor, host, *session, result, followed); break;
    }
}

}  // namespace

void apply_follow_result(Editor& editor, EditorHost& host, FollowResult result) {
    // Cleared first, so each early return in apply_answer still leaves the editor free:
    // start_follow_job does nothing while this is set.
    editor.following.reset();
    apply_answer(editor, host, result);
    host.notify();
}

}  // namespace editor::commands
