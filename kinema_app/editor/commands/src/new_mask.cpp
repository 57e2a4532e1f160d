#include <cstdint>
#include <string>
#include <utility>

#include "editor/commands/edit_frame.hpp"
#include "editor/commands/focused_mask.hpp"
#include "editor/commands/layer_box_size.hpp"
#include "editor/commands/new_layers.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

// A closed rectangle through the four corners, with straight sides.
model::Mask inset_mask(double w, double h) {
    animation::Path path;
    path.closed = true;
    for (const animation::Vec2 corner : {animation::Vec2{0.1 * w, 0.1 * h}, animation::Vec2{0.9 * w, 0.1 * h},
                                         animation::Vec2{0.9 * w, 0.9 * h}, animation::Vec2{0.1 * w, 0.9 * h}})
        path.vertices.push_back(animation::Vertex{corner, {}, {}});
    model::Mask mask;
    mask.path = std::move(path);
    return mask;
}

}  // namespace

void new_mask(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live || live->selection.layers.empty()) {
        show_text_toast(host, model::UiRow::SelectALayerFirst);
        return;
    }
    const std::uint64_t layer = live->selection.layers.front();
    const auto [w, h] = layer_box_size(editor, layer);
    model::Mask mask = inset_mask(w, h);
    (void)run_edit(editor, host, ui_text(model::UiRow::StepNewMask),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       return append_focused_mask(copy, session, layer, std::move(mask));
                   });
}

}  // namespace editor::commands
