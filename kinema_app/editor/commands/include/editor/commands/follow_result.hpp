#pragma once
// What the editor does with a finished follow-movement job: a follower null that moves with
// the followed spot, the followed layer steadied so that the spot stands still, or the layer
// above pinned onto four followed corners. Each is one undo step.

#include <cstdint>
#include <string>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "render/follow_job.hpp"

namespace editor::commands {

// What the job's answer becomes, chosen when it was started.
enum class FollowJobKind : std::uint8_t { Follower = 0, Steady = 1, PinAbove = 2 };

// A finished job's answer with what was captured when it started. A cancelled job is a
// failure without a message.
struct FollowResult {
    render::FollowOutcome answer;
    std::uint32_t session_number = 0;
    std::uint64_t comp = 0;
    std::uint64_t layer = 0;  // the followed layer
    std::string layer_name;  // its name when the job started
    FollowJobKind kind = FollowJobKind::Follower;
};

// Ends the running follow job and applies its answer to the composition it was started in,
// only while that document is still in view, whichever of its compositions is shown. A
// followed layer whose id now names a layer of another name counts as gone. Keys are
// linear, at the target layer's own time.
void apply_follow_result(Editor& editor, EditorHost& host, FollowResult result);

}  // namespace editor::commands
