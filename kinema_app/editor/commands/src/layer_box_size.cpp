#include "editor/commands/layer_box_size.hpp"

#include <algorithm>

#include "document/sessions/session_view.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

std::pair<double, double> layer_box_size(const Editor& editor, std::uint64_t layer) {
    const auto box = std::find_if(editor.layer_boxes.begin(), editor.layer_boxes.end(),
                                  [&](const render::LayerOutline& b) { return b.layer == layer; });
    if (box != editor.layer_boxes.end() && box->width > 0) return {box->width, box->height};
    const document::DocumentSession* session = document::current_session(editor.documents);
    const model::Project* project = document::current_project(editor.documents);
    if (session && project) {
        const std::size_t c = model::position_of(project->comps, session->comp_in_view);
        if (c < project->comps.size())
            return {static_cast<double>(project->comps[c].width), static_cast<double>(project->comps[c].height)};
    }
    return {1920.0, 1080.0};
}

}  // namespace editor::commands
