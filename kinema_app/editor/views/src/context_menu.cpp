/*
 * Builds the context menu shown for layers or for keyframes. Each menu is a table of entries that
 * items_of turns into menu items, and each item runs a shared action. context_menu chooses the
 * table from the editor's state and hands the result to the overlay.
 */
#include "editor/views/context_menu.hpp"

#include <optional>
#include <span>

#include "editor/actions.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/views/bar_button.hpp"
#include "editor/views/menu_overlay.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using ui::components::menu::MenuItem;

// One entry of a context menu; a null id marks a separator.
struct Entry {
    // Everything below is ignored when this is null, so an empty `{}` in a table is enough for a
    // separator.
    const char* id = nullptr;
    UiRow label{};
    const char* keystroke = nullptr;
    // Not owned. items_of dereferences it for every entry with an id, so only a separator may
    // leave it null.
    const gui::Action* action = nullptr;
    bool danger = false;
};

// Keeps the order of the table, including its separators; nothing is sorted, merged or left out.
std::vector<MenuItem> items_of(std::span<const Entry> entries) {
    std::vector<MenuItem> items;
    for (const Entry& entry : entries) {
        if (!entry.id) {
            items.push_back(MenuItem::separator());
            continue;
        }
        // A lambda so that each branch below gets a fresh temporary, on which shortcut() can be
        // chained when there is a keystroke.
        const auto item = [&entry] {
            return MenuItem::action(entry.id, model::ui_string(entry.label),
                                    controller::run_menu_item_action(*entry.action))
                .danger(entry.danger);
        };
        items.push_back(entry.keystroke ? item().shortcut(entry.keystroke) : item());
    }
    return items;
}

}  // namespace

// The entries do not depend on the selection; the table is the same at each call.
std::vector<MenuItem> keyframe_menu_items() {
    const Entry entries[] = {
        {"key-smooth", UiRow::MenuSmoothStartAndStop, "f9", shared_action<kinema::EaseSmooth>().get()},
        {"key-in", UiRow::MenuSmoothArrival, nullptr, shared_action<kinema::EaseIn>().get()},
        {"key-out", UiRow::MenuSmoothStart, nullptr, shared_action<kinema::EaseOut>().get()},
        {"key-even", UiRow::MenuEven, nullptr, shared_action<kinema::EaseEven>().get()},
        {"key-jump", UiRow::MenuJump, nullptr, shared_action<kinema::EaseJump>().get()},
        {},
        {"key-copy", UiRow::MenuCopy, "secondary-c", shared_action<kinema::Copy>().get()},
        {"key-reverse", UiRow::MenuReverseKeyframes, nullptr, shared_action<kinema::ReverseKeys>().get()},
        {"key-wiggle", UiRow::MenuWiggleKeyframes, nullptr, shared_action<kinema::WigglerDialog>().get()},
        {},
        {"key-delete", UiRow::MenuDeleteKeyframes, "backspace", shared_action<kinema::DeleteKeys>().get(), true},
    };
    return items_of(entries);
}

// Same scheme as the keyframe table. The trailing `true` of the last entry marks it as dangerous,
// a flag the others leave at false.
std::vector<MenuItem> layer_menu_items() {
    const Entry entries[] = {
        {"menu-duplicate", UiRow::MenuDuplicate, "secondary-d", shared_action<kinema::Duplicate>().get()},
        {"menu-split", UiRow::MenuSplitAtThePlayhead, "secondary-shift-d", shared_action<kinema::SplitLayer>().get()},
        {"menu-precompose", UiRow::MenuMakeACompositionOfTheLayers, "secondary-shift-c",
         shared_action<kinema::Precompose>().get()},
        {},
        {"menu-front", UiRow::MenuBringToFront, "secondary-shift-]", shared_action<kinema::BringToFront>().get()},
        {"menu-back", UiRow::MenuSendToBack, "secondary-shift-[", shared_action<kinema::SendToBack>().get()},
        {},
        {"menu-center", UiRow::MenuPivotToTheMiddle, nullptr, shared_action<kinema::CenterAnchor>().get()},
        {"menu-fit", UiRow::MenuFillTheComposition, nullptr, shared_action<kinema::FitToComp>().get()},
        {"menu-mask", UiRow::MenuNewMask, nullptr, shared_action<kinema::NewMask>().get()},
        {"menu-remap", UiRow::MenuChangeTimeFreely, nullptr, shared_action<kinema::TimeRemap>().get()},
        {"menu-reverse", UiRow::MenuPlayBackwards, nullptr, shared_action<kinema::TimeReverse>().get()},
        {"menu-freeze", UiRow::MenuHoldThisFrame, nullptr, shared_action<kinema::FreezeFrame>().get()},
        {},
        {"menu-delete", UiRow::MenuDelete, "backspace", shared_action<kinema::Delete>().get(), true},
    };
    return items_of(entries);
}

gui::AnyElement context_menu(const Editor& editor, const controller::WeakEditor& weak, gui::App& app) {
    // Without an open menu the element is empty, and the optional must not be read further.
    if (!editor.layer_menu) return {};
    std::optional<std::vector<MenuItem>> items;
    // Layers and keyframes share one menu state, and layer_menu_keys tells them apart. If the view
    // has changed since the menu opened, `items` stays without a value and the overlay is told so.
    if (current_view(editor) == editor.layer_menu->view)
        items = editor.layer_menu_keys ? keyframe_menu_items() : layer_menu_items();
    return menu_overlay("layer-menu", {editor.layer_menu->x, editor.layer_menu->y}, std::move(items), weak,
                        commands::close_layer_menu, app);
}

}  // namespace editor::views
