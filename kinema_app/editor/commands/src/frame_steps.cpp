#include "editor/commands/frame_steps.hpp"

#include <algorithm>

#include "document/sessions/session_view.hpp"
#include "model/edit_access.hpp"
#include "render/timing.hpp"

namespace editor::commands {

double one_frame(const model::Composition& comp) {
    constexpr double kShortest = 0.001;
    const double fps = render::frames_per_second(comp.rate);
    return fps > 0 ? std::max(1.0 / fps, kShortest) : kShortest;
}

double playhead_step(const Editor& editor) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    const model::Project* project = document::current_project(editor.documents);
    if (!session || !project) return 1.0 / 30.0;
    const std::size_t c = model::position_of(project->comps, session->comp_in_view);
    if (c == project->comps.size()) return 1.0 / 30.0;
    return 1.0 / std::max(render::frames_per_second(project->comps[c].rate), 1.0);
}

}  // namespace editor::commands
