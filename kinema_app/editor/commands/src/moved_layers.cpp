#include "editor/commands/moved_layers.hpp"

#include "document/gestures/world_transform.hpp"
#include "document/history/edit_history.hpp"

namespace editor::commands {

std::vector<document::MovedLayer> collect_moved_layers(const Editor& editor, std::span<const std::uint64_t> layers) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return {};
    const model::Project& project = document::current_project(*session);
    std::vector<document::MovedLayer> moved;
    for (const std::uint64_t id : layers)
        moved.push_back({id, document::parent_world_transform(project, session->comp_in_view, id, session->playhead)});
    return moved;
}

}  // namespace editor::commands
