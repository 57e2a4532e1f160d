#include "editor/commands/layer_box_size.hpp"

#include "document/sessions/session_view.hpp"
#include "editor/commands/drawn_boxes.hpp"

namespace editor::commands {

std::pair<double, double> comp_frame_size(const Editor& editor) {
    if (const model::Composition* comp = document::comp_in_view(editor.documents))
        return {static_cast<double>(comp->width), static_cast<double>(comp->height)};
    return {1920.0, 1080.0};
}

std::pair<double, double> layer_box_size(const Editor& editor, std::uint64_t layer) {
    const render::LayerOutline* drawn = drawn_outline(editor, layer);
    if (drawn && drawn->height > 0) return {drawn->width, drawn->height};
    return comp_frame_size(editor);
}

}  // namespace editor::commands
