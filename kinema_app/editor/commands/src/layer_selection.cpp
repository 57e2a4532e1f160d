/*
 * Answers clicks and commands on layers by changing the current document's selection or playhead,
 * or the editor's rename and graph state. Each selection change builds a whole document::Selection
 * and hands it to set_selection; pick_shape_item starts from the live selection to keep its other
 * parts, while the layer commands start from a fresh one. Paths that change only editor fields
 * call host.notify() themselves.
 */
#include "editor/commands/layer_selection.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/frame_steps.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

bool is_selected(const Editor& editor, std::uint64_t layer) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return false;
    const std::vector<std::uint64_t>& ids = session->selection.layers;
    return std::find(ids.begin(), ids.end(), layer) != ids.end();
}

}  // namespace

void select_all(Editor& editor, EditorHost& host) {
    // Stays empty when no composition is in view, so the command then acts like deselect_all.
    document::Selection all;
    if (const model::Composition* comp = document::comp_in_view(editor.documents))
        for (const model::Layer& layer : comp->layers) all.layers.push_back(layer.id);
    document::set_selection(editor.documents, host, std::move(all));
}

void deselect_all(Editor& editor, EditorHost& host) {
    document::set_selection(editor.documents, host, document::Selection{});
}

void go_layer_in(Editor& editor, EditorHost& host) {
    if (const model::Layer* layer = document::focused_layer(editor.documents))
        document::set_playhead(editor.documents, host, layer->in_point);
}

void go_layer_out(Editor& editor, EditorHost& host) {
    // out_point is the end of the layer's time, so one step back lands on its last frame: an out
    // point of 5 with a step of 0.04 gives 4.96.
    if (const model::Layer* layer = document::focused_layer(editor.documents))
        document::set_playhead(editor.documents, host,
                               layer->out_point - playhead_step(editor));
}

void click_layer_row(Editor& editor, EditorHost& host, std::uint64_t layer, const gui::MouseDownEvent& click) {
    if (click.click_count >= 2) {
        std::string name;
        if (const model::Composition* comp = document::comp_in_view(editor.documents)) {
            // position_of answers the list's size for an id it does not find, which leaves the
            // name empty.
            const std::size_t l = model::position_of(comp->layers, layer);
            if (l < comp->layers.size()) name = comp->layers[l].name;
        }
        editor.rename = LayerRename{layer, std::move(name)};
        editor.rename_of = current_view(editor).value_or(CompView{});
        host.notify();
        // Leaves before the selection code, so a double click keeps the selection as it stands.
        return;
    }
    std::vector<std::uint64_t> ids = document::selected_layer_ids(editor.documents);
    // With {3, 5} selected, a modified click on 5 leaves {3} and one on 7 gives {3, 5, 7}; a plain
    // click on 7 gives {7}. With nothing selected, a modified click counts as plain.
    const bool toggles = (click.modifiers.control || click.modifiers.function) && !ids.empty();
    if (!toggles) {
        ids = {layer};
    } else if (const auto at = std::find(ids.begin(), ids.end(), layer); at != ids.end()) {
        ids.erase(at);
    } else {
        ids.push_back(layer);
    }
    document::Selection selection;
    selection.layers = std::move(ids);
    document::set_selection(editor.documents, host, std::move(selection));
    editor.refocus = true;
}

void click_property_row(Editor& editor, EditorHost& host, std::uint64_t layer, std::string_view path) {
    editor.graph_property = GraphProperty{layer, std::string(path)};
    // An already selected layer keeps the whole selection, other layers included, so only a
    // notification is needed.
    if (is_selected(editor, layer))
        host.notify();
    else
        document::set_selection(editor.documents, host, only_layer(layer));
}

void pick_shape_item(Editor& editor, EditorHost& host, std::optional<document::ShapeItemRef> item) {
    document::Selection selection = live_selection(editor);
    selection.shape_item = std::move(item);
    document::set_selection(editor.documents, host, std::move(selection));
}

}  // namespace editor::commands
