/*
 * Puts a new rectangular mask on the first selected layer, or shows a toast when nothing is
 * selected. The rectangle is worked out from the layer's box before the edit starts, and the edit
 * then hands it to append_focused_mask.
 */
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

// A closed rectangle with straight sides, a tenth of the box inside each of its edges.
model::Mask inset_mask(const document::LayerBox& box) {
    // A box from (0, 0) to (200, 100) gives corners at x 20 and 180 and y 10 and 90. A box without
    // width or height gives corners that fall together.
    const double w = box.b.x - box.a.x, h = box.b.y - box.a.y;
    const double x0 = box.a.x + 0.1 * w, x1 = box.a.x + 0.9 * w;
    const double y0 = box.a.y + 0.1 * h, y1 = box.a.y + 0.9 * h;
    animation::Path path;
    path.closed = true;
    for (const animation::Vec2 corner :
         {animation::Vec2{x0, y0}, animation::Vec2{x1, y0}, animation::Vec2{x1, y1}, animation::Vec2{x0, y1}})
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
    model::Mask mask = inset_mask(layer_box(editor, layer));
    (void)run_edit(editor, host, ui_text(model::UiRow::StepNewMask),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // The mask is moved out here, so the edit can deliver it on one run only.
                       return append_focused_mask(copy, session, layer, std::move(mask));
                   });
}

}  // namespace editor::commands
