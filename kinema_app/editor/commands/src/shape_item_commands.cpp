#include "editor/commands/shape_item_commands.hpp"

#include "document/sessions/session_view.hpp"
#include "document/shape_item_edits.hpp"

namespace editor::commands {

namespace {

void change_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path,
                       bool duplicate) {
    (void)change_control_comps(editor, host, ui_text(model::UiRow::StepChangeShape), layer, [&](model::Comps& comps) {
        return document::duplicate_or_delete_shape_item(comps, layer.comp, layer.layer, path, duplicate);
    });
}

}  // namespace

void duplicate_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer,
                          std::span<const std::size_t> path) {
    change_shape_item(editor, host, layer, path, true);
}

void delete_shape_item(Editor& editor, EditorHost& host, const LayerControl& layer, std::span<const std::size_t> path) {
    change_shape_item(editor, host, layer, path, false);
}

void view_comp(Editor& editor, EditorHost& host, std::uint64_t comp) {
    document::view_comp(editor.documents, host, comp);
}

}  // namespace editor::commands
