/*
 * Follows one, two or four points of a layer through the frames of a composition and returns their
 * positions in composition coordinates. The layer is soloed in a copy of the project, frames are
 * rendered offscreen at a reduced or otherwise chosen scale and turned grey, and trackers started
 * on the first frame step through the rest in order. A lost point or a failed render ends the job
 * without partial results, and cancelling takes precedence over the outcome.
 */
#include "render/follow_job.hpp"

#include <cmath>
#include <utility>

#include "follow_scale.hpp"
#include "grey_picture.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"
#include "render/follow_texts.hpp"
#include "render/point_tracker.hpp"
#include "render/render_session.hpp"

namespace render {

namespace {

FollowFailed failed(std::string_view text) { return FollowFailed{std::string(text)}; }

// The project with only `layer` of the composition at `at` drawn: it alone is soloed and
// switched visible.
std::shared_ptr<const model::Project> with_layer_alone(const model::Project& project, std::size_t at,
                                                       std::uint64_t layer) {
    auto copy = std::make_shared<model::Project>(project);
    model::Layers& layers = model::mut(copy->comps, at).layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const bool followed = layers[i].id == layer;
        // Layers already in the wanted state are left alone. Others lose their solo flag but keep
        // their visibility, as the solo of the followed layer is enough to leave them out.
        if (layers[i].solo == followed && (!followed || layers[i].visible)) continue;
        model::Layer& l = model::mut(layers, i);
        l.solo = followed;
        l.visible = l.visible || followed;
    }
    return copy;
}

// The end of the range, the followed layer's out point and the composition's end, the
// earliest of them that is a number.
double range_end(const FollowJob& job, const model::Composition& comp, const model::Layer& layer) {
    // std::fmin returns the other operand when one is NaN: an end of NaN, a duration of 10 and an
    // out point of 8 give 8.
    return std::fmin(std::fmin(job.end, comp.duration), layer.out_point);
}

// One spot, two spots or the four corners of a surface.
bool followable_count(std::size_t points) { return points == 1 || points == 2 || points == 4; }

// The checks run from the cheapest on, before a render session is opened.
FollowOutcome follow(const FollowJob& job, FollowProgress& progress, RenderServices services) {
    if (!job.project) return failed(model::ui_strings().text(model::UiRow::JobCompositionGone));
    const std::size_t at = model::position_of(job.project->comps, job.composition);
    if (at == job.project->comps.size()) return failed(model::ui_strings().text(model::UiRow::JobCompositionGone));
    const model::Composition& comp = job.project->comps[at];
    const std::size_t layer_at = model::position_of(comp.layers, job.layer);
    if (layer_at == comp.layers.size()) return failed(kTextFollowedLayerGone);
    if (!followable_count(job.points.size())) return failed(model::ui_strings().text(model::UiRow::PointLost));
    const FollowFrames frames = follow_frames(job.start, range_end(job, comp, comp.layers[layer_at]), comp.rate);
    if (frames.further == 0) return failed(model::ui_strings().text(model::UiRow::NothingToFollow));

    const FollowScale scale = follow_scale(comp.width, comp.height, job.square);
    RenderSession session = open_render_session(with_layer_alone(*job.project, at, job.layer), job.composition,
                                                job.document_folder, scale.width, scale.height, std::move(services));
    GrayPicture grey;
    // Draws into the one grey picture that the trackers read, so each frame has to be tracked
    // before the next call overwrites it.
    const auto draw = [&](double t) -> tl::expected<void, std::string> {
        auto frame = render_offscreen_frame(session, t);
        if (!frame) return tl::unexpected(std::move(frame.error()));
        to_grey(*frame, grey);
        return {};
    };

    if (auto drawn = draw(frames.time(0)); !drawn) return FollowFailed{std::move(drawn.error())};
    std::vector<TrackerState> tracks;
    tracks.reserve(job.points.size());
    for (const model::Vec2& p : job.points) {
        // Trackers work in pixels of the scaled picture. With a factor of 0.5 a point at x = 300
        // starts at 150, and one found at 152 is reported as 304.
        auto track = start_track(grey, p.x * scale.factor, p.y * scale.factor, scale.radius, scale.search);
        if (!track) return failed(model::ui_strings().text(model::UiRow::TooLittleDetail));
        tracks.push_back(std::move(*track));
    }

    FollowDone done;
    // The first frame carries the given points unchanged; tracking begins with the second.
    done.frames.push_back({frames.time(0), job.points});
    // Counts the first frame too, so nine further frames report 0.1 up to 0.9. The final 1.0 is
    // left to run_follow_job, which reports it on success.
    const double count = double(frames.further) + 1;
    for (std::uint64_t i = 1; i <= frames.further; ++i) {
        const double t = frames.time(i);
        if (auto drawn = draw(t); !drawn) return FollowFailed{std::move(drawn.error())};
        progress.report(double(i) / count);
        if (progress.cancelled()) return FollowCancelled{};
        FollowFrame frame{t, {}};
        frame.positions.reserve(tracks.size());
        for (TrackerState& track : tracks) {
            const TrackStep step = track_point(track, grey);
            const auto* found = std::get_if<Found>(&step);
            if (!found) return failed(model::ui_strings().text(model::UiRow::PointLost));
            frame.positions.push_back({found->x / scale.factor, found->y / scale.factor});
        }
        done.frames.push_back(std::move(frame));
    }
    return done;
}

}  // namespace

FollowOutcome run_follow_job(FollowJob job, FollowProgress& progress, RenderServices services) {
    if (progress.cancelled()) return FollowCancelled{};
    FollowOutcome outcome = follow(job, progress, std::move(services));
    // Asked again because a cancel may arrive during the last frame or alongside a failure; either
    // result is then dropped.
    if (progress.cancelled()) return FollowCancelled{};
    if (std::holds_alternative<FollowDone>(outcome)) progress.report(1.0);
    return outcome;
}

}  // namespace render
