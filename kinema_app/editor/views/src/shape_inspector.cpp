/*
 * Builds the shape section of the layer inspector. The layer's nested items are flattened into
 * rows that carry an index path and a depth, and each row becomes a line with a label and buttons,
 * followed by the controls of its paint if it has any. Callbacks carry copies of the LayerControl
 * and the index path instead of a pointer to the item, so they do not depend on the item list of
 * this render. The path also gives each row its element ids.
 */
#include "editor/views/shape_inspector.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "document/sessions/documents.hpp"
#include "document/shape_item_path.hpp"
#include "document/shape_item_walks.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/commands/shape_item_commands.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/editor_menus.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/bar_button.hpp"
#include "gui/element/div.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "shape_item_controls.hpp"
#include "ui/components/section.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using commands::LayerControl;
using model::UiRow;

// The row's index path as "2-1-0".
std::string row_key(const std::vector<std::size_t>& path) {
    // The dash keeps different paths apart: {2, 10} gives "2-10" and {21, 0} gives "21-0", which
    // would both read "210" without it. An empty path gives an empty key.
    std::string key;
    for (std::size_t index : path) {
        if (!key.empty()) key += '-';
        key += std::to_string(index);
    }
    return key;
}

// One of the row's buttons: `run(editor, host, control, path)` on a click.
gui::AnyElement row_button(const std::string& id, const char* icon, TipRows tip, bool toggled,
                           const LayerControl& control, const std::vector<std::size_t>& path,
                           void (*run)(Editor&, EditorHost&, const LayerControl&, std::span<const std::size_t>),
                           const controller::WeakEditor& weak) {
    // The closure owns its copies of `control` and `path`, since it runs on a later click, after
    // the references passed in here may have ended.
    return bar_button({id.c_str(), icon, tip, nullptr,
                       controller::run_on_editor(
                           weak, [control, path, run](Editor& e, EditorHost& host) { run(e, host, control, path); }),
                       toggled});
}

// A right click anywhere on the line opens the card menu at the pointer for this path. Duplicate
// and delete are on every row; the point editing button is added for path items alone.
gui::AnyElement item_row(const document::ShapeItemRow& row, const model::ShapeItem& item, const std::string& key,
                         const document::DocumentSession& session, const LayerControl& control,
                         const controller::WeakEditor& weak, const ui::Palette& palette) {
    const std::vector<std::size_t>& path = row.path;
    const auto open_card_menu = controller::run_on_editor_for<gui::MouseDownEvent>(
        weak, [layer = control.layer, path](Editor& e, EditorHost& host, const gui::MouseDownEvent& event) {
            commands::open_card_menu(e, host, event.position, {CardTarget::Kind::ShapeItem, layer, path, {}});
        });
    gui::Div label = ui::with_text_style(gui::div(), ui::preset::body);
    label.flex_1().min_w(0).truncate().text_color(palette.text).child(row.label);
    gui::Div line = gui::div();
    // Padding follows the depth: a top-level row gets 0, a row at depth 2 gets 28.
    line.id("shape-row-" + key)
        .flex()
        .flex_row()
        .items_center()
        .gap(4)
        .pl(kShapeIndent * static_cast<float>(row.depth))
        .on_mouse_down(gui::MouseButton::Right, open_card_menu)
        .child(std::move(label));
    if (std::holds_alternative<model::shape::Path>(item.v)) {
        // Layer and path must both match, so an item at the same path in another layer does not
        // light this button.
        const bool edited = session.selection.shape_item == document::ShapeItemRef{control.layer, path};
        line.child(row_button("shape-points-" + key, "icons/pen-tool.svg",
                              {UiRow::MenuEditPoints, UiRow::EditPointsAbout}, edited, control, path,
                              commands::toggle_point_editing, weak));
    }
    line.child(row_button("shape-dup-" + key, "icons/copy.svg", {UiRow::MenuDuplicate}, false, control, path,
                          commands::duplicate_shape_item, weak));
    line.child(row_button("shape-del-" + key, "icons/trash.svg", {UiRow::MenuDelete}, false, control, path,
                          commands::delete_shape_item, weak));
    return line;
}

}  // namespace

gui::AnyElement render_shape_inspector(const Editor& editor, const controller::WeakEditor& weak, gui::Window&,
                                       std::uint64_t layer_id, const std::vector<model::ShapeItem>& items,
                                       gui::App& app) {
    ui::components::section::Section section("shape", model::ui_string(UiRow::ShapeLayer));
    section.hint(model::ui_string(UiRow::ShapeLayerAbout));
    // Without a current session there is no session number or comp to address edits to, so the
    // section ends with its title and hint.
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return section;
    const LayerControl control{session->session_number, session->comp_in_view, layer_id};
    const ui::Palette& palette = ui::current_palette(app);
    std::vector<document::ShapeItemRow> rows;
    document::flatten_shape_items(items, {}, 0, rows);
    for (const document::ShapeItemRow& row : rows) {
        // The last index of the path counts within the list that directly holds the item: for {2,
        // 1} the item is entry 1 of that list. A path that leads to no list is skipped.
        const auto* list = document::list_holding_item(items, row.path);
        if (!list) continue;
        const model::ShapeItem& item = (*list)[row.path.back()];
        const std::string key = row_key(row.path);
        section.row(item_row(row, item, key, *session, control, weak, palette));
        section.row(shape_item_controls(item, control, row.path, key, row.depth, weak));
    }
    // Added after the loop, so a shape layer without items still offers the menu.
    section.row(controller::shape_add_menu(weak, control));
    return section;
}

}  // namespace editor::views
