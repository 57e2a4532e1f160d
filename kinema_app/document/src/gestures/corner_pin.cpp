/*
 * Turns tracked points into a corner pin effect on one layer and commits it as an edit.
 * corner_tracks reads the current project and converts the samples into four keyed tracks in the
 * layer's own space and time. pin_corners then places them on a clone, which is what gets
 * committed. A refusal at any of these stages is logged before it is returned.
 */
#include "document/gestures/corner_pin.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "animation/key_value_services.hpp"
#include "document/editable_layer.hpp"
#include "document/gestures/world_transform.hpp"
#include "document/history/edit_history.hpp"
#include "document/history/live_selection.hpp"
#include "document/log_target.hpp"
#include "loggable.hpp"
#include "model/copy.hpp"
#include "model/limits.hpp"
#include "platform/log.hpp"

namespace document {

using animation::Refusal;
using animation::Vec2;

namespace {


using CornerTracks = std::array<animation::Animated<Vec2>, 4>;

// The four corner tracks in layer time, or why not.
tl::expected<CornerTracks, Refusal> corner_tracks(const model::Project& project, std::uint64_t comp_id,
                                                  std::uint64_t layer_id, std::span<const TrackedSample> samples) {
    // A single sample holds no movement. Every sample needs four points, in the order pin_corners
    // reads them: top left, top right, bottom left, bottom right. Further points are ignored.
    if (samples.size() < 2) return tl::unexpected(Refusal::Nothing);
    for (const TrackedSample& s : samples)
        if (s.points.size() < 4) return tl::unexpected(Refusal::Nothing);
    const std::size_t c = model::position_of(project.comps, comp_id);
    // position_of answers the list's size when the id is not there.
    if (c == project.comps.size()) return tl::unexpected(Refusal::NoComp);
    const model::Layers& layers = project.comps[c].layers;
    const std::size_t l = model::position_of(layers, layer_id);
    if (l == layers.size()) return tl::unexpected(Refusal::Nothing);
    // Samples carry composition time and keys carry layer time: with a start of 2, a sample at 5
    // becomes a key at 3.
    const double start = layers[l].start;

    std::array<std::vector<animation::Key<Vec2>>, 4> keys;
    for (const TrackedSample& s : samples) {
        // The transform is inverted afresh at each sample's time, because the layer or its parents
        // may be moving; one inverse for all samples would place the later corners wrongly.
        const auto to_layer = invert_world_transform(layer_world_transform(project.comps, comp_id, layer_id, s.time));
        // A layer squashed flat at that time has no corners to pin.
        if (!to_layer) return tl::unexpected(Refusal::Invalid);
        for (std::size_t k = 0; k < 4; ++k)
            keys[k].push_back(animation::key_at(s.time - start, apply(*to_layer, s.points[k]), animation::Interp::Linear));
    }
    CornerTracks tracks;
    for (std::size_t k = 0; k < 4; ++k) {
        // One failing corner refuses the whole pin, so the effect is never built from fewer than
        // four tracks.
        auto track = animation::param_from_keys_vec2(false, std::move(keys[k]), Vec2{});
        if (!track) return tl::unexpected(Refusal::Invalid);
        tracks[k] = std::move(*track);
    }
    return tracks;
}

Refusal pin_corners(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, CornerTracks tracks) {
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    auto& effects = found.layer->effects;
    if (effects.size() >= model::kMaxLayerEffects) return Refusal::Nothing;
    // Earlier corner pins are removed before the new one is appended, so applying a track again
    // replaces the pin instead of stacking a second one.
    std::erase_if(effects, [](const model::EffectNode& node) {
        return std::holds_alternative<model::effects::CornerPin>(node.effect);
    });
    model::effects::CornerPin pin;
    pin.top_left = std::move(tracks[0]);
    pin.top_right = std::move(tracks[1]);
    pin.bottom_left = std::move(tracks[2]);
    pin.bottom_right = std::move(tracks[3]);
    effects.push_back({true, std::move(pin)});
    return Refusal::Done;
}

CommitResult logged_refusal(std::string text) {
    // Logged before the return, which moves the text away.
    platform::log::write(platform::log::Level::Info, kEditorLogTarget,
                         fmt::format("an edit was refused: {}", loggable(text)));
    return tl::unexpected(std::move(text));
}

}  // namespace

CommitResult apply_tracked_corner_pin(DocumentSession& session, std::string_view label,
                                      std::span<const TrackedSample> samples, std::uint64_t comp, std::uint64_t layer,
                                      EditClock::time_point now) {
    // Worked out from the current project before it is cloned, so unusable samples cost no copy.
    auto tracks = corner_tracks(current_project(session), comp, layer, samples);
    if (!tracks) return logged_refusal(std::string(animation::refusal_text(tracks.error())));
    model::Project copy = model::clone_project(current_project(session));
    const Refusal pinned = pin_corners(copy.comps, comp, layer, std::move(*tracks));
    if (pinned != Refusal::Done) return logged_refusal(std::string(animation::refusal_text(pinned)));
    CommitResult committed =
        commit_edit(session, label, std::move(copy), selection_after_adding(session, comp, layer), now);
    if (!committed) return logged_refusal(std::move(committed.error()));
    return committed;
}

}  // namespace document
