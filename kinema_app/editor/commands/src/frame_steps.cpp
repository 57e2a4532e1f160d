/*
 * Gives the time one frame takes, for a composition or for the open document's frame rate.
 */
#include "editor/commands/frame_steps.hpp"

#include <algorithm>

#include "document/sessions/session_time.hpp"
#include "render/timing.hpp"

namespace editor::commands {

double one_frame(const model::Composition& comp) {
    constexpr double kShortest = 0.001;
    // The floor keeps the step above zero.
    return std::max(render::frame_seconds(comp.rate), kShortest);
}

double playhead_step(const Editor& editor) { return 1.0 / document::frame_rate(editor.documents); }

}  // namespace editor::commands
