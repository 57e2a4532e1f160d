/*
 * Pairs each given layer id, in the order given, with its parent's world transform at the
 * playhead; without a current session the result is empty.
 */
#include "editor/commands/moved_layers.hpp"

#include "editor/commands/comp_space_points.hpp"

namespace editor::commands {

std::vector<document::MovedLayer> collect_moved_layers(const Editor& editor, std::span<const std::uint64_t> layers) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return {};
    std::vector<document::MovedLayer> moved;
    for (const std::uint64_t id : layers) moved.push_back({id, parent_world_at_playhead(editor, id)});
    return moved;
}

}  // namespace editor::commands
