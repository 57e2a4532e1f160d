#include "editor/commands/layer_box_size.hpp"

#include <algorithm>

#include "document/sessions/session_view.hpp"

namespace editor::commands {

std::pair<double, double> layer_box_size(const Editor& editor, std::uint64_t layer) {
    const auto box = std::find_if(editor.layer_boxes.begin(), editor.layer_boxes.end(),
                                  [&](const render::LayerOutline& b) { return b.layer == layer; });
    if (box != editor.layer_boxes.end() && box->width > 0) return {box->width, box->height};
    if (const model::Composition* comp = document::comp_in_view(editor.documents))
        return {static_cast<double>(comp->width), static_cast<double>(comp->height)};
    return {1920.0, 1080.0};
}

}  // namespace editor::commands
