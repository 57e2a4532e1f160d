/*
 * Builds the editor's menus in two layers: functions that return a list of entries, and functions
 * that wrap such a list in a popup or in a button with a popover. The wrappers hand over a
 * callback that builds the list, not the list itself. Entries that act on a particular item carry
 * a weak editor reference and the item's identity by value, and reach the editor through
 * run_on_editor. The add-layer entries dispatch an editor action instead and need neither.
 */
#include "editor/controller/editor_menus.hpp"

#include <array>
#include <string>
#include <utility>

#include "editor/actions.hpp"
#include "editor/commands/project_panel_edits.hpp"
#include "editor/commands/shape_contents_edits.hpp"
#include "editor/commands/text_inspector_edits.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "menu_popover.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"
#include "ui/tooltip.hpp"

namespace editor::controller {

using model::UiRow;
using ui::components::menu::MenuItem;

namespace {

// A handler running `step` on the editor while `item`'s document is the current one.
ui::Handler on_project_item(WeakEditor editor, ProjectItem item, void (*step)(Editor&, EditorHost&, std::uint64_t)) {
    // The closure holds only the item and a plain function pointer, both by value, so it depends
    // on nothing from the menu that made it.
    return run_on_editor(std::move(editor), [item, step](Editor& e, EditorHost& host) {
        const document::DocumentSession* session = current_session(e);
        // An item's id is passed on only together with its own document. An entry made for session
        // 3 and clicked while session 4 is current does nothing, where otherwise the id would be
        // handed to the wrong document. With no current session the click is dropped in the same
        // way.
        if (session && session->session_number == item.session) step(e, host, item.id);
    });
}

// The labels of the kinds 0 to 6 of the shape and animator menus.
constexpr std::array<UiRow, 7> kShapeItemLabels = {
    UiRow::ShapeDrawOn,       UiRow::ShapeRepeat,  UiRow::ShapeGrowOrShrink, UiRow::ShapeWobble,
    UiRow::ShapeRoundCorners, UiRow::ShapeOutline, UiRow::ShapeFill};
// The position in the array is the kind that add_animator_from_menu receives: index 2 is both the
// RowRotation label and kind 2. Moving a label without moving the kind would make an entry add
// something other than what it says.
constexpr std::array<UiRow, 7> kAnimatorLabels = {UiRow::RowPosition, UiRow::RowSize,       UiRow::RowRotation,
                                                  UiRow::RowOpacity,  UiRow::RowTextColour, UiRow::RowLetterSpacing,
                                                  UiRow::RowBlur};

// One item "{prefix}{kind}" per label, in kind order, each running `add(kind)` on the
// editor for the layer of `control`.
template <class Kind>
MenuEntries kind_items(WeakEditor editor, commands::LayerControl control, const std::string& prefix,
                       const std::array<UiRow, 7>& labels,
                       void (*add)(Editor&, EditorHost&, const commands::LayerControl&, Kind)) {
    // The shape and animator menus share this one builder and differ only in the id prefix, the
    // labels, the type of the kind and the function that adds it.
    MenuEntries items;
    // The index serves as label position, id suffix and kind at once. With the prefix "animator-",
    // index 4 gives the id "animator-4", the label RowTextColour and a call of `add` with 4.
    for (std::size_t kind = 0; kind < labels.size(); ++kind) {
        // The cast checks nothing, so each value from 0 to 6 must mean something to `Kind`, be it
        // a named type or a plain number.
        const auto value = static_cast<Kind>(kind);
        // `editor` is copied, not moved, because each of the seven entries needs its own
        // reference.
        items.push_back(MenuItem::action(prefix + std::to_string(kind), model::ui_string(labels[kind]),
                                         run_on_editor(editor, [control, value, add](Editor& e, EditorHost& host) {
                                             add(e, host, control, value);
                                         })));
    }
    return items;
}

}  // namespace

MenuEntries comp_row_items(WeakEditor editor, ProjectItem comp) {
    MenuEntries items;
    // Each entry gets its own on_project_item handler, so the check of the current document is
    // made at the click and not when the menu is built.
    items.push_back(MenuItem::action("comp-add", model::ui_string(UiRow::MenuAddToComposition),
                                     on_project_item(editor, comp, commands::add_composition_layer)));
    items.push_back(MenuItem::action("comp-dup", model::ui_string(UiRow::MenuDuplicate),
                                     on_project_item(editor, comp, commands::duplicate_composition)));
    items.push_back(MenuItem::separator());
    // Marked as dangerous, and set apart by the separator, but no question is asked here: the
    // click goes straight to delete_composition.
    items.push_back(MenuItem::action("comp-del", model::ui_string(UiRow::MenuDelete),
                                     on_project_item(editor, comp, commands::delete_composition))
                        .danger(true));
    return items;
}

MenuEntries asset_row_items(WeakEditor editor, ProjectItem asset) {
    MenuEntries items;
    // The handler passes only the asset's id; prompt_replace_file gets the host as well, through
    // which a command can ask for a file.
    items.push_back(MenuItem::action("asset-replace", model::ui_string(UiRow::MenuReplaceFile),
                                     on_project_item(editor, asset, commands::prompt_replace_file)));
    items.push_back(MenuItem::separator());
    // Like the entry that deletes a composition, this one runs its command directly, with no
    // question in between.
    items.push_back(MenuItem::action("asset-remove", model::ui_string(UiRow::MenuRemoveFromProject),
                                     on_project_item(editor, asset, commands::remove_file))
                        .danger(true));
    return items;
}

MenuEntries shape_add_items(WeakEditor editor, commands::LayerControl shape) {
    // The template argument fixes the signature add_shape_item must have. Its values 0 to 6 have
    // to follow the order of kShapeItemLabels.
    return kind_items<commands::NewShapeItem>(std::move(editor), shape, "shape-add-", kShapeItemLabels,
                                              commands::add_shape_item);
}

MenuEntries animator_add_items(WeakEditor editor, commands::LayerControl text) {
    // The kinds are plain numbers here, so the compiler can't notice a mismatch between
    // kAnimatorLabels and what the command expects.
    return kind_items<std::uint8_t>(std::move(editor), text, "animator-", kAnimatorLabels,
                                    commands::add_animator_from_menu);
}

MenuEntries add_layer_items(bool advanced) {
    MenuEntries items;
    // Captures `items` by reference, which holds because the lambda is used only within this call
    // and is never stored.
    const auto add = [&items](const char* id, UiRow row, const char* icon, const gui::Action& action) {
        items.push_back(MenuItem::action(id, model::ui_string(row), dispatch_editor_action(action)).icon(icon));
    };
    add("add-text", UiRow::MenuNewText, "type", kinema::NewText{});
    add("add-shape", UiRow::MenuNewShape, "shapes", kinema::NewShape{});
    add("add-solid", UiRow::MenuNewSolidColour, "square", kinema::NewSolid{});
    add("add-file", UiRow::MenuImport, "folder-open", kinema::Import{});
    // Outside advanced mode the list ends here with four entries and no trailing separator.
    // Advanced mode adds the separator and four more.
    if (!advanced) return items;
    items.push_back(MenuItem::separator());
    add("add-null", UiRow::MenuNewHelper, "move", kinema::NewNull{});
    add("add-adjustment", UiRow::MenuNewAdjustmentLayer, "sliders-horizontal", kinema::NewAdjustment{});
    add("add-camera", UiRow::MenuNewCamera, "camera", kinema::NewCamera{});
    add("add-light", UiRow::MenuNewLight, "lightbulb", kinema::NewLight{});
    return items;
}

gui_kit::Popover comp_row_menu(WeakEditor editor, ProjectItem comp, const gui::ElementId& id) {
    // The lambda isn't mutable, so `editor` is copied out at each call and the callback can build
    // the list more than once.
    return menu_popup(id, [editor = std::move(editor), comp] { return comp_row_items(editor, comp); });
}

gui_kit::Popover asset_row_menu(WeakEditor editor, ProjectItem asset, const gui::ElementId& id) {
    return menu_popup(id, [editor = std::move(editor), asset] { return asset_row_items(editor, asset); });
}

gui::AnyElement shape_add_menu(WeakEditor editor, commands::LayerControl shape) {
    ui::components::button::Button trigger("shape-add-button", model::ui_string(UiRow::ShapeAdd));
    trigger.icon("plus").size(ui::components::button::ButtonSize::Small);
    return menu_popover("shape-add", std::move(trigger),
                        [editor = std::move(editor), shape] { return shape_add_items(editor, shape); });
}

gui::AnyElement animator_add_menu(WeakEditor editor, commands::LayerControl text) {
    // Kept in a variable because the same text is both the button's label and the title of its
    // tooltip.
    const std::string label = model::ui_string(UiRow::MenuAnimateText);
    ui::components::button::Button trigger("animator-add-button", label);
    // The other name is a literal, not a looked-up string, so it reads the same whatever language
    // the label is in.
    trigger.icon("plus").tooltip(ui::components::tooltip::Tip(label)
                                     .with_description(model::ui_string(UiRow::AnimateTextAbout))
                                     .with_other_name("Animate Text"));
    return menu_popover("animator-add", std::move(trigger),
                        [editor = std::move(editor), text] { return animator_add_items(editor, text); });
}

gui::AnyElement add_layer_menu(gui::App& app) {
    using ui::components::button::Button;
    // Read while the button is built and captured by value. The callback doesn't ask the app
    // again, so a change of mode reaches the list only once add_layer_menu has been called anew.
    const bool advanced = ui::is_advanced_mode(app);
    Button trigger("add-layer-button", model::ui_string(UiRow::MenuAddLayer));
    trigger.icon("plus")
        .size(ui::components::button::ButtonSize::Small)
        .variant(ui::components::button::ButtonVariant::Secondary)
        .tooltip(ui::components::tooltip::Tip(model::ui_string(UiRow::MenuAddLayer))
                     .with_description(model::ui_string(UiRow::AddLayerAbout)));
    return menu_popover("add-layer", std::move(trigger), [advanced] { return add_layer_items(advanced); });
}

}  // namespace editor::controller
