#pragma once
// Following points through one layer: the body of the editor's follow-movement job. The
// followed layer is drawn alone, frame by frame from the playhead to the end of the range,
// at most 960 pixels wide; each frame becomes a grey picture in which the point tracker
// finds every point again. The job runs on a thread of its own and touches only what it
// was given: a private copy of the project, read-only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/project.hpp"
#include "render/render_services.hpp"

namespace render {

struct FollowJob {
    std::shared_ptr<const model::Project> project;  // the job's own copy
    std::optional<std::filesystem::path> document_folder;  // resolves relative asset paths
    std::uint64_t composition = 0;
    std::uint64_t layer = 0;  // the followed layer
    double start = 0;  // seconds: the playhead when queued
    double end = 0;  // seconds: the work area's end, or the composition's duration
    // The points at the start, in composition pixels: one, two or the four corners of a
    // surface, as the follow setup holds them.
    std::vector<model::Vec2> points;
    double square = 0;  // side of the square followed around each point, composition pixels
};

// The positions of every point at one time, in the order of `FollowJob::points`.
struct FollowFrame {
    double time = 0;
    std::vector<model::Vec2> positions;  // composition pixels
    bool operator==(const FollowFrame&) const = default;
};

struct FollowDone {
    std::vector<FollowFrame> frames;  // the start first, then one per followed frame
};
struct FollowFailed {
    std::string text;  // for the user
};
struct FollowCancelled {};
using FollowOutcome = std::variant<FollowDone, FollowFailed, FollowCancelled>;

// The job's side of the job list: the cancel flag, read between frames, and its progress,
// a fraction 0..1 (1 once done).
class FollowProgress {
public:
    virtual ~FollowProgress() = default;
    virtual bool cancelled() const = 0;
    virtual void report(double fraction) = 0;
};

// Runs the job to its end. A job whose cancel flag is set when it ends is cancelled,
// whatever else happened; otherwise a failure carries its text for the user (a frame that
// could not be drawn gives the drawing's error text). Frames are drawn with `services`.
[[nodiscard]] FollowOutcome run_follow_job(FollowJob job, FollowProgress& progress, RenderServices services = {});

}  // namespace render
